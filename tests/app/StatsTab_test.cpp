// The statistics tab through its state, with the loads recorded: the page keys, which choices load
// again, the deck lookup when the tab is made, late answers, and the title strip and choosers.

#include "AppOverCollectionFixture.h"
#include "RecordingStatistics.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "page/data/QVDataPopovers.h"
#include "page/data/QVDataRelogWidget.h"
#include "page/data/QVDataRelogWidgetState.h"
#include "page/data/QVDataStudyInfoWidgetState.h"
#include "page/data/StatsPageState.h"
#include "service/Preferences.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Drives the statistics tab against a recorder that logs each load as text and keeps its answer
// back until a test gives one. The chosen deck and period live in the AppState singleton, not in
// the tab, so a second tab picks up what the first one chose. A typical test sets or clears those
// choices, makes a tab, changes something, then compares the log and the page keys. The later
// fixtures reuse this set-up, one for a table of period changes and one for the widget around the
// same state.
class StatsTab : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        resetChoices();
        requests = std::make_unique<RecordingStatistics>(*db, &clock, zone());
    }
    void TearDown() override
    {
        // The tab was given a plain pointer to the recorder, and the recorder was made from the
        // fixture's database, so they are released in that order before the base class takes down
        // its own part.
        tab.reset();
        requests.reset();
        resetChoices();
        AppOverCollectionFixture::TearDown();
    }
    static void resetChoices()
    {
        // An empty object stands for all decks. Both values belong to a singleton that outlives
        // the test, so without this a choice would leak into the next one.
        AppState::instance().selectShowDataDeckMap = Json::object();
        AppState::instance().dataPeriodType = 0;
    }

    // Builds the tab from the choices AppState holds at this moment, and start() sends the first
    // load, so the log has one entry afterwards. A test that wants a second tab resets the first
    // beforehand, because the assignment would otherwise build the new one while the old still
    // exists.
    QVDataRelogWidgetState& makeTab()
    {
        tab = std::make_unique<QVDataRelogWidgetState>(requests.get(), owner.get(), app->sp());
        tab->start();
        return *tab;
    }
    // Pages without a key stay in the list as empty strings, so a comparison with the whole list
    // also checks which pages have none.
    QStringList keys() const
    {
        QStringList out;
        for (int i = 0; i < QVDataRelogWidgetState::kPageCount; ++i)
            out.append(tab->pageKey(i));
        return out;
    }
    // Moves to page `index` as a swipe or title tap ends there.
    void showOnly(int index)
    {
        // showPage() makes the target current while the page being left still exists; settle()
        // then drops every page but the target.
        tab->showPage(index);
        tab->settle(index);
    }

    std::unique_ptr<RecordingStatistics> requests;
    std::unique_ptr<QVDataRelogWidgetState> tab;
};

TEST_F(StatsTab, KeysHoldThePeriodAndTheDeckPartOrTheChosenDeckId)
{
    makeTab();
    // A key joins period, deck part and page number: "0_12_2" is period 0, the fixed part 12 used
    // for all decks, and number 2. The pages at index 2 and 5 have no key.
    EXPECT_EQ(keys(), (QStringList{"0_01_1", "0_12_2", "", "0_23_3", "0_34_4", ""}));
    EXPECT_EQ(requests->log, QStringList{"overview deck=all"});
    tab.reset();

    // Deck id 1 now takes the place of all four fixed parts and period 3 leads, so the second key
    // turns from "0_12_2" into "3_1_2".
    App::selectShowDataDeckMap() = deckEntry(1);
    App::dataPeriodType() = 3;
    makeTab();
    EXPECT_EQ(keys(), (QStringList{"3_1_1", "3_1_2", "", "3_1_3", "3_1_4", ""}));
    // The overview's log entry names no period, although period 3 is chosen and stands in its key.
    EXPECT_EQ(requests->log.last(), u("overview deck=1"));
}

TEST_F(StatsTab, ChoosingTheChosenDeckOrPeriodAgainLoadsNothing)
{
    const qint64 deck = addDeck(u("法语"));
    makeTab();
    tab->chooseDeck(Json::object()); // all decks, already chosen
    tab->choosePeriod(0);
    // The one entry is the load from makeTab(); neither repeated choice added another.
    EXPECT_EQ(requests->log.size(), 1);

    tab->chooseDeck(deckEntry(deck));
    EXPECT_EQ(requests->log.last(), QStringLiteral("overview deck=%1").arg(deck));
    // Counted after the first real choice, so that the repeat below is measured on its own.
    const qsizetype loads = requests->log.size();
    tab->chooseDeck(deckEntry(deck));
    EXPECT_EQ(requests->log.size(), loads);
}

