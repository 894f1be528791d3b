#pragma once

#include <QString>

#include <list>
#include <unordered_map>
#include <utility>

struct sqlite3_stmt;

// A connection's prepared statements by SQL text, least recently used finalized first.
class DbStatementCache
{
public:
    static constexpr size_t kCapacity = 64;

    DbStatementCache() = default;
    ~DbStatementCache() { clear(); }
    DbStatementCache(const DbStatementCache&) = delete;
    DbStatementCache& operator=(const DbStatementCache&) = delete;

    // The statement prepared for `sql`, now the most recently used; nullptr when there is none.
    sqlite3_stmt* take(const QString& sql);
    // Keeps `stmt` for `sql`, finalizing the least recently used one beyond the capacity.
    void put(const QString& sql, sqlite3_stmt* stmt);
    // Finalizes every statement: before the connection closes.
    void clear();

private:
    std::list<std::pair<QString, sqlite3_stmt*>> m_order;
    std::unordered_map<QString, decltype(m_order)::iterator> m_index;
};
