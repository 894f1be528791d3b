/*
 * Pins down the conversion between money text and whole hundredths in both directions. Parsing is
 * driven by a table: each AmountCase pairs a text with the hundredths it must give, or with
 * nullopt when the text must be refused. Formatting is checked by direct calls, among them a
 * negative amount, which the parser's table refuses as input.
 */
#include "common/MoneyUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct AmountCase
{
    const char* name;
    const char* text;
    // nullopt means the text is refused. It must stay distinct from 0, which is what "0" gives
    // while "" gives nullopt.
    std::optional<int64_t> hundredths;
};

// gtest finds this overload by argument-dependent lookup and prints the name in a failure instead
// of the struct's bytes.
void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoneyUtilParse : public testing::TestWithParam<AmountCase>
{
};

TEST_P(MoneyUtilParse, ReadsOnlyPlainDecimalsOfAtMostTwoPlaces)
{
    EXPECT_EQ(MoneyUtil::parseHundredths(GetParam().text), GetParam().hundredths);
}

// A single decimal digit counts tenths, so "12.5" is 1250 and not 125. The cap of 1000000.00 is
// itself accepted and one hundredth more is refused. The twenty-digit text does not fit in
// int64_t, so it must be refused without overflowing on the way.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyUtilParse,
    testing::Values(AmountCase{"zero", "0", 0}, AmountCase{"zeroOnePlace", "0.0", 0},
                    AmountCase{"zeroTwoPlaces", "0.00", 0}, AmountCase{"whole", "12", 1200},
                    AmountCase{"onePlace", "12.5", 1250}, AmountCase{"twoPlaces", "12.34", 1234},
                    AmountCase{"leadingZeros", "007.10", 710}, AmountCase{"theCap", "1000000.00", 100000000},
                    AmountCase{"overTheCap", "1000000.01", std::nullopt},
                    AmountCase{"farOverTheCap", "99999999999999999999", std::nullopt},
                    AmountCase{"negative", "-1", std::nullopt}, AmountCase{"plus", "+1", std::nullopt},
                    AmountCase{"exponent", "1e3", std::nullopt}, AmountCase{"threePlaces", "12.345", std::nullopt},
                    AmountCase{"fullWidth", "１２", std::nullopt}, AmountCase{"space", " 1", std::nullopt},
                    AmountCase{"trailingSpace", "1 ", std::nullopt}, AmountCase{"empty", "", std::nullopt},
                    AmountCase{"noWholePart", ".5", std::nullopt}, AmountCase{"noPlaces", "12.", std::nullopt},
                    AmountCase{"twoDots", "1.2.3", std::nullopt}, AmountCase{"comma", "1,5", std::nullopt},
                    AmountCase{"notANumber", "NaN", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyUtilFormat, WritesExactlyTwoDecimals)
{
    EXPECT_EQ(MoneyUtil::formatHundredths(0), "0.00");
    // The decimals need padding: 5 / 100 is 0 and 5 % 100 is 5, which has to come out as "05".
    EXPECT_EQ(MoneyUtil::formatHundredths(5), "0.05");
    EXPECT_EQ(MoneyUtil::formatHundredths(1250), "12.50");
    EXPECT_EQ(MoneyUtil::formatHundredths(100000000), "1000000.00");
    // Division truncates toward zero, so -1234 gives -12 and a remainder of -34; the minus sign
    // may appear only once.
    EXPECT_EQ(MoneyUtil::formatHundredths(-1234), "-12.34");
}

} // namespace
