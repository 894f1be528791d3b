#pragma once

#include "common/Row.h"
#include "common/RowBlock.h"

#include <QObject>

// A list of card rows shared, not copied, between a screen that lists cards and the review browser
// it opens: the browser writes changed columns into the rows and removes the rows of deleted cards,
// and the opener sees both through the signals.
class CardRowList : public QObject
{
    Q_OBJECT
public:
    explicit CardRowList(RowList rows = {}, QObject* parent = nullptr);

    const RowList& rows() const;
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row& at(int index) const;
    int indexOfId(qint64 cardId) const;

    // Writes the given columns into the row of `cardId`; false when no row has that id.
    bool updateRow(qint64 cardId, const Row& columns);
    bool removeRow(qint64 cardId);
    void setRows(RowList rows);
    // The rows of a long result: a grid reads only the rows it shows, so each is built when first read.
    void setRowBlock(RowBlock block);

Q_SIGNALS:
    void rowChanged(int index, const Row& row);
    void rowRemoved(int index, qint64 cardId);
    void reset();

private:
    void buildAll() const;

    mutable RowList m_rows;
    RowBlock m_block;
    // Per row, its index in m_block while it is not built yet, else -1; empty when no row waits.
    mutable QList<qsizetype> m_unbuilt;
    qsizetype m_idColumn = -1;
};
