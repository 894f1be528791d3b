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
// for each byte (the text and what its parsing makes of it) against the caller's account. A declared body
// over the cap, or over what the account's share could ever hold, is TooLarge before a byte is read. The
// budget is charged as the bytes arrive (the text grows with them, never to a declared size it has not
// seen); a body that finds no more room is Busy, and one that has not arrived whole within the service's
// body deadline is Broken, and nothing more of either is read.
BodyRead readBody(Call& call, int64_t cap, int weight, BodyBudget::Hold& hold, std::string& text);

// What a change set holds per byte while it is read: the body's text, and its `data` text taken out of it.
inline constexpr int kChangeSetBodyWeight = 2;

// HTTP 503 with Retry-After and the envelope: no room for the call now; it may be repeated.
Reply busyReply(httplib::Response& response);

// Parses a body as parseJson does, refusing (a discarded value) one whose parsed form would take more
// than `maxParsedBytes` (counted as the parser's values take them), so that a body of many tiny values
// cannot grow some twenty times its size in memory. A top-level member named `unread` is checked as the rest
// (well formed, named once) but not kept: a handler that never reads it does not pay for building it.
Json parseBounded(std::string_view text, int64_t maxParsedBytes, const char* unread = nullptr);
