/*
 * Checks the store's catalogue over HTTP: the stages, the labels of each stage, the list of labels
 * across all stages, and the cover pictures. Each test starts its own service and asks for the
 * catalogue without signing in. Expected values are mostly built from the service's own replies,
 * such as the all-stages list from the labels of the single stages, so the catalogue can grow
 * without changing them. One test also publishes decks, to show that a label taken from the
 * all-stages list filters the resource list across stages.
 */
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ServiceStoreCatalogue, StagesComeInOrderWithUniversityFirstAndEachHasItsLabels)
{
    LocalServiceFixture service;
    const ServiceAnswer stages = getJson(service.port(), "/api/resource/ResourceStage");
    ASSERT_EQ(stages.code(), 1) << stages.body.dump();
    ASSERT_TRUE(stages.data().is_array());
    ASSERT_GE(stages.data().size(), 2u);
    // The publish page chooses stage 1 by default and names it "大学" before any reply.
    EXPECT_EQ(stages.data()[0], (Json{{"stage_id", 1}, {"stage", "大学"}}));

    // Collects the labels stage by stage, in the order the stages were listed; the expected
    // all-stages list below depends on that order.
    Json everyLabel = Json::array();
    for (const Json& stage : stages.data()) {
        SCOPED_TRACE(stage.dump());
        // With the type checks that follow, this pins the entry to exactly two fields.
        ASSERT_EQ(stage.size(), 2u);
        ASSERT_TRUE(stage["stage_id"].is_number_integer() && stage["stage"].is_string());
        const ServiceAnswer labels = getJson(service.port(), "/api/resource/ResourceLabel",
                                             {{"stage_id", std::to_string(stage["stage_id"].get<int>())}});
        ASSERT_EQ(labels.code(), 1) << labels.body.dump();
        EXPECT_FALSE(labels.data().empty());
        for (const Json& label : labels.data()) {
            EXPECT_EQ(label.size(), 2u);
            EXPECT_TRUE(label["label_id"].is_number_integer() && label["label"].is_string()) << label.dump();
            everyLabel.push_back(label);
        }
    }
    // Without a stage (the store tab's "热门"): every label name once, stage by stage, under the id of the
    // first stage that has it.
    Json distinct = Json::array();
    std::set<std::string> seen;
    // insert reports true the first time a name is seen, so the label kept is the one from the
    // earliest stage and later ones with the same name are dropped.
    for (const Json& label : everyLabel)
        if (seen.insert(label["label"].get<std::string>()).second) distinct.push_back(label);
    // Without a name shared between stages, the comparison below could not tell a list with
    // duplicates removed from a plain joining of the stages.
    ASSERT_LT(distinct.size(), everyLabel.size()) << "the catalogue has subjects in several stages";
    // Leaving the stage out and sending 0 must give the same answer.
    for (const auto& query :
         {std::map<std::string, std::string>{}, std::map<std::string, std::string>{{"stage_id", "0"}}}) {
        const ServiceAnswer all = getJson(service.port(), "/api/resource/ResourceLabel", query);
        ASSERT_EQ(all.code(), 1);
        // Compares arrays, so the order and the ids kept must match as well as the names.
        EXPECT_EQ(all.data(), distinct);
    }
}