// One page and what a change of period does to it. A null reload marks a page without a key, which
// has to stay as it is.
struct PeriodReloadCase
{
    const char* name;
    int shown;
    const char* reload; // the load a period change to the week starts, or nullptr
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure would print the parameter as raw bytes.
void PrintTo(const PeriodReloadCase& c, std::ostream* os)
{
    *os << c.name;
}
class StatsTabPeriodChange : public StatsTab, public testing::WithParamInterface<PeriodReloadCase>
{
};

TEST_P(StatsTabPeriodChange, ReloadsTheShownKeyedPageOnly)
{
    makeTab();
    showOnly(GetParam().shown);
    // A QPointer turns null when its object is deleted, which tells a page replaced at the same
    // index from one that was kept.
    QPointer<StatsPageState> before = tab->page(GetParam().shown);
    // Drops the loads from making the tab and showing the page, leaving only what the period
    // change causes.
    requests->log.clear();
    // Has to differ from period 0, which the tab starts with, since choosing the current period
    // loads nothing.
    tab->choosePeriod(1);
    if (GetParam().reload) {
        EXPECT_EQ(requests->log, QStringList{QString::fromLatin1(GetParam().reload)});
        // A reload does not refresh the page in place: the old state object is deleted and a new
        // one stands at its index.
        EXPECT_TRUE(before.isNull());
        EXPECT_NE(tab->page(GetParam().shown), nullptr);
    } else {
        EXPECT_TRUE(requests->log.isEmpty());
        EXPECT_FALSE(before.isNull());
        EXPECT_EQ(tab->page(GetParam().shown), before.data());
    }
}

// The two null rows, index 2 and 5, are the pages whose keys are empty. The names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, StatsTabPeriodChange,
                         testing::Values(PeriodReloadCase{"overview", 0, "overview deck=all"},
                                         PeriodReloadCase{"answers", 1, "answers deck=all period=1"},
                                         PeriodReloadCase{"mastery", 2, nullptr},
                                         PeriodReloadCase{"cards", 3, "cards deck=all period=1"},
                                         PeriodReloadCase{"minutes", 4, "minutes deck=all period=1"},
                                         PeriodReloadCase{"curve", 5, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsTab, ADeckThenAllDecksGoesBackToTheFixedDeckParts)
{
    const qint64 deck = addDeck(u("日语"));
    makeTab();
    tab->chooseDeck(deckEntry(deck));
    EXPECT_EQ(tab->deckLabel(), u("日语"));
    // The deck's id fills the middle of the key, while period 0 and page number 2 stay.
    EXPECT_EQ(tab->pageKey(1), QStringLiteral("0_%1_2").arg(deck));
    tab->chooseDeck(Json::object());
    EXPECT_EQ(tab->deckLabel(), u("所有记忆库"));
    EXPECT_EQ(keys(), (QStringList{"0_01_1", "0_12_2", "", "0_23_3", "0_34_4", ""}));
    EXPECT_EQ(requests->log.last(), u("overview deck=all"));
}

TEST_F(StatsTab, TheChosenDeckIsLookedUpWhenTheTabIsMade)
{
    const qint64 deck = addDeck(u("旧名"));
    // A copy taken before the rename, so AppState holds the old name while the stored deck has the
    // new one. The label can only be right if the tab looks the deck up by id.
    Json chosen = deckEntry(deck);
    App::selectShowDataDeckMap() = chosen;
    editDocument(QStringLiteral("decks"), [deck](Json& decks) { decks[std::to_string(deck)]["name"] = "新名"; });
    makeTab();
    EXPECT_EQ(tab->deckLabel(), u("新名"));
    EXPECT_EQ(tab->pageKey(0), QStringLiteral("0_%1_1").arg(deck));
    tab.reset();

    // A deck deleted since it was chosen gives way to all decks instead of showing zeros under its name.
    chosen["id"] = 987654321;
    chosen["name"] = "gone";
    App::selectShowDataDeckMap() = chosen;
    makeTab();
    // An id that is not found must change the label, the key and the load together, or the tab
    // would name all decks and still ask for the missing one.
    EXPECT_TRUE(tab->allDecks());
    EXPECT_EQ(tab->deckLabel(), u("所有记忆库"));
    EXPECT_EQ(tab->pageKey(0), QStringLiteral("0_01_1"));
    EXPECT_EQ(requests->log.last(), u("overview deck=all"));
}

TEST_F(StatsTab, AnAnswerForAPageSwipedAwayOrReplacedChangesNothing)
{
    makeTab();
    tab->beginSwipe(1);
    tab->settle(1);
    EXPECT_EQ(tab->page(0), nullptr);
    // answer() returns whether a page took the figures. Page 0 was dropped on settling with its
    // load still open, so this one goes nowhere.
    EXPECT_FALSE(requests->overviews.first().answer(StatisticsFigures::Overview{}));

    // The answers page is replaced by a period change before its first answer comes.
    QPointer<StatsPageState> first = tab->page(1);
    tab->choosePeriod(2);
    EXPECT_TRUE(first.isNull());
    // One load from the swipe and one from the period change. The assertion stops the test here
    // because the next lines index both entries.
    ASSERT_EQ(requests->bars.size(), 2);
    EXPECT_FALSE(requests->bars[0].answer(StatisticsFigures::Bars{}));
    // The replacement sits at the same index as the page that asked first, so a late answer
    // matched by index alone would wrongly mark it loaded.
    EXPECT_FALSE(tab->page(1)->isLoaded());
    EXPECT_TRUE(requests->bars[1].answer(StatisticsFigures::Bars{}));
    EXPECT_TRUE(tab->page(1)->isLoaded());
}

TEST_F(StatsTab, OnlyTheShownPageAndTheOneMovedToExist)
{
    makeTab();
    tab->showPage(3);
    EXPECT_EQ(tab->currentIndex(), 3);
    // Before settling, both ends of the move exist, so the page being left can still be drawn.
    EXPECT_NE(tab->page(0), nullptr);
    EXPECT_NE(tab->page(3), nullptr);
    tab->settle(3);
    for (int i = 0; i < QVDataRelogWidgetState::kPageCount; ++i)
        EXPECT_EQ(tab->page(i) != nullptr, i == 3) << i;
    // Shown again, a page loads again.
    requests->log.clear();
    showOnly(0);
    EXPECT_EQ(requests->log, QStringList{"overview deck=all"});
}

TEST_F(StatsTab, ATabMadeAgainKeepsTheChoicesAndStartsOnThefirstPage)
{
    const qint64 deck = addDeck(u("德语"));
    makeTab();
    tab->chooseDeck(deckEntry(deck));
    tab->choosePeriod(2);
    showOnly(4);
    tab.reset();

    makeTab();
    // The page index is not among the choices kept in AppState, so only deck and period come back.
    EXPECT_EQ(tab->currentIndex(), 0);
    EXPECT_EQ(tab->deckLabel(), u("德语"));
    EXPECT_EQ(tab->pageKey(4), QStringLiteral("2_%1_4").arg(deck));
    // Index 4 was showing when the first tab ended, yet the new one loads the overview, as it
    // starts on page 0.
    EXPECT_EQ(requests->log.last(), QStringLiteral("overview deck=%1").arg(deck));
}

// The widget: title taps, the choosers' rows and ticks.
class StatsTabWidget : public StatsTab
{
protected:
    // Makes the tab inside a widget and sets it as the window's home. The fixture's own tab
    // pointer stays empty here, so these tests reach the state through widget.state().
    QVDataRelogWidget& makeWidget()
    {
        auto* widget = new QVDataRelogWidget(requests.get(), owner.get(), app->sp());
        window->setHome(widget);
        return *widget;
    }
};

TEST_F(StatsTabWidget, ATitleTapMarksItsPageAtOnceAndSettlesThere)
{
    QVDataRelogWidget& widget = makeWidget();
    EXPECT_TRUE(widget.titleButton(0)->isChecked());
    widget.titleButton(3)->click();
    // Checked before any waiting: the mark moves with the click, while the page is still on its
    // way.
    EXPECT_TRUE(widget.titleButton(3)->isChecked());
    EXPECT_FALSE(widget.titleButton(0)->isChecked());
    EXPECT_EQ(widget.titleButton(3)->text(), u("学习数量"));
    EXPECT_TRUE(widget.isMoving());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !widget.isMoving(); }, 2000));
    EXPECT_EQ(widget.state().currentIndex(), 3);
    EXPECT_EQ(widget.pageWidget(0), nullptr);
    ASSERT_NE(widget.pageWidget(3), nullptr);
    EXPECT_TRUE(widget.pageWidget(3)->isVisible());
}

