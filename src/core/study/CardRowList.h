#pragma once

#include "common/Expected.h"
#include "common/Row.h"
#include "common/RowBlock.h"

#include <QObject>

#include <deque>
#include <functional>
#include <unordered_map>

class DbService;

// A list of card rows shared, not copied, between a screen that lists cards and the review browser
// it opens: the browser writes changed columns into the rows and removes the rows of deleted cards,
// and the opener sees both through the signals.
// Three forms: whole rows; a lazy block whose rows are built when read; ordered card ids whose rows
// are read by pages when first asked for, for lists that can hold the whole collection.
class CardRowList : public QObject
{
    Q_OBJECT
public:
    // Reads the `cards` rows of the given ids, in any order; a missing card has no row.
    using RowReader = std::function<Expected<RowList>(const QList<qint64>& ids)>;
    // Rows read at once around the one asked for, and the pages kept.
    static constexpr int kPageSize = 200;
    static constexpr int kKeptPages = 16;

    explicit CardRowList(RowList rows = {}, QObject* parent = nullptr);

    // Every row; in the id form this reads them all.
    const RowList& rows() const;
    int size() const { return m_idForm ? int(m_ids.size()) : int(m_rows.size()); }
    bool isEmpty() const { return size() == 0; }
    // In the id form, reads the page around `index` on first use; a card deleted since the listing
    // leaves the list then (rowRemoved), so the row returned is that of whichever card now stands at
    // `index`. Past the end, an empty row.
    const Row& at(int index) const;
    // The first position of the card, or -1.
    int indexOfId(qint64 cardId) const;
    QList<qint64> ids() const;

    // Writes the given columns into the row of `cardId` (at every position it holds); false when no row
    // has that id.
    bool updateRow(qint64 cardId, const Row& columns);
    // Removes the card from every position it holds, one rowRemoved each.
    bool removeRow(qint64 cardId);
    void setRows(RowList rows);
    // The rows of a long result: a grid reads only the rows it shows, so each is built when first read.
    void setRowBlock(RowBlock block);
    // The card ids of a list that can hold the whole collection; `reader` reads their rows page by page.
    void setIds(QList<qint64> ids, RowReader reader);
    // Takes `other`'s cards as its own: in the id form its ids and reader (rows are read again here, as
    // this list reaches them), else a copy of its rows. Later changes to either list stay in that list.
    void copyFrom(const CardRowList& other);
    // The reader of `cards` rows by id on `db`, which must outlive the list's use of it.
    static RowReader cardReader(DbService& db);

Q_SIGNALS:
    void rowChanged(int index, const Row& row);
    void rowRemoved(int index, qint64 cardId);
    void reset();

private:
    void buildAll() const;
    void readPageAround(int index) const;
    void removeAt(int index, qint64 cardId) const;
    void clearIdForm();

    mutable RowList m_rows;
    RowBlock m_block;
    // Per row, its index in m_block while it is not built yet, else -1; empty when no row waits.
    mutable QList<qsizetype> m_unbuilt;
    qsizetype m_idColumn = -1;

    bool m_idForm = false;
    mutable QList<qint64> m_ids;
    RowReader m_reader;
    // Node-based, so a row handed out stays where it is while other pages come and go.
    mutable std::unordered_map<qint64, Row> m_loaded;
    mutable std::deque<QList<qint64>> m_pages;
};
