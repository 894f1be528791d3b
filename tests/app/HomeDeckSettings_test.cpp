// The home screen's use of the deck display settings: the start-up exchange, the download after a
// sync and the one writer, against the fake service.

#include "FakeService.h"
#include "HomeFixture.h"
#include "Wait.h"
#include "common/net/DioManager.h"
#include "page/home/HomeDeckSettings.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/Morvane_HomeWidgetState.h"

namespace {

class HomeDeckSettingsWiring : public HomeFixture
{
protected:
    std::vector<std::string> calls() const
    {
        std::vector<std::string> out;
        for (const LoggedRequest& r : fake.requests())
            out.push_back(r.method + " " + r.path);
        return out;
    }
    Json stored() const { return Json::parse(prefs().getString("deckSet").value_or("null").toStdString()); }

    FakeService fake;
};

const std::string kPost = "POST /api/resource/ResourceCoverImageSetup";
const std::string kGet = "GET /api/resource/ResourceCoverImageContent";

TEST_F(HomeDeckSettingsWiring, TheHomeScreenExchangesAtStartAndDownloadsAfterASync)
{
    DioManager::getInstance().setBaseUrl(fake.baseUrl());
    serveCoverSettings(fake, "77");
    AppState::instance().userIdString = QStringLiteral("77");
    ASSERT_TRUE(prefs().setString("deckSet", R"({"9":{"cover":"1","colorIndex":"4"}})"));

    auto* home = new Morvane_HomeWidget;
    window->setHome(home);
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 2 && prefs().contains("uploadDeckSet"); }));
    settle();
    EXPECT_EQ(calls(), (std::vector<std::string>{kPost, kGet}));
    EXPECT_EQ(prefs().getBool("uploadDeckSet"), std::optional<bool>(true));
    EXPECT_EQ(stored(), Json::parse(R"({"9":{"cover":"1","colorIndex":"4"}})"));
    finishBatches();

    // Another device has saved deck 5 meanwhile: the download after a sync brings it.
    fake.reply("GET", "/api/resource/ResourceCoverImageContent",
               FakeReply::envelope(1, "ok",
                                   Json{{"9", {{"did", 9}, {"cover", "1"}, {"colorIndex", "4"}}},
                                        {"5", {{"did", 5}, {"cover", "3"}, {"colorIndex", 2}}}}));
    home->state().onSyncSuccess();
    ASSERT_TRUE(waitFor([&] { return stored().size() == 2; }));
    EXPECT_EQ(calls().back(), kGet);
    EXPECT_EQ(stored(), Json::parse(R"({"9":{"cover":"1","colorIndex":"4"},"5":{"cover":"3","colorIndex":2}})"));
    EXPECT_EQ(AppState::instance().deckSetJson, prefs().getString("deckSet"));

    // The create and edit page's writer stores, marks, uploads and clears the mark once the service has it.
    HomeDeckSettings::hooks().writeEntry(&home->state(), 5, QStringLiteral("http://x/c.png"), QStringLiteral("7"));
    EXPECT_EQ(prefs().getStringList("deckSetDirty"), std::optional<QStringList>(QStringList{"5"}));
    EXPECT_EQ(HomeDeckSettings::hooks().read(5).colorIndex, 7);
    ASSERT_TRUE(waitFor([&] { return !prefs().contains("deckSetDirty"); }));
    EXPECT_EQ(calls().back(), kPost);
}

} // namespace
