#include "service/IdAllocator.h"

#include "service/DbService.h"

#include <algorithm>

IdAllocator::IdAllocator(DbService& db, const Clock* clock) : m_db(db), m_clock(clock ? *clock : Clock::system()) {}

Expected<qint64> IdAllocator::next(const QString& table, qint64& last, bool& seeded, qint64 atLeast)
{
    if (!seeded) {
        // Table names are fixed by the callers below, never from outside.
        auto rows = m_db.rawQuery(QStringLiteral("SELECT max(id) AS m FROM %1").arg(table));
        if (!rows) return rows.error();
        const qint64 largest = rows->isEmpty() ? 0 : rows->first().value(QStringLiteral("m")).toLongLong();
        last = std::max(m_clock.nowMilliseconds(), largest + 1) - 1;
        seeded = true;
    }
    last = std::max(last + 1, atLeast);
    return last;
}

Expected<qint64> IdAllocator::nextNoteId()
{
    return next(QStringLiteral("notes"), m_lastNote, m_notesSeeded);
}

Expected<qint64> IdAllocator::nextCardId()
{
    return next(QStringLiteral("cards"), m_lastCard, m_cardsSeeded);
}

Expected<qint64> IdAllocator::nextCardIdForNote(qint64 noteId)
{
    return next(QStringLiteral("cards"), m_lastCard, m_cardsSeeded, noteId + kCardAfterNote);
}

qint64 IdAllocator::nextKey(const Json& document, qint64& last)
{
    qint64 id = std::max(last + 1, m_clock.nowMilliseconds());
    auto taken = [&](qint64 candidate) { return document.is_object() && document.contains(std::to_string(candidate)); };
    while (taken(id))
        ++id;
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
