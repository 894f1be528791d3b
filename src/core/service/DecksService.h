#pragma once

#include "ColRowOwner.h"
#include "DecksModel.h"
#include "TodayStudyPlan.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/Result.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DeckIndex;
class IdAllocator;

// The deck tree. Decks are the entries of the col row's "decks" document; the tree exists only in
// their "::"-joined names. Holds no state: it works on the collection's ColRowOwner.
class DecksService
{
public:
    explicit DecksService(ColRowOwner& owner) : m_owner(owner) {}

    // Reads the row, sets the cache and the day number, repairs the documents (writing the row only
    // when something needed a repair), and returns the top-level decks: the first of each name, in
    // document order. A collection without a col row is set aside and made anew.
    Expected<QList<Json>> getAllTopDecks();
    // The same repairs on the caller's decoded documents (changed in place); the row is written, from
    // a fresh read, only when something was repaired.
    Expected<QList<Json>> getHomeAllTopDecks(Json& dconf, Json& decks);
    // The home list's view of the cached row's documents, shared with the owner instead of copied: the
    // tree is repaired first (the row written from a fresh read) when it needs it. The top decks point
    // into `decks`, which the caller keeps alive while it uses them.
    struct HomeDecks
    {
        std::shared_ptr<const Json> decks;
        std::shared_ptr<const Json> dconf;
        std::vector<const Json*> topDecks;
    };
    Expected<HomeDecks> homeDecks();

    // Reads the col row into the cache; a collection without one is set aside and made anew. Returns
    // where the old file went, or an empty text when the row was there.
    Expected<QString> ensureColRow();

    // Lookups in the cached row; an error before the first read of the tree.
    Expected<std::optional<Json>> reDeckMap(qint64 deckId) const;
    Expected<std::optional<Json>> getTopDecks(qint64 deckId) const;
    // The entries of a fresh read of the row, in document order.
    Expected<QList<Json>> getAllDecks();

    // The deck and its descendants in deck-name order; candidates from `cacheAllDecks` when given,
    // else a fresh read. An id not in the cached tree is an error.
    Expected<QList<qint64>> getChildrenId(qint64 deckId,
                                          const std::optional<QList<Json>>& cacheAllDecks = std::nullopt);
    // The same over a decoded decks document, without copying its entries.
    static Expected<QList<qint64>> childrenIdsIn(qint64 deckId, const Json& decks);
    // The same over the owner's decoded decks document, with the sort keys it keeps for it.
    Expected<QList<qint64>> childrenIdsOf(qint64 deckId, const Json& decks);
    // The direct sub-decks only, in deck-name order.
    Expected<QList<qint64>> getStepChildrenId(qint64 deckId);
    // The deck and its descendants in document order.
    Expected<QList<Json>> getChildrenDecksMap(qint64 deckId);
    Expected<QString> getChildrenIdsString(qint64 deckId);

    static int compareDecks(const QString& a, const QString& b);
    static QString chineseNumberToArabic(const QString& text);

    // Today's counters and the three study lists of a deck's subtree.
    Expected<DecksModel> todayDeckInfoMap(const Json& deck);
    // Its counters and totals only, without reading the lists' cards.
    Expected<DecksModel> todayDeckCounts(const Json& deck);
    // Counters only, over documents the caller decoded once and the card sums of deckCardSums (no read
    // of the col row, no query).
    Expected<DecksModel> todayDeckCountInfoMap(const Json& deck, Json& dconf, const Json& decks,
                                               const TodayStudyPlan::DeckCardSumMap& sums);
    // The same through an index built once over `decks` and `dconf`, for a list that counts every deck:
    // written into a row the list holds, counted from the row's own entry.
    Expected<void> todayDeckCountsInto(DecksModel& row, Json& dconf, DeckIndex& index,
                                       const TodayStudyPlan::DeckCardSumMap& sums);
    // The same figures of `deck` into `figures`, over shared documents that stay unchanged.
    Expected<void> todayDeckFiguresOf(const Json& deck, DecksModel& figures, const Json& dconf, DeckIndex& index,
                                      const TodayStudyPlan::DeckCardSumMap& sums);
    // The home list's card sums of every deck, in one pass over the cards.
    Expected<TodayStudyPlan::DeckCardSumMap> deckCardSums();

    Result createDecks(const QString& name, const QString& parentName);
    // Several decks in one write of the col row, in the caller's transaction: each full name cleaned and
    // checked as createDecks checks it (and against the names before it), ids from `ids`. All of them
    // or, with the first refusal's reason, none. The new entries in the order of `fullNames`.
    Expected<QList<Json>> createDeckBatch(const QStringList& fullNames, IdAllocator& ids);
    Result renamedecks(const QString& oldFullName, const QString& newName);
    // Removes the subtree with its cards, their review log and the notes left without a card, in one
    // transaction; progress goes through Notices and always ends.
    Result deletedecks(const QString& fullName);

    // Where the last unusable collection file was moved (empty when none was).
    const QString& lastSetAsidePath() const { return m_setAsidePath; }

    // What a read of the tree repaired (or, on const documents, would repair).
    struct Repairs
    {
        bool groupAdded = false;
        bool entriesChanged = false;
        QList<Json> topDecks;
    };

private:
    static Expected<Repairs> repair(Json& decks, Json& dconf, qint64 day);
    Expected<QList<Json>> cachedEntries() const;
    Expected<QString> setAsideAndRecreate();

    ColRowOwner& m_owner;
    QString m_setAsidePath;
};
