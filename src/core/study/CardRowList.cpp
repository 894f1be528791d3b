#include "CardRowList.h"

CardRowList::CardRowList(RowList rows, QObject* parent) : QObject(parent), m_rows(std::move(rows)) {}

int CardRowList::indexOfId(qint64 cardId) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].value(QStringLiteral("id")).toLongLong() == cardId) return i;
    }
    return -1;
}

bool CardRowList::updateRow(qint64 cardId, const Row& columns)
{
    const int index = indexOfId(cardId);
    if (index < 0) return false;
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
    Q_EMIT rowRemoved(index, cardId);
    return true;
}

void CardRowList::setRows(RowList rows)
{
    m_rows = std::move(rows);
    Q_EMIT reset();
}
