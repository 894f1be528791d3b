#include "CardRowList.h"

CardRowList::CardRowList(RowList rows, QObject* parent) : QObject(parent), m_rows(std::move(rows)) {}

const RowList& CardRowList::rows() const
{
    buildAll();
    return m_rows;
}

const Row& CardRowList::at(int index) const
{
    if (!m_unbuilt.isEmpty()) {
        qsizetype& source = m_unbuilt[index];
        if (source >= 0) {
            m_rows[index] = m_block.row(source);
            source = -1;
        }
    }
    return m_rows.at(index);
}

void CardRowList::buildAll() const
{
    if (m_unbuilt.isEmpty()) return;
    for (int i = 0; i < m_rows.size(); ++i)
        at(i);
    m_unbuilt.clear();
}

int CardRowList::indexOfId(qint64 cardId) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const qsizetype source = m_unbuilt.isEmpty() ? -1 : m_unbuilt.at(i);
        const qint64 id = source < 0       ? m_rows[i].value(QStringLiteral("id")).toLongLong()
                          : m_idColumn < 0 ? 0
                                           : m_block.value(source, m_idColumn).toLongLong();
        if (id == cardId) return i;
    }
    return -1;
}

bool CardRowList::updateRow(qint64 cardId, const Row& columns)
{
    const int index = indexOfId(cardId);
    if (index < 0) return false;
    at(index);
    Row& row = m_rows[index];
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row.insert(it.key(), it.value());
    Q_EMIT rowChanged(index, row);
    return true;
}

bool CardRowList::removeRow(qint64 cardId)
{
    const int index = indexOfId(cardId);
    if (index < 0) return false;
    m_rows.removeAt(index);
    if (!m_unbuilt.isEmpty()) m_unbuilt.removeAt(index);
    Q_EMIT rowRemoved(index, cardId);
    return true;
}

void CardRowList::setRows(RowList rows)
{
    m_rows = std::move(rows);
    m_block = RowBlock();
    m_unbuilt.clear();
    Q_EMIT reset();
}

void CardRowList::setRowBlock(RowBlock block)
{
    const qsizetype count = block.size();
    m_rows = RowList(count);
    m_unbuilt.clear();
    m_unbuilt.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        m_unbuilt.append(i);
    m_idColumn = block.columnIndex(QStringLiteral("id"));
    m_block = std::move(block);
    Q_EMIT reset();
}