TEST_F(StatsTabWidget, AHorizontalWheelTurnSwipesToTheNeighbour)
{
    QVDataRelogWidget& widget = makeWidget();
    QWidget* page = widget.pageWidget(0);
    ASSERT_NE(page, nullptr);
    // No pixel delta and -120 sideways, which is one notch of an ordinary wheel; it moves from
    // index 0 to index 1.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // A heading of the first page, in no sideways scroller.
    QWidget* inPage = page->findChild<QLabel*>();
    ASSERT_NE(inPage, nullptr);
    QCoreApplication::sendEvent(inPage, &wheel);
    // sendEvent() delivers directly, so the index has already changed here, before the movement
    // ends.
    EXPECT_EQ(widget.state().currentIndex(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !widget.isMoving(); }, 2000));
    EXPECT_EQ(widget.pageWidget(0), nullptr);
    EXPECT_NE(widget.pageWidget(1), nullptr);
}

TEST_F(StatsTabWidget, TheDeckChooserOffersAllDecksThenTheTopDecksAndTicksTheChoice)
{
    const qint64 deck = addDeck(u("英语"));
    // A nested deck, so that the collection does not consist of top decks alone.
    addDeck(u("英语::单词"));
    QVDataRelogWidget& widget = makeWidget();
    ASSERT_NE(widget.deckChooser()->open(), nullptr);
    QList<QPushButton*> rows = widget.deckChooser()->rows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("rowText"))->text(), u("所有记忆库"));
    EXPECT_TRUE(widget.deckChooser()->isMarked(0));
    const QList<Json>& top = widget.state().topDecks();
    EXPECT_EQ(rows.size(), top.size() + 1);
    // Row 0 is all decks, so the deck at top[i] sits in row i + 1. If it is not found, -1 remains
    // and the assertion stops the test before the click.
    int english = -1;
    for (int i = 0; i < top.size(); ++i)
        if (top[i].value("id", qint64(0)) == deck) english = i + 1;
    ASSERT_GT(english, 0);

    rows[english]->click();
    EXPECT_EQ(widget.deckChooser()->label()->text(), u("英语"));
    EXPECT_EQ(App::selectShowDataDeckMap().value("id", qint64(0)), deck);
    // Opened again, because the marks to check are those shown after the choice was made.
    ASSERT_NE(widget.deckChooser()->open(), nullptr);
    EXPECT_FALSE(widget.deckChooser()->isMarked(0));
    EXPECT_TRUE(widget.deckChooser()->isMarked(english));
}

