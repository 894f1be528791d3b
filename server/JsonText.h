#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// JSON text written straight into a reply, for lists whose rows would otherwise each become a JSON value
// only to be dumped at once. The output is what the JSON encoder writes for the same values.
namespace JsonText {

// Whether the encoder would pass `text` through unchanged: well-formed UTF-8 (no overlong forms,
// surrogates or code points past U+10FFFF).
bool wellFormedUtf8(std::string_view text);
// `text` as a JSON string: quotes, backslashes and control characters escaped, bytes that are not UTF-8
// replaced by U+FFFD.
void appendString(std::string& out, std::string_view text);
void appendInteger(std::string& out, int64_t value);

} // namespace JsonText
