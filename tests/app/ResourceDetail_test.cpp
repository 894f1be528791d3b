/*
 * Drives the store's deck page and author page against a fake server. A test sets the JSON or
 * replies the server will give, pushes a page through the router, waits until the answer has
 * reached it, then acts through its widgets or state and checks texts, logged requests, notices
 * and files. Replies are built when a request comes in, so data must be changed before the page is
 * opened or reloaded. Imports also need their timers fired by hand, which importEnds does while it
 * waits.
 */
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "StoreFixture.h"
#include "component/ImportDialog.h"
#include "component/ImportDialogState.h"
#include "component/QVResourceDeckMenuWidget.h"
#include "component/Route.h"
#include "page/resource/QVResourceCreatorWidget.h"
#include "page/resource/QVResourceCreatorWidgetState.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/resource/QVResourceDeckDetailWidgetState.h"
#include "page/resource/QVResourcePreviewWidget.h"
#include "page/resource/QVResourceStarWidget.h"
#include "page/resource/ResourceCover.h"
#include "page/resource/ResourceIntroView.h"
#include "service/FileService.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace PackageWriter;
using Outcome = ImportDialogState::Outcome;
const std::string kStoreDetails = "/api/resource/ResourceDetails";
const std::string kStoreCollect = "/api/resource/operateCollect";
const std::string kStoreRecord = "/api/resource/ResourceDownloadImportRecord";
// Must stay the same path as the one link_url ends with in SetUp, or the download would miss the
// reply registered for it.
const std::string kStorePackage = "/store/packages/12.apkg";

// Builds one catalogue node. The "children" key is left out when none are given, so a leaf has no
// such key at all instead of a null one.
Json node(const std::string& name, Json children = nullptr)
{
    Json n = {{"name", name}, {"number", 3}};
    if (!children.is_null()) n["children"] = std::move(children);
    return n;
}

class ResourceDetail : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // The starting point is a free deck that is neither bought nor collected; a test changes
        // just the fields it is about.
        info = {{"title", "Verbs"},
                {"author", "Ann"},
                {"author_id", 5},
                {"cover_img", fake.baseUrl().toStdString() + "cover.png"},
                {"price", "0.00"},
                {"is_buy", 0},
                {"is_collect", 0},
                {"evaluation_scores", "4.5"},
                {"evaluation_people", 2},
                {"introduce", "<p>Hello</p>"},
                {"card_preview_url", nullptr},
                {"catalogue_data", Json::object()},
                {"link_url", fake.baseUrl().toStdString() + "store/packages/12.apkg"}};
        // The handler reads `info` on each request, so a test can edit it after SetUp and the next
        // page, or a reload of the same page, gets the new values.
        fake.on("GET", kStoreDetails, [this](const LoggedRequest&) { return FakeReply::envelope(1, "ok", info); });
        fake.reply("POST", kStoreRecord, FakeReply::envelope(1, "ok"));
        // The "31" given here is the user_id that the collect and record requests are expected to
        // carry.
        serveCoverSettings(fake, "31");
    }

    void TearDown() override
    {
        // The pending cover is static and outlives a test, so it is emptied here; otherwise one
        // left by a test that stopped early would reach the next import.
        ImportDialogState::pendingDeckCover().clear();
        StoreFixture::TearDown();
    }

    // Returns after the details have arrived, so callers can read the state at once. The wait uses
    // EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a value;
    // on a timeout the failure is recorded and the page is still returned.
    QVResourceDeckDetailWidget* openDetail()
    {
        auto* page = new QVResourceDeckDetailWidget(12);
        route = app->routerPush(root, page);
        EXPECT_TRUE(waitFor([&] { return page->state()->deckInfo().is_object(); }));
        return page;
    }

    // Lets an import run to its end, firing the pauses it asks for.
    bool importEnds(QVResourceDeckDetailWidget* page)
    {
        // The end is taken from three signs: a second details request, no import route left, and
        // the download flag down. The first request is the page's own load. Requests are counted
        // over the whole test, so this fits the first import after a single load; later the count
        // is already reached and proves nothing.
        return waitFor(
            [&] {
                // Fired inside the condition because the pauses are asked for at different moments
                // of the import; firing once beforehand would miss the later ones.
                timers.fire(1000);
                timers.fire(2000);
                return requestsTo(kStoreDetails).size() >= 2 && !page->importRoute() && !page->state()->downloading();
            },
            60000);
    }

    // `write` must create the file at the path it is given and return whether that worked. The
    // bytes are copied into the reply here, so later changes to the file do not reach the
    // download.
    QString servePackage(const std::function<bool(const QString&)>& write)
    {
        const QString path = pathIn(QStringLiteral("served.apkg"));
        EXPECT_TRUE(write(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        fake.reply("GET", kStorePackage, FakeReply::raw(file.readAll().toStdString(), 200, "application/octet-stream"));
        return path;
    }

    Json info;
    // Route of the page openDetail pushed last. Opening another page overwrites it, so the loops
    // close it first.
    QPointer<Route> route;
};

TEST_F(ResourceDetail, TheBottomButtonDownloadsAFreeOrBoughtDeckAndSendsTheRestToTheWebSite)
{
    const struct
    {
        const char* name;
        Json price;
        int isBuy;
        const char* text;
    } cases[] = {
        {"freeNotBought", "0.00", 0, "下载"},
        {"freeAsNumber", 0, 0, "下载"},
        {"freeBought", "0.00", 1, "下载"},
        {"pricedBought", "12.50", 1, "下载"},
        {"pricedNotBought", "12.50", 0, "¥ 12.50购买"},
    };
    // Set before the pages open, because the notice quotes this host; it is unset at the end since
    // the environment is shared by the whole process.
    qputenv("MORVANE_WEB_HOST", "decks.example.org");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info["price"] = c.price;
        info["is_buy"] = c.isBuy;
        QVResourceDeckDetailWidget* page = openDetail();
        EXPECT_EQ(page->bottomButton()->text(), QString::fromUtf8(c.text));
        // A click on a deck that may be downloaded would start a transfer, so just the priced deck
        // that is not bought is clicked. The toasts are cleared first, which leaves this click's
        // notice alone in the list.
        if (!page->state()->mayDownload()) {
            notices->toasts.clear();
            page->bottomButton()->click();
            EXPECT_EQ(notices->toasts,
                      QStringList{QStringLiteral("请在decks.example.org网页版购买此资源之后，再回到这里下载")});
            EXPECT_FALSE(page->state()->downloading());
        }
        route->close();
        settle();
    }
    qunsetenv("MORVANE_WEB_HOST");
}

