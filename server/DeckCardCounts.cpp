/*
 * Pulls a card count per deck out of a device's deck list. An object already parsed is walked
 * directly, while text goes through an event parser that keeps just the counts. Both ways turn a
 * value into a number through numberOf, so they agree on what counts as -1.
 */
#include "DeckCardCounts.h"

#include <optional>

namespace DeckCardCounts {
namespace {

// Events of the decks' text: members of the top object are decks, and of each deck only `card_count` is
// kept. The parser's own strings are dropped as they come.
class CountReader
{
public:
    // Fills the caller's map as it parses, so after a refused text the map holds a partial result,
    // which read() throws away.
    explicit CountReader(std::map<std::string, int64_t>& counts) : m_counts(counts) {}

    bool null() { return value(Json()); }
    bool boolean(bool v) { return value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return value(Json(v)); }
    // Text is moved out only when it is a deck's count; other strings are passed on as null, since
    // only their place matters.
    bool string(std::string& v) { return m_depth == 2 && m_isCount ? value(Json(std::move(v))) : value(Json()); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name)
    {
        if (m_depth == 1) {
            // A deck named twice would count as whichever a reader keeps.
            const auto [it, added] = m_counts.emplace(std::move(name), -1);
            // The deck starts at -1 and keeps it unless a count follows. In
            // {"7":{"card_count":12}} the key "7" adds -1 at depth 1, and the value at depth 2
            // overwrites it with 12.
            m_deck = it;
            return added;
        }
        if (m_depth == 2) m_isCount = name == "card_count";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool value(const Json& v)
    {
        // A bare value at the top is no object of decks; returning false ends the parse. Values
        // deeper than 2 are passed over, so a `card_count` nested inside a deck's member is not
        // taken for the deck's.
        if (m_depth == 0) return false;
        if (m_depth == 2 && m_isCount) m_deck->second = numberOf(v);
        return true;
    }
    bool open(bool object)
    {
        if (m_depth == 0 && !object) return false;
        ++m_depth;
        // A new deck must not inherit the flag from the one before it.
        if (m_depth == 2) m_isCount = false;
        return true;
    }
    bool close()
    {
        --m_depth;
        if (m_depth == 1) m_isCount = false;
        return true;
    }

    std::map<std::string, int64_t>& m_counts;
    std::map<std::string, int64_t>::iterator m_deck;
    int m_depth = 0;
    bool m_isCount = false;
};

} // namespace

int64_t numberOf(const Json& value)
{
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        try {
            // stoll throws on text without a leading number and on overflow; both end in the -1
            // below.
            return std::stoll(value.get<std::string>());
        } catch (...) {
        }
    }
    return -1;
}

std::optional<std::map<std::string, int64_t>> read(const Json& terminalDecks)
{
    std::map<std::string, int64_t> counts;
    if (terminalDecks.is_object()) {
        for (const auto& [id, deck] : terminalDecks.items())
            counts[id] = deck.is_object() ? numberOf(deck.value("card_count", Json())) : -1;
        return counts;
    }
    if (!terminalDecks.is_string()) return std::nullopt;
    const auto& text = terminalDecks.get_ref<const std::string&>();
    // Too deep a nesting is refused before the parser sees the text.
    if (!jsonTextWithinDepth(text)) return std::nullopt;
    CountReader reader(counts);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) return std::nullopt;
    return counts;
}

} // namespace DeckCardCounts
