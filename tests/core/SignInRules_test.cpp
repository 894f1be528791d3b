/*
 * Checks the rules applied to sign-in input and to the server's user record. Phone numbers and
 * codes are tested through tables of text, decoded from UTF-8 first, so lengths count characters
 * and not bytes. The user record is parsed from JSON and must either give a token with an id or no
 * user at all.
 */
#include "QtPrinters.h"
#include "account/SignInRules.h"

#include <gtest/gtest.h>

namespace {

struct PhoneCase
{
    const char* name;
    const char* text;
    bool accepted;
};

void PrintTo(const PhoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignInRulesPhone : public testing::TestWithParam<PhoneCase>
{
};

// The sign, leading space and full-width rows are also eleven characters long, so a length check
// alone would let them through. The first digit is free: a number starting with 2 passes.
TEST_P(SignInRulesPhone, AcceptsExactlyElevenAsciiDigits)
{
    EXPECT_EQ(SignInRules::isPhoneNumber(QString::fromUtf8(GetParam().text)), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignInRulesPhone,
    testing::Values(PhoneCase{"mobile", "13800138000", true}, PhoneCase{"notStartingWithOne", "23800138000", true},
                    PhoneCase{"tenDigits", "1380013800", false}, PhoneCase{"twelveDigits", "138001380001", false},
                    PhoneCase{"leadingSpace", " 1380013800", false}, PhoneCase{"plusSign", "+8613800138", false},
                    PhoneCase{"hyphens", "138-0013-800", false},
                    PhoneCase{"fullWidthDigits", "１３８００１３８０００", false}, PhoneCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CodeCase
{
    const char* name;
    const char* typed;
    const char* sent;
};

void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignInRulesCode : public testing::TestWithParam<CodeCase>
{
};

// Twelve characters are cut to the first six, while eleven and thirteen pass unchanged. The
// Chinese row has twelve characters but 36 UTF-8 bytes, so counting bytes would miss it.
TEST_P(SignInRulesCode, OnlyATwelveCharacterCodeIsCut)
{
    EXPECT_EQ(SignInRules::codeToSend(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().sent));
}

INSTANTIATE_TEST_SUITE_P(Table, SignInRulesCode,
                         testing::Values(CodeCase{"six", "123456", "123456"},
                                         CodeCase{"eleven", "12345678901", "12345678901"},
                                         CodeCase{"twelve", "123456789012", "123456"},
                                         CodeCase{"twelveChinese", "验证码一二三四五六七八九", "验证码一二三"},
                                         CodeCase{"thirteen", "1234567890123", "1234567890123"},
                                         CodeCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The id must be a JSON integer: text, a fraction and a boolean are refused, not converted.
// 4294967296 is 2 to the power 32, a valid 64-bit integer but too large for a 32-bit one.
TEST(SignInRulesUser, TakesOnlyATextTokenAndAnIntegerIdThatFitsThePreference)
{
    const struct
    {
        const char* name;
        const char* map;
        bool accepted;
    } cases[] = {
        {"session", R"({"token":"t-1","user_id":42,"nickname":"x"})", true},
        {"tokenNotText", R"({"token":123,"user_id":42})", false},
        {"userIdText", R"({"token":"t-1","user_id":"42"})", false},
        {"userIdFraction", R"({"token":"t-1","user_id":42.5})", false},
        {"userIdBool", R"({"token":"t-1","user_id":true})", false},
        {"userIdTooLarge", R"({"token":"t-1","user_id":4294967296})", false},
        {"noToken", R"({"user_id":42})", false},
        {"notAMap", R"(["t-1",42])", false},
        {"null", "null", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto user = SignInRules::signedInUser(Json::parse(c.map));
        ASSERT_EQ(user.has_value(), c.accepted);
        if (user) {
            EXPECT_EQ(user->token, QStringLiteral("t-1"));
            EXPECT_EQ(user->userId, 42);
        }
    }
}

} // namespace