TEST_F(ResourceDetail, ThePreviewTabNeedsAnAddressOfFiveCharacters)
{
    // The two values sit on either side of the limit: "http" has four characters and is turned
    // down, "https" has five and is enough.
    for (const auto& [url, label] : {std::pair{"http", ""}, std::pair{"https", "预览"}}) {
        SCOPED_TRACE(url);
        info["card_preview_url"] = url;
        QVResourceDeckDetailWidget* page = openDetail();
        EXPECT_EQ(page->tabButton(2)->text(), QString::fromUtf8(label));
        EXPECT_EQ(page->state()->chooseTab(2), *label != '\0');
        EXPECT_EQ(page->state()->tabIndex(), *label != '\0' ? 2 : 0);
        if (*label != '\0') {
            // Tapped, the preview fills the window below the app bar.
            page->tabButton(2)->click();
            settle();
            auto* preview = routes().top()->findChild<QVResourcePreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            // The bar takes 64 off the window's height, with a floor of 200: a window 600 high
            // gives 536, one 240 high gives 200 and not 176.
            EXPECT_EQ(preview->height(), std::max(200, page->window()->height() - 64));
            routes().top()->close();
            settle();
        }
        route->close();
        settle();
    }
}

TEST_F(ResourceDetail, TheCatalogueOpensByNameDownToLevelFour)
{
    using Rows = std::vector<std::pair<std::string, int>>;
    // Filled through a reply, as the page reads it.
    info["catalogue_data"] = {
        {"x", node("Root", {node("A", {node("Same"), node("B", {node("C", {node("D")})})}), node("Same")})}};
    QVResourceDeckDetailWidget* page = openDetail();
    QVResourceDeckDetailWidgetState& s = *page->state();
    // Reads the rows from the state and not from the widgets, so they can be compared right after
    // a toggle without settling first.
    const auto shown = [&s] {
        Rows out;
        for (const auto& row : s.showDecksWidget())
            out.emplace_back(row.name.toStdString(), row.level);
        return out;
    };
    EXPECT_EQ(shown(), (Rows{{"Root", 1}}));
    s.toggleMenu("Root");
    s.toggleMenu("A");
    // Rows come depth first: A's children, Same and B at level 3, stand before Root's second
    // child, the other Same at level 2.
    EXPECT_EQ(shown(), (Rows{{"Root", 1}, {"A", 2}, {"Same", 3}, {"B", 3}, {"Same", 2}}));
    // Two nodes of one name open together; a node without children shows nothing more.
    s.toggleMenu("Same");
    EXPECT_EQ(shown(), (Rows{{"Root", 1}, {"A", 2}, {"Same", 3}, {"B", 3}, {"Same", 2}}));
    s.toggleMenu("B");
    // C became visible at level 4 when B was opened. Its child D would be level 5, so this toggle
    // must add no row.
    s.toggleMenu("C");
    // Level 4 is shown but never opened.
    EXPECT_EQ(shown(), (Rows{{"Root", 1}, {"A", 2}, {"Same", 3}, {"B", 3}, {"C", 4}, {"Same", 2}}));
    // Closing and reopening the root keeps the inner nodes open.
    s.toggleMenu("Root");
    EXPECT_EQ(shown(), (Rows{{"Root", 1}}));
    s.toggleMenu("Root");
    EXPECT_EQ(shown().size(), 6u);
    // The rows on screen follow, and the arrow toggles through the row.
    settle();
    ASSERT_EQ(page->menuRows().size(), 6);
    auto* first = qobject_cast<QVResourceDeckMenuWidget*>(page->menuRows()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isExpanded());

    // An empty catalogue map counts as none.
    info["catalogue_data"] = Json::object();
    // Reloads the same page's state. Waiting for a null root is a real signal here, because the
    // tree shown above means it was not null before the request.
    s.getDeckInfo();
    ASSERT_TRUE(waitFor([&] { return s.menuRoot().is_null(); }));
    EXPECT_TRUE(s.showDecksWidget().empty());
}

