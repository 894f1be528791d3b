// The deck page's directory tab over a collection fixture: which sections show, the header row's
// texts and counts, the sort controls per view and what a tap on a card opens.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/TimeUtil.h"
#include "component/CardGridArea.h"
#include "component/QVPopOverSortWidget.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailDckTitleWidget.h"
#include "page/deck/QVDeckDetailMenuWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/study/QVReviewCardsWidget.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens a deck's page through the app's router and reads the directory tab back as a user sees it:
// the header texts and card ids that are visible. A test calls openTab first, then settle after
// every step that begins a load, because a load replaces the header rows and their counts arrive
// afterwards.
class DirectoryTabFixture : public AppOverCollectionFixture
{
protected:
    void SetUp() override { AppOverCollectionFixture::SetUp(); }

    // The page of `deckId` on its directory tab, once its first load is shown.
    QVDeckDetailMenuWidget* openTab(qint64 deckId)
    {
        page = new QVDeckDetailWidget(deckEntry(deckId));
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        page->showTab(1);
        QVDeckDetailMenuWidget* tab = page->menuWidget();
        // A page without the tab gives null, so callers assert the result before they use it.
        if (tab) settle(tab);
        return tab;
    }

    // Waits for the loads begun to end and the header rows to count.
    static void settle(QVDeckDetailMenuWidget* tab)
    {
        // A fatal assertion needs a void function and leaves only that function: after a timeout
        // settle returns, but the calling test runs on.
        ASSERT_TRUE(waitFor([tab] { return tab->state().pendingLoads() == 0; }));
        // The second round handles what the handlers of the first one have queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Looks a row up by its full deck name, whether it is visible or not, and gives null when
    // there is none. Look it up again after each load, as the earlier pointer belongs to a
    // replaced row.
    QVDeckDetailDckTitleWidget* header(QVDeckDetailMenuWidget* tab, const QString& name) const
    {
        for (QVDeckDetailDckTitleWidget* row : tab->headerRows())
            if (DeckEntries::nameOf(row->deckMap()) == name) return row;
        return nullptr;
    }

    static QStringList shownHeaders(QVDeckDetailMenuWidget* tab)
    {
        QStringList names;
        // Visibility is asked of the row's parent widget. The text read is the one on the button,
        // such as 一节, and not the full name that header() takes.
        for (QVDeckDetailDckTitleWidget* row : tab->headerRows())
            if (row->parentWidget()->isVisible()) names.append(row->nameButton()->text());
        return names;
    }

    // The ids of the card lists showing, one list per section, in order.
    static QList<QList<qint64>> shownLists(QVDeckDetailMenuWidget* tab)
    {
        QList<QList<qint64>> lists;
        for (int i = 0; i < tab->state().treeItems().size(); ++i) {
            // Items without a card area and items whose area is hidden are skipped, so a position
            // in the result is not the item's index in the tree.
            CardGridArea* area = tab->cardArea(i);
            if (!area || !area->parentWidget()->isVisible()) continue;
            QList<qint64> ids;
            // The section's rows are used without a null check, which relies on an item with a
            // card area having a card list too.
            for (const Row& row : tab->state().sectionCards(i)->rows())
                ids.append(row.value("id").toLongLong());
            lists.append(ids);
        }
        return lists;
    }

    QVReviewCardsWidget* browser() const
    {
        // Null when no route is open, and also when the top route shows some other widget, since
        // qobject_cast gives null for a foreign type.
        Route* top = window->routeStack()->top();
        return top ? qobject_cast<QVReviewCardsWidget*>(top->content()) : nullptr;
    }

    // Null until openTab sets it; each call replaces it.
    QVDeckDetailWidget* page = nullptr;
};

// A page deck with cards of its own and the chapters 第二章 (with a section below it), 第3章 and an
// empty 第十章.
class DirectoryTabTree : public DirectoryTabFixture
{
protected:
    void SetUp() override
    {
        DirectoryTabFixture::SetUp();
        book = addDeck("Book");
        two = addDeck(u("Book::第二章"));
        section = addDeck(u("Book::第二章::一节"));
        three = addDeck(u("Book::第3章"));
        ten = addDeck(u("Book::第十章"));
        // Two own cards, three in 第二章, one in its section and one in 第3章 make seven, and 第十章 gets
        // none. The totals of 7 and 8 expected by the tests rest on these numbers.
        for (int i = 0; i < 2; ++i)
            own.append(addCard({.did = book}));
        for (int i = 0; i < 3; ++i)
            inTwo.append(addCard({.did = two}));
        inSection.append(addCard({.did = section}));
        inThree.append(addCard({.did = three}));
    }

