/*
 * Checks cover settings, study days and the leaderboard by writing through one request and reading
 * the result back through another or through the fixture's view of the store. Cover settings are
 * posted as JSON text and return as an object for that user alone. Study days are reported through
 * the home page request, and the leaderboard is built from those reports.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <gtest/gtest.h>

namespace {

// param is a Json and not a string so that the refused cases can also send something other than
// text.
ServiceAnswer postCovers(LocalServiceFixture& service, const LocalServiceFixture::SignedIn& user, const Json& param)
{
    return postJson(service.port(), "/api/resource/ResourceCoverImageSetup",
                    {{"user_id", std::to_string(user.userId)}, {"param", param}}, user.token);
}

Json covers(LocalServiceFixture& service, const LocalServiceFixture::SignedIn& user)
{
    const ServiceAnswer answer = getJson(service.port(), "/api/resource/ResourceCoverImageContent",
                                         {{"user_id", std::to_string(user.userId)}}, user.token);
    EXPECT_EQ(answer.code(), 1) << answer.body.dump();
    // A reply without data yields null here instead of throwing, and null differs from the empty
    // object that the tests expect.
    return answer.body.value("data", Json());
}

TEST(ServiceHome, CoverSettingsComeBackKeyedByDeckWithTheirIds)
{
    LocalServiceFixture service;
    const auto me = service.signIn("13800138000");
    const auto other = service.signIn("ada@example.org");
    EXPECT_EQ(covers(service, me), Json::object());

    // One colorIndex is a string and the other a number; each must come back in the type it was
    // sent in.
    const std::string sent = R"({"1700000000001":{"cover":"3","colorIndex":"2"},)"
                             R"("1700000000002":{"cover":"http://127.0.0.1:1/files/a.png","colorIndex":10086}})";
    ASSERT_EQ(postCovers(service, me, sent).code(), 1);
    const Json expected = Json::parse(R"({"1700000000001":{"did":1700000000001,"cover":"3","colorIndex":"2"},)"
                                      R"("1700000000002":{"did":1700000000002,)"
                                      R"("cover":"http://127.0.0.1:1/files/a.png","colorIndex":10086}})");
    const Json got = covers(service, me);
    EXPECT_EQ(got, expected);
    // Json compares 1.0 and 1 as equal, so the comparison above would not notice a did stored as a
    // floating-point number.
    ASSERT_TRUE(got["1700000000001"]["did"].is_number_integer());
    EXPECT_EQ(covers(service, other), Json::object());

    const struct
    {
        const char* name;
        // A plain literal here becomes a Json string holding that text; only objectNotText is
        // parsed into a real object.
        Json param;
    } refused[] = {
        {"notJsonText", "{not json"},
        {"arrayText", "[1,2]"},
        {"objectNotText", Json::parse(sent)},
        {"entryNotAnObject", R"({"1700000000001":"3"})"},
        {"entryWithoutColour", R"({"1700000000001":{"cover":"3"}})"},
        {"keyNotADeckId", R"({"deck":{"cover":"3","colorIndex":1}})"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const ServiceAnswer answer = postCovers(service, me, c.param);
        EXPECT_EQ(answer.code(), 400);
        // A refused post must leave the earlier settings whole, with nothing dropped or partly
        // replaced.
        EXPECT_EQ(covers(service, me), expected);
    }

    // A post replaces the whole set and does not merge into it, so an empty object clears both
    // decks.
    ASSERT_EQ(postCovers(service, me, "{}").code(), 1);
    EXPECT_EQ(covers(service, me), Json::object());
}

TEST(ServiceHome, HomePageKeepsTheRunAndNeverAsksForAnUpdate)
{
    LocalServiceFixture service;
    const auto me = service.signIn("13800138000");
    const ServiceAnswer answer =
        getJson(service.port(), "/api/home/homePage?study_days=12", {{"user_id", std::to_string(me.userId)}}, me.token);
    ASSERT_EQ(answer.code(), 1) << answer.body.dump();
    EXPECT_EQ(answer.data(), (Json{{"version_control", Json{{"status", 0}}}}));
    EXPECT_EQ(service.inspect().account(me.userId)["study_days"], 12);

    EXPECT_EQ(getJson(service.port(), "/api/home/homePage?study_days=abc", {}, me.token).code(), 1);
    // Days that are not a number still get a successful reply, but the stored 12 must survive.
    EXPECT_EQ(service.inspect().account(me.userId)["study_days"], 12);
}

TEST(ServiceHome, LeaderboardListsTheLongestRunsFirstAtMostTwenty)
{
    LocalServiceFixture service;
    std::vector<LocalServiceFixture::SignedIn> users;
    for (int i = 0; i < 22; ++i) {
        users.push_back(service.signIn("138000" + std::to_string(10000 + i)));
        // 7 and 22 have no common factor, so i from 0 to 21 gives 0, 7, 14, 21, 6 and so on, each
        // value once.
        const int days = (i * 7) % 22; // every run once, out of order
        ASSERT_EQ(
            getJson(service.port(), "/api/home/homePage", {{"study_days", std::to_string(days)}}, users.back().token)
                .code(),
            1);
    }
    const ServiceAnswer answer = getJson(service.port(), "/api/user/userStudyDayLeaderboards",
                                         {{"user_id", std::to_string(users[0].userId)}}, users[0].token);
    ASSERT_EQ(answer.code(), 1) << answer.body.dump();
    const Json& list = answer.data()["list"];
    // Of the runs 21 down to 0, the two shortest, 1 and 0, fall off the list.
    ASSERT_EQ(list.size(), 20u);
    for (size_t i = 0; i < list.size(); ++i) {
        // Position 0 holds 21 days and position 19 holds 2.
        EXPECT_EQ(list[i]["study_days"], 21 - int(i));
        EXPECT_TRUE(list[i]["username"].is_string());
        EXPECT_TRUE(list[i]["avatar"].is_string());
    }
    // users[1] ran 7 days and is listed although it is not the asker.
    EXPECT_EQ(list[21 - 7]["username"], service.inspect().account(users[1].userId)["username"]);
}

} // namespace