TEST_F(ResourceDetail, TheStarFlipsOnAnyReplyAndNotOnAFailure)
{
    QVResourceDeckDetailWidget* page = openDetail();
    EXPECT_FALSE(page->state()->isCollect());
    // Code 0 is a refusal but still an answer, so the star turns on. The dropped connection
    // further down gives no answer, and the star must stay as it is.
    fake.reply("POST", kStoreCollect, FakeReply::envelope(0, "refused"));
    page->collectButton()->click();
    ASSERT_TRUE(waitFor([&] { return page->state()->isCollect(); }));
    fake.reply("POST", kStoreCollect, FakeReply::drop());
    page->collectButton()->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStoreCollect).size() == 2; }));
    // Nothing signals that the star did not change, so the failure gets time to be handled;
    // checked at once, the star would look right even if the failure flipped it later.
    spin(200);
    EXPECT_TRUE(page->state()->isCollect());
    // The deck's id goes out as a number here, while the download record sends it as the string
    // "12".
    EXPECT_EQ(Json::parse(requestsTo(kStoreCollect).front().body), (Json{{"user_id", "31"}, {"resource_id", 12}}));
}

TEST_F(ResourceDetail, TheIntroductionLoadsNoLocalFileAndRunsNoScript)
{
    // A real 2 by 2 PNG built in memory, so the test needs no image file; its data address must
    // decode back to that size, while "@@" must give a null image.
    QImage dot(2, 2, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    const QString data = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    EXPECT_EQ(QVResourceDeckDetailWidgetState::base64Image(data).size(), QSize(2, 2));
    EXPECT_TRUE(QVResourceDeckDetailWidgetState::base64Image(QStringLiteral("data:image/png;base64,@@")).isNull());

    // Mixes a local file address, a script and an embedded image in one introduction, so the page
    // has to turn down the first two while it shows the rest.
    info["introduce"] = ("<p>Intro</p><img src=\"file:///etc/passwd\"><script>document.title='ran'</script>"
                         "<img src=\"" +
                         data.toStdString() + "\">");
    QVResourceDeckDetailWidget* page = openDetail();
    settle();
    EXPECT_TRUE(page->introView()->refusedSources().contains(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(page->introView()->toPlainText().contains(QStringLiteral("ran")));
    // The script would set the title to "ran". An empty title shows it did not run, and the text
    // check before it shows its source was not displayed either.
    EXPECT_EQ(page->introView()->document()->metaInformation(QTextDocument::DocumentTitle), QString());
}

TEST_F(ResourceDetail, DownloadsAndImportsAPackageAndRecordsOnlyASuccess)
{
    const QString userFiles = *FileService::getUserFilePath();
    // Taken before the import so it can be subtracted afterwards: with sample.media at 2, exactly
    // two new files must remain.
    const QStringList filesBefore = QDir(userFiles).entryList(QDir::Files);
    SampleOptions sample;
    sample.notes = 3;
    sample.media = 2;
    servePackage([&](const QString& path) { return writeSamplePackage(path, Generation::Legacy2, sample).ok(); });
    QVResourceDeckDetailWidget* page = openDetail();
    page->bottomButton()->click();
    // The flag is up as soon as the click returns, so the next click surely falls within the
    // download. The single package request counted below shows that it started nothing.
    EXPECT_TRUE(page->state()->downloading());
    page->bottomButton()->click(); // a tap during the download does nothing
    ASSERT_TRUE(importEnds(page));
    EXPECT_EQ(requestsTo(kStorePackage).size(), 1u);
    EXPECT_EQ(notices->successes, QStringList{QStringLiteral("导入成功，请到首页刷新查看")});
    // The record is waited for separately because it may still be under way when importEnds
    // returns.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStoreRecord).size() == 1; }));
    EXPECT_EQ(Json::parse(requestsTo(kStoreRecord).front().body), (Json{{"user_id", "31"}, {"resource_id", "12"}}));
    EXPECT_FALSE(QFile::exists(page->state()->packagePath()));
    EXPECT_TRUE(ImportDialogState::pendingDeckCover().isEmpty());
    // The user files folder gains the package's media and nothing else.
    QStringList gained = QDir(userFiles).entryList(QDir::Files);
    for (const QString& name : filesBefore)
        gained.removeAll(name);
    EXPECT_EQ(gained.size(), 2);
    for (const QString& name : gained)
        EXPECT_FALSE(name.endsWith(QStringLiteral(".apkg"))) << qPrintable(name);
}

TEST_F(ResourceDetail, ARefusedPackageOrAFailedDownloadRecordsNothing)
{
    servePackage([](const QString& path) {
        auto entries = newestStandInEntries(sampleCollection({}));
        return entries.ok() && writeArchive(path, *entries).ok();
    });
    QVResourceDeckDetailWidget* page = openDetail();
    page->bottomButton()->click();
    // The import's own notice waits for its button.
    ASSERT_TRUE(waitFor(
        [&] {
            timers.fire(1000);
            // The notice is the route lying above the import's own. The last condition matters:
            // before the import opens, the top route is the deck page, which differs from a null
            // importRoute() too.
            return routes().top() && routes().top() != page->importRoute() && page->importRoute();
        },
        30000));
    // The import waits for this notice, so it has to be closed before importEnds can succeed.
    routes().top()->close();
    ASSERT_TRUE(importEnds(page));
    EXPECT_TRUE(notices->successes.isEmpty());
    spin(100);
    EXPECT_TRUE(requestsTo(kStoreRecord).empty());
    EXPECT_FALSE(QFile::exists(page->state()->packagePath()));

    // The same page downloads again, now with an error reply. The test waits on the flag and not
    // on importEnds, whose request count was already reached by the first import.
    fake.reply("GET", kStorePackage, FakeReply::raw("missing", 404));
    page->bottomButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state()->downloading(); }));
    settle();
    EXPECT_EQ(page->importRoute(), nullptr);
    EXPECT_FALSE(QFile::exists(page->state()->packagePath()));
    EXPECT_TRUE(requestsTo(kStoreRecord).empty());
}

