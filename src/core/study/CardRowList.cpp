/*
 * Serves card rows by index from one of three sources: finished rows, a block whose rows are built
 * on first use, or a list of ids whose rows are read page by page. The setters switch the source
 * and emit reset. Const getters fill the caches, and in the id form they can also shorten the list
 * and emit rowRemoved when a card turns out to be deleted, so an index or a count may be out of
 * date after a read.
 */
#include "CardRowList.h"

#include "service/DbService.h"
#include "service/DeckEntries.h"

#include <QSet>

CardRowList::CardRowList(RowList rows, QObject* parent) : QObject(parent), m_rows(std::move(rows)) {}

const RowList& CardRowList::rows() const
{
    buildAll();
    return m_rows;
}

// In the id form the reference points into the page cache, so a later read that drops its page
// ends it; copy the row to keep it.
const Row& CardRowList::at(int index) const
{
    if (m_idForm) {
        static const Row kNoRow;
        // Reading a page can remove the id at this index and move the next one into its place, so
        // the lookup starts over, bounds check included. A pass that neither loads the row nor
        // shortens the list ends the loop.
        for (;;) {
            if (index < 0 || index >= m_ids.size()) return kNoRow;
            const auto found = m_loaded.find(m_ids[index]);
            if (found != m_loaded.end()) return found->second;
            const qsizetype before = m_ids.size();
            readPageAround(index);
            // A failed read leaves the list as it was: show no row rather than read again and again.
            if (m_ids.size() == before && !m_loaded.count(m_ids[index])) return kNoRow;
        }
    }
    if (!m_unbuilt.isEmpty()) {
        // Holds the row's position in the block, or -1 once the row is built.
        qsizetype& source = m_unbuilt[index];
        if (source >= 0) {
            m_rows[index] = m_block.row(source);
            source = -1;
        }
    }
    return m_rows.at(index);
}

void CardRowList::readPageAround(int index) const
{
    // Rounds down to the start of the page: if pages held 50 rows, index 120 would give 100.
    const int start = index / kPageSize * kPageSize;
    const QList<qint64> page = m_ids.mid(start, kPageSize);
    QList<qint64> wanted;
    QSet<qint64> seen;
    for (const qint64 id : page) {
        if (m_loaded.count(id) || seen.contains(id)) continue;
        seen.insert(id);
        wanted.append(id);
    }
    auto read = m_reader ? m_reader(wanted) : Expected<RowList>(Error{1, QStringLiteral("no row reader")});
    // Must leave before the clean-up below, or a failed read would make the whole page look
    // deleted.
    if (!read) return;
    for (Row& row : *read)
        m_loaded.insert_or_assign(row.value(QStringLiteral("id")).toLongLong(), std::move(row));
    m_pages.push_back(wanted);
    // Drops the pages read longest ago, whatever was used last. At least one page must be kept, or
    // the new rows would be erased here and then taken for deleted cards.
    while (m_pages.size() > size_t(kKeptPages)) {
        for (const qint64 id : m_pages.front())
            m_loaded.erase(id);
        m_pages.pop_front();
    }
    // Cards deleted since the listing.
    for (const qint64 id : std::as_const(wanted)) {
        if (m_loaded.count(id)) continue;
        // An id can stand in the list more than once, and positions shift with each removal, so it
        // is searched for again.
        for (int i = int(m_ids.indexOf(id)); i >= 0; i = int(m_ids.indexOf(id)))
            removeAt(i, id);
    }
}

void CardRowList::removeAt(int index, qint64 cardId) const
{
    // Taken out before the signal, so listeners already see the shorter list.
    m_ids.removeAt(index);
    // The signal belongs to the list, whichever call found the card gone.
    Q_EMIT const_cast<CardRowList*>(this)->rowRemoved(index, cardId);
}

void CardRowList::buildAll() const
{
    if (m_idForm) {
        RowList all;
        all.reserve(m_ids.size());
        // The size is checked again on each pass because at can remove ids. Rows are copied out,
        // since the cache keeps only a few pages.
        for (int i = 0; i < m_ids.size(); ++i) {
            const Row& row = at(i);
            if (!row.isEmpty()) all.append(row);
        }
        m_rows = std::move(all);
        return;
    }
    if (m_unbuilt.isEmpty()) return;
    for (int i = 0; i < m_rows.size(); ++i)
        at(i);
    // An empty list means that all rows are built.
    m_unbuilt.clear();
}

