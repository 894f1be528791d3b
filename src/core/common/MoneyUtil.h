#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amounts of money (prices, coins, earnings) are whole hundredths: no amount ever passes through a
// floating-point type, so 0.1 + 0.2 is 0.30 and a price sent as "0" or "0.00" is the same free price.
namespace MoneyUtil {

inline constexpr int64_t kMaxHundredths = 100000000; // 1,000,000.00

// The one reader of an amount's text: ASCII digits, at most one "." followed by at most two digits, at
// least one digit before it; no sign, exponent, space or other digit form; at most 1,000,000.00.
std::optional<int64_t> parseHundredths(std::string_view text);
// The amount with exactly two decimals: 1234 → "12.34", 0 → "0.00".
std::string formatHundredths(int64_t hundredths);

} // namespace MoneyUtil
