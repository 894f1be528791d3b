// The stock image sheet against the fake service: its requests, how answers replace the grid, which
// pictures it fetches, and that a closed sheet hands nothing over.

#include "AppFixture.h"
#include "FakeService.h"
#include "LogCapture.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "page/edit/QVSelectImageResourceWidget.h"
#include "page/edit/QVSelectImageResourceWidgetState.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// Opens the stock image sheet against a fake HTTP service and checks three ends: the requests that
// arrive, the cells shown, and the bytes handed to the sheet's callback. Set-up points the
// preferences at the service and scripts default answers; a test scripts the search path again
// before it triggers the next search. Requests and answers are asynchronous, so tests wait for a
// visible result, and call settle() before checking that nothing more happened.
constexpr const char* kStockKey = "stock-secret-key-123";

// Gives the same bytes on each call, so a test can compare a delivered picture with a fresh call.
std::string stockPng()
{
    return pngOf(8, 6, Qt::blue).toStdString();
}

class StockImageSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The tests set address and key through the preferences, so values from the machine's
        // environment must not play a part.
        qunsetenv("MORVANE_STOCK_IMAGE_URL");
        qunsetenv("MORVANE_STOCK_IMAGE_KEY");
        app->init();
        // After the application, which installs its own notices.
        Notices::install(&notices);
        root = plainRoot();
        // The base address ends in a slash, so this gives the path /api/ that the searches are
        // counted by.
        ASSERT_TRUE(app->sp()->setString(u("stockImageUrl"), fake.baseUrl() + u("api/")));
        ASSERT_TRUE(app->sp()->setString(u("stockImageKey"), u(kStockKey)));
        // Full pictures and previews have separate paths, so that a download after a tap can be
        // counted apart from the previews.
        fake.reply("GET", "/img/a", FakeReply::raw(stockPng(), 200, "image/png"));
        fake.reply("GET", "/img/p", FakeReply::raw(stockPng(), 200, "image/png"));
        serveHits(3);
    }

    // An answer of `count` results whose full pictures are /img/a (or `large`).
    void serveHits(int count, const std::string& large = {})
    {
        // An explicit array, so that a count of 0 sends an empty list; a default Json value would
        // be sent as null.
        Json hits = Json::array();
        for (int i = 0; i < count; ++i)
            hits.push_back({{"webformatURL", fake.baseUrl().toStdString() + "img/p"},
                            {"largeImageURL", large.empty() ? fake.baseUrl().toStdString() + "img/a" : large}});
        // Replaces the search answer scripted before, and holds for each search until the next
        // call.
        fake.reply("GET", "/api/", FakeReply::json({{"total", count}, {"totalHits", count}, {"hits", hits}}));
    }

    // The callback collects whatever the sheet hands over in images, so an empty list means
    // nothing was delivered. The route is kept in a QPointer because it may be deleted once the
    // sheet closes.
    QVSelectImageResourceWidget* open()
    {
        auto* sheet = new QVSelectImageResourceWidget([this](const QByteArray& bytes) { images.append(bytes); });
        route = app->modalPage(root, sheet, SheetOptions{.height = 600});
        return sheet;
    }

    // Copies the searches in the order they were logged, so back() is the newest.
    std::vector<LoggedRequest> searches() const
    {
        std::vector<LoggedRequest> found;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == "/api/") found.push_back(r);
        return found;
    }
    size_t downloadsOf(const char* path) const
    {
        size_t n = 0;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) ++n;
        return n;
    }
    // Only shows that the requests have arrived. Their answers may still be on the way, so a check
    // on the grid needs a further wait.
    bool waitForSearches(size_t n)
    {
        return waitFor([&] { return searches().size() >= n; });
    }
    // Waits until the newest search has been answered and shown.
    bool waitForCells(QVSelectImageResourceWidget* sheet, int n)
    {
        // Looks at the number of cells alone and returns at once if the grid already has that
        // many. Tests therefore script a count that differs from the one on show, such as 3, then
        // 2, then 4.
        return waitFor([&] { return sheet->cells().size() == n; });
    }

    FakeService fake;
    RecordingNotices notices;
    QWidget* root = nullptr;
    QPointer<Route> route;
    QList<QByteArray> images;
};

