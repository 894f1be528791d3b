/*
 * Sets up the application with a fake service as its base address, a signed-in user and scripted
 * store answers, for tests to build on. Answers are either fixed or computed from the request as
 * it comes in, and requestsTo() and queryOf() let a test look at what was sent. The address and
 * user id are stored in singletons, so tear-down clears them again.
 */
#pragma once

#include "AppFixture.h"
#include "FakeService.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"

#include <map>
#include <string>
#include <vector>

// The application against a fake service with a signed-in user "31", and the store's list calls
// scripted: two stages, labels per stage, and `listRows` resources for every list page.
class StoreFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().userIdString = QStringLiteral("31");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        fake.reply(
            "GET", "/api/resource/ResourceStage",
            FakeReply::envelope(
                1, "ok", Json::array({{{"stage_id", 3}, {"stage", "考研"}}, {{"stage_id", 4}, {"stage", "雅思"}}})));
        // The label repeats the stage asked for, so a test can see which request filled the list:
        // stage 3 ends in "3", a request without a stage in "all".
        fake.on("GET", "/api/resource/ResourceLabel", [](const LoggedRequest& r) {
            const std::string stage = r.queryValue("stage_id").value_or("all");
            return FakeReply::envelope(1, "ok", Json::array({{{"label_id", 7}, {"label", "词汇" + stage}}}));
        });
        // Reads listRows when the request arrives, so a test may change it between loads. With 20
        // the ids run from 100 to 119, whatever page is asked for; 0 gives an empty list.
        const auto page = [this](const LoggedRequest&) {
            Json rows = Json::array();
            for (int i = 0; i < listRows; ++i)
                rows.push_back({{"resource_id", 100 + i},
                                {"cover_img", nullptr},
                                {"title", "Deck " + std::to_string(i)},
                                {"study_num", 3},
                                {"price", "0.00"}});
            return FakeReply::envelope(1, "ok", rows);
        };
        fake.on("GET", "/api/resource/ResourceContent", page);
        fake.on("GET", "/api/resource/CollectContent", page);
        fake.on("GET", "/api/order/myOrdersContent", [](const LoggedRequest&) {
            return FakeReply::envelope(
                1, "ok",
                Json::array({{{"title", "Paid deck"}, {"pay_time", "2024-05-01 10:00"}, {"total_fee", "12.50"}}}));
        });
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        // Cleared because both singletons outlive the test and would carry this address and user
        // into the next one.
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().userIdString.clear();
    }

    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // Gives the query as a map for comparing it whole, whatever order the parameters came in. A
    // name sent twice keeps only one value.
    static std::map<std::string, std::string> queryOf(const LoggedRequest& r)
    {
        return {r.query.begin(), r.query.end()};
    }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    int listRows = 20;
};
