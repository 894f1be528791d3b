/*
 * Owns one SQLite statement and carries text between result rows and bound parameters. Text that
 * is already valid UTF-8 can be copied as bytes; the detour through QString is for replacing bad
 * sequences.
 */
#include "MergeStatement.h"

#include <QByteArray>
#include <QByteArrayView>

#include <sqlite3.h>

MergeStatement::~MergeStatement()
{
    // SQLite ignores a null handle, so an object never prepared, or whose prepare failed, needs no
    // check.
    sqlite3_finalize(m_handle);
}

Expected<void> MergeStatement::prepare(sqlite3* db, const char* sql)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_handle, nullptr) != SQLITE_OK)
        return Error{sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db))};
    return success();
}

Error MergeStatement::error(sqlite3* db, const char* what)
{
    return Error{sqlite3_extended_errcode(db),
                 QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db)))};
}

bool MergeStatement::idTaken(sqlite3* db, int result)
{
    // The low byte holds the primary code, so plain and extended results both pass the first test.
    // The extended code is the connection's latest, so ask before making another call on it.
    return (result & 0xff) == SQLITE_CONSTRAINT && sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_PRIMARYKEY;
}

void MergeStatement::bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are gone when this returns.
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

QString MergeStatement::columnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length, because fetching may convert the value and so change
    // the byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

namespace {

// The view points into SQLite's own memory and holds only until the row is stepped, reset or
// finalized.
QByteArrayView columnBytes(sqlite3_stmt* row, int column)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(row, column));
}

} // namespace

QByteArray MergeStatement::columnUtf8(sqlite3_stmt* row, int column)
{
    const QByteArrayView bytes = columnBytes(row, column);
    if (bytes.isValidUtf8()) return bytes.toByteArray();
    return QString::fromUtf8(bytes).toUtf8();
}

void MergeStatement::bindColumnText(sqlite3_stmt* statement, int index, sqlite3_stmt* row, int column)
{
    const QByteArrayView bytes = columnBytes(row, column);
    // A null reads as the empty text, as it does through QString.
    if (bytes.isValidUtf8())
        sqlite3_bind_text(statement, index, bytes.data() ? bytes.data() : "", int(bytes.size()), SQLITE_TRANSIENT);
    else
        bindText(statement, index, QString::fromUtf8(bytes));
}
