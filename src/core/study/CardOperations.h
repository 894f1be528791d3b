#pragma once

#include "common/Clock.h"
#include "common/Result.h"
#include "common/Row.h"

#include <QList>

#include <optional>

class DbService;

// The card actions every card screen and list shares. Each takes one id or many, runs in one
// transaction, stamps mod, and returns a Result whose data "changed" is the number of cards it changed
// (screens show their success text only when that is not 0).
class CardOperations
{
public:
    explicit CardOperations(DbService& db, const Clock* clock = nullptr) : m_db(db), m_clock(clock) {}

    Result suspend(const QList<qint64>& ids);
    // Back to the queue its type says, scheduling untouched: a relearning card due in epoch seconds
    // returns to learning.
    Result resume(const QList<qint64>& ids);
    // The card screens' "重置为新卡": queue, type, due and ivl; the rest of its history stays.
    Result resetToNew(const QList<qint64>& ids);
    // The lists' "设为新卡": type, queue, factor, ivl, due, odue, lapses and reps.
    Result setAsNew(const QList<qint64>& ids);
    // The cards, their review log, and the notes no other card refers to.
    Result deleteCards(const QList<qint64>& ids);
    Result setFlag(const QList<qint64>& ids, int flag);
    Result moveCards(const QList<qint64>& ids, qint64 deckId);
    // Per id, in order: a new note with the source note's type and fields (no tags) and one new card in
    // the source's deck, or in `targetDeckId` when given, with no scheduling. A card or note that is gone
    // is skipped; "changed" counts the copies made.
    Result copyCards(const QList<qint64>& ids, std::optional<qint64> targetDeckId = std::nullopt);
    // The notes of the cards take the note type `mid`; their fields stay as they are. "changed" counts
    // the notes.
    Result changeNoteType(const QList<qint64>& ids, qint64 mid);
    // Adds or removes the whole tag "marked" of the note; the card's and the note's mod move.
    Result setFavourite(qint64 cardId, qint64 noteId, bool marked);

    // The stored row of a card, read fresh (screens copy it after a reset or a resume).
    std::optional<Row> card(qint64 id);
    // True when `result` succeeded and changed at least one card.
    static bool changedAny(const Result& result);

    static bool hasTag(const QString& tags, const QString& tag);
    static QString withTag(const QString& tags, const QString& tag);
    static QString withoutTag(const QString& tags, const QString& tag);

private:
    Result updateCards(const QList<qint64>& ids, const QString& assignments);
    qint64 nowSecond() const;

    DbService& m_db;
    const Clock* m_clock;
};
