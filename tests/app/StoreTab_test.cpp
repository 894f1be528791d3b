/*
 * Drives the store tab, its list cells, and the favourites and order pages over a scripted
 * service, checking both the requests that go out and the widgets that follow. The StoreTab tests
 * push a QVResourceWidget through the router, act on it, wait until its pager has nothing pending,
 * and read the requests back from the log. Counts taken before an action tell a new request from
 * those sent on opening. The ResourceCell tests build cells straight from Json, with no page or
 * router around them. The FavouritesOrders tests tap and then look at which route is on top.
 */
#include "QtPrinters.h"
#include "StoreFixture.h"
#include "component/Route.h"
#include "page/resource/QVMineOrderListCellWidget.h"
#include "page/resource/QVMineResourceListPage.h"
#include "page/resource/QVMineResourceListState.h"
#include "page/resource/QVResourceDeckCellWidget.h"
#include "page/resource/QVResourceDeckDetailWidget.h"
#include "page/resource/QVResourceDeckDetailWidgetState.h"
#include "page/resource/QVResourceStarWidget.h"
#include "page/resource/QVResourceWidget.h"
#include "page/resource/QVResourceWidgetState.h"
#include "page/resource/ResourceCover.h"
#include "page/resource/ResourceListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

const std::string kStoreStages = "/api/resource/ResourceStage";
const std::string kStoreLabels = "/api/resource/ResourceLabel";
const std::string kStoreContent = "/api/resource/ResourceContent";
using Query = std::map<std::string, std::string>;

// Builds the whole parameter map of a list request, so comparing with == also fails on an extra or
// a missing parameter. For example, listQuery("1", "abc", "0", "0") is page 1 of a search for abc
// with stage and label at 0.
Query listQuery(const char* page, const char* title, const char* stage, const char* label)
{
    return {{"user_id", "31"}, {"page", page},      {"limit", "20"},
            {"title", title},  {"stage_id", stage}, {"label_id", label}};
}

class StoreTab : public StoreFixture
{
protected:
    // Returns once the stages, the labels and the first list have arrived, so a test acts on a
    // settled tab. EXPECT is used because ASSERT needs a void function; on a timeout the tab is
    // returned all the same.
    QVResourceWidget* openTab()
    {
        auto* tab = new QVResourceWidget;
        route = app->routerPush(root, tab);
        EXPECT_TRUE(waitFor([&] {
            return tab->stageTabs().size() == 3 && tab->labelChips().size() == 2 && !tab->state()->pager().pending();
        }));
        return tab;
    }

    size_t contentCount() const { return requestsTo(kStoreContent).size(); }

    QPointer<Route> route;
};

