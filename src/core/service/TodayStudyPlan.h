#pragma once

#include "DecksModel.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QHash>

class ColRowOwner;
class DbService;
class DeckIndex;
class DecksService;

// What a deck's subtree holds for today: the counters and the three study lists. The daily limits
// come from the chosen deck's options group and day counters; cards come from every deck of the
// subtree whose own group allows cards of that kind.
namespace TodayStudyPlan {

// Reads the col row; the day number must come from an earlier read of the deck tree (or is computed
// now when none has been made).
Expected<DecksModel> forDeck(DecksService& decks, ColRowOwner& owner, const Json& deck);
// The same counters and totals from one count over the subtree, without the three lists: for screens
// that show the figures, not the cards.
Expected<DecksModel> countersForDeck(DecksService& decks, ColRowOwner& owner, const Json& deck);
// The cards of one deck (not its subtree) as the home list counts them.
struct DeckCardSums
{
    qint64 total = 0;
    // Cards in a queue above 0 (learning and review; not new, buried or suspended).
    qint64 learned = 0;
    qint64 fresh = 0;
    // Review cards due by `day`.
    qint64 dueReviews = 0;
};
using DeckCardSumMap = QHash<qint64, DeckCardSums>;
// One pass over the cards, grouped by deck on the deck/queue/due index.
Expected<DeckCardSumMap> deckCardSums(DbService& db, qint64 day);
// The list's figures of a deck's subtree from the sums and the caller's decoded documents, looked up
// through `index` (built over the decks document and `dconf`): the total, the learned and new totals,
// and today's new and due counts within the daily limits. No query, no read of the col row; the other
// totals and the lists stay empty. A group the deck lacks is added to `dconf` (and to the index).
Expected<DecksModel> countsOnly(ColRowOwner& owner, const Json& deck, Json& dconf, DeckIndex& index,
                                const DeckCardSumMap& sums);
// The same figures written into `row`, counted from its own `deckMap` (whose stale day counters become
// [day, 0]), so a list that already holds the entry does not copy it; every other member of `row` is
// replaced. On an error `row` is left half-counted.
Expected<void> countInto(ColRowOwner& owner, DecksModel& row, Json& dconf, DeckIndex& index,
                         const DeckCardSumMap& sums);
// The same figures of `deck` written into `figures` (its deckMap untouched), over documents the caller
// shares and does not change: a group the deck lacks stands in for its own figures only.
Expected<void> countFiguresOf(ColRowOwner& owner, const Json& deck, DecksModel& figures, const Json& dconf,
                              DeckIndex& index, const DeckCardSumMap& sums);
// The deck's options group: its own when it is an object, else the first object of `dconf`, else the
// built-in default; stand-ins carry the deck's conf id. Never throws, whatever `dconf` holds.
Json optionsGroupFor(const Json& deck, const Json& dconf);

} // namespace TodayStudyPlan