    qint64 book = 0, two = 0, section = 0, three = 0, ten = 0;
    QList<qint64> own, inTwo, inSection, inThree;
};

using DirectoryTabHeaders = DirectoryTabTree;
using DirectoryTabControls = DirectoryTabTree;

// One row of the table. The item tree alternates decks and cards, so both flag lists hold four
// entries in tree order: P, P::A, P::A::X, P::B.
struct VisibilityCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    QStringList expanded;
    // Per item of the fixed tree below: header shown, cards shown ("-" where the item has none).
    QList<bool> headers;
    QList<bool> cards;
};

// GoogleTest prints a parameter through this operator, so a failure names the case.
std::ostream& operator<<(std::ostream& out, const VisibilityCase& c)
{
    return out << c.name;
}

// Needs no app or collection, because visibility() is static and works from the lists passed to it
// alone.
class DirectoryTabVisibility : public testing::TestWithParam<VisibilityCase>
{
};

DirectoryItem deckItem(const char* name)
{
    Json deck;
    deck["name"] = name;
    return DirectoryItem{deck, {}};
}

DirectoryItem cardsItem()
{
    return DirectoryItem{std::nullopt, RowBlock({QStringLiteral("id")}, {qint64(1)})};
}

TEST_P(DirectoryTabVisibility, HeadersShowForTheTopAndBelowExpandedDecksCardsForOpenSections)
{
    // P (own cards), P::A (cards), P::A::X (cards), P::B (cards).
    const QList<DirectoryItem> items{deckItem("P"),       cardsItem(), deckItem("P::A"), cardsItem(),
                                     deckItem("P::A::X"), cardsItem(), deckItem("P::B"), cardsItem()};
    // The page deck and its direct children. P::A::X is left out, so its header depends on whether
    // P::A is expanded.
    const QStringList top{QStringLiteral("P"), QStringLiteral("P::A"), QStringLiteral("P::B")};
    const auto shown = QVDeckDetailMenuWidgetState::visibility(items, top, GetParam().expanded);
    ASSERT_EQ(shown.size(), items.size());
    // The results come back one per item. The loop splits them by kind, taking the header flag of
    // a deck item and the cards flag of a cards item, to match the two lists of the case.
    QList<bool> headers, cards;
    for (int i = 0; i < items.size(); ++i)
        (items[i].isDeck() ? headers : cards).append(items[i].isDeck() ? shown[i].header : shown[i].cards);
    EXPECT_EQ(headers, GetParam().headers);
    EXPECT_EQ(cards, GetParam().cards);
}

