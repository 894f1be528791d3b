#include "RequestBody.h"

#include "ServiceContext.h"
#include "ServiceDispatcher.h"
#include "common/JsonBuilder.h"

#include <httplib.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A chunked body, which tells no length, takes its part of the budget in steps of this.
constexpr int64_t kChunkedStep = 64 * 1024;

} // namespace

BodyRead readBody(Call& call, int64_t cap, int weight, BodyBudget::Hold& hold, std::string& text)
{
    const httplib::Request& request = call.request;
    BodyBudget& budget = call.service.bodies;
    const int64_t largest = std::min(cap, budget.bytes() / std::max(weight, 1));
    const bool chunked = request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
    const uint64_t declared = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10);
    if (declared > uint64_t(largest)) return BodyRead::TooLarge;
    if (!chunked && !hold.take(int64_t(declared) * weight)) return BodyRead::Busy;
    text.reserve(size_t(declared));
    BodyRead outcome = BodyRead::Whole;
    const bool read = (*call.reader)([&](const char* data, size_t length) {
        const int64_t size = int64_t(text.size() + length);
        // A chunked body tells no length: it is cut where it passes the cap or finds no more room.
        if (size > largest) {
            outcome = BodyRead::TooLarge;
            return false;
        }
        if (size * weight > hold.taken() &&
            !hold.take(std::max<int64_t>(size * weight - hold.taken(), std::min(kChunkedStep, largest) * weight))) {
            outcome = BodyRead::Busy;
            return false;
        }
        text.append(data, length);
        return true;
    });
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
    return parseJsonBounded(text, maxParsedBytes);
}
