/*
 * Tests the page that publishes a deck, with a scripted service in place of the real one and a log
 * of requests to check what was sent. The fixture prepares a deck of two cards and default
 * replies; tests replace single replies to bring about refusals, delays or missing data. A publish
 * goes through export, upload and registration in that order, and the tests break or interrupt it
 * at different points. The export runs on a worker and replies come later, so a test waits for a
 * logged request or a notice before it looks at the result. The base address and user id are
 * process-wide and have to be cleared afterwards.
 */
#include "AppFixture.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/Route.h"
#include "page/home/HomeDeckSettings.h"
#include "page/home/QVDeckPushSelectStageWidget.h"
#include "page/home/QVDeckPushSelectTagWidget.h"
#include "page/home/QVDecksExportingWidget.h"
#include "page/home/QVHomeDecksPushWidget.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

namespace {

// These paths are both the keys for scripted replies and the text requestsTo compares for
// equality. They carry no query, so the label requests for different stages all fall under
// kLabels.
const std::string kCovers = "/api/resource/ResourceCoverImgContent";
const std::string kStages = "/api/resource/ResourceStage";
const std::string kLabels = "/api/resource/ResourceLabel";
const std::string kUpload = "/api/element/uploadedFile";
const std::string kPublish = "/api/resource/PublishResource";

Json stage(int id, const char* name)
{
    return Json{{"stage_id", id}, {"stage", name}};
}

Json label(int id, const char* name)
{
    return Json{{"label_id", id}, {"label", name}};
}

// The application on a temporary home with one deck of two cards, talking to the scripted service.
class PublishPage : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // DioManager is shared by the whole process, so this setting outlives the fixture unless
        // TearDown clears it; the same goes for the user id below.
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        // Comes back as user_id in the body of the publish request.
        AppState::instance().userIdString = QStringLiteral("77");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        DecksService decks(*app->colRowOwner());
        const Result made = decks.createDecks(QStringLiteral("Lang"), QString());
        ASSERT_TRUE(made.ok());
        deckId = made.data()->value(QStringLiteral("id")).toLongLong();
        // Two notes with one card each: note 700 gets card 800 and note 701 gets card 801. This is
        // where the expected card_num of 2 comes from.
        for (qint64 id : {700, 701}) {
            // The field text is split into two literals because a hex escape takes in every hex
            // digit after it: joined, \x1f and the letter a would be read as \x1fa. The 0x1f
            // character separates the note's two fields.
            ASSERT_TRUE(app->db()
                            ->insert("notes", Row{{"id", id},
                                                  {"guid", QStringLiteral("g%1").arg(id)},
                                                  {"mid", 1000000000000LL},
                                                  {"mod", 1},
                                                  {"usn", 0},
                                                  {"tags", ""},
                                                  {"flds", QStringLiteral("q%1\x1f"
                                                                          "a")
                                                               .arg(id)},
                                                  {"sfld", "q"},
                                                  {"csum", 0},
                                                  {"flags", 0},
                                                  {"data", ""}})
                            .ok());
            ASSERT_TRUE(app->db()
                            ->insert("cards", Row{{"id", id + 100},
                                                  {"nid", id},
                                                  {"did", deckId},
                                                  {"ord", 0},
                                                  {"mod", 1},
                                                  {"usn", 0},
                                                  {"type", 0},
                                                  {"queue", 0},
                                                  {"due", 1},
                                                  {"ivl", 0},
                                                  {"factor", 0},
                                                  {"reps", 0},
                                                  {"lapses", 0},
                                                  {"left", 0},
                                                  {"odue", 0},
                                                  {"odid", 0},
                                                  {"flags", 0},
                                                  {"data", ""}})
                            .ok());
        }
        // Id 1 appears twice and id 2 comes first, so the expected default, last.png, shows that
        // the page goes by id and takes the later of two equal ones, not the first in the list.
        fake.reply("GET", kCovers,
                   FakeReply::envelope(1, "ok",
                                       Json::array({Json{{"id", 2}, {"cover_img", "http://127.0.0.1:1/two.png"}},
                                                    Json{{"id", 1}, {"cover_img", "http://127.0.0.1:1/first.png"}},
                                                    Json{{"id", 1}, {"cover_img", "http://127.0.0.1:1/last.png"}}})));
        // The same trap as in the covers: stage 1 is listed twice, and the later entry supplies
        // the name shown.
        fake.reply("GET", kStages,
                   FakeReply::envelope(1, "ok", Json::array({stage(1, "小学"), stage(2, "初中"), stage(1, "大学")})));
        // The reply depends on the stage asked for. Stage 2 has labels 20 and 21; another id, or
        // none, gets label 10 alone.
        fake.on("GET", kLabels, [](const LoggedRequest& r) {
            const std::string id = r.queryValue("stage_id").value_or("");
            return FakeReply::envelope(1, "ok",
                                       id == "2" ? Json::array({label(20, "数学"), label(21, "物理")})
                                                 : Json::array({label(10, "英语")}));
        });
        // The size is a number here but must leave in the publish body as the text 4321.
        fake.reply(
            "POST", kUpload,
            FakeReply::envelope(1, "ok", Json{{"filePath", "http://127.0.0.1:1/up/Lang.apkg"}, {"fileSize", 4321}}));
        // Acceptance is the default; a test that needs a refusal scripts this path again before it
        // publishes.
        fake.reply("POST", kPublish, FakeReply::envelope(1, "ok"));
    }

    void TearDown() override
    {
        // A publish still running ends before the application object goes.
        waitFor([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
        notices.reset();
        AppFixture::TearDown();
        // Undoes the process-wide settings from SetUp, so that the next test does not start with
        // the address of a fake that is gone.
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().userIdString.clear();
    }

    DecksModel model(qint64 id) const
    {
        DecksModel m;
        m.deckMap = Json{{"id", id}, {"name", "Lang"}};
        m.subIdsStr = QString::number(id);
        return m;
    }

    // With a title typed, which a publish needs.
    QVHomeDecksPushWidget* openPage(qint64 id = 0)
    {
        // An id of 0 stands for the fixture's deck. Another id may name a deck that does not
        // exist, which is how the failing export is set up.
        auto* page = new QVHomeDecksPushWidget(model(id ? id : deckId));
        route = app->routerPush(root, page);
        page->nameField()->setText(QStringLiteral("Lang"));
        return page;
    }

    // Returns copies in the order of the log, so back() is the latest request to that path.
    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // The export runs on a worker; a loaded machine may take its time.
    static constexpr int kWorkMs = 30000;

    // The count is a minimum, so a surplus request does not fail here; tests that forbid one
    // compare the exact size afterwards. A logged request also does not mean that the page has
    // handled the reply.
    bool waitForRequests(const std::string& path, size_t count)
    {
        return waitFor([&] { return requestsTo(path).size() >= count; }, kWorkMs);
    }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    // Turns null if the route is deleted on closing, so tests treat a null pointer and a route
    // that is not open as the same outcome.
    QPointer<Route> route;
    qint64 deckId = 0;
};

TEST_F(PublishPage, OpeningLoadsTheCoverAndStagesAndTheDefaultStagesFirstLabel)
{
    QVHomeDecksPushWidget* page = openPage();
    QVHomeDecksPushWidgetState& state = page->state();
    // The covers and the stages are asked for together; either reply may come first.
    ASSERT_TRUE(waitFor([&] { return state.chosenLabel().has_value() && !state.coverEntries().empty(); }));
    // Covers 2, 1 and 1 were sent; the second of the two with id 1 wins.
    EXPECT_EQ(state.coverUrl(), QStringLiteral("http://127.0.0.1:1/last.png"));
    ASSERT_TRUE(state.chosenStage());
    EXPECT_EQ(state.stageText(), QStringLiteral("大学"));
    EXPECT_EQ(page->stageTile()->text(), QStringLiteral("大学"));
    EXPECT_EQ(state.labelText(), QStringLiteral("英语"));
    EXPECT_EQ(page->labelTile()->text(), QStringLiteral("英语"));
    const auto labels = requestsTo(kLabels);
    // Three stages are listed, yet labels are requested once, for the chosen stage only.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].queryValue("stage_id"), "1");
    EXPECT_EQ(state.stageEntries().size(), 3u);
    EXPECT_EQ(state.coverEntries().size(), 3u);
}

// Covers the fallbacks when no stage and no cover has id 1. The tile shows a fixed name although
// nothing is chosen, and the publish still sends stage_id 1, with an empty label list and an empty
// cover.
TEST_F(PublishPage, WithoutStageOneTheTileSaysUniversityAndNoLabelIsAskedFor)
{
    fake.reply("GET", kStages, FakeReply::envelope(1, "ok", Json::array({stage(2, "初中"), stage(3, "高中")})));
    fake.reply("GET", kCovers, FakeReply::envelope(1, "ok", Json::array({Json{{"id", 2}, {"cover_img", "x"}}})));
    QVHomeDecksPushWidget* page = openPage();
    // Both replies must be in before the checks below, since an unchosen stage would otherwise
    // only mean that the list had not arrived.
    ASSERT_TRUE(waitFor([&] { return page->state().stageEntries().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return page->state().coverEntries().size() == 1; }));
    EXPECT_FALSE(page->state().chosenStage());
    EXPECT_EQ(page->stageTile()->text(), QStringLiteral("大学"));
    EXPECT_EQ(page->labelTile()->text(), QString());
    EXPECT_TRUE(requestsTo(kLabels).empty());

    page->state().exportDeck();
    ASSERT_TRUE(waitForRequests(kPublish, 1));
    const Json body = Json::parse(requestsTo(kPublish)[0].body);
    EXPECT_EQ(body["stage_id"], 1);
    EXPECT_EQ(body["label_id"], Json::array());
    EXPECT_EQ(body["cover_img"], "");
}

TEST_F(PublishPage, PickingStagesAndLabels)
{
    QVHomeDecksPushWidget* page = openPage();
    QVHomeDecksPushWidgetState& state = page->state();
    ASSERT_TRUE(waitFor([&] { return state.chosenLabel().has_value(); }));

    // The stage in force, picked again: nothing changes, nothing is sent.
    page->openStagePicker();
    auto* picker = qobject_cast<QVDeckPushSelectStageWidget*>(routes().top()->content());
    ASSERT_TRUE(picker);
    // Both entries with id 1 stay as rows of their own. Rows follow the order of the reply, so row
    // 2 is the stage now in force and row 1 is stage 2.
    ASSERT_EQ(picker->rowCount(), 3);
    EXPECT_FALSE(picker->mark(0)->isVisibleTo(picker)) << "the picker does not know the page's choice";
    static_cast<QPushButton*>(picker->row(2))->click();
    settle();
    EXPECT_EQ(routes().top(), route.data());
    EXPECT_EQ(state.labelText(), QStringLiteral("英语"));
    // Still the single request made on opening, so picking the same stage did not fetch the labels
    // again.
    EXPECT_EQ(requestsTo(kLabels).size(), 1u);

    // Another stage: the label goes at once, the new stage's first label comes with its reply.
    page->openStagePicker();
    picker = qobject_cast<QVDeckPushSelectStageWidget*>(routes().top()->content());
    ASSERT_TRUE(picker);
    static_cast<QPushButton*>(picker->row(1))->click();
    // No wait before these two checks: the new name and the emptied label must be there as soon as
    // the click returns, before the service has answered.
    EXPECT_EQ(page->stageTile()->text(), QStringLiteral("初中"));
    EXPECT_EQ(page->labelTile()->text(), QString());
    ASSERT_TRUE(waitFor([&] { return state.labelText() == QStringLiteral("数学"); }));
    EXPECT_EQ(requestsTo(kLabels).back().queryValue("stage_id"), "2");

    // The label picker; its check mark closes it without choosing.
    page->openLabelPicker();
    auto* labels = qobject_cast<QVDeckPushSelectTagWidget*>(routes().top()->content());
    ASSERT_TRUE(labels);
    ASSERT_EQ(labels->rowCount(), 2);
    // The mark and the row are separate buttons on the same line. Clicking mark 1 leaves the first
    // label in place, while clicking row 1 further down chooses the second.
    static_cast<QPushButton*>(labels->mark(1))->click();
    settle();
    EXPECT_EQ(state.labelText(), QStringLiteral("数学"));
    page->openLabelPicker();
    labels = qobject_cast<QVDeckPushSelectTagWidget*>(routes().top()->content());
    ASSERT_TRUE(labels);
    static_cast<QPushButton*>(labels->row(1))->click();
    settle();
    EXPECT_EQ(page->labelTile()->text(), QStringLiteral("物理"));
    EXPECT_EQ(routes().top(), route.data());
}

TEST_F(PublishPage, TheIntroductionIsCutAtFifty)
{
    QVHomeDecksPushWidget* page = openPage();
    const QString typed(60, QLatin1Char('x'));
    page->introductionField()->setFocus();
    // Real key events, so the field's own limit applies: of 60 typed characters 50 remain.
    QTest::keyClicks(page->introductionField(), typed);
    EXPECT_EQ(page->introductionField()->text().size(), 50);
    EXPECT_EQ(page->state().introduction().size(), 50);
    // Goes past the field straight to the state, which must cut the text as well. The limit counts
    // characters, not bytes: this one takes three bytes in UTF-8, yet 50 of them are kept.
    page->state().setIntroduction(QString(80, QChar(0x4e2d)));
    EXPECT_EQ(page->state().introduction().size(), 50);
}

TEST_F(PublishPage, PublishingExportsUploadsAndRegistersTheResource)
{
    QVHomeDecksPushWidget* page = openPage();
    // The cover sent comes with the covers' reply, which may follow the stages'.
    ASSERT_TRUE(
        waitFor([&] { return page->state().chosenLabel().has_value() && !page->state().coverEntries().empty(); }));
    page->nameField()->setText(QStringLiteral("我的词库"));
    page->introductionField()->setText(QStringLiteral("两张卡"));
    // What the page kept of the export, read while it still lives.
    qint64 cards = 0;
    QString size;
    // A success closes the page, so its figures are copied while the signal is being delivered.
    // Passing the page as context ends the connection together with it.
    QObject::connect(&page->state(), &QVHomeDecksPushWidgetState::published, page, [&] {
        cards = page->state().cardCount();
        size = page->state().fileSizeText();
    });
    page->publishButton()->click();
    // Checked right after the click, so the dialog must open within it and not once the export is
    // done.
    ASSERT_TRUE(page->exportingDialog());
    EXPECT_EQ(page->exportingDialog()->statusText(), QStringLiteral("导出中～"));
    // Taken now, because the page that hands it out may be gone by the time the dialog is checked.
    QPointer<Route> dialog = page->exportingRoute();
    ASSERT_TRUE(waitForRequests(kPublish, 1));
    // The request being logged comes before its answer is handled, so the notice needs a wait of
    // its own.
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }, kWorkMs));

    const auto uploads = requestsTo(kUpload);
    ASSERT_EQ(uploads.size(), 1u);
    const LoggedPart* file = uploads[0].part("file");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename, "Lang.apkg");
    // An apkg package is a zip archive, and zip files begin with the letters PK.
    EXPECT_EQ(file->content.substr(0, 2), "PK");
    ASSERT_TRUE(uploads[0].part("uploaded_type"));
    EXPECT_EQ(uploads[0].part("uploaded_type")->content, "2");

    const Json body = Json::parse(requestsTo(kPublish)[0].body);
    // The whole body is compared, so an extra key fails as much as a missing one, and types count:
    // price and file_size are text, card_num is a number, and the label is sent as a list of one.
    const Json expected = {{"user_id", "77"},
                           {"link_url", "http://127.0.0.1:1/up/Lang.apkg"},
                           {"title", "我的词库"},
                           {"introduce", "两张卡"},
                           {"cover_img", "http://127.0.0.1:1/last.png"},
                           {"price", "0"},
                           {"card_num", 2},
                           {"stage_id", 1},
                           {"label_id", Json::array({10})},
                           {"file_size", "4321"}};
    EXPECT_EQ(body, expected);
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(size, QStringLiteral("4321"));
    EXPECT_EQ(notices->successes, QStringList{"发布成功，请等待审核"});
    // The store took it: the dialog and the filled form both go, with the success notice shown.
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }));
    EXPECT_TRUE(!dialog || !dialog->isOpen());
    // The export works in a folder named after the deck id under the temporary path.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(*FileService::getTempPath()).filePath(QStringLiteral("Morvane/export/%1").arg(deckId))))
        << "the working folder goes once the upload has answered";
}

