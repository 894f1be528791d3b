#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// Arguments of DbService::query; `where` and `orderBy` are fixed text, values go in `whereArgs`.
struct DbQueryArgs
{
    QStringList columns;
    bool distinct = false;
    QString where;
    QVariantList whereArgs;
    QString orderBy;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
};

// Arguments of DbService::count.
struct DbCountArgs
{
    QString countColumn;
    // With a column: counts its distinct non-null values.
    bool distinct = false;
    QString where;
};

// What an insert does with a row that breaks a constraint.
enum class DbConflict { None, Rollback, Abort, Fail, Ignore, Replace };
