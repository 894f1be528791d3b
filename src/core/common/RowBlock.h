#pragma once

#include "common/Row.h"

#include <QStringList>
#include <QVariant>

// The rows of one result as one list of column names and one flat block of values, for results too
// long to turn into maps at once. A row becomes a Row (the same keys and values a query's rows have)
// only when asked for.
class RowBlock
{
public:
    RowBlock() = default;
    // `columns` in key order without repeats; `values` row after row, one per column.
    RowBlock(QStringList columns, QList<QVariant> values);

    qsizetype size() const { return m_columns.isEmpty() ? 0 : m_values.size() / m_columns.size(); }
    bool isEmpty() const { return size() == 0; }
    const QStringList& columns() const { return m_columns; }
    // -1 when the result has no such column.
    qsizetype columnIndex(const QString& name) const { return m_columns.indexOf(name); }
    const QVariant& value(qsizetype row, qsizetype column) const
    {
        return m_values.at(row * m_columns.size() + column);
    }
    Row row(qsizetype index) const;
    RowList toRows() const;
    // The rows of `other` after these; both must come from one select (the same columns), or one be empty.
    void append(const RowBlock& other);
    // The integer column `name` of every row (ids for a list or a count), empty without such a column.
    QList<qint64> integers(const QString& name) const;

private:
    QStringList m_columns;
    QList<QVariant> m_values;
};