TEST_F(PublishPage, TheFormStartsFromTheDecksNameAndCover)
{
    fake.reply("GET", kCovers,
               FakeReply::envelope(1, "ok",
                                   Json::array({Json{{"id", 1}, {"cover_img", "http://127.0.0.1:1/first.png"}},
                                                Json{{"id", 3}, {"cover_img", "http://127.0.0.1:1/three.png"}}})));
    // The deck's stored cover may be empty, the id of a store cover, or an address. Empty falls
    // back to cover 1, the text 3 is looked up among the covers and gives three.png, and an
    // address is used as it is.
    const struct
    {
        const char* name;
        const char* deckCover;
        const char* shown;
    } cases[] = {
        {"noCover", "", "http://127.0.0.1:1/first.png"},
        {"builtIn", "3", "http://127.0.0.1:1/three.png"},
        {"uploaded", "http://127.0.0.1:1/mine.png", "http://127.0.0.1:1/mine.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one deck and the entry written here persists, so the case without a
        // cover has to run first.
        if (*c.deckCover) HomeDeckSettings::hooks().writeEntry(app.get(), deckId, QString::fromUtf8(c.deckCover), "0");
        auto* page = new QVHomeDecksPushWidget(model(deckId));
        QPointer<Route> opened = app->routerPush(root, page);
        // Read before any reply is awaited: the name comes from the model, while the cover may
        // need the service's list.
        EXPECT_EQ(page->nameField()->text(), QStringLiteral("Lang")) << "the deck's name";
        EXPECT_EQ(page->state().name(), QStringLiteral("Lang"));
        ASSERT_TRUE(waitFor([&] { return !page->state().coverEntries().empty(); }));
        EXPECT_EQ(page->state().coverUrl(), QString::fromUtf8(c.shown));
        // Closed before the next pass, so that pages do not pile up over the root.
        opened->close();
        settle();
    }
}

TEST_F(PublishPage, ASuccessIsConfirmedAndTheFormCannotBeSentTwice)
{
    QVHomeDecksPushWidget* page = openPage();
    // The page may be deleted when its route closes; the guarded pointer tells whether it can
    // still be asked to send again.
    QPointer<QVHomeDecksPushWidget> alive(page);
    page->publishButton()->click();
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }, kWorkMs));
    EXPECT_EQ(notices->successes, QStringList{"发布成功，请等待审核"});
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); })) << "the filled form stayed";
    // Whatever still holds the form sends nothing more.
    if (alive) {
        EXPECT_TRUE(alive->state().isPublished());
        EXPECT_FALSE(alive->publishButton()->isEnabled());
        alive->state().exportDeck();
    }
    // Leaves time for an unwanted second request to reach the fake; without it the counts below
    // could pass too early.
    spin(300);
    EXPECT_EQ(requestsTo(kUpload).size(), 1u);
    EXPECT_EQ(requestsTo(kPublish).size(), 1u);
}

