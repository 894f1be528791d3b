#pragma once

#include "common/Expected.h"

#include <QByteArray>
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
    // Whether the step that returned `result` was refused because the row's id is taken.
    static bool idTaken(sqlite3* db, int result);
    static void bindText(sqlite3_stmt* statement, int index, const QString& text);
    static QString columnText(sqlite3_stmt* statement, int column);
    // A row's text as UTF-8: its bytes as they stand when valid, else as `columnText` reads them (each bad
    // sequence replaced), so that a text copied as bytes is the one a copy through QString would write.
    static QByteArray columnUtf8(sqlite3_stmt* row, int column);
    // Binds what `columnUtf8` reads, without building a QString for the usual valid text.
    static void bindColumnText(sqlite3_stmt* statement, int index, sqlite3_stmt* row, int column);

private:
    sqlite3_stmt* m_handle = nullptr;
};
