#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <gtest/gtest.h>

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

    Json everyLabel = Json::array();
    for (const Json& stage : stages.data()) {
        SCOPED_TRACE(stage.dump());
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
    // Without a stage (the store tab's "热门"): all labels, stage by stage.
    for (const auto& query :
         {std::map<std::string, std::string>{}, std::map<std::string, std::string>{{"stage_id", "0"}}}) {
        const ServiceAnswer all = getJson(service.port(), "/api/resource/ResourceLabel", query);
        ASSERT_EQ(all.code(), 1);
        EXPECT_EQ(all.data(), everyLabel);
    }
}

TEST(ServiceStoreCatalogue, AnUnknownStageIsRefused)
{
    LocalServiceFixture service;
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
        EXPECT_EQ(address,
                  service.baseUrl().toStdString() + "store/covers/" + std::to_string(cover["id"].get<int>()) + ".png");
        const auto [status, bytes] = fetch(address);
        EXPECT_EQ(status, 200);
        EXPECT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    }
    EXPECT_EQ(fetch(service.baseUrl().toStdString() + "store/covers/999.png").first, 404);
}

} // namespace
