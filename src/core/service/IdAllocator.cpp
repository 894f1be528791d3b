/*
 * Produces row ids from the clock and the ids already present. For notes and cards, `next` asks
 * the table for its largest id once, then counts up in memory; when the count would overflow, that
 * sequence switches for good to `nextFreeBelow`, which queries on each call. Deck and
 * options-group ids go through `nextKey`, which checks the keys of a JSON document and does not
 * touch the database.
 */
#include "service/IdAllocator.h"

#include "service/DbService.h"

#include "common/Log.h"

#include <algorithm>
#include <limits>
#include <optional>

// The clock is held by reference, so one passed in must outlive the allocator.
IdAllocator::IdAllocator(DbService& db, const Clock* clock) : m_db(db), m_clock(clock ? *clock : Clock::system()) {}

// `atLeast` can only raise an id, and the sequence goes on from there: after 1000, a floor of 1034
// gives 1034 and then 1035. It has no effect once the sequence runs downwards. A failed query
// leaves `seeded` false, so the next call asks again.
Expected<qint64> IdAllocator::next(const QString& table, Sequence& ids, qint64 atLeast)
{
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max();
    if (!ids.seeded) {
        // Table names are fixed by the callers below, never from outside.
        auto rows = m_db.rawQuery(QStringLiteral("SELECT max(id) AS m FROM %1").arg(table));
        if (!rows) return rows.error();
        const qint64 largest = rows->isEmpty() ? 0 : rows->first().value(QStringLiteral("m")).toLongLong();
        ids.seeded = true;
        if (largest == kLimit) {
            ids.downwards = true;
            ids.below = kLimit;
        } else {
            // One is taken off because the step below adds it back. With the clock at 5000 and a
            // largest id of 7000, `last` is 7000 and the first id 7001. `largest + 1` cannot
            // overflow, as the limit was handled above.
            ids.last = std::max(m_clock.nowMilliseconds(), largest + 1) - 1;
            ids.below = ids.last + 1;
        }
    }
    if (!ids.downwards) {
        qint64 id = 0;
        if (!__builtin_add_overflow(ids.last, 1, &id)) {
            ids.last = std::max(id, atLeast);
            return ids.last;
        }
        ids.downwards = true;
    }
    return nextFreeBelow(table, ids);
}

Expected<qint64> IdAllocator::nextFreeBelow(const QString& table, Sequence& ids)
{
    // Everything from `below` up was taken or handed out, so the next id is the largest free one under it.
    std::optional<qint64> id;
    if (ids.below > 1) {
        auto right =
            m_db.rawQuery(QStringLiteral("SELECT count(*) AS n FROM %1 WHERE id = ?1").arg(table), {ids.below - 1});
        if (!right) return right.error();
        if (right->first().value(QStringLiteral("n")).toLongLong() == 0) id = ids.below - 1;
    }
    if (!id) {
        // Looks for the highest row whose lower neighbour is free. With rows 5, 6 and 9 and
        // `below` at 10, id 9 is taken and 8 is found; `t.id > 1` keeps results at 1 or more.
        auto gap = m_db.rawQuery(QStringLiteral("SELECT t.id - 1 AS f FROM %1 AS t WHERE t.id < ?1 AND t.id > 1 AND "
                                                "NOT EXISTS (SELECT 1 FROM %1 AS u WHERE u.id = t.id - 1) "
                                                "ORDER BY t.id DESC LIMIT 1")
                                     .arg(table),
                                 {ids.below});
        if (!gap) return gap.error();
        if (!gap->isEmpty()) id = gap->first().value(QStringLiteral("f")).toLongLong();
    }
    if (!id) return Error{kNoFreeId, QStringLiteral("no free id left in %1").arg(table)};
    qCWarning(lcDb) << "ids of" << table << "passed the integer limit; took the free id" << *id;
    ids.below = *id;
    return *id;
}

Expected<qint64> IdAllocator::nextNoteId()
{
    return next(QStringLiteral("notes"), m_notes);
}

Expected<qint64> IdAllocator::nextCardId()
{
    return next(QStringLiteral("cards"), m_cards);
}

Expected<qint64> IdAllocator::nextCardIdForNote(qint64 noteId)
{
    qint64 atLeast = 0;
    // On overflow the floor becomes the largest integer instead of wrapping to a negative number.
    if (__builtin_add_overflow(noteId, kCardAfterNote, &atLeast)) atLeast = std::numeric_limits<qint64>::max();
    return next(QStringLiteral("cards"), m_cards, atLeast);
}

// `last` covers ids handed out but not yet added to the document. With `last` and the clock at
// 5000 and the key "5001" present, the result is 5002.
qint64 IdAllocator::nextKey(const Json& document, qint64& last)
{
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max();
    auto taken = [&](qint64 candidate) { return document.is_object() && document.contains(std::to_string(candidate)); };
    qint64 id = std::max(last == kLimit ? kLimit : last + 1, m_clock.nowMilliseconds());
    while (taken(id) && id < kLimit)
        ++id;
    if (taken(id)) {
        // Every key up to the limit is taken: a document holds far fewer keys than there are ids, so one
        // is free below the clock.
        for (id = m_clock.nowMilliseconds(); taken(id);)
            --id;
    }
    last = id;
    return id;
}

qint64 IdAllocator::nextDeckId(const Json& decks)
{
    return nextKey(decks, m_lastDeck);
}

qint64 IdAllocator::nextDconfId(const Json& dconf)
{
    return nextKey(dconf, m_lastDconf);
}