TEST_F(StockImageSheet, OpensOnTheDefaultEnglishListOfAtMostTenPictures)
{
    // More results than the sheet shows, so the ten cells come from its own limit and not from the
    // answer.
    serveHits(12);
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 10)) << "at most ten cells";
    const std::vector<LoggedRequest> sent = searches();
    ASSERT_EQ(sent.size(), 1u);
    const LoggedRequest& r = sent.front();
    EXPECT_EQ(r.queryValue("key"), kStockKey);
    EXPECT_EQ(r.queryValue("lang"), "en");
    EXPECT_EQ(r.queryValue("per_page"), "10");
    EXPECT_EQ(r.queryValue("safesearch"), "true");
    EXPECT_EQ(r.queryValue("category"), "education");
    // The default list is asked for by category, without any keyword.
    EXPECT_FALSE(r.queryValue("q"));
    EXPECT_EQ(sheet->state()->previewUrls().size(), 10);
    // Cells appear before their previews are fetched, so the picture needs a wait of its own.
    EXPECT_TRUE(waitFor([&] { return !sheet->cells().first()->pixmap().isNull(); })) << "the preview is shown";
}

TEST_F(StockImageSheet, AChipSelectsWithoutSearchingAndTheKeywordGoesEncodedInItsLanguage)
{
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 3));
    sheet->chip(7)->click();
    // Gives a search wrongly started by the chip time to arrive before the count is checked.
    settle();
    EXPECT_EQ(sheet->state()->selectedLanguage(), 7);
    EXPECT_EQ(searches().size(), 1u) << "a chip only selects";

    serveHits(2);
    // Each special character breaks if sent unencoded: & would end the parameter, + would be read
    // as a space, and the umlaut is not ASCII.
    const QString keyword = u("Äpfel & Birnen+1");
    sheet->keywordField()->setText(keyword);
    Q_EMIT sheet->keywordField()->returnPressed();
    ASSERT_TRUE(waitForCells(sheet, 2));
    const LoggedRequest r = searches().back();
    EXPECT_EQ(r.queryValue("lang"), "de");
    EXPECT_EQ(r.queryValue("q"), keyword.toStdString()) << "the keyword arrives whole";
    // A keyword search drops the category that the default list carries.
    EXPECT_FALSE(r.queryValue("category"));

    // The pull brings back the default English list; the chip stays.
    sheet->state()->pullToRefresh({});
    // Scripted before the timer fires, since firing it starts the search that has to receive these
    // four results.
    serveHits(4);
    // fire() returns how many timers with this delay it ran, so 1 also shows that the pull had set
    // exactly one.
    EXPECT_EQ(timers.fire(QVSelectImageResourceWidgetState::kPullWaitMs), 1);
    ASSERT_TRUE(waitForCells(sheet, 4));
    EXPECT_EQ(searches().back().queryValue("lang"), "en");
    EXPECT_EQ(searches().back().queryValue("category"), "education");
    EXPECT_EQ(timers.fire(QVSelectImageResourceWidgetState::kPullSettleMs), 1);
    EXPECT_EQ(sheet->state()->selectedLanguage(), 7);
}

TEST_F(StockImageSheet, AFailedAnswerKeepsTheGridAndAnEmptyOneEmptiesIt)
{
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 3));
    fake.reply("GET", "/api/", FakeReply::raw("down", 500));
    Q_EMIT sheet->keywordField()->returnPressed();
    // The first search has to reach the service before the next answer is scripted, or it could
    // receive that one and the 500 would go untested.
    ASSERT_TRUE(waitForSearches(2));
    fake.reply("GET", "/api/", FakeReply::raw("not json", 200));
    Q_EMIT sheet->keywordField()->returnPressed();
    ASSERT_TRUE(waitForSearches(3));
    // The wait above ends when the request arrives; this lets the unreadable answer be handled
    // before the grid is checked.
    settle();
    EXPECT_EQ(sheet->cells().size(), 3) << "failed answers leave the grid";

    // A valid answer with no hits differs from a failed one: it is a result, so it replaces the
    // three cells with none.
    serveHits(0);
    Q_EMIT sheet->keywordField()->returnPressed();
    ASSERT_TRUE(waitForCells(sheet, 0));
    EXPECT_TRUE(sheet->state()->results().isEmpty());
}