TEST_F(ResourceDetail, AnotherDownloadOrClosingThePageLeavesNothingBehind)
{
    QVResourceDeckDetailWidget* page = openDetail();
    // Plays the part of another download through the shared manager. It is reset right after the
    // click, because the refusal happens within the click and a flag left up would block the
    // second half of the test too.
    DioManager::getInstance().downloadRunning = true;
    page->bottomButton()->click();
    DioManager::getInstance().downloadRunning = false;
    EXPECT_EQ(notices->toasts, QStringList{QStringLiteral("已有文件正在下载，请稍后再试")});
    EXPECT_FALSE(page->state()->downloading());

    // The stalled reply never finishes, so the page is closed while its download is still running.
    fake.reply("GET", kStorePackage, FakeReply::stall());
    // Read before the page is closed, since the page and its state may be gone when the files are
    // checked.
    const QString scratch = page->state()->packagePath();
    page->bottomButton()->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStorePackage).size() == 1; }));
    route->close();
    settle();
    // The running flag belongs to the shared manager and not to the page, so its fall shows that
    // closing the page ended the transfer; only then are the files checked.
    ASSERT_TRUE(waitFor([] { return !DioManager::getInstance().downloadRunning; }));
    EXPECT_FALSE(QFile::exists(scratch));
    EXPECT_FALSE(QFile::exists(scratch + QStringLiteral(".part")));
}

