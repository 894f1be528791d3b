#pragma once

#include "common/Expected.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A statement the package merge prepares on the collection's connection for one of its row loops,
// finalized when it goes, with the few helpers those loops share.
class MergeStatement
{
public:
    MergeStatement() = default;
    MergeStatement(const MergeStatement&) = delete;
    MergeStatement& operator=(const MergeStatement&) = delete;
    ~MergeStatement();

    Expected<void> prepare(sqlite3* db, const char* sql);
    sqlite3_stmt* handle() const { return m_handle; }

    // The connection's last error, prefixed with what was being done.
    static Error error(sqlite3* db, const char* what);
    static void bindText(sqlite3_stmt* statement, int index, const QString& text);
    static QString columnText(sqlite3_stmt* statement, int column);

private:
    sqlite3_stmt* m_handle = nullptr;
};