TEST_F(PublishPage, ARefusedPublishKeepsTheFormForAnotherTry)
{
    fake.reply("POST", kPublish, FakeReply::envelope(0, "标题重复"));
    QVHomeDecksPushWidget* page = openPage();
    page->publishButton()->click();
    ASSERT_TRUE(waitForRequests(kPublish, 1));
    // The fake logs the request before the page has handled the refusal, so the test waits for the
    // publishing state to end before it looks at the form.
    ASSERT_TRUE(waitFor([&] { return !page->state().isPublishing(); }, kWorkMs));
    settle();
    EXPECT_TRUE(route && route->isOpen());
    EXPECT_FALSE(page->state().isPublished());
    EXPECT_TRUE(page->publishButton()->isEnabled());
    EXPECT_TRUE(notices->successes.isEmpty());
}

TEST_F(PublishPage, ABlankTitleIsRefusedBeforeAnythingIsExported)
{
    QVHomeDecksPushWidget* page = openPage();
    // The second title holds only spaces and a tab, so a check for an empty string alone would let
    // it through.
    for (const char* title : {"", "  \t "}) {
        SCOPED_TRACE(title);
        notices->toasts.clear();
        page->nameField()->setText(QString::fromUtf8(title));
        page->publishButton()->click();
        // Compared without a wait: the refusal happens inside the click, before any work is handed
        // on.
        EXPECT_EQ(notices->toasts, QStringList{"请输入名称"});
        EXPECT_FALSE(page->state().isPublishing());
        EXPECT_FALSE(page->exportingRoute()) << "no progress dialog opens";
    }
    settle();
    // The working folder would exist if an export had begun, which catches one that never got as
    // far as the upload.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(*FileService::getTempPath()).filePath(QStringLiteral("Morvane/export/%1").arg(deckId))))
        << "nothing was exported";
    EXPECT_TRUE(requestsTo(kUpload).empty());
    EXPECT_TRUE(requestsTo(kPublish).empty());
}

