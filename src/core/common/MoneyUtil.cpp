#include "MoneyUtil.h"

namespace MoneyUtil {

std::optional<int64_t> parseHundredths(std::string_view text)
{
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // "12." and ".5" are typing slips more often than amounts; more than two decimals cannot be paid.
    if (whole.empty() || (dot != std::string_view::npos && fraction.empty()) || fraction.size() > 2)
        return std::nullopt;
    // Leading zeros are harmless, but a long run of them must not overflow the sum below.
    if (whole.size() > 16) return std::nullopt;
    int64_t value = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    int64_t cents = 0;
    for (size_t i = 0; i < 2; ++i) {
        const char c = i < fraction.size() ? fraction[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        cents = cents * 10 + (c - '0');
    }
    if (value > kMaxHundredths / 100) return std::nullopt;
    const int64_t total = value * 100 + cents;
    if (total > kMaxHundredths) return std::nullopt;
    return total;
}

std::string formatHundredths(int64_t hundredths)
{
    const bool negative = hundredths < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(hundredths) : uint64_t(hundredths);
    const uint64_t cents = magnitude % 100;
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

} // namespace MoneyUtil
