#include "RequestBody.h"

#include "GuardedServer.h"
#include "ServiceContext.h"
#include "ServiceDispatcher.h"
#include "common/JsonBuilder.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

// A body takes its first part of the budget, and its text's first room, in a step of this (or its whole
// length when smaller).
constexpr int64_t kFirstBodyStep = 64 * 1024;

// The parser's events for a builder, but for the value of one top-level member, which the parser still
// reads through (and so checks) while nothing of it is built.
class UnreadMember
{
public:
    UnreadMember(JsonBuilder& builder, std::string_view name) : m_builder(builder), m_name(name) {}

    bool null()
    {
        return scalar([&] { return m_builder.null(); });
    }
    bool boolean(bool v)
    {
        return scalar([&] { return m_builder.boolean(v); });
    }
    bool number_integer(Json::number_integer_t v)
    {
        return scalar([&] { return m_builder.number_integer(v); });
    }
    bool number_unsigned(Json::number_unsigned_t v)
    {
        return scalar([&] { return m_builder.number_unsigned(v); });
    }
    bool number_float(Json::number_float_t v, const std::string& t)
    {
        return scalar([&] { return m_builder.number_float(v, t); });
    }
    bool string(std::string& v)
    {
        if (!skipping()) return m_builder.string(v);
        std::string().swap(v); // the lexer's copy of a long text goes at once
        return true;
    }
    bool binary(Json::binary_t& v) { return m_builder.binary(v); }
    bool start_object(std::size_t n)
    {
        return open([&] { return m_builder.start_object(n); });
    }
    bool start_array(std::size_t n)
    {
        return open([&] { return m_builder.start_array(n); });
    }
    bool end_object() { return m_depth ? (--m_depth, true) : m_builder.end_object(); }
    bool end_array() { return m_depth ? (--m_depth, true) : m_builder.end_array(); }
    bool key(std::string& name)
    {
        if (m_depth) return true;
        if (m_builder.depth() != 1 || name != m_name) return m_builder.key(name);
        // Named twice, it would differ between readers as any repeated member does.
        if (m_seen) return false;
        m_seen = m_next = true;
        return true;
    }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e)
    {
        return m_builder.parse_error(at, token, e);
    }

private:
    bool skipping()
    {
        const bool skip = m_depth || m_next;
        m_next = false;
        return skip;
    }
    template <class Event> bool scalar(Event event) { return skipping() || event(); }
    template <class Event> bool open(Event event)
    {
        if (!skipping()) return event();
        ++m_depth;
        return true;
    }

    JsonBuilder& m_builder;
    std::string_view m_name;
    int m_depth = 0;     // open objects and arrays within the unread value
    bool m_next = false; // the next value is the unread member's
    bool m_seen = false;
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

Json parseBounded(std::string_view text, int64_t maxParsedBytes, const char* unread)
{
    if (!unread) return parseJsonBounded(text, maxParsedBytes);
    if (!jsonTextWithinDepth(text)) return Json(Json::value_t::discarded);
    Json result;
    JsonBuilder builder(result, maxParsedBytes);
    UnreadMember reader(builder, unread);
    if (!Json::sax_parse(text.begin(), text.end(), &reader, Json::input_format_t::json, true) ||
        builder.refusal() != JsonBuilder::Refusal::None)
        return Json(Json::value_t::discarded);
    return result;
}
