/*
 * A list in order of use holds the statements while a map of list iterators finds them by text;
 * splicing moves an entry without invalidating its iterator.
 */
#include "DbStatementCache.h"

#include <sqlite3.h>

sqlite3_stmt* DbStatementCache::take(const QString& sql)
{
    auto it = m_index.find(sql);
    if (it == m_index.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, it->second);
    return it->second->second;
}

void DbStatementCache::put(const QString& sql, sqlite3_stmt* stmt)
{
    m_order.emplace_front(sql, stmt);
    m_index[sql] = m_order.begin();
    if (m_order.size() > kCapacity) {
        sqlite3_finalize(m_order.back().second);
        // Reads its key from the last node, so it must run before pop_back.
        m_index.erase(m_order.back().first);
        m_order.pop_back();
    }
}

void DbStatementCache::clear()
{
    for (auto& entry : m_order)
        sqlite3_finalize(entry.second);
    m_order.clear();
    m_index.clear();
}
