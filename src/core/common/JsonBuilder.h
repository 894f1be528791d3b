#pragma once

#include "Json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds a Json value from the parser's events in time linear in the text. The library's own builder
// looks every key up in the ordered object's storage, which is linear per member, so a body of many
// distinct members took quadratic time. Here an open object's members gather in a plain list, a repeated
// key is found through a hash index of that list, and the list moves into the object once it closes.
// A repeated member refuses the text where it comes from outside (which of its values counts differs between
// readers); files and replies of other programs keep its last value in its first place, as they always
// did. Members keep their order, so documents are stored and sent back as given.
class JsonBuilder
{
public:
    enum class Refusal { None, Repeated, TooDeep, TooLarge, NotJson };
    enum class Repeats { Refuse, KeepLast };

    // `maxBytes`: what the parsed form may take, counted as its values take memory (a member's place,
    // a string's characters), so that many tiny values cannot grow far past their text.
    explicit JsonBuilder(Json& result, int64_t maxBytes = std::numeric_limits<int64_t>::max(),
                         int maxDepth = kJsonMaxDepth, Repeats repeats = Repeats::Refuse);

    bool null() { return put(Json(), 16); }
    bool boolean(bool value) { return put(Json(value), 16); }
    bool number_integer(Json::number_integer_t value) { return put(Json(value), 16); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(Json(value), 16); }
    bool number_float(Json::number_float_t value, const std::string&) { return put(Json(value), 16); }
    bool string(std::string& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&);

    Refusal refusal() const { return m_refusal; }
    // Objects and arrays open now.
    int depth() const { return int(m_frames.size()); }

private:
    // An open object's or array's place; an object's members wait in `members` until it closes.
    struct Frame
    {
        Json* value = nullptr;
        std::vector<std::pair<std::string, Json>> members;
        std::string key;
        // A repeated key's member + 1, whose value the next one replaces (0: a new member).
        size_t replaces = 0;
        // Slots hold a member's index + 1 (0: empty); built once an object passes a few members, below
        // which a scan is cheaper.
        std::vector<uint32_t> slots;
    };

    bool put(Json value, int64_t bytes);
    Json* place(Json value);
    bool open(Json value);
    bool take(int64_t bytes);
    bool refuse(Refusal why);
    // The member holding `name`, + 1; 0 when there is none.
    size_t memberOf(const Frame& frame, const std::string& name) const;
    void index(Frame& frame, uint32_t member);

    Json& m_result;
    int64_t m_left;
    int m_maxDepth;
    Repeats m_repeats;
    std::vector<Frame> m_frames;
    Refusal m_refusal = Refusal::None;
};

// parseJson, also discarding text whose parsed form would take more than `maxParsedBytes` (counted as the
// values take memory), so that a body of many tiny values cannot grow some twenty times its size.
Json parseJsonBounded(std::string_view text, int64_t maxParsedBytes,
                      JsonBuilder::Repeats repeats = JsonBuilder::Repeats::Refuse);
