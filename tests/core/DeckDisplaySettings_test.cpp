/*
 * Drives the deck cover and colour settings against a fake HTTP service and a real preferences
 * store. The read test passes stored text straight to the static readers, while the fixture tests
 * seed the `deckSet` object, start an exchange or a write, and wait for its callback or its
 * effect. They then compare four things that must agree: the requests the service logged, the
 * stored object, the `deckSetDirty` marks and the copy in `AppState`. An entry is marked when it
 * is written and unmarked once an upload succeeds, and a marked entry outranks the service's value
 * in a download.
 */
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TempHome.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "service/DeckDisplaySettings.h"

#include <QFile>

namespace {

using Kind = DeckDisplaySettings::CoverKind;

const char* kUser = "4242";

class DeckDisplaySettingsTest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        // The client is a process-wide singleton, so each test has to point it at its own fake
        // service before a request goes out.
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().userIdString = QString::fromLatin1(kUser);
    }

    // A missing `deckSet` reads as JSON null, so a comparison with an expected object fails
    // instead of the parse throwing.
    Json stored() { return Json::parse(preferences().getString("deckSet").value_or("null").toStdString()); }
    void store(const Json& object)
    {
        ASSERT_TRUE(preferences().setString("deckSet", QString::fromStdString(object.dump())));
    }
    // A missing list and an empty one look the same here: both mean that no entry waits for
    // upload.
    QStringList dirty() { return preferences().getStringList("deckSetDirty").value_or(QStringList()); }
    std::vector<std::string> calls()
    {
        std::vector<std::string> out;
        // The path comes without its query, so a download that carries `user_id` still equals
        // `kGet`.
        for (const LoggedRequest& r : fake.requests())
            out.push_back(r.method + " " + r.path);
        return out;
    }
    // Runs `start` with a completion callback and waits for it.
    void runToEnd(const std::function<void(std::function<void()>)>& start)
    {
        bool done = false;
        // The callback may run inside `start` or later, while `waitFor` is waiting; both count as
        // finished.
        start([&done] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    // Each call makes a fresh temporary that is gone before a reply is waited for. What one step
    // leaves for the next therefore passes through the preferences and `AppState`, not through
    // this object.
    DeckDisplaySettings settings() { return DeckDisplaySettings(preferences(), AppState::instance()); }

    FakeService fake;
    RecordingNotices notices;
    QObject context;
};

const std::string kPost = "POST /api/resource/ResourceCoverImageSetup";
const std::string kGet = "GET /api/resource/ResourceCoverImageContent";

TEST(DeckDisplaySettingsRead, CoverAndColourValues)
{
    // `entry` is stored under deck 12, and the other columns say how it must read. A colour counts
    // as number or text, so 5 and "5" both give 5, while null, "x" and a missing key give 0.
    // Covers "10087", "abcde" and an asset path fall back to the default picture, and "3" becomes
    // `cover_img_03.png`.
    const struct
    {
        const char* name;
        Json entry;
        Kind kind;
        const char* asset;
        int color;
        bool label;
    } cases[] = {
        {"emptyCoverNumberColour", {{"cover", ""}, {"colorIndex", 5}}, Kind::Default, "home_coverImage.png", 5, true},
        {"noCoverTextColour", {{"cover", "10087"}, {"colorIndex", "5"}}, Kind::Default, "home_coverImage.png", 5, true},
        {"fiveLettersNeverChosen",
         {{"cover", "abcde"}, {"colorIndex", "10086"}},
         Kind::Default,
         "home_coverImage.png",
         10086,
         false},
        {"builtInNullColour", {{"cover", "3"}, {"colorIndex", nullptr}}, Kind::BuiltIn, "cover_img_03.png", 0, false},
        {"networkTextNotANumber",
         {{"cover", "http://x/a.png"}, {"colorIndex", "x"}},
         Kind::Network,
         "home_coverImage.png",
         0,
         false},
        {"assetPathMissingColour", {{"cover", "assets/images/x.png"}}, Kind::Default, "home_coverImage.png", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json object{{"12", c.entry}};
        const auto look = DeckDisplaySettings::readFrom(QString::fromStdString(object.dump()), 12);
        // The cover text comes back as stored even when its kind is the default one; only
        // `coverKind` and `coverAsset` interpret it.
        EXPECT_EQ(look.cover.toStdString(), c.entry["cover"].get<std::string>());
        EXPECT_EQ(DeckDisplaySettings::coverKind(look.cover), c.kind);
        // A network cover has an asset too: the default picture.
        EXPECT_EQ(DeckDisplaySettings::coverAsset(look.cover), QString("assets/images/") + c.asset);
        EXPECT_EQ(look.colorIndex, c.color);
        // A colour can be read and still have no label: 10086 is returned as it stands, but only
        // the rows with 5 expect one.
        EXPECT_EQ(DeckDisplaySettings::colorLabel(look.colorIndex).has_value(), c.label);
    }
    const auto blue = DeckDisplaySettings::colorLabel(5);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->fill, QColor("#2D8FFC"));
    EXPECT_EQ(blue->border, QColor("#0075F1"));
    EXPECT_EQ(DeckDisplaySettings::colorLabel(1)->fill, QColor("#FF514E"));
    EXPECT_EQ(DeckDisplaySettings::colorLabel(7)->border, QColor("#828284"));
    EXPECT_FALSE(DeckDisplaySettings::colorLabel(0));

    // No mirror, another deck, a damaged text: the empty cover and no colour.
    for (const std::optional<QString>& text :
         {std::optional<QString>(), std::optional<QString>(R"({"13":{"cover":"2","colorIndex":3}})"),
          std::optional<QString>("{bad")}) {
        const auto look = DeckDisplaySettings::readFrom(text, 12);
        EXPECT_TRUE(look.cover.isEmpty());
        EXPECT_EQ(look.colorIndex, 0);
    }
}

// The start-up exchange uploads first only if local settings exist and the `uploadDeckSet` flag is
// absent. A successful upload sets the flag, and the download follows in each of the three cases.
// With nothing local there is no upload, so the flag stays absent.
TEST_F(DeckDisplaySettingsTest, StartUpExchangeCases)
{
    const Json local{{"7", {{"cover", "2"}, {"colorIndex", "4"}}}};
    const struct
    {
        const char* name;
        bool uploaded;
        bool hasLocal;
        std::vector<std::string> calls;
        // Expected both at the end and at the moment the download request arrives.
        bool flagAfter;
    } cases[] = {
        {"neverUploadedNothingLocal", false, false, {kGet}, false},
        {"neverUploadedWithLocal", false, true, {kPost, kGet}, true},
        {"uploadedBefore", true, true, {kGet}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A service per case starts with an empty log, so the calls can be compared whole; the
        // client must then be pointed at it.
        FakeService service;
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        serveCoverSettings(service, kUser, Json{{"9", {{"cover", "5"}, {"colorIndex", 1}}}});
        // The flag must be on disk before the download is asked for.
        std::optional<bool> flagWhenDownloaded;
        const QString prefsPath = preferences().path();
        service.on("GET", "/api/resource/ResourceCoverImageContent", [&, prefsPath](const LoggedRequest&) {
            // Reading the file itself shows what has been written to disk, which a query to the
            // preferences object would not prove.
            QFile file(prefsPath);
            flagWhenDownloaded = file.open(QIODevice::ReadOnly) && file.readAll().contains("uploadDeckSet");
            // The service's outer key "x" plays no part: the entry is filed under its `did`, so it
            // ends up as "9".
            return FakeReply::envelope(1, "ok", Json{{"x", {{"did", 9}, {"cover", "5"}, {"colorIndex", 1}}}});
        });
        (void)preferences().remove("uploadDeckSet");
        (void)preferences().remove("deckSet");
        if (c.uploaded) {
            ASSERT_TRUE(preferences().setBool("uploadDeckSet", true));
        }
        if (c.hasLocal) store(local);

        runToEnd([&](auto done) { settings().checkNet(&context, done); });

        std::vector<std::string> got;
        for (const LoggedRequest& r : service.requests())
            got.push_back(r.method + " " + r.path);
        EXPECT_EQ(got, c.calls);
        EXPECT_EQ(preferences().contains("uploadDeckSet"), c.flagAfter);
        // The optional is still empty if no download arrived, which differs from false and fails
        // the case as well.
        EXPECT_EQ(flagWhenDownloaded, std::optional<bool>(c.flagAfter));
        if (c.hasLocal && !c.uploaded) {
            const LoggedRequest post = service.requests().front();
            EXPECT_EQ(Json::parse(post.body)["user_id"], kUser);
            // `param` is JSON text inside the JSON body, hence the second parse.
            EXPECT_EQ(Json::parse(Json::parse(post.body)["param"].get<std::string>()), local);
        }
        const LoggedRequest get = service.requests().back();
        EXPECT_EQ(get.queryValue("user_id"), std::optional<std::string>(kUser));
        // Local entries absent from the answer survive: with local data the result holds "7" and
        // "9", without it only "9".
        Json expected = c.hasLocal ? local : Json::object();
        expected["9"] = Json{{"cover", "5"}, {"colorIndex", 1}};
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(AppState::instance().deckSetJson, preferences().getString("deckSet"));
    }
}

// A refusal, a server error and a dropped connection each end `checkNet` before the download. As
// the flag stays absent, the next round uploads again, which makes three POSTs and no GET.
TEST_F(DeckDisplaySettingsTest, FailedUploadAtStartSetsNothing)
{
    const Json local{{"7", {{"cover", "2"}, {"colorIndex", "4"}}}};
    store(local);
    for (FakeReply failure : {FakeReply::envelope(0, "refused"), FakeReply::raw("", 500), FakeReply::drop()}) {
        fake.reply("POST", "/api/resource/ResourceCoverImageSetup", failure);
        // The callback has to come after a failure too, or the wait would run out.
        runToEnd([&](auto done) { settings().checkNet(&context, done); });
    }
    EXPECT_EQ(calls(), std::vector<std::string>(3, kPost));
    EXPECT_FALSE(preferences().contains("uploadDeckSet"));
    EXPECT_EQ(stored(), local);
}

TEST_F(DeckDisplaySettingsTest, NothingIsExchangedWithoutAUserId)
{
    serveCoverSettings(fake, kUser);
    AppState::instance().userIdString.clear();
    store(Json{{"7", {{"cover", "2"}, {"colorIndex", "4"}}}});
    int ended = 0;
    // The count is checked below without waiting, so with no user id both calls must run their
    // callback before they return.
    settings().checkNet(&context, [&] { ++ended; });
    settings().getCoverSet(&context, [&] { ++ended; });
    settings().writeEntry(&context, 8, "1", "3");
    EXPECT_EQ(ended, 2);
    // The write is kept and waits, marked, for an exchange under a real user.
    EXPECT_EQ(stored()["8"], (Json{{"cover", "1"}, {"colorIndex", "3"}}));
    EXPECT_EQ(dirty(), QStringList{"8"});

    // A later download is the only request the service ever saw.
    AppState::instance().userIdString = QString::fromLatin1(kUser);
    runToEnd([&](auto done) { settings().getCoverSet(&context, done); });
    // Entry 8 is still marked, so the download is followed by an upload, and its success empties
    // the list.
    ASSERT_TRUE(waitFor([&] { return dirty().isEmpty(); }));
    EXPECT_EQ(calls(), (std::vector<std::string>{kGet, kPost}));
}

// The merge keeps a marked local entry, replaces a clean one, leaves one the service does not know
// and appends new ones at the end.
TEST_F(DeckDisplaySettingsTest, DownloadMergesWithLocalChangesAndKeepsOrder)
{
    // 30 was changed while uploads failed; 10 is clean; 20 exists only here.
    store(Json{{"30", {{"cover", "4"}, {"colorIndex", "2"}}},
               {"10", {{"cover", "1"}, {"colorIndex", "1"}}},
               {"20", {{"cover", "6"}, {"colorIndex", 7}}}});
    ASSERT_TRUE(preferences().setStringList("deckSetDirty", {"30"}));
    // `did` may be a number or text. Deck 40 comes twice, and the later entry wins, giving cover
    // "3" and colour 4.
    const Json service{{"a", {{"did", 10}, {"cover", "http://x/c.png"}, {"colorIndex", 5}}},
                       {"b", {{"did", "30"}, {"cover", "5"}, {"colorIndex", "6"}}},
                       {"c", {{"did", 40}, {"cover", "2"}, {"colorIndex", 3}}},
                       {"d", {{"did", 40}, {"cover", "3"}, {"colorIndex", 4}}}};
    fake.reply("GET", "/api/resource/ResourceCoverImageContent", FakeReply::envelope(1, "ok", service));
    fake.reply("POST", "/api/resource/ResourceCoverImageSetup", FakeReply::envelope(1, "ok", Json()));

    runToEnd([&](auto done) { settings().getCoverSet(&context, done); });

    const Json expected{{"30", {{"cover", "4"}, {"colorIndex", "2"}}},
                        {"10", {{"cover", "http://x/c.png"}, {"colorIndex", 5}}},
                        {"20", {{"cover", "6"}, {"colorIndex", 7}}},
                        {"40", {{"cover", "3"}, {"colorIndex", 4}}}};
    // Comparing the dumped text makes the order of the keys count: 30, 10 and 20 stay in place and
    // 40 comes last.
    EXPECT_EQ(preferences().getString("deckSet"), QString::fromStdString(expected.dump()));
    EXPECT_EQ(AppState::instance().deckSetJson, QString::fromStdString(expected.dump()));
    ASSERT_EQ(calls(), (std::vector<std::string>{kGet, kPost}));
    // The upload carries the whole merged object, not just the marked entry 30.
    EXPECT_EQ(Json::parse(fake.requests()[1].body)["param"], expected.dump());
    EXPECT_TRUE(dirty().isEmpty());

    // Now that 30 is clean the service's value wins, and nothing is uploaded.
    runToEnd([&](auto done) { settings().getCoverSet(&context, done); });
    // The log still holds the first two requests, so three means one more GET and no POST.
    EXPECT_EQ(calls().size(), 3u);
    EXPECT_EQ(stored()["30"], (Json{{"cover", "5"}, {"colorIndex", "6"}}));
}

// A refused code, an array, a null and broken JSON under status 200 must each leave the store as
// it was, yet still run the callback.
TEST_F(DeckDisplaySettingsTest, DownloadThatIsNotAnAnswerChangesNothing)
{
    const Json local{{"10", {{"cover", "1"}, {"colorIndex", "1"}}}};
    store(local);
    for (FakeReply reply : {FakeReply::envelope(0, "no"), FakeReply::envelope(1, "ok", Json::array({1})),
                            FakeReply::envelope(1, "ok", nullptr), FakeReply::raw("{", 200)}) {
        fake.reply("GET", "/api/resource/ResourceCoverImageContent", reply);
        runToEnd([&](auto done) { settings().getCoverSet(&context, done); });
        EXPECT_EQ(stored(), local);
    }
}

TEST_F(DeckDisplaySettingsTest, WriterMarksUploadsAndClearsOnSuccessOnly)
{
    serveCoverSettings(fake, kUser);
    store(Json{{"5", {{"cover", "1"}, {"colorIndex", "1"}}}, {"6", {{"cover", "2"}, {"colorIndex", "2"}}}});

    // Replacing an entry keeps its place; the upload carries the whole object.
    settings().writeEntry(&context, 5, "http://x/y.png", "3");
    const Json afterFirst{{"5", {{"cover", "http://x/y.png"}, {"colorIndex", "3"}}},
                          {"6", {{"cover", "2"}, {"colorIndex", "2"}}}};
    EXPECT_EQ(preferences().getString("deckSet"), QString::fromStdString(afterFirst.dump()));
    EXPECT_EQ(AppState::instance().deckSetJson, preferences().getString("deckSet"));
    // The mark is there as soon as `writeEntry` returns, before the upload's outcome is handled,
    // so an upload that fails leaves the entry marked.
    EXPECT_EQ(dirty(), QStringList{"5"});
    ASSERT_TRUE(waitFor([&] { return dirty().isEmpty(); }));
    EXPECT_EQ(Json::parse(fake.requests().back().body)["param"], afterFirst.dump());

    // A refused upload keeps the mark for the next exchange.
    fake.reply("POST", "/api/resource/ResourceCoverImageSetup", FakeReply::envelope(0, "refused"));
    settings().writeEntry(&context, 7, "10087", "10086");
    // One upload from the first write plus this one makes two; this waits for the request to
    // arrive, not for its refusal to be handled.
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 2; }));
    runToEnd([&](auto done) {
        // The POST answer is still a refusal, so mark 7 must outlast this exchange too, and the
        // empty download must not remove the entry.
        fake.reply("GET", "/api/resource/ResourceCoverImageContent", FakeReply::envelope(1, "ok", Json::object()));
        settings().getCoverSet(&context, done);
    });
    EXPECT_EQ(dirty(), QStringList{"7"});
    EXPECT_EQ(stored()["7"], (Json{{"cover", "10087"}, {"colorIndex", "10086"}}));
}

} // namespace
