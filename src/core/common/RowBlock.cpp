/*
 * Stores rows as one flat list and finds each value by arithmetic, so the number of values must
 * stay a multiple of the number of columns.
 */
#include "RowBlock.h"

#include <map>

RowBlock::RowBlock(QStringList columns, QList<QVariant> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

Row RowBlock::row(qsizetype index) const
{
    // The columns are in key order, so each one goes at the map's end.
    std::map<QString, QVariant> out;
    const qsizetype width = m_columns.size();
    // With three columns, row 2 starts at value 6. The index is not checked here.
    const QVariant* values = m_values.constData() + index * width;
    for (qsizetype c = 0; c < width; ++c)
        out.emplace_hint(out.end(), m_columns.at(c), values[c]);
    return Row(std::move(out));
}

RowList RowBlock::toRows() const
{
    RowList rows;
    rows.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        rows.append(row(i));
    return rows;
}

void RowBlock::append(const RowBlock& other)
{
    if (other.isEmpty()) return;
    // An empty block takes over the columns of the other one too.
    if (isEmpty()) {
        *this = other;
        return;
    }
    // Checked in debug builds only; values of another column order would land under the wrong
    // names.
    Q_ASSERT(m_columns == other.m_columns);
    m_values.append(other.m_values);
}

QList<qint64> RowBlock::integers(const QString& name) const
{
    QList<qint64> out;
    const qsizetype column = columnIndex(name);
    if (column < 0) return out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(value(i, column).toLongLong());
    return out;
}
