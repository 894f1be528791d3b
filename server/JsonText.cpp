/*
 * Appends JSON strings and integers to the end of a caller's buffer, leaving what it already
 * holds. appendString asks wellFormedUtf8 first: good text is escaped here in a single pass, and
 * the rest goes through the JSON library.
 */
#include "JsonText.h"

#include "common/Json.h"

#include <charconv>

namespace JsonText {

bool wellFormedUtf8(std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        // Bounds of the second byte only, narrowed for four lead bytes. E0 80 80 would be
        // overlong, so E0 needs at least A0; ED A0 80 would be the surrogate U+D800, so ED stops
        // at 9F. F0 and F4 are bounded likewise.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The length test comes first, so p[1] is not read past the end: E2 82 at the end leaves 2
        // bytes where `more` is 2, and is refused.
        if (end - p <= more || p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += more + 1;
    }
    return true;
}

void appendString(std::string& out, std::string_view text)
{
    if (!wellFormedUtf8(text)) {
        // Rare enough to leave the replacing to the encoder.
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    // Start of the run not yet copied. For a"b, the quote at index 1 flushes "a" and sets this to
    // 2; the append after the loop adds "b".
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            static const char* kHex = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

void appendInteger(std::string& out, int64_t value)
{
    // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars cannot run out
    // of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, size_t(end - digits));
}

} // namespace JsonText