int CardRowList::indexOfId(qint64 cardId) const
{
    if (m_idForm) return int(m_ids.indexOf(cardId));
    for (int i = 0; i < m_rows.size(); ++i) {
        // For an unbuilt row the id is read straight from the block, so a search does not build
        // the rows it passes.
        const qsizetype source = m_unbuilt.isEmpty() ? -1 : m_unbuilt.at(i);
        const qint64 id = source < 0       ? m_rows[i].value(QStringLiteral("id")).toLongLong()
                          : m_idColumn < 0 ? 0
                                           : m_block.value(source, m_idColumn).toLongLong();
        if (id == cardId) return i;
    }
    return -1;
}

QList<qint64> CardRowList::ids() const
{
    if (m_idForm) return m_ids;
    QList<qint64> out;
    out.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        const qsizetype source = m_unbuilt.isEmpty() ? -1 : m_unbuilt.at(i);
        out.append(source < 0       ? m_rows[i].value(QStringLiteral("id")).toLongLong()
                   : m_idColumn < 0 ? 0
                                    : m_block.value(source, m_idColumn).toLongLong());
    }
    return out;
}

bool CardRowList::updateRow(qint64 cardId, const Row& columns)
{
    const int index = indexOfId(cardId);
    if (index < 0) return false;
    if (m_idForm) {
        if (!m_loaded.count(cardId)) {
            auto read = m_reader ? m_reader({cardId}) : Expected<RowList>(RowList());
            if (!read || read->isEmpty()) return false;
            m_loaded.insert_or_assign(cardId, read->first());
            // Recorded as a page of one, so that the row is dropped from the cache in its turn
            // like the others.
            m_pages.push_back({cardId});
        }
        Row& row = m_loaded.at(cardId);
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            row.insert(it.key(), it.value());
        // The cache holds one row per id, so all positions showing this card are told of the
        // change.
        for (int i = index; i < m_ids.size(); ++i)
            if (m_ids[i] == cardId) Q_EMIT rowChanged(i, row);
        return true;
    }
    // Builds the row before it is changed; a later first build from the block would overwrite the
    // new values.
    at(index);
    Row& row = m_rows[index];
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        row.insert(it.key(), it.value());
    Q_EMIT rowChanged(index, row);
    return true;
}

bool CardRowList::removeRow(qint64 cardId)
{
    int index = indexOfId(cardId);
    if (index < 0) return false;
    if (m_idForm) {
        for (; index >= 0; index = int(m_ids.indexOf(cardId)))
            removeAt(index, cardId);
        m_loaded.erase(cardId);
        return true;
    }
    m_rows.removeAt(index);
    // Runs parallel to m_rows, so both must lose the same index.
    if (!m_unbuilt.isEmpty()) m_unbuilt.removeAt(index);
    Q_EMIT rowRemoved(index, cardId);
    return true;
}

void CardRowList::clearIdForm()
{
    m_idForm = false;
    m_ids.clear();
    m_reader = nullptr;
    m_loaded.clear();
    m_pages.clear();
}

void CardRowList::setRows(RowList rows)
{
    clearIdForm();
    m_rows = std::move(rows);
    m_block = RowBlock();
    m_unbuilt.clear();
    Q_EMIT reset();
}

void CardRowList::setRowBlock(RowBlock block)
{
    clearIdForm();
    const qsizetype count = block.size();
    m_rows = RowList(count);
    m_unbuilt.clear();
    m_unbuilt.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        m_unbuilt.append(i);
    // Looked up before the block is moved away on the next line.
    m_idColumn = block.columnIndex(QStringLiteral("id"));
    m_block = std::move(block);
    Q_EMIT reset();
}

void CardRowList::setIds(QList<qint64> ids, RowReader reader)
{
    m_rows.clear();
    m_block = RowBlock();
    m_unbuilt.clear();
    m_loaded.clear();
    m_pages.clear();
    m_idForm = true;
    m_ids = std::move(ids);
    m_reader = std::move(reader);
    Q_EMIT reset();
}

// In the id form only the ids and the reader are copied, and the copy reads its own pages.
// Otherwise the source builds its remaining rows first.
void CardRowList::copyFrom(const CardRowList& other)
{
    if (&other == this) return;
    if (other.m_idForm)
        setIds(other.m_ids, other.m_reader);
    else
        setRows(other.rows());
}

CardRowList::RowReader CardRowList::cardReader(DbService& db)
{
    // Holds the database by reference, so it must outlive any list that keeps this reader, copies
    // included. Row order does not matter, because the list files rows by their id.
    return [&db](const QList<qint64>& ids) -> Expected<RowList> {
        if (ids.isEmpty()) return RowList();
        // Integers only between the parentheses.
        return db.rawQuery(QStringLiteral("SELECT * FROM cards WHERE id IN (") + DeckEntries::joinIds(ids) +
                           QLatin1Char(')'));
    };
}
