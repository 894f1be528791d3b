/*
 * Looks up a table's column names and stops at the first expected one that is missing; extra
 * columns and the column order are not compared.
 */
#include "CollectionSchema.h"

#include "DbService.h"

#include <QSet>

namespace CollectionSchema {

Expected<void> requireColumns(DbService& db, const QString& table, const QStringList& columns)
{
    auto rows = db.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?1)"), {table});
    if (!rows) return rows.error();
    if (rows->isEmpty()) return Error{1, QStringLiteral("no table %1").arg(table)};
    QSet<QString> present;
    for (const Row& row : *rows)
        present.insert(row.value(QStringLiteral("name")).toString());
    for (const QString& column : columns)
        if (!present.contains(column))
            return Error{1, QStringLiteral("table %1 lacks the column %2").arg(table, column)};
    return success();
}

} // namespace CollectionSchema