TEST_F(PublishPage, ARefusedUploadShowsItsReasonClosesTheDialogAndPublishesNothing)
{
    fake.reply("POST", kUpload, FakeReply::envelope(0, "文件过大"));
    QVHomeDecksPushWidget* page = openPage();
    page->state().exportDeck();
    // Fetched while the dialog is still up, since the refusal closes it. If it has been deleted by
    // then, the pointer is null and the check below accepts that.
    QPointer<Route> dialog = page->exportingRoute();
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }, kWorkMs));
    // The service's message is shown word for word, with nothing added.
    EXPECT_EQ(notices->errors, QStringList{"文件过大"});
    settle();
    EXPECT_TRUE(!dialog || !dialog->isOpen());
    EXPECT_TRUE(route && route->isOpen());
    EXPECT_TRUE(requestsTo(kPublish).empty());
}

TEST_F(PublishPage, AFailedExportSaysWhyAndUploadsNothing)
{
    // The collection has no deck with this id, so the failure comes from the export step, before
    // anything is uploaded.
    QVHomeDecksPushWidget* page = openPage(424242);
    page->state().exportDeck();
    ASSERT_TRUE(waitFor([&] { return !notices->errors.isEmpty(); }, kWorkMs));
    // Only the fixed opening is compared; the rest is the reason and may vary.
    EXPECT_TRUE(notices->errors.first().startsWith(QStringLiteral("导出失败：")))
        << notices->errors.first().toStdString();
    EXPECT_TRUE(requestsTo(kUpload).empty());
    EXPECT_FALSE(page->state().isPublishing());
}

