#pragma once

#include "common/Row.h"

#include <QObject>

// A list of card rows shared, not copied, between a screen that lists cards and the review browser
// it opens: the browser writes changed columns into the rows and removes the rows of deleted cards,
// and the opener sees both through the signals.
class CardRowList : public QObject
{
    Q_OBJECT
public:
    explicit CardRowList(RowList rows = {}, QObject* parent = nullptr);

    const RowList& rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row& at(int index) const { return m_rows.at(index); }
    int indexOfId(qint64 cardId) const;

    // Writes the given columns into the row of `cardId`; false when no row has that id.
    bool updateRow(qint64 cardId, const Row& columns);
    bool removeRow(qint64 cardId);
    void setRows(RowList rows);

Q_SIGNALS:
    void rowChanged(int index, const Row& row);
    void rowRemoved(int index, qint64 cardId);
    void reset();

private:
    RowList m_rows;
};
