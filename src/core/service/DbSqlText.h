#pragma once

#include "DbQueryArgs.h"
#include "common/Expected.h"
#include "common/Row.h"

#include <QString>
#include <QVariantList>

// A statement's text and the values bound to its placeholders, in order.
struct DbStatementText
{
    QString sql;
    QVariantList args;
};

// The SQL of the row helpers. Table and column names are checked to be plain identifiers, since they
// are written into the text; every value becomes a placeholder.
namespace DbSqlText {

bool isIdentifier(const QString& name);

Expected<QString> select(const QString& table, const DbQueryArgs& args);
Expected<DbStatementText> insert(const QString& table, const Row& values, DbConflict conflict);
Expected<DbStatementText> update(const QString& table, const Row& values, const QString& where,
                                 const QVariantList& whereArgs);
Expected<QString> deleteFrom(const QString& table, const QString& where);

} // namespace DbSqlText
