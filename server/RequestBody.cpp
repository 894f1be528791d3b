#include "RequestBody.h"

#include "GuardedServer.h"
#include "ServiceContext.h"
#include "ServiceDispatcher.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

// A body takes its first part of the budget, and its text's first room, in a step of this (or its whole
// length when smaller).
constexpr int64_t kFirstBodyStep = 64 * 1024;

// The library's own builder, with the parsed form counted: each value's place, an object's or array's
// storage, a string's characters.
class BoundedBuilder
{
public:
    BoundedBuilder(Json& result, int64_t maxBytes) : m_builder(result, false), m_left(maxBytes) {}

    bool null() { return take(16) && m_builder.null(); }
    bool boolean(bool value) { return take(16) && m_builder.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return take(16) && m_builder.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return take(16) && m_builder.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text)
    {
        return take(16) && m_builder.number_float(value, text);
    }
    bool string(std::string& value) { return take(48 + int64_t(value.size())) && m_builder.string(value); }
    bool binary(Json::binary_t& value) { return take(48 + int64_t(value.size())) && m_builder.binary(value); }
    bool start_object(std::size_t length) { return take(64) && m_builder.start_object(length); }
    bool key(std::string& name) { return take(48 + int64_t(name.size())) && m_builder.key(name); }
    bool end_object() { return m_builder.end_object(); }
    bool start_array(std::size_t length) { return take(64) && m_builder.start_array(length); }
    bool end_array() { return m_builder.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        return m_builder.parse_error(position, token, error);
    }
    bool over() const { return m_left < 0; }

private:
    bool take(int64_t bytes)
    {
        m_left -= bytes;
        return m_left >= 0;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    int64_t m_left;
};

} // namespace

BodyRead readBody(Call& call, int64_t cap, int weight, BodyBudget::Hold& hold, std::string& text)
{
    const httplib::Request& request = call.request;
    const BodyBudget& budget = call.service.bodies;
    weight = std::max(weight, 1);
    const int64_t largest = std::min(cap, budget.accountShare() / weight);
    const uint64_t declared = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
    if (declared > uint64_t(largest)) return BodyRead::TooLarge;
    // A chunked body tells no length: it is cut where it passes the cap.
    const int64_t expected = declared > 0 ? int64_t(declared) : largest;
    hold.chargeTo(call.userId);
    const auto ends =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(call.service.config.bodyDeadlineMs, 1));
    const GuardedServer::BodyDeadline deadline(ends);
    // The text grows by doubling as its bytes come, and the budget is charged for what it has reserved: at
    // most twice what has arrived, and never more than the body's length.
    auto roomFor = [&](int64_t size) {
        if (size <= int64_t(text.capacity())) return true;
        const int64_t grown = std::min(expected, std::max({size, 2 * int64_t(text.capacity()), kFirstBodyStep}));
        const int64_t wanted = std::max(size, grown) * weight;
        if (wanted > hold.taken() && !hold.take(wanted - hold.taken())) return false;
        text.reserve(size_t(std::max(size, grown)));
        return true;
    };
    BodyRead outcome = BodyRead::Whole;
    const bool read = (*call.reader)([&](const char* data, size_t length) {
        const int64_t size = int64_t(text.size() + length);
        if (size > largest) {
            outcome = BodyRead::TooLarge;
            return false;
        }
        if (std::chrono::steady_clock::now() > ends) {
            outcome = BodyRead::Broken;
            return false;
        }
        if (!roomFor(size)) {
            outcome = BodyRead::Busy;
            return false;
        }
        text.append(data, length);
        return true;
    });
    // The stream itself ends the read at the deadline (a few milliseconds early, by its rounding).
    const bool late = std::chrono::steady_clock::now() + std::chrono::milliseconds(100) >= ends;
    if (!read && late && (outcome == BodyRead::Whole || outcome == BodyRead::Broken)) {
        call.service.log.write("a body did not arrive within " + std::to_string(call.service.config.bodyDeadlineMs) +
                               " ms: " + request.path);
        return BodyRead::Broken;
    }
    if (outcome != BodyRead::Whole) return outcome;
    if (call.response.status == 413) return BodyRead::TooLarge;
    return read ? BodyRead::Whole : BodyRead::Broken;
}

Reply busyReply(httplib::Response& response)
{
    response.set_header("Retry-After", "1");
    Reply reply = Reply::refused(429, ServiceText::kBusy);
    reply.httpStatus = 503;
    return reply;
}

Json parseBounded(std::string_view text, int64_t maxParsedBytes)
{
    if (!jsonTextWithinDepth(text)) return Json(Json::value_t::discarded);
    Json result;
    BoundedBuilder builder(result, maxParsedBytes);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true);
    if (!parsed || builder.over()) return Json(Json::value_t::discarded);
    return result;
}
