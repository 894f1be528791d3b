#include "PackageCardCopy.h"

#include "MergeStatement.h"
#include "PackageMergeProgress.h"
#include "PackageMergeReport.h"
#include "PackageNoteCopy.h"
#include "PackageReader.h"
#include "common/Log.h"
#include "common/Translate.h"
#include "service/CardHomeQueue.h"
#include "service/DbService.h"
#include "service/IdAllocator.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

using enum PackageColumns::Card;

// A review day moved onto the local day count; one that would leave the integer range stays at its end.
qint64 shiftedDay(qint64 day, qint64 shift, qint64 cardId)
{
    qint64 moved = 0;
    if (!__builtin_add_overflow(day, shift, &moved)) return moved;
    moved = shift > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    qCWarning(lcApp) << "package card" << cardId << "day" << day << "cannot move by" << shift << "days; set to"
                     << moved;
    return moved;
}

// Only the review queues and a review card set aside (suspended or buried) count their due in days; a
// learning card's due is a time in seconds and must not move with the day count.
bool dueCountsDays(int type, int queue)
{
    return queue == 2 || queue == 3 || (queue < 0 && type == 2);
}

} // namespace

Expected<void> PackageCardCopy::copy(IdAllocator& ids, PackageMergeReport& report)
{
    const auto& noteMap = m_notes.noteMap();
    const auto& matchedNotes = m_notes.matchedNotes();
    const auto& noteTypes = m_notes.noteTypes();
    const auto& shapes = m_documents.shapes();
    const auto& deckMap = m_documents.deckMap();
    sqlite3* local = m_db.database();
    MergeStatement findCard, findSibling, insert;
    for (auto [statement, sql] :
         {std::pair{&findCard, "SELECT nid FROM cards WHERE id = ?1"},
          std::pair{&findSibling, "SELECT 1 FROM cards WHERE nid = ?1 AND ord = ?2"},
          std::pair{&insert, "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                             "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, ?3, ?4, ?5, -1, ?6, ?7, ?8, ?9, "
                             "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)"}})
        if (auto prepared = (*statement).prepare(local, sql); !prepared) return prepared;

    const auto step = [&](MergeStatement& statement, std::initializer_list<qint64> values) -> Expected<bool> {
        sqlite3_reset(statement.handle());
        int index = 0;
        for (qint64 value : values)
            sqlite3_bind_int64(statement.handle(), ++index, value);
        const int found = sqlite3_step(statement.handle());
        if (found != SQLITE_ROW && found != SQLITE_DONE) return MergeStatement::error(local, "reading the collection");
        return found == SQLITE_ROW;
    };

    PackageRows rows = m_package.cards();
    const double total = std::max<qint64>(1, m_package.cardCount());
    qint64 counter = 0;
    while (rows.next()) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        sqlite3_stmt* row = rows.statement();
        ++counter;
        if (const bool force = counter == 1 || counter == m_package.cardCount(); m_progress.due(force))
            m_progress.status(translated("正在导入第%1个卡片").arg(counter), counter / total, force);

        // A card goes only onto a note of this package (skipped notes take their cards with them, and a
        // local note the package lacks is never given cards), and only for an ordinal its type can show.
        const qint64 packageNid = sqlite3_column_int64(row, CardNid);
        const auto mapped = noteMap.constFind(packageNid);
        const qint64 ord = sqlite3_column_int64(row, CardOrd);
        if (mapped == noteMap.cend() || !shapes.value(noteTypes.value(*mapped)).shows(ord)) {
            ++report.skippedCards;
            continue;
        }
        const qint64 nid = *mapped;
        const bool newNote = nid != packageNid;

        // A note found by its guid keeps the cards it has: one per template, with their scheduling.
        if (matchedNotes.contains(nid)) {
            auto sibling = step(findSibling, {nid, ord});
            if (!sibling) return sibling.error();
            if (*sibling) {
                ++report.cardsKept;
                continue;
            }
        }

        // A card in a filtered deck comes home, with the due it had before it was pulled in and the queue
        // it has there.
        const int type = sqlite3_column_int(row, CardType);
        const qint64 odid = sqlite3_column_int64(row, CardOdid);
        const qint64 did = odid != 0 ? odid : sqlite3_column_int64(row, CardDid);
        const qint64 storedDue = odid != 0 ? sqlite3_column_int64(row, CardOdue) : sqlite3_column_int64(row, CardDue);
        const int queue = odid != 0 ? CardHomeQueue::queueAtHome(type, sqlite3_column_int(row, CardQueue), storedDue)
                                    : sqlite3_column_int(row, CardQueue);
        const bool dayDue = dueCountsDays(type, queue);
        // At home, odue is the day a relearning card's lapsed review was due; the scheduler reads it as a
        // day, so it moves like a review due (0 means none).
        const qint64 storedOdue = odid != 0 ? 0 : sqlite3_column_int64(row, CardOdue);

        sqlite3_stmt* out = insert.handle();
        sqlite3_reset(out);
        const auto bindId = [&](qint64 id) {
            sqlite3_bind_int64(out, 1, id);
            sqlite3_bind_int64(out, 8, dayDue ? shiftedDay(storedDue, m_dayShift, id) : storedDue);
            sqlite3_bind_int64(out, 14, storedOdue != 0 ? shiftedDay(storedOdue, m_dayShift, id) : 0);
        };
        qint64 id = sqlite3_column_int64(row, CardId);
        bindId(id);
        sqlite3_bind_int64(out, 2, nid);
        sqlite3_bind_int64(out, 3, deckMap.value(did, 1));
        sqlite3_bind_value(out, 4, sqlite3_column_value(row, CardOrd));
        sqlite3_bind_value(out, 5, sqlite3_column_value(row, CardMod));
        sqlite3_bind_int(out, 6, type);
        sqlite3_bind_int(out, 7, queue);
        for (int column = CardIvl; column <= CardLeft; ++column)
            sqlite3_bind_value(out, column, sqlite3_column_value(row, column));
        sqlite3_bind_int64(out, 15, 0);
        sqlite3_bind_value(out, 16, sqlite3_column_value(row, CardFlags));
        MergeStatement::bindColumnText(out, 17, row, CardData);
        // The package's own id is tried first; only a collection that has it already is asked whose card
        // it is: one search of the table for the usual new card instead of a look-up and an insert.
        int written = sqlite3_step(out);
        if (MergeStatement::idTaken(local, written)) {
            sqlite3_reset(out);
            sqlite3_reset(findCard.handle());
            sqlite3_bind_int64(findCard.handle(), 1, id);
            const int found = sqlite3_step(findCard.handle());
            if (found != SQLITE_ROW) return MergeStatement::error(local, "reading a card");
            const bool sameNote = sqlite3_column_int64(findCard.handle(), 0) == nid;
            sqlite3_reset(findCard.handle());
            if (sameNote) {
                ++report.cardsKept;
                continue;
            }
            auto fresh = newNote ? ids.nextCardIdForNote(nid) : ids.nextCardId();
            if (!fresh) return fresh.error();
            id = *fresh;
            bindId(id);
            written = sqlite3_step(out);
        }
        if (written != SQLITE_DONE) return MergeStatement::error(local, "writing a card");
        ++report.cardsAdded;
    }
    return rows.status();
}