// SubDeckExpanded traced: with P::A open, the header of P::A::X joins the three top ones, so all
// four are true. Of the cards only those of P::A show, the second entry, because P::A::X itself is
// still collapsed.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectoryTabVisibility,
    testing::Values(
        VisibilityCase{"NothingExpanded", {}, {true, true, false, true}, {false, false, false, false}},
        VisibilityCase{"PageDeckExpanded", {"P"}, {true, true, false, true}, {true, false, false, false}},
        VisibilityCase{"SubDeckExpanded", {"P::A"}, {true, true, true, true}, {false, true, false, false}},
        VisibilityCase{"TwoLevelsExpanded", {"P::A", "P::A::X"}, {true, true, true, true}, {false, true, true, false}},
        // An expanded deck under a collapsed parent opens its cards although its header is hidden.
        VisibilityCase{"ExpandedUnderCollapsed", {"P::A::X"}, {true, true, false, true}, {false, false, true, false}}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

TEST(DirectoryTabVisibilityAlone, CardsOfAPageDeckWithoutSubDecksAlwaysShow)
{
    // Nothing is expanded, and with no deck item there is no header that could open the cards.
    const auto shown = QVDeckDetailMenuWidgetState::visibility({cardsItem()}, {QStringLiteral("P")}, {});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].cards);
}

TEST_F(DirectoryTabHeaders, RowsCountOwnCardsOnThePageDeckAndTheSubtreeOnSubDecksAndFollowToggles)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    // Four equals the rows shown at the start, the page deck and its three chapters. A deck
    // without sub decks reads 1, although it has no row.
    EXPECT_EQ(tab->countLabel()->text(), u("共 4 个目录"));
    EXPECT_EQ(shownHeaders(tab), QStringList({u("本目录卡片"), u("第二章"), u("第3章"), u("第十章")}));
    EXPECT_TRUE(shownLists(tab).isEmpty());
    // header() may give null, so the rows read next are asserted before they are dereferenced.
    ASSERT_TRUE(header(tab, "Book") && header(tab, u("Book::第二章")) && header(tab, u("Book::第十章")));
    EXPECT_EQ(header(tab, "Book")->cardCount(), own.size()) << "the page deck's own cards only";
    // Three cards of the chapter plus one of its section make 4, even though the section is
    // collapsed.
    EXPECT_EQ(header(tab, u("Book::第二章"))->cardCount(), inTwo.size() + inSection.size());
    EXPECT_EQ(header(tab, u("Book::第十章"))->cardCount(), 0);
    EXPECT_EQ(header(tab, u("Book::第十章"))->countButton()->text(), u("  0"));
    EXPECT_FALSE(header(tab, u("Book::第十章"))->arrowButton()->property("expanded").toBool());
    // The page deck and its chapter both have 1; the section, one level below the chapter, has 2.
    EXPECT_EQ(header(tab, "Book")->markCount(), 1);
    EXPECT_EQ(header(tab, u("Book::第二章"))->markCount(), 1);
    EXPECT_EQ(header(tab, u("Book::第二章::一节"))->markCount(), 2);

    // Expanding a chapter shows its own cards and its section's row; a collapse closes what lies below.
    header(tab, u("Book::第二章"))->arrowButton()->click();
    EXPECT_EQ(shownHeaders(tab), QStringList({u("本目录卡片"), u("第二章"), u("一节"), u("第3章"), u("第十章")}));
    EXPECT_EQ(shownLists(tab), QList<QList<qint64>>({inTwo}));
    EXPECT_TRUE(header(tab, u("Book::第二章"))->arrowButton()->property("expanded").toBool());
    header(tab, u("Book::第二章::一节"))->arrowButton()->click();
    EXPECT_EQ(shownLists(tab), QList<QList<qint64>>({inTwo, inSection}));
    header(tab, u("Book::第二章"))->arrowButton()->click();
    // Two names were expanded and one collapse clears both: closing a deck also forgets the decks
    // open below it.
    EXPECT_TRUE(tab->state().expandedDeckNames.isEmpty());
    header(tab, u("Book::第二章"))->arrowButton()->click();
    EXPECT_EQ(shownLists(tab), QList<QList<qint64>>({inTwo})) << "the section below comes back collapsed";

    // Every load makes the rows anew and counts again.
    const QVDeckDetailDckTitleWidget* before = header(tab, u("Book::第3章"));
    // Goes into the collection behind the tab's back, so the count can rise only through a new
    // load.
    addCard({.did = three});
    tab->refreshHook(tab->decksModel());
    settle(tab);
    ASSERT_TRUE(header(tab, u("Book::第3章")));
    EXPECT_NE(header(tab, u("Book::第3章")), before);
    EXPECT_EQ(header(tab, u("Book::第3章"))->cardCount(), inThree.size() + 1);
}

