#pragma once

#include "common/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The `card_count` of each deck a device's `terminal_decks` names (JSON text, or an object), read without
// building the decks: their descriptions may be large, and only the counts are compared. A deck without a
// count, or whose count is no integer, counts -1. Nullopt when the text is no object of decks (or names a
// deck twice).
namespace DeckCardCounts {

std::optional<std::map<std::string, int64_t>> read(const Json& terminalDecks);
// A count as a device sends it: an integer, or its decimal text; -1 for anything else.
int64_t numberOf(const Json& value);

} // namespace DeckCardCounts