TEST_F(StatsTabWidget, WithoutTopDecksOnlyAllDecksIsOfferedAndMarked)
{
    // A tab without a collection's decks (none could be read) still offers all decks.
    auto* widget = new QVDataRelogWidget(requests.get(), nullptr, app->sp());
    window->setHome(widget);
    ASSERT_NE(widget->deckChooser()->open(), nullptr);
    ASSERT_EQ(widget->deckChooser()->rows().size(), 1);
    EXPECT_TRUE(widget->deckChooser()->isMarked(0));
}

TEST_F(StatsTabWidget, ThePeriodChooserTicksThePeriodAndDismissingChangesNothing)
{
    QVDataRelogWidget& widget = makeWidget();
    Route* route = widget.periodChooser()->open();
    ASSERT_NE(route, nullptr);
    ASSERT_EQ(widget.periodChooser()->rows().size(), 4);
    EXPECT_TRUE(widget.periodChooser()->isMarked(0));
    // Closes the chooser without a pick; the period stays 0 and the log keeps only the load from
    // making the widget.
    App::app().pop();
    EXPECT_EQ(App::dataPeriodType(), 0);
    EXPECT_EQ(requests->log.size(), 1);

    widget.periodChooser()->open();
    // The row's index is the period itself: row 3 stores 3, and the first key becomes "3_01_1".
    widget.periodChooser()->rows()[3]->click();
    EXPECT_EQ(App::dataPeriodType(), 3);
    EXPECT_EQ(widget.state().pageKey(0), QStringLiteral("3_01_1"));
    widget.periodChooser()->open();
    EXPECT_TRUE(widget.periodChooser()->isMarked(3));
}

} // namespace
