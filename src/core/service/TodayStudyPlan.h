#pragma once

#include "DecksModel.h"
#include "common/Expected.h"
#include "common/Json.h"

class ColRowOwner;
class DecksService;

// What a deck's subtree holds for today: the counters and the three study lists. The daily limits
// come from the chosen deck's options group and day counters; cards come from every deck of the
// subtree whose own group allows cards of that kind.
namespace TodayStudyPlan {

// Reads the col row; the day number must come from an earlier read of the deck tree (or is computed
// now when none has been made).
Expected<DecksModel> forDeck(DecksService& decks, ColRowOwner& owner, const Json& deck);
// One aggregate query over the caller's decoded documents; no list queries, no read of the col row.
Expected<DecksModel> countsOnly(DecksService& decks, ColRowOwner& owner, const Json& deck, Json& dconf,
                                const Json& conf, const Json& allDecks);
// The deck's options group: its own when it is an object, else the first object of `dconf`, else the
// built-in default; stand-ins carry the deck's conf id. Never throws, whatever `dconf` holds.
Json optionsGroupFor(const Json& deck, const Json& dconf);

} // namespace TodayStudyPlan
