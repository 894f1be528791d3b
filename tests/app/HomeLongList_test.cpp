// The home deck list over thousands of top-level decks: only the rows near the view are made, and the
// wheel, the keys, a resize and the scroll bar bring the others as they come into view.

#include "HomeFixture.h"
#include "component/SwipeRow.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/home/HomeDeckRows.h"
#include "page/home/Morvane_HomeWidget.h"
#include "page/home/QVHomeDeckCellWidget.h"
#include "service/DeckEntries.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

// The tests fill the collection with many decks, show the home widget over it and drive the list
// with mouse, wheel and key events, then compare the rows that exist with those the viewport
// needs. The collection is filled before showHome, which leaves the counting of figures pending in
// the manual timers until countEveryDeck fires them. Two checks work together: expectViewFilled
// proves that no visible deck lacks its row, and a bound of a tenth of the decks, 300 of 3000,
// proves that the list did not simply make them all.
constexpr int kDecks = 3000;

class HomeLongList : public HomeFixture
{
protected:
    // `count` top-level decks in all, written in one change of the collection.
    void manyTopDecks(int count)
    {
        // Deck 1 is the pattern, so an added entry has the same fields as a stored deck and
        // differs from it in id and name alone.
        const Json model = deckEntry(1);
        editDocument(QStringLiteral("decks"), [&](Json& decks) {
            // Counting starts at 1 because the fresh collection already holds one deck: a count of
            // 3000 adds 2999.
            for (int i = 1; i < count; ++i) {
                const qint64 id = 5000000 + i;
                Json entry = model;
                entry["id"] = id;
                // Five padded digits make text order equal number order. Unpadded, "Deck 10" would
                // sort before "Deck 2".
                entry["name"] = QStringLiteral("Deck %1").arg(i, 5, 10, QChar(u'0')).toStdString();
                decks[std::to_string(id)] = entry;
            }
        });
    }
    // The list drawn with its card sums read, before most of its figures are counted.
    Morvane_HomeWidget& showHome()
    {
        auto* home = new Morvane_HomeWidget;
        window->setHome(home);
        // The wait for the worker sits between two rounds of event handling: the first delivers
        // what showing the widget posted, the second what the arriving sums posted. No manual
        // timer is fired, so the batches stay queued and loading() can still be true on return.
        settle();
        awaitSums();
        settle();
        return *home;
    }
    void countEveryDeck(Morvane_HomeWidget& home)
    {
        // The second condition ends the loop when no timer fires, so a load that has stalled fails
        // the caller's checks instead of hanging the test.
        while (home.state().loading() && timers.fire(0) > 0)
            awaitSums();
        settle();
    }
    static QString nameIn(SwipeRow* row)
    {
        return DeckEntries::nameOf(static_cast<QVHomeDeckCellWidget*>(row->content())->deckModel().deckMap);
    }
    // Every deck row that reaches into the view is made and is what the view shows there.
    static void expectViewFilled(Morvane_HomeWidget& home)
    {
        // The view is probed every 20 pixels from the top, and each point is turned into a deck
        // index by arithmetic, independent of which rows the list has made.
        QWidget* viewport = home.list()->viewport();
        auto* column = home.findChild<HomeDeckRows*>();
        ASSERT_TRUE(column && home.rowAt(0) && home.rowAt(1));
        // The distance between two row tops includes the gap between rows, which a row's height
        // alone would miss. It holds for the whole list only while all rows are equally tall.
        const int pitch = home.rowAt(1)->y() - home.rowAt(0)->y();
        // This turns negative once the list is scrolled, so y - top is the distance from the first
        // deck.
        const int top = column->mapTo(viewport, QPoint(0, 0)).y();
        for (int y = 0; y < viewport->height(); y += 20) {
            const int inList = y - top;
            // Points above or below the list, or in the gap under a row, have no deck to show.
            // With a pitch of 100 and rows 90 high, a distance of 520 is 20 into row 5 and is
            // checked, while 595 is in the gap and is skipped.
            if (inList < 0 || inList >= column->height() || inList % pitch >= home.rowAt(0)->height()) continue;
            SwipeRow* row = home.rowAt(inList / pitch);
            ASSERT_TRUE(row) << "deck " << inList / pitch << " is in view at " << y << " without its row";
            // A row can exist and still be hidden or misplaced, so the widget really found at that
            // point must be the row or something inside it.
            QWidget* shown = viewport->childAt(40, y);
            EXPECT_TRUE(shown == row || row->isAncestorOf(shown)) << "at " << y;
        }
    }
};

// The scroll bar's handle, as the style lays it out.
QPoint handleCentre(QScrollBar* bar)
{
    // The style computes the handle's place from the range, the position and the page step, so all
    // of them are copied from the bar before asking.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar).center();
}

