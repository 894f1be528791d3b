/*
 * Turns parser events into a Json value using a stack of open containers. Scalars go through put
 * and containers through open; both charge the byte budget before place attaches the value to the
 * innermost frame, or to the result when none is open. Object members wait in their frame until
 * end_object moves them into the object. The first refusal is kept, and its false return stops the
 * parser.
 */
#include "JsonBuilder.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Below this many members an object is scanned for a repeated key rather than indexed.
constexpr size_t kScanMembers = 16;

size_t hashOf(const std::string& key)
{
    return std::hash<std::string_view>()(key);
}

} // namespace

JsonBuilder::JsonBuilder(Json& result, int64_t maxBytes, int maxDepth, Repeats repeats)
    : m_result(result), m_left(maxBytes), m_maxDepth(maxDepth), m_repeats(repeats)
{
}

bool JsonBuilder::refuse(Refusal why)
{
    if (m_refusal == Refusal::None) m_refusal = why;
    return false;
}

bool JsonBuilder::take(int64_t bytes)
{
    m_left -= bytes;
    return m_left >= 0 || refuse(Refusal::TooLarge);
}

bool JsonBuilder::string(std::string& value)
{
    // Measured before the move, which may leave the string empty.
    const auto bytes = 48 + int64_t(value.size());
    return put(Json(std::move(value)), bytes);
}

bool JsonBuilder::binary(Json::binary_t&)
{
    return refuse(Refusal::NotJson);
}

bool JsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
{
    return refuse(Refusal::NotJson);
}

Json* JsonBuilder::place(Json value)
{
    if (m_frames.empty()) {
        m_result = std::move(value);
        return &m_result;
    }
    // The returned pointer stays valid while the child is open: its parent gains no element until
    // the child closes, and moving frames as the stack grows leaves their members' storage in
    // place.
    Frame& parent = m_frames.back();
    if (parent.value->is_array()) {
        auto& items = parent.value->get_ref<Json::array_t&>();
        items.push_back(std::move(value));
        return &items.back();
    }
    if (parent.replaces) {
        // With KeepLast, {"a":1,"b":2,"a":3} gives a=3, still ahead of b. The bytes charged for
        // the old value are not given back.
        Json& kept = parent.members[parent.replaces - 1].second;
        parent.replaces = 0;
        kept = std::move(value);
        return &kept;
    }
    parent.members.emplace_back(std::move(parent.key), std::move(value));
    if (parent.members.size() > kScanMembers) index(parent, uint32_t(parent.members.size() - 1));
    return &parent.members.back().second;
}

bool JsonBuilder::put(Json value, int64_t bytes)
{
    if (!take(bytes)) return false;
    place(std::move(value));
    return true;
}

bool JsonBuilder::open(Json value)
{
    // Checked before the push, so with maxDepth 64 the 65th nested container is refused.
    if (int(m_frames.size()) >= m_maxDepth) return refuse(Refusal::TooDeep);
    if (!take(64)) return false;
    Json* placed = place(std::move(value));
    m_frames.emplace_back();
    m_frames.back().value = placed;
    return true;
}

bool JsonBuilder::start_object(std::size_t)
{
    return open(Json::object());
}

bool JsonBuilder::start_array(std::size_t)
{
    return open(Json::array());
}

bool JsonBuilder::key(std::string& name)
{
    // The member's place in the list and in the index, beside its characters.
    if (!take(64 + int64_t(name.size()))) return false;
    Frame& frame = m_frames.back();
    // Only remembered here, since the value arrives with a later event; place uses it and resets
    // it.
    frame.replaces = memberOf(frame, name);
    if (frame.replaces && m_repeats == Repeats::Refuse) return refuse(Refusal::Repeated);
    frame.key = std::move(name);
    return true;
}

bool JsonBuilder::end_object()
{
    Frame& frame = m_frames.back();
    auto& object = frame.value->get_ref<Json::object_t&>();
    object.reserve(frame.members.size());
    // Straight into the ordered storage: its own insertion would look each key up again.
    for (auto& [name, value] : frame.members)
        object.Container::emplace_back(std::move(name), std::move(value));
    m_frames.pop_back();
    return true;
}

bool JsonBuilder::end_array()
{
    m_frames.pop_back();
    return true;
}

size_t JsonBuilder::memberOf(const Frame& frame, const std::string& name) const
{
    if (frame.slots.empty()) {
        for (size_t i = 0; i < frame.members.size(); ++i) {
            if (frame.members[i].first == name) return i + 1;
        }
        return 0;
    }
    // The slot count is a power of two, so the mask replaces a modulo. Probing ends because at
    // least half the slots are empty.
    const size_t mask = frame.slots.size() - 1;
    for (size_t slot = hashOf(name) & mask; frame.slots[slot]; slot = (slot + 1) & mask) {
        if (frame.members[frame.slots[slot] - 1].first == name) return frame.slots[slot];
    }
    return 0;
}

void JsonBuilder::index(Frame& frame, uint32_t member)
{
    // Kept at most half full; on growth every key so far is placed again.
    if (frame.members.size() * 2 > frame.slots.size()) {
        // The 17th member creates 64 slots and indexes the 16 before it; the 33rd needs 66, so the
        // table doubles to 128. The nested calls find enough room and do not grow it again.
        std::vector<uint32_t>(std::max<size_t>(64, frame.slots.size() * 2)).swap(frame.slots);
        while (frame.slots.size() < frame.members.size() * 2)
            frame.slots.resize(frame.slots.size() * 2);
        for (uint32_t i = 0; i + 1 < frame.members.size(); ++i)
            index(frame, i);
    }
    const size_t mask = frame.slots.size() - 1;
    size_t slot = hashOf(frame.members[member].first) & mask;
    while (frame.slots[slot])
        slot = (slot + 1) & mask;
    frame.slots[slot] = member + 1;
}