TEST_F(StoreTab, SendsTheListCallsWithTheQueriesOfEachChoice)
{
    const auto lastList = [this] {
        const std::vector<LoggedRequest> sent = requestsTo(kStoreContent);
        // Before the first request this gives an empty query, which equals no listQuery, instead
        // of calling back() on an empty vector.
        return sent.empty() ? Query{} : queryOf(sent.back());
    };
    // Waits until the list asked with `query` has been answered.
    const auto listed = [&](QVResourceWidget* tab, const Query& query) {
        // Both halves are needed: the query matches as soon as the request is logged, before its
        // reply, and the pager is also idle before the request is sent.
        return waitFor([&] { return lastList() == query && !tab->state()->pager().pending(); });
    };
    const auto stageThree = [&](QVResourceWidget* tab) {
        tab->stageTabs()[1]->click();
        ASSERT_TRUE(listed(tab, listQuery("1", "", "3", "0")));
    };
    // labelQuery has three meanings: a filled map is the exact query expected, an empty Query{}
    // expects a label request without parameters, and nullopt skips the label check.
    const struct
    {
        const char* name;
        std::function<void(QVResourceWidget*)> act;
        std::optional<Query> labelQuery; // the label request the action sends, if any
        Query listQuery;
    } cases[] = {
        {"stageZero", [](QVResourceWidget* tab) { tab->stageTabs()[0]->click(); }, Query{},
         listQuery("1", "", "0", "0")},
        {"stageThree", [](QVResourceWidget* tab) { tab->stageTabs()[1]->click(); }, Query{{"stage_id", "3"}},
         listQuery("1", "", "3", "0")},
        {"labelTap",
         [&](QVResourceWidget* tab) {
             // The label joins the stage instead of replacing it: stage 3 followed by the chip
             // with id 7 must ask for both.
             stageThree(tab);
             tab->labelChips()[1]->click();
         },
         std::nullopt, listQuery("1", "", "3", "7")},
        {"searchWhileStageThree",
         [&](QVResourceWidget* tab) {
             // A search leaves the chosen stage out of its request: the title goes with stage 0
             // and label 0 although stage 3 was tapped before.
             stageThree(tab);
             QTest::keyClicks(tab->searchField(), QStringLiteral("abc"));
             QTest::keyClick(tab->searchField(), Qt::Key_Return);
         },
         std::nullopt, listQuery("1", "abc", "0", "0")},
        {"emptySearchFiltersAgain",
         [&](QVResourceWidget* tab) {
             // The stage survives the search that left it out: once the field is emptied, Return
             // asks for stage 3 again with an empty title.
             stageThree(tab);
             tab->state()->serachDecks(QStringLiteral("abc"));
             ASSERT_TRUE(listed(tab, listQuery("1", "abc", "0", "0")));
             tab->searchField()->clear();
             QTest::keyClick(tab->searchField(), Qt::Key_Return);
         },
         std::nullopt, listQuery("1", "", "3", "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVResourceWidget* tab = openTab();
        // Taken after openTab, so the requests sent on opening do not count as the action's.
        const size_t labelsBefore = requestsTo(kStoreLabels).size();
        const size_t listsBefore = contentCount();
        c.act(tab);
        // A rise in the count has to be seen first. For stageZero the expected query is the same
        // one the opening sent, so the query check alone would pass before the tap had sent its
        // request.
        ASSERT_TRUE(waitFor([&] { return contentCount() > listsBefore && !tab->state()->pager().pending(); }));
        EXPECT_TRUE(listed(tab, c.listQuery)) << testing::PrintToString(lastList());
        if (c.labelQuery) {
            ASSERT_GT(requestsTo(kStoreLabels).size(), labelsBefore);
            EXPECT_EQ(queryOf(requestsTo(kStoreLabels).back()), *c.labelQuery);
        }
        route->close();
        settle();
    }
}

TEST_F(StoreTab, OpensWithThreeCallsAndShowsTheLocalEntriesOnlyWithAReply)
{
    fake.reply("GET", kStoreLabels, FakeReply::envelope(0, "no labels"));
    auto* tab = new QVResourceWidget;
    route = app->routerPush(root, tab);
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStoreContent).size() == 1 && tab->stageTabs().size() == 3; }));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStoreLabels).size() == 1 && !tab->state()->pager().pending(); }));
    settle();
    EXPECT_EQ(queryOf(requestsTo(kStoreStages).front()), Query{});
    EXPECT_EQ(queryOf(requestsTo(kStoreLabels).front()), Query{});
    EXPECT_EQ(queryOf(requestsTo(kStoreContent).front()), listQuery("1", "", "0", "0"));
    EXPECT_EQ(tab->stageTabs()[0]->text(), QStringLiteral("热门"));
    EXPECT_TRUE(tab->stageTabs()[0]->property("chosen").toBool());
    // The refused label request leaves the chips empty: no "全部" without a reply.
    EXPECT_TRUE(tab->labelChips().isEmpty());
    EXPECT_EQ(tab->list()->rows().size(), 20);
    EXPECT_EQ(tab->searchField()->maxLength(), 50);

    // A failed label request after a stage tap reloads no list.
    const size_t before = contentCount();
    tab->stageTabs()[1]->click();
    ASSERT_TRUE(waitFor([&] { return requestsTo(kStoreLabels).size() == 2; }));
    // The tap's label request is refused like the first. That a list request stays away cannot be
    // waited for, so the loop spins 100 ms to give a wrong one time to appear.
    spin(100);
    EXPECT_EQ(contentCount(), before);
    EXPECT_EQ(tab->state()->stageId(), 3);
}