class AuthorPage : public StoreFixture
{
protected:
    // Does not wait for the author's reply. Register the reply before calling this, and wait for
    // the rows before reading the page.
    QVResourceCreatorWidget* openAuthor()
    {
        auto* page = new QVResourceCreatorWidget(5);
        app->routerPush(root, page);
        return page;
    }
};

TEST_F(AuthorPage, ShowsTheProfileAndTintsTheBestSellers)
{
    // Each row also gives the avatar: none, or an empty address, shows the default face.
    struct ProfileCase
    {
        // Kept as Json so that a null, an empty string and the literal word "null" stay three
        // different inputs; all three must give the placeholder text.
        Json signature;
        const char* shown;
        Json avatar;
        ResourceCover::Shown face;
    };
    const ProfileCase profiles[] = {{nullptr, "暂无个性签名", nullptr, ResourceCover::Shown::Default},
                                    {"", "暂无个性签名", "", ResourceCover::Shown::Default},
                                    {"null", "暂无个性签名", "file:///etc/passwd", ResourceCover::Shown::Failed},
                                    {"Hi", "Hi", nullptr, ResourceCover::Shown::Default}};
    Json author = {{"username", "Ann"}, {"quality_author", 1}, {"resource_count", 5}};
    Json list = Json::array();
    for (int i = 0; i < 5; ++i)
        list.push_back({{"resource_id", 40 + i}, {"title", "R"}, {"evaluation_scores", "4.5"}, {"card_num", 9}});
    // Captures the local `author` and `list` by reference, so each edit in the loop shows in the
    // next page's reply. The handler must not be called after this test's body has ended.
    fake.on("GET", "/api/resource/authorResourceContent", [&](const LoggedRequest&) {
        return FakeReply::envelope(1, "ok", {{"author_info", author}, {"list", list}});
    });
    for (const ProfileCase& profile : profiles) {
        SCOPED_TRACE(profile.signature.dump() + " " + profile.avatar.dump());
        author["personal_signature"] = profile.signature;
        author["avatar"] = profile.avatar;
        QVResourceCreatorWidget* page = openAuthor();
        ASSERT_TRUE(waitFor([&] { return page->rows().size() == 5; }));
        EXPECT_EQ(page->signatureLabel()->text(), QString::fromUtf8(profile.shown));
        ASSERT_NE(page->profile()->findChild<ResourceCover*>(), nullptr);
        EXPECT_EQ(page->profile()->findChild<ResourceCover*>()->shown(), profile.face);
        routes().top()->close();
        settle();
    }
    QVResourceCreatorWidget* page = openAuthor();
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 5; }));
    EXPECT_FALSE(page->badge()->isHidden());
    // The first three places have a tint of their own; from the fourth on the rows share one.
    const char* tints[] = {"#FFF8DF", "#E2F6FF", "#FFE7CF", "#F3F6FB", "#F3F6FB"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page->rows()[i]->property("tint").toString(), QString::fromLatin1(tints[i]));
    // A score of 4.5 fills four stars: the half is not rounded up.
    EXPECT_EQ(page->rows()[0]->findChild<QVResourceStarWidget*>()->filled(), 4);
    QTest::mouseClick(page->rows()[3], Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<QVResourceDeckDetailWidget*>(routes().top()->content());
    ASSERT_NE(detail, nullptr);
    // Ids start at 40, so the row at index 3 must open deck 43.
    EXPECT_EQ(detail->state()->resourceId(), 43);
    // Closes just the deck page; the author page beneath it is still used below.
    routes().top()->close();
    settle();

    // A failure, refused or unreachable, keeps what is shown and says so.
    author["quality_author"] = 0;
    notices->toasts.clear();
    fake.reply("GET", "/api/resource/authorResourceContent", FakeReply::envelope(0, "no"));
    page->state()->getResourceList();
    // One refused request gives two toasts, the server's own message and then the general one.
    // Waiting for the second ensures both are there to compare.
    ASSERT_TRUE(waitFor([&] { return notices->toasts.contains(QStringLiteral("请求超时")); }));
    EXPECT_EQ(notices->toasts, (QStringList{QStringLiteral("no"), QStringLiteral("请求超时")}));
    EXPECT_EQ(page->rows().size(), 5);
    EXPECT_FALSE(page->badge()->isHidden());
}

} // namespace
