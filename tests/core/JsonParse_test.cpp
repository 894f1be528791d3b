#include "CpuTime.h"
#include "common/Json.h"
#include "common/JsonBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>

namespace {

// `{"m0":0,"m1":1,...}` of about `bytes`: every member distinct, the shape whose parse was quadratic.
std::string distinctMemberText(size_t bytes, const std::string& last = {})
{
    std::string text = "{";
    for (size_t i = 0; text.size() < bytes; ++i)
        text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i % 10);
    if (!last.empty()) text += "," + last;
    return text + "}";
}

struct RepeatedMemberCase
{
    const char* name;
    std::string text;
    bool parses;
};

void PrintTo(const RepeatedMemberCase& c, std::ostream* os)
{
    *os << c.name;
}

class JsonMembers : public testing::TestWithParam<RepeatedMemberCase>
{
};

// A member given twice means two things at once (readers keep the first or the last), so a body is
// refused, whether the object is small (scanned) or large (indexed), at the top or nested. Files and
// replies of other programs read as they always did: the last value, in the member's first place.
TEST_P(JsonMembers, ARepeatedMemberRefusesABodyAndKeepsItsLastValueInAFile)
{
    const RepeatedMemberCase& c = GetParam();
    EXPECT_EQ(!parseJsonBounded(c.text, int64_t(c.text.size()) * 64 + 4096).is_discarded(), c.parses);
    const Json asFile = parseJson(c.text);
    ASSERT_FALSE(asFile.is_discarded());
    EXPECT_EQ(asFile.dump(), Json::parse(c.text).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonMembers,
    testing::Values(RepeatedMemberCase{"smallDistinct", R"({"a":1,"b":{"a":2},"c":[{"a":3},{"a":4}]})", true},
                    RepeatedMemberCase{"smallRepeated", R"({"a":1,"b":2,"a":3})", false},
                    RepeatedMemberCase{"nestedRepeated", R"({"a":{"x":1,"x":1}})", false},
                    RepeatedMemberCase{"repeatedInsideAnArray", R"([{"k":1},{"k":2,"k":2}])", false},
                    RepeatedMemberCase{"sameKeyInSiblingObjects", R"([{"k":1},{"k":2}])", true},
                    RepeatedMemberCase{"largeDistinct", distinctMemberText(64 << 10), true},
                    RepeatedMemberCase{"largeRepeatingItsFirst", distinctMemberText(64 << 10, R"("m0":5)"), false},
                    RepeatedMemberCase{"largeRepeatingAMiddleOne", distinctMemberText(64 << 10, R"("m777":5)"), false},
                    RepeatedMemberCase{"largeNestedRepeated", "[" + distinctMemberText(4 << 10, R"("m20":{})") + "]",
                                       false},
                    RepeatedMemberCase{"emptyKeyOnce", R"({"":1})", true},
                    RepeatedMemberCase{"emptyKeyTwice", R"({"":1,"":2})", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Documents are stored and sent back as given: every member in its order, numbers exact, at every level.
TEST(JsonParse, KeepsEveryMemberInItsOrder)
{
    const std::string nested = R"({"z":1,"a":{"y":[1,2,{"q":null,"b":true}],"c":"text"},"m":1700000000000,)"
                               R"("n":-9223372036854775808,"u":18446744073709551615,"f":0.5,"e":{},"l":[]})";
    EXPECT_EQ(parseJson(nested).dump(), nested);
    const std::string large = distinctMemberText(256 << 10);
    const Json parsed = parseJson(large);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed.dump(), large);
    EXPECT_EQ(parsed.at("m1000"), 0);
}

// The parse takes time linear in the text, a body of many distinct members included: 2 MiB of them took a
// minute with the library's own builder. The bound is on the thread's CPU time, which a busy machine does not
// stretch; the times are reported.
TEST(JsonParse, ManyDistinctMembersParseInLinearTime)
{
    const std::string text = distinctMemberText(2 << 20);
    const auto started = std::chrono::steady_clock::now();
    const long long cpuBefore = CpuTime::threadMs();
    const Json parsed = parseJson(text);
    const long long cpu = CpuTime::threadMs() - cpuBefore;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "[ time ] 2 MiB of distinct members: " << took.count() << " ms, " << cpu << " ms of CPU\n";
    ASSERT_TRUE(parsed.is_object());
    EXPECT_LT(cpu, 5000);
}

// The bounded parse counts the parsed form as it grows and stops at the bound.
TEST(JsonParse, TheBoundedParseRefusesAParsedFormOverItsBound)
{
    std::string manyEmpty = "[{}";
    while (manyEmpty.size() < (64 << 10))
        manyEmpty += ",{}";
    manyEmpty += "]";
    EXPECT_FALSE(parseJsonBounded(manyEmpty, int64_t(manyEmpty.size()) * 64).is_discarded());
    EXPECT_TRUE(parseJsonBounded(manyEmpty, int64_t(manyEmpty.size()) * 6).is_discarded());
    EXPECT_FALSE(parseJsonBounded(R"({"a":"b"})", 4096).is_discarded());
    EXPECT_TRUE(parseJsonBounded(R"({"a":")" + std::string(8192, 'x') + R"("})", 4096).is_discarded());
}

} // namespace