TEST_F(DirectoryTabFixture, APageDeckWithoutSubDecksShowsItsCardsAtOnce)
{
    const qint64 lone = addDeck("Lone");
    const QList<qint64> cards{addCard({.did = lone}), addCard({.did = lone})};
    QVDeckDetailMenuWidget* tab = openTab(lone);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->countLabel()->text(), u("共 1 个目录"));
    EXPECT_TRUE(tab->headerRows().isEmpty());
    EXPECT_EQ(shownLists(tab), QList<QList<qint64>>({cards}));
}

TEST(DirectoryTabColumns, GridColumnsFollowTheWidth)
{
    // The step from two to three columns lies between 475 and 476. A width of 300, below the 328
    // case, still gives two.
    for (const auto& [width, columns] : {std::pair(328, 2), std::pair(475, 2), std::pair(476, 3), std::pair(300, 2)}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(QVDeckDetailMenuWidgetState::gridColumnsFor(width), columns);
    }
}

TEST_F(DirectoryTabControls, DirectionChipsAndSortLabelsPerView)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->directionButton()->text(), u("降序"));
    tab->directionButton()->click();
    EXPECT_EQ(tab->directionButton()->text(), u("升序")) << "the text changes before the data";
    EXPECT_EQ(tab->state().sortOrder, QStringLiteral("DESC"));
    settle(tab);
    // Read before settling, the order is still the ASC that the first click brought, while this
    // click's own change is yet to come.
    tab->directionButton()->click();
    EXPECT_EQ(tab->state().sortOrder, QStringLiteral("ASC"));
    settle(tab);

    EXPECT_EQ(tab->sortWidget()->labels(), QStringList({u("名称编号排序"), u("创建时间排序")}));
    EXPECT_FALSE(tab->practiceButton()->isVisible());
    // The second chip leaves the directory view for a flat list: cards are counted instead of
    // directories, the sort widget has eight labels instead of two, and the practice button
    // appears.
    tab->chips()[1]->click();
    settle(tab);
    EXPECT_EQ(tab->chips()[1]->property("current").toBool(), true);
    EXPECT_EQ(tab->sortWidget()->labels().size(), 8);
    EXPECT_EQ(tab->countLabel()->text(), u("共 7 张卡片"));
    EXPECT_TRUE(tab->practiceButton()->isVisible());
    for (int sort = 0; sort < 8; ++sort) {
        SCOPED_TRACE(sort);
        tab->sortWidget()->choose(sort);
        // Checked before settling, so the chip has to follow the choice itself and not the end of
        // the load. It shows for sorts 1 to 4 and hides for 0 and 5 to 7.
        EXPECT_EQ(tab->useOrderChip()->isVisibleTo(tab), sort >= 1 && sort <= 4);
        settle(tab);
        EXPECT_EQ(tab->countLabel()->text(), u("共 7 张卡片"));
    }

    // The interval order carried from view 1 is the last label of the state views, and their list.
    tab->chips()[3]->click();
    settle(tab);
    // The loop above left index 7 chosen. This view has seven labels instead of eight, so the same
    // order is marked at index 6.
    EXPECT_EQ(tab->sortWidget()->markedIndex(), 6);
    EXPECT_EQ(tab->sortWidget()->anchorText(), tab->sortWidget()->labels().value(6));
    EXPECT_EQ(tab->sortWidget()->labels().size(), 7);
    // Held by value, so the reload below cannot change what it is compared with.
    const RowList carried = tab->state().viewCards();
    EXPECT_EQ(carried.size(), 7) << "all cards are new";
    tab->sortWidget()->choose(6);
    settle(tab);
    EXPECT_EQ(tab->state().viewCards(), carried);
    // Back among eight labels the mark is on 6, the index chosen in the state view, and not on the
    // 7 left by the loop.
    tab->chips()[1]->click();
    settle(tab);
    EXPECT_EQ(tab->sortWidget()->markedIndex(), 6) << "a choice in the state view is the view's own";
}

