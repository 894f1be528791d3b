#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>

class DbService;

// Hands out the ids of rows the application creates (notes, cards, decks, options groups) inside the
// caller's transaction. The first id of a table is the larger of now in ms and the table's largest id
// plus one; each further id of the same allocator is the next integer, so rows made within one
// millisecond never clash and a clash never aborts a batch halfway. Make one allocator per
// transaction: it remembers what it handed out, not what other writers did afterwards. Ids never pass
// the integer limit: past it they come from the free ids below those handed out, and an error says
// when none is left.
class IdAllocator
{
public:
    // A card made together with its note keeps card id >= note id + this.
    static constexpr qint64 kCardAfterNote = 34;
    // Code of the error when a table holds no free id at all.
    static constexpr int kNoFreeId = 4101;

    explicit IdAllocator(DbService& db, const Clock* clock = nullptr);

    Expected<qint64> nextNoteId();
    Expected<qint64> nextCardId();
    // The id of a card made with the note `noteId`: at least noteId + kCardAfterNote.
    Expected<qint64> nextCardIdForNote(qint64 noteId);
    // Deck and options-group ids, also checked against the keys of the decoded document they will
    // join (`col.decks` / `col.dconf`), so several made in one millisecond never replace each other.
    qint64 nextDeckId(const Json& decks);
    qint64 nextDconfId(const Json& dconf);

private:
    struct Sequence
    {
        qint64 last = 0;
        bool seeded = false;
        // Once the ids would pass the integer limit they come from the free ids below this one, downwards.
        qint64 below = 0;
        bool downwards = false;
    };
    Expected<qint64> next(const QString& table, Sequence& ids, qint64 atLeast = 0);
    Expected<qint64> nextFreeBelow(const QString& table, Sequence& ids);
    qint64 nextKey(const Json& document, qint64& last);

    DbService& m_db;
    const Clock& m_clock;
    Sequence m_notes;
    Sequence m_cards;
    qint64 m_lastDeck = 0;
    qint64 m_lastDconf = 0;
};
