#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/Result.h"

#include <QString>

#include <optional>

class ColRowOwner;
class DecksService;

// The operations of the deck settings screen that act on a deck with its sub-decks. Every one finds
// the deck by its id in a fresh read of the col row, so a rename or move made earlier on the same
// screen is followed, and writes in one transaction. A refusal or failure is a Result with code 1 and
// the text to show; a success carries the text to show (if any) in its data under "message".
class DeckMaintenance
{
public:
    DeckMaintenance(ColRowOwner& owner, DecksService& decks);

    // The deck's entry as stored now (none when the deck is gone).
    Expected<std::optional<Json>> deckEntry(qint64 deckId);

    // The subtree's cards become new cards; the deck's own newToday and revToday become [0, 0]; the
    // review log stays. Data "changed": the cards reset.
    Result resetProgress(qint64 deckId);
    // The notes of the subtree's cards take the note type `mid`; their values stay. Data "changed":
    // the notes changed; "message" is "操作成功" only when that is not 0.
    Result changeNoteType(qint64 deckId, qint64 mid);
    // A deck directly below this one: "创建成功" (data "id": the new deck) or "创建失败".
    Result createSubDeck(qint64 deckId, const QString& name);
    // The last level of the deck's name becomes `newName`, with its sub-decks; the service's messages.
    // Data "name": the new full name.
    Result rename(qint64 deckId, const QString& newName);
    // Refuses the last top-level deck with "请至少保留一个记忆库" (asked before the confirmation);
    // otherwise the service's delete.
    Result checkDelete(qint64 deckId);
    Result deleteDeck(qint64 deckId);

    // The checks made before any dialog: a target inside the deck's own subtree, and a result name
    // that already exists. Copy checks only the name.
    Result checkMove(qint64 deckId, qint64 targetDeckId);
    Result checkCopy(qint64 deckId, qint64 targetDeckId);
    // The deck and its sub-decks become target::last[::rest]; cards keep their decks. Nothing is
    // written when a check fails.
    Result moveDeck(qint64 deckId, qint64 targetDeckId);
    // New decks target::last[::rest] (ids from the allocator) with copies of their cards as new
    // cards of fresh notes; decks made by the copy are not copied again. Data "decks" and "cards":
    // the numbers made.
    Result copyDeck(qint64 deckId, qint64 targetDeckId);

    static const QString kConflict;
    static const QString kIntoItself;
    static const QString kLastTopDeck;

private:
    ColRowOwner& m_owner;
    DecksService& m_decks;
};