TEST_F(StockImageSheet, ATapDownloadsThePictureHandsItOverAndCloses)
{
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 3));
    sheet->tapCell(1);
    // Checked without waiting, so the notice has to appear within the tap itself.
    EXPECT_EQ(notices.statuses, QStringList{u("图片下载中")});
    ASSERT_TRUE(waitFor([&] { return !images.isEmpty(); }));
    EXPECT_EQ(images.first().toStdString(), stockPng());
    settle();
    // Either the route has been deleted or it still exists but is closed; both count as closed.
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(StockImageSheet, OnlyHttpPicturesWithinTheCapAreTakenAndAFailureKeepsTheSheet)
{
    // One byte over the cap, the smallest size that has to be refused.
    const std::string big(size_t(StockImageClient::kMaxImageBytes) + 1, 'x');
    fake.reply("GET", "/img/big", FakeReply::raw(big, 200, "image/jpeg"));
    fake.reply("GET", "/img/missing", FakeReply::raw("no", 404));
    const struct
    {
        const char* name;
        std::string url;
        const char* path; // requested, or nullptr when nothing may be asked for
    } cases[] = {{"fileUrl", "file:///etc/passwd", nullptr},
                 {"oversized", fake.baseUrl().toStdString() + "img/big", "/img/big"},
                 {"notFound", fake.baseUrl().toStdString() + "img/missing", "/img/missing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serveHits(1, c.url);
        QVSelectImageResourceWidget* sheet = open();
        ASSERT_TRUE(waitForCells(sheet, 1));
        // Previews load on their own after the cells show; only picture downloads count.
        const auto pictureRequests = [&] { return fake.requestCount() - searches().size() - downloadsOf("/img/p"); };
        // All requests less searches and previews. Taken before the tap, because the count runs on
        // over the rounds of the loop.
        const size_t before = pictureRequests();
        const int dismissed = notices.dismissals;
        sheet->tapCell(0);
        // The download's own end, not any dismissal: the sheet closed before may still end its notice late.
        ASSERT_TRUE(waitFor([&] { return !sheet->state()->downloading(); }, 30000)) << "the download ends";
        EXPECT_GT(notices.dismissals, dismissed) << "the loading notice ends";
        if (c.path) {
            // Asked for exactly once: the refused or failed picture is not tried again.
            EXPECT_EQ(downloadsOf(c.path), 1u);
        } else {
            EXPECT_EQ(pictureRequests(), before) << "nothing fetched";
        }
        settle();
        EXPECT_TRUE(images.isEmpty());
        EXPECT_TRUE(route && route->isOpen()) << "the sheet stays with its results";
        EXPECT_EQ(sheet->cells().size(), 1);
        // Closes the sheet that stayed open, so that the next case starts from the root page.
        app->pop();
        settle();
    }
}

TEST_F(StockImageSheet, TheKeyNeverAppearsInTheLog)
{
    // Started before the sheet opens, so that the first search is covered as well.
    LogCapture log;
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 3));
    fake.reply("GET", "/api/", FakeReply::raw("down", 503));
    Q_EMIT sheet->keywordField()->returnPressed();
    // Waiting for the failure line makes sure the log holds something about a search; over an
    // empty log the loop below would pass without showing anything.
    ASSERT_TRUE(waitFor([&] { return log.lines().join(u("\n")).contains(u("search failed")); }))
        << "the failure was logged";
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(u(kStockKey))) << line.toStdString();
}

TEST_F(StockImageSheet, WithoutAnAddressOrKeyItSaysSoAndSendsNothing)
{
    for (const char* cleared : {"stockImageUrl", "stockImageKey"}) {
        SCOPED_TRACE(cleared);
        // Both values are written again in each round, so that only the one being cleared is
        // missing.
        ASSERT_TRUE(app->sp()->setString(u("stockImageUrl"), fake.baseUrl() + u("api/")));
        ASSERT_TRUE(app->sp()->setString(u("stockImageKey"), u(kStockKey)));
        ASSERT_TRUE(app->sp()->setString(u(cleared), QString()));
        QVSelectImageResourceWidget* sheet = open();
        settle();
        EXPECT_EQ(sheet->notice()->text(), u("图库服务未配置"));
        // Asks for visibility relative to the sheet, so the result does not depend on whether the
        // window is on screen.
        EXPECT_TRUE(sheet->notice()->isVisibleTo(sheet));
        app->pop();
        settle();
    }
    // The total over both rounds, counting any kind of request and not only searches.
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(StockImageSheet, CancelDuringADownloadInsertsNothing)
{
    // The lambda is called on the spot to build a reply that is held back for 300 ms, which leaves
    // time to cancel.
    fake.reply("GET", "/img/slow", [] {
        FakeReply r = FakeReply::raw(stockPng(), 200, "image/png");
        r.delayMs = 300;
        return r;
    }());
    serveHits(1, fake.baseUrl().toStdString() + "img/slow");
    QVSelectImageResourceWidget* sheet = open();
    ASSERT_TRUE(waitForCells(sheet, 1));
    sheet->tapCell(0);
    // Cancelling only means something once the request has arrived and its answer is still being
    // held back.
    ASSERT_TRUE(waitFor([&] { return downloadsOf("/img/slow") == 1; }));
    sheet->cancelButton()->click();
    settle();
    EXPECT_TRUE(!route || !route->isOpen());
    EXPECT_GE(notices.dismissals, 1);
    // The closed sheet cut its download: no late answer can reach the editor.
    settle();
    EXPECT_TRUE(images.isEmpty());
}

} // namespace