// A chip of all stages stands for its subject in every stage: "英语" finds the English decks of the high
// school, the middle school and the language stage, and nothing else.
TEST(ServiceStoreCatalogue, AnAllStagesLabelFindsItsSubjectInEveryStage)
{
    LocalServiceFixture service;
    const auto author = StoreTest::creator(service);
    const auto reader = service.signIn(kEmail);
    const struct
    {
        // "High" and "Maths" share stage 2 under different labels, so a filter that looked at the
        // stage alone would be caught. "None" has label 0, which stands for no label here.
        const char* title;
        int64_t stage;
        int64_t label;
    } decks[] = {{"High", 2, 203}, {"Middle", 3, 303}, {"Language", 5, 501}, {"Maths", 2, 202}, {"None", 1, 0}};
    for (const auto& d : decks) {
        // The 0 is turned into an empty array and is never sent as a label id.
        Json changes{{"stage_id", d.stage}, {"label_id", d.label ? Json::array({d.label}) : Json::array()}};
        StoreTest::publishLang(service, author.token, d.title, changes);
    }
    const ServiceAnswer labels = getJson(service.port(), "/api/resource/ResourceLabel");
    ASSERT_EQ(labels.code(), 1);
    // The id is looked up by name, as the all-stages list gives one id for the subject; 0 means
    // that it was not found.
    int64_t english = 0;
    for (const Json& label : labels.data())
        if (label["label"] == "英语") english = label["label_id"].get<int64_t>();
    ASSERT_NE(english, 0);
    // A multiset ignores the order of the reply but keeps duplicates, so a deck that matched
    // through two labels and was listed twice would fail.
    const auto titles = [&](std::map<std::string, std::string> query) {
        query.emplace("page", "1");
        query.emplace("limit", "20");
        const ServiceAnswer answer = getJson(service.port(), "/api/resource/ResourceContent", query, reader.token);
        EXPECT_EQ(answer.code(), 1) << answer.body.dump();
        std::multiset<std::string> out;
        for (const Json& entry : answer.data())
            out.insert(entry["title"].get<std::string>());
        return out;
    };
    EXPECT_EQ(titles({}).size(), std::size(decks));
    // One id is sent, yet decks published under 203, 303 and 501 must all come back.
    EXPECT_EQ(titles({{"label_id", std::to_string(english)}}),
              (std::multiset<std::string>{"High", "Middle", "Language"}));
    // Within a stage the label still narrows to that stage.
    EXPECT_EQ(titles({{"stage_id", "3"}, {"label_id", std::to_string(english)}}), std::multiset<std::string>{"Middle"});
    // An id that belongs to the stage itself finds "Maths" and leaves out "High" beside it.
    EXPECT_EQ(titles({{"stage_id", "2"}, {"label_id", "202"}}), std::multiset<std::string>{"Maths"});
}

TEST(ServiceStoreCatalogue, AnUnknownStageIsRefused)
{
    LocalServiceFixture service;
    // 99 is a well-formed number with no stage behind it. "1x" would pass as stage 1 if reading
    // stopped at the first character that is not a digit.
    for (const char* stage : {"99", "-1", "1x", "abc"}) {
        SCOPED_TRACE(stage);
        const ServiceAnswer labels = getJson(service.port(), "/api/resource/ResourceLabel", {{"stage_id", stage}});
        EXPECT_EQ(labels.code(), 400);
        EXPECT_EQ(labels.info(), "阶段不存在");
    }
}

TEST(ServiceStoreCatalogue, CoversStartWithOneAndAreServedWithoutAToken)
{
    LocalServiceFixture service;
    const ServiceAnswer covers = getJson(service.port(), "/api/resource/ResourceCoverImgContent");
    ASSERT_EQ(covers.code(), 1) << covers.body.dump();
    ASSERT_FALSE(covers.data().empty());
    EXPECT_EQ(covers.data()[0]["id"], 1);
    for (const Json& cover : covers.data()) {
        SCOPED_TRACE(cover.dump());
        const std::string address = cover["cover_img"].get<std::string>();
        // The address must be absolute and follow from the cover's id; baseUrl already ends with a
        // slash.
        EXPECT_EQ(address,
                  service.baseUrl().toStdString() + "store/covers/" + std::to_string(cover["id"].get<int>()) + ".png");
        const auto [status, bytes] = fetch(address);
        EXPECT_EQ(status, 200);
        // rfind from position 0 tests the beginning only: the body must open with the eight-byte
        // PNG signature, so an error page sent with status 200 would not pass.
        EXPECT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    }
    // An id with no cover must give a plain HTTP 404.
    EXPECT_EQ(fetch(service.baseUrl().toStdString() + "store/covers/999.png").first, 404);
}

} // namespace