void dragHandleToTheEnd(QScrollBar* bar)
{
    const QPoint from = handleCentre(bar);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    // Four moves imitate a drag. From y 40 on a bar 840 high they go to 240, 440, 640 and 840.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(bar, QPoint(from.x(), from.y() + (bar->height() - from.y()) * step / 4));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(from.x(), bar->height() - 1));
}

TEST_F(HomeLongList, AShortListGetsEveryRowAtOnce)
{
    // The limit itself still counts as short, so the test uses exactly that many decks.
    manyTopDecks(int(HomeDeckRows::kAllAtOnce));
    Morvane_HomeWidget& home = showHome();
    ASSERT_EQ(home.state().deckModels().size(), HomeDeckRows::kAllAtOnce);
    EXPECT_EQ(home.rows().size(), HomeDeckRows::kAllAtOnce) << "the rows far below the view too";
}

TEST_F(HomeLongList, TheBarDraggedToTheEndShowsTheLastDeckWhichOpensAndGetsItsFigures)
{
    manyTopDecks(kDecks);
    Morvane_HomeWidget& home = showHome();
    ASSERT_EQ(home.state().deckModels().size(), kDecks);
    EXPECT_LT(home.rows().size(), kDecks / 10) << "only the rows near the view are made";
    expectViewFilled(home);

    QScrollBar* bar = home.list()->verticalScrollBar();
    // Taken before the drag, to show later that making rows at the end did not change the length
    // of the list.
    const int whole = bar->maximum();
    dragHandleToTheEnd(bar);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(bar->maximum(), whole) << "the bar measured the whole list from the start";
    EXPECT_LT(home.rows().size(), kDecks / 10) << "the rows passed over are not all made";
    expectViewFilled(home);

    SwipeRow* last = home.rowAt(kDecks - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(nameIn(last), DeckEntries::nameOf(home.state().deckModels().last().deckMap));
    QWidget* viewport = home.list()->viewport();
    const QRect inView(last->mapTo(viewport, QPoint(0, 0)), last->size());
    EXPECT_TRUE(viewport->rect().contains(inView)) << "the last row is in view whole";

    auto* cell = static_cast<QVHomeDeckCellWidget*>(last->content());
    // Without this the next check would prove nothing, since a deck already counted would show its
    // figures at once.
    ASSERT_TRUE(home.state().loading()) << "the end was reached before its deck was counted";
    EXPECT_FALSE(cell->showsFigures());
    countEveryDeck(home);
    EXPECT_TRUE(cell->showsFigures()) << "a row made late still gets its figures";

    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    ASSERT_TRUE(routes().top());
    auto* page = qobject_cast<QVDeckDetailWidget*>(routes().top()->content());
    ASSERT_TRUE(page);
    EXPECT_EQ(DeckEntries::nameOf(page->state().deckMap()), nameIn(last));
}

struct ReachCase
{
    const char* name;
    std::function<void(Morvane_HomeWidget&, QWidget& window)> reach;
};

void PrintTo(const ReachCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomeLongListReach : public HomeLongList, public testing::WithParamInterface<ReachCase>
{
};

TEST_P(HomeLongListReach, MakesTheRowsThatComeIntoView)
{
    manyTopDecks(kDecks);
    Morvane_HomeWidget& home = showHome();
    // Counting is finished first, so the growth measured below comes from the scroll or resize and
    // not from the load.
    countEveryDeck(home);
    const qsizetype before = home.rows().size();
    GetParam().reach(home, *window);
    settle();
    EXPECT_GT(home.rows().size(), before);
    EXPECT_LT(home.rows().size(), kDecks / 10);
    expectViewFilled(home);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HomeLongListReach,
    testing::Values(ReachCase{"wheel",
                              [](Morvane_HomeWidget& home, QWidget&) {
                                  QWidget* viewport = home.list()->viewport();
                                  const QPointF at(viewport->width() / 2, viewport->height() / 2);
                                  // Each event turns the wheel one notch of 120 down, and the
                                  // pixel delta is left empty as with an ordinary mouse.
                                  for (int turn = 0; turn < 30; ++turn) {
                                      QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                                      QCoreApplication::sendEvent(viewport, &wheel);
                                  }
                              }},
                    ReachCase{"pageDownKeys",
                              [](Morvane_HomeWidget& home, QWidget&) {
                                  for (int page = 0; page < 6; ++page)
                                      QTest::keyClick(home.list(), Qt::Key_PageDown);
                              }},
                    ReachCase{"tallerWindow", [](Morvane_HomeWidget&, QWidget& window) { window.resize(420, 2400); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