TEST_F(DirectoryTabControls, ATapOpensTheBrowserAtThatCardAndItsReturnReloads)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    tab->chips()[1]->click();
    settle(tab);
    CardGridArea* area = tab->cardArea(0);
    ASSERT_TRUE(area);
    const CardRowList* rows = tab->state().sectionCards(0);
    ASSERT_EQ(rows->size(), 7);
    // value() gives null when there are too few cells, which the assertion reports instead of an
    // index out of range.
    QWidget* cell = area->allCells().value(2);
    ASSERT_TRUE(cell);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() - 10));
    ASSERT_TRUE(browser());
    // The browser receives the whole list of seven and starts at the tapped position, index 2,
    // rather than holding the one card.
    EXPECT_EQ(browser()->state().count(), 7);
    EXPECT_EQ(browser()->state().viewedCard().value("id"), rows->at(2).value("id"));

    // Added while the browser covers the tab. No refresh is called here, so the count of 8 proves
    // that the return itself loads.
    addCard({.did = ten});
    app->pop();
    QCoreApplication::processEvents();
    settle(tab);
    EXPECT_EQ(tab->countLabel()->text(), u("共 8 张卡片"));
    EXPECT_EQ(tab->state().sectionCards(0)->size(), 8);

    // List mode lays out the same rows without loading.
    const quint64 loads = tab->state().loadCount();
    tab->layoutToggle()->click();
    EXPECT_EQ(tab->state().loadCount(), loads);
    // The area is fetched anew, as the pointer taken before the reload may no longer be the one
    // shown. In list mode cells() is empty, and allCells() still finds the cells.
    ASSERT_TRUE(tab->cardArea(0));
    EXPECT_TRUE(tab->cardArea(0)->listMode());
    EXPECT_TRUE(tab->cardArea(0)->cells().isEmpty());
    EXPECT_FALSE(tab->cardArea(0)->allCells().isEmpty());
}

TEST_F(DirectoryTabControls, PracticeSaysThereIsNoneForAnEmptyView)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    // The cards of the fixture are all new and none belongs to this view, so its count is 0.
    tab->chips()[7]->click();
    settle(tab);
    EXPECT_EQ(tab->countLabel()->text(), u("共 0 张卡片"));
    tab->practiceButton()->click();
    EXPECT_EQ(notices.toasts, QStringList({u("当前无可练习卡片")}));
    EXPECT_TRUE(tab->practiceButton()->isVisible());
}

TEST_F(DirectoryTabControls, PullToRefreshReloadsAndEndsAfterItsTwoDelays)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    const quint64 loads = tab->state().loadCount();
    tab->pullToRefresh();
    EXPECT_TRUE(tab->refreshing());
    // Fires the timers waiting with exactly this delay and returns how many ran; the 1 also shows
    // that the pull set a single one.
    EXPECT_EQ(timers.fire(QVDeckDetailMenuWidgetState::kRefreshDelayMs), 1);
    EXPECT_EQ(tab->state().loadCount(), loads + 2) << "the pull counts, and so does its load";
    EXPECT_TRUE(tab->refreshing());
    // The refresh state ends by this second timer and not by the data: it is already off before
    // the test waits for the load.
    EXPECT_EQ(timers.fire(QVDeckDetailMenuWidgetState::kPullTailMs), 1);
    EXPECT_FALSE(tab->refreshing());
    settle(tab);
}

} // namespace
