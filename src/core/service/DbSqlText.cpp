/*
 * Builds the text of SELECT, INSERT, UPDATE and DELETE statements without touching a connection.
 * Each builder first passes the table name through isIdentifier and returns an error instead of
 * text when it fails; insert and update do the same for every column name. Those two return the
 * values beside the text, in placeholder order, ready to be bound. Conditions are copied in as
 * SQL, so their placeholders must match the arguments supplied with them.
 */
#include "DbSqlText.h"

#include <QStringList>

#include <sqlite3.h>

namespace {

Error notAnIdentifier(const QString& name)
{
    return Error{SQLITE_MISUSE, QStringLiteral("not a table or column name: \"%1\"").arg(name)};
}

// None adds no OR clause, so conflict rules declared in the table's own constraints still apply;
// the other choices override them for this statement.
const char* insertClause(DbConflict conflict)
{
    switch (conflict) {
    case DbConflict::None:
        return "INSERT INTO ";
    case DbConflict::Rollback:
        return "INSERT OR ROLLBACK INTO ";
    case DbConflict::Abort:
        return "INSERT OR ABORT INTO ";
    case DbConflict::Fail:
        return "INSERT OR FAIL INTO ";
    case DbConflict::Ignore:
        return "INSERT OR IGNORE INTO ";
    case DbConflict::Replace:
        return "INSERT OR REPLACE INTO ";
    }
    return "INSERT INTO ";
}

} // namespace

// Every insert and update checks its names, so this stays a plain loop rather than a pattern match.
bool DbSqlText::isIdentifier(const QString& name)
{
    if (name.isEmpty()) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        // Digits count only after the first character: "c1" passes, "1c" does not. Dots, spaces,
        // quotes and non-ASCII letters fail at any position, so "main.cards" is refused.
        if (!letter && (i == 0 || c < u'0' || c > u'9')) return false;
    }
    return true;
}

Expected<QString> DbSqlText::select(const QString& table, const DbQueryArgs& args)
{
    if (!isIdentifier(table)) return notAnIdentifier(table);
    QString sql = QStringLiteral("SELECT ");
    if (args.distinct) sql += QStringLiteral("DISTINCT ");
    sql += args.columns.isEmpty() ? QStringLiteral("*") : args.columns.join(QStringLiteral(", "));
    sql += QStringLiteral(" FROM ") + table;
    if (!args.where.isEmpty()) sql += QStringLiteral(" WHERE ") + args.where;
    if (!args.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + args.orderBy;
    if (args.limit) sql += QStringLiteral(" LIMIT ") + QString::number(*args.limit);
    if (args.offset) {
        // SQLite accepts OFFSET only after a LIMIT, and a negative limit means no limit: an offset
        // of 20 alone gives "LIMIT -1 OFFSET 20".
        if (!args.limit) sql += QStringLiteral(" LIMIT -1");
        sql += QStringLiteral(" OFFSET ") + QString::number(*args.offset);
    }
    return sql;
}

Expected<DbStatementText> DbSqlText::insert(const QString& table, const Row& values, DbConflict conflict)
{
    if (!isIdentifier(table)) return notAnIdentifier(table);
    if (values.isEmpty()) return Error{SQLITE_MISUSE, QStringLiteral("insert into %1 without values").arg(table)};
    QStringList columns;
    QStringList marks;
    QVariantList args;
    // The three lists grow together, so the nth mark belongs to the nth column and value: a = 1, b
    // = 2 gives "(a, b) VALUES (?, ?)" with arguments 1, 2.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isIdentifier(it.key())) return notAnIdentifier(it.key());
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        args.append(it.value());
    }
    const QString sql = QString::fromLatin1(insertClause(conflict)) + table + QStringLiteral(" (") +
                        columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    return DbStatementText{sql, std::move(args)};
}

Expected<DbStatementText> DbSqlText::update(const QString& table, const Row& values, const QString& where,
                                            const QVariantList& whereArgs)
{
    if (!isIdentifier(table)) return notAnIdentifier(table);
    if (values.isEmpty()) return Error{SQLITE_MISUSE, QStringLiteral("update of %1 without values").arg(table)};
    QStringList sets;
    QVariantList args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!isIdentifier(it.key())) return notAnIdentifier(it.key());
        sets.append(it.key() + QStringLiteral(" = ?"));
        args.append(it.value());
    }
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    // The SET placeholders stand before those of the condition, so the values must come first: a =
    // 5 where "id = ?" with 7 binds 5, 7.
    return DbStatementText{sql, args + whereArgs};
}

Expected<QString> DbSqlText::deleteFrom(const QString& table, const QString& where)
{
    if (!isIdentifier(table)) return notAnIdentifier(table);
    QString sql = QStringLiteral("DELETE FROM ") + table;
    // An empty condition leaves the clause out, and the statement then covers every row of the
    // table.
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return sql;
}
