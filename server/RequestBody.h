#pragma once

#include "BodyBudget.h"
#include "ServiceReply.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace httplib {
struct Response;
}
struct Call;

// Reading a request's body into memory, within its route's cap and the service's body budget.
enum class BodyRead { Whole, TooLarge, Busy, Broken };

// Reads the body of `call` whole into `text`: at most `cap` bytes, holding `weight` bytes of the budget
// for each byte (the text and what its parsing makes of it). A declared body over the cap is TooLarge and a
// declared body the budget has no room for is Busy, both before a byte is read; a chunked body takes its
// part as it comes. A body that could never fit the budget is TooLarge.
BodyRead readBody(Call& call, int64_t cap, int weight, BodyBudget::Hold& hold, std::string& text);

// HTTP 503 with Retry-After and the envelope: no room for the call now; it may be repeated.
Reply busyReply(httplib::Response& response);

// Parses a body as parseJson does, refusing (a discarded value) one whose parsed form would take more
// than `maxParsedBytes` (counted as the parser's values take them), so that a body of many tiny values
// cannot grow some twenty times its size in memory.
Json parseBounded(std::string_view text, int64_t maxParsedBytes);
