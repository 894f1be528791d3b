#include "QtPrinters.h"
#include "common/Json.h"
#include "service/JsonMemberEdit.h"

#include <gtest/gtest.h>

namespace {

using JsonMemberEdit::Change;

// Makes the same changes on the decoded document, as the slow route would.
Json decodedWithChanges(const char* text, const std::vector<Change>& changes)
{
    Json doc = Json::parse(text);
    for (const Change& change : changes)
        doc[change.entry][change.member] = Json::parse(change.value);
    return doc;
}

// An edit of a text without a kept index: the index is built for it.
std::optional<QByteArray> applyOnce(const QByteArray& text, const std::vector<Change>& changes)
{
    std::optional<JsonMemberEdit::EntryIndex> index = JsonMemberEdit::EntryIndex::of(text);
    if (!index) return std::nullopt;
    return JsonMemberEdit::apply(text, *index, changes);
}

TEST(JsonMemberEdit, ChangesOnlyTheValuesAndKeepsEveryOtherByte)
{
    const struct
    {
        const char* name;
        const char* text;
        std::vector<Change> changes;
        const char* expected;
    } cases[] = {
        {"replacesAnArray",
         R"({"1":{"name":"A","newToday":[3,4],"mod":5},"2":{"name":"B","newToday":[3,9]}})",
         {{"2", "newToday", "[3,10]"}, {"2", "mod", "77"}},
         R"({"1":{"name":"A","newToday":[3,4],"mod":5},"2":{"name":"B","newToday":[3,10],"mod":77}})"},
        {"appendsToAnEmptyEntry",
         R"({"7":{}})",
         {{"7", "revToday", "[1,1]"}, {"7", "mod", "2"}},
         R"({"7":{"revToday":[1,1],"mod":2}})"},
        {"skipsBracesAndQuotesInsideStrings",
         R"({"1":{"desc":"}\"{\"2\":{\"mod\":1}","conf":{"mod":[1,{"a":"]"}]},"mod":1},"2":{"mod":1}})",
         {{"1", "mod", "9"}, {"2", "mod", "8"}},
         R"({"1":{"desc":"}\"{\"2\":{\"mod\":1}","conf":{"mod":[1,{"a":"]"}]},"mod":9},"2":{"mod":8}})"},
        {"keepsSpacingAndEscapes",
         "{ \"1\" : { \"name\" : \"\\u4e2d\" ,\n \"mod\" : 1 } }\n",
         {{"1", "mod", "2"}},
         "{ \"1\" : { \"name\" : \"\\u4e2d\" ,\n \"mod\" : 2 } }\n"},
        {"leavesANestedMemberOfTheSameNameAlone",
         R"({"1":{"sub":{"mod":1},"x":true}})",
         {{"1", "mod", "3"}},
         R"({"1":{"sub":{"mod":1},"x":true,"mod":3}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edited = applyOnce(QByteArray(c.text), c.changes);
        ASSERT_TRUE(edited.has_value());
        EXPECT_EQ(edited->toStdString(), c.expected);
        EXPECT_EQ(Json::parse(edited->toStdString()), decodedWithChanges(c.text, c.changes));
    }
}

TEST(JsonMemberEdit, RefusesTextItCannotEditSafely)
{
    const struct
    {
        const char* name;
        const char* text;
        std::vector<Change> changes;
    } cases[] = {
        {"missingEntry", R"({"1":{"mod":1}})", {{"2", "mod", "1"}}},
        {"entryIsNotAnObject", R"({"1":[1,2]})", {{"1", "mod", "1"}}},
        {"escapedEntryKey", R"({"\u0031":{"mod":1}})", {{"1", "mod", "2"}}},
        {"memberTwice", R"({"1":{"mod":1,"mod":2}})", {{"1", "mod", "3"}}},
        {"entryTwice", R"({"1":{"mod":1},"1":{"mod":2}})", {{"1", "mod", "3"}}},
        {"sameChangeTwice", R"({"1":{"mod":1}})", {{"1", "mod", "3"}, {"1", "mod", "4"}}},
        {"truncated", R"({"1":{"mod":1})", {{"1", "mod", "3"}}},
        {"unterminatedString", R"({"1":{"name":"abc}})", {{"1", "mod", "3"}}},
        {"trailingText", R"({"1":{"mod":1}} x)", {{"1", "mod", "3"}}},
        {"notAnObject", R"([{"mod":1}])", {{"0", "mod", "3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(applyOnce(QByteArray(c.text), c.changes).has_value());
    }
}

// The answer path keeps one index over many edits: every later edit must land where a fresh scan of the
// edited text would put it, whether the earlier edits grew, shrank or appended to entries before it.
TEST(JsonMemberEdit, AKeptIndexFollowsItsOwnEdits)
{
    QByteArray text(R"({"1":{"name":"A","newToday":[3,9]},"\u0032":{"mod":1},"3":{},"4":{"mod":100}})");
    std::optional<JsonMemberEdit::EntryIndex> index = JsonMemberEdit::EntryIndex::of(text);
    ASSERT_TRUE(index.has_value());
    const std::vector<std::vector<Change>> steps = {
        {{"1", "newToday", "[3,10]"}, {"4", "mod", "101"}},       // grows before a later entry
        {{"3", "revToday", "[3,1]"}, {"3", "mod", "7"}},          // appends to an empty entry
        {{"1", "newToday", "[3,9]"}, {"3", "revToday", "[3,2]"}}, // shrinks the first entry
        {{"1", "newToday", "[3,8]"}, {"4", "mod", "102"}},        // keeps every width
        {{"4", "mod", "5"}, {"1", "mod", "123456789"}, {"3", "x", "null"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto fresh = applyOnce(text, steps[i]);
        const auto kept = JsonMemberEdit::apply(text, *index, steps[i]);
        ASSERT_TRUE(fresh.has_value());
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->toStdString(), fresh->toStdString());
        text = *kept;
    }
    // The entry whose key is escaped is never edited, and a failed edit leaves the index usable.
    EXPECT_FALSE(JsonMemberEdit::apply(text, *index, {{"2", "mod", "2"}}).has_value());
    EXPECT_FALSE(JsonMemberEdit::apply(text, *index, {{"4", "mod", "1"}, {"9", "mod", "1"}}).has_value());
    const auto last = JsonMemberEdit::apply(text, *index, {{"4", "mod", "6"}});
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(Json::parse(last->toStdString())["4"]["mod"], 6);
    EXPECT_EQ(Json::parse(last->toStdString())["3"], Json::parse(R"({"revToday":[3,2],"mod":7,"x":null})"));
}

} // namespace