TEST_F(StoreTab, LoadsTheNextPageAtTheEndAndATapOpensTheDetail)
{
    QVResourceWidget* tab = openTab();
    // Scrolled to the end, then wheeled on there (a second ask while the first runs is dropped).
    QScrollArea* scroll = tab->list()->scrollArea();
    settle();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWheelEvent wheel(QPointF(10, 10), scroll->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and takes no ownership, so the event may live on the stack. The
    // angle delta of -120 is one notch downwards.
    QCoreApplication::sendEvent(scroll->viewport(), &wheel);
    ASSERT_TRUE(waitFor([&] { return contentCount() == 2 && !tab->state()->pager().pending(); }));
    EXPECT_EQ(queryOf(requestsTo(kStoreContent).back()).at("page"), "2");
    EXPECT_EQ(tab->list()->rows().size(), 40);

    auto* cell = qobject_cast<QVResourceDeckCellWidget*>(tab->list()->rows()[1]);
    ASSERT_NE(cell, nullptr);
    // The signal is raised by hand, so this checks what the page does with a tap, not the cell's
    // mouse handling.
    Q_EMIT cell->tapped(101);
    settle();
    auto* detail = qobject_cast<QVResourceDeckDetailWidget*>(routes().top()->content());
    ASSERT_NE(detail, nullptr);
}

struct PriceCase
{
    const char* name;
    Json price;
    const char* shown;
    bool free;
};

TEST(ResourceCell, ShowsFreeForAnyZeroAndTheAmountOtherwise)
{
    // Text and numbers must come out alike: the number 12.5 is shown as "12.50", just like the
    // text "12.50". Text that is no number stays as it is and does not count as free.
    const PriceCase cases[] = {
        {"zeroTwoPlaces", "0.00", "免费", true}, {"zeroText", "0", "免费", true},
        {"zeroNumber", 0, "免费", true},         {"zeroFloat", 0.0, "免费", true},
        {"priceText", "12.50", "12.50", false},  {"priceNumber", 12.5, "12.50", false},
        {"notAnAmount", "abc", "abc", false},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVResourceDeckCellWidget cell(Json{{"resource_id", 1}, {"title", "T"}, {"study_num", 2}, {"price", c.price}});
        EXPECT_EQ(cell.isFree(), c.free);
        EXPECT_TRUE(cell.priceLabel()->text().contains(QString::fromUtf8(c.shown)));
        EXPECT_EQ(cell.priceLabel()->text().contains(QStringLiteral("¥")), !c.free);
        EXPECT_TRUE(cell.priceLabel()->styleSheet().contains(QStringLiteral("#FF3B30")));
    }
}

TEST(ResourceCell, FillsAStarPerWholePointAndShowsTheRightCover)
{
    // Fractions are cut, not rounded: 4.9 fills four stars. A number given as text is read too,
    // "4.5" filling four, and other text fills none.
    const std::pair<Json, int> scores[] = {{4.9, 4}, {0, 0}, {5, 5}, {"x", 0}, {"4.5", 4}};
    for (const auto& [score, filled] : scores) {
        SCOPED_TRACE(score.dump());
        QVResourceStarWidget stars(score);
        EXPECT_EQ(stars.filled(), filled);
        EXPECT_EQ(stars.findChild<QLabel*>(QStringLiteral("star5"))->property("filled").toBool(), filled == 5);
    }
    using Shown = ResourceCover::Shown;
    EXPECT_EQ(QVResourceDeckCellWidget(Json{{"cover_img", nullptr}}).cover()->shown(), Shown::Default);
    EXPECT_EQ(QVResourceDeckCellWidget(Json{{"title", "no cover key"}}).cover()->shown(), Shown::Default);
    // An address that is no web address is never read: the grey square.
    EXPECT_EQ(QVResourceDeckCellWidget(Json{{"cover_img", "file:///etc/passwd"}}).cover()->shown(), Shown::Failed);
    FakeService fake;
    fake.reply("GET", "/missing.png", FakeReply::raw("gone", 404));
    QVResourceDeckCellWidget broken(Json{{"cover_img", fake.baseUrl().toStdString() + "missing.png"}});
    // No event loop has run since the cell was built, so the reply cannot have been handled yet.
    EXPECT_EQ(broken.cover()->shown(), Shown::Loading);
    ASSERT_TRUE(waitFor([&] { return broken.cover()->shown() == Shown::Failed; }));
}

// Adds nothing to its base; TEST_F needs a class of this name to group the tests below.
class FavouritesOrders : public StoreFixture
{
};

TEST_F(FavouritesOrders, AFavouriteOpensItsDetailAndAnOrderRowDoesNothing)
{
    listRows = 3;
    auto* favourites = new QVMineResourceCollectionWidget;
    app->routerPush(root, favourites);
    ASSERT_TRUE(waitFor([&] { return favourites->list()->rows().size() == 3; }));
    const LoggedRequest asked = requestsTo("/api/resource/CollectContent").front();
    EXPECT_EQ(queryOf(asked), (Query{{"user_id", "31"}, {"page", "1"}, {"limit", "20"}}));
    QTest::mouseClick(favourites->list()->rows()[2], Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<QVResourceDeckDetailWidget*>(routes().top()->content());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->state()->resourceId(), 102);
    routes().top()->close();
    settle();

    auto* orders = new QVMineResourceOrderListWidget;
    app->routerPush(root, orders);
    ASSERT_TRUE(waitFor([&] { return orders->list()->rows().size() == 1; }));
    auto* order = qobject_cast<QVMineOrderListCellWidget*>(orders->list()->rows()[0]);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->cover()->shown(), ResourceCover::Shown::Default);
    EXPECT_EQ(order->findChild<QLabel*>(QStringLiteral("orderAmount"))->text(), QStringLiteral("支付金额¥：12.50"));
    // Remembered before the click, as an opened page would put another route on top.
    Route* top = routes().top();
    QTest::mouseClick(order, Qt::LeftButton);
    settle();
    EXPECT_EQ(routes().top(), top);
    // A short first page leaves the footer ready: a pull-up still asks for page 2.
    EXPECT_EQ(orders->state()->pager().footer(), ResourcePager::Footer::Idle);
    // But nothing under the one row promises more.
    EXPECT_EQ(orders->list()->footer()->text(), QStringLiteral("没有更多了"));
}

TEST_F(FavouritesOrders, TheStoreTabsListIconOpensTheOrders)
{
    auto* tab = new QVResourceWidget;
    app->routerPush(root, tab);
    // Clicked without waiting for a reply: the icon has to work while the tab is still loading.
    tab->orderListButton()->click();
    settle();
    EXPECT_NE(qobject_cast<QVMineResourceOrderListWidget*>(routes().top()->content()), nullptr);
}

} // namespace