TEST_F(PublishPage, TheDialogDismissedMidExportLeavesThePageUsableAndTheFinalClosePopsIt)
{
    FakeReply slow = FakeReply::envelope(1, "ok", Json{{"filePath", "p"}, {"fileSize", "9"}});
    // The delay keeps the publish running while the dialog is dismissed and the name is edited.
    // Without it the page might close before those steps.
    slow.delayMs = 400;
    fake.reply("POST", kUpload, slow);
    QVHomeDecksPushWidget* page = openPage();
    page->state().exportDeck();
    QPointer<Route> dialog = page->exportingRoute();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->tapOutside());
    settle();
    EXPECT_EQ(routes().top(), route.data());
    page->nameField()->setText(QStringLiteral("still typing"));
    EXPECT_EQ(page->state().name(), QStringLiteral("still typing"));
    ASSERT_TRUE(waitForRequests(kPublish, 1));
    // With the dialog already gone, the end of the publish must still close the page itself.
    ASSERT_TRUE(waitFor([&] { return !route || !route->isOpen(); }, kWorkMs));
    // The size came as text this time and leaves as the same text, where the default reply sends a
    // number.
    EXPECT_EQ(Json::parse(requestsTo(kPublish)[0].body)["file_size"], "9");
}

TEST_F(PublishPage, AClosedPageLetsThePublishFinishAndClosesNothing)
{
    FakeReply slow = FakeReply::envelope(1, "ok", Json{{"filePath", "p"}, {"fileSize", 1}});
    slow.delayMs = 300;
    fake.reply("POST", kUpload, slow);
    QVHomeDecksPushWidget* page = openPage();
    page->state().exportDeck();
    // Something else lies over the root when the publish ends: it must stay.
    app->pop();
    app->pop();
    settle();
    QPointer<Route> other = app->routerPush(root, new QWidget);
    ASSERT_TRUE(waitForRequests(kPublish, 1));
    // The notice must appear although the page that started the publish has been closed.
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }, kWorkMs));
    settle();
    // Had the ending publish simply popped the top route, this unrelated page would have gone.
    EXPECT_TRUE(other && other->isOpen());
}

TEST_F(PublishPage, ASecondTapDuringAnExportStartsNothing)
{
    FakeReply slow = FakeReply::envelope(1, "ok", Json{{"filePath", "p"}, {"fileSize", 1}});
    // Keeps the first publish busy, so that both repeated attempts fall inside it.
    slow.delayMs = 300;
    fake.reply("POST", kUpload, slow);
    QVHomeDecksPushWidget* page = openPage();
    page->publishButton()->click();
    QPointer<Route> first = page->exportingRoute();
    page->publishButton()->click();
    page->state().exportDeck();
    // The same route object as before, so neither the second tap nor the direct call opened
    // another dialog.
    EXPECT_EQ(page->exportingRoute(), first.data());
    ASSERT_TRUE(waitFor([&] { return !notices->successes.isEmpty(); }, kWorkMs));
    settle();
    // Counted after the publish has ended, so a repeat that was merely queued behind the first one
    // has had a chance to show.
    EXPECT_EQ(requestsTo(kUpload).size(), 1u);
    EXPECT_EQ(requestsTo(kPublish).size(), 1u);
}

} // namespace
