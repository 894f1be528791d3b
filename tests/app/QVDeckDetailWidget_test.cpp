// The deck page over the application's window and a collection fixture: its lists, refreshes, card
// menu and dialogs, driven through its state and its widgets' events.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RealClick.h"
#include "RecordingNotices.h"
#include "ScopedLanguage.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/TimeUtil.h"
#include "component/ConfirmRoute.h"
#include "component/DeckCardMenu.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardInfoWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/RouteStack.h"
#include "page/deck/DeckCardArea.h"
#include "page/deck/DeckStudyPage.h"
#include "page/deck/QVDeckDetailMenuWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/home/HomeCoverPicture.h"
#include "page/home/HomeDeckSettings.h"
#include "page/search/QVDeckAnswerTypeWidget.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives every test the deck Words; cards, reviews and the page itself are added by the test. The
// three aliases below share this fixture and differ only in the suite name under which their tests
// are reported.
class DeckPageFixture : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        deck = addDeck("Words");
    }

    // The deck entry is read when this is called, so a test must finish editing the decks document
    // first. The page goes onto the application's route stack, and a test that pops it takes a new
    // pointer from the next call instead of using the old one. Running the queued events lets
    // layout settle before sizes and positions are read.
    QVDeckDetailWidget* openPage(qint64 deckId, std::function<void()> onBack = {})
    {
        auto* page = new QVDeckDetailWidget(deckEntry(deckId), std::move(onBack));
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    // The id doubles as the time of the review in milliseconds, so callers derive it from the
    // fixture clock and must keep it distinct. A failed insert ends this helper and marks the test
    // failed, but the calling test runs on, because a fatal assertion returns only from its own
    // function.
    void review(qint64 cardId, qint64 id, int ease = 3, int type = 1, int seconds = 30)
    {
        ASSERT_TRUE(db->insert("revlog", Row{{"id", id},
                                             {"cid", cardId},
                                             {"usn", 0},
                                             {"ease", ease},
                                             {"ivl", 1},
                                             {"lastIvl", 0},
                                             {"factor", 2500},
                                             {"time", seconds},
                                             {"type", type}})
                        .ok());
    }

    // A review card that is not due for a long time.
    qint64 addLaterCard(qint64 did) { return addCard({.did = did, .queue = 2, .type = 2, .due = 400, .ivl = 30}); }

    // Keeps the order and the repeats of the rows, since tests compare both: a card listed twice
    // gives its id twice.
    static QList<qint64> ids(const CardRowList& rows)
    {
        QList<qint64> out;
        for (const Row& r : rows.rows())
            out.append(r.value("id").toLongLong());
        return out;
    }

    // Delivers the event at once, without the event queue, so its effect can be checked on the
    // next line. The local point may lie outside the target, which is how long drags are made. A
    // release reports no button as still held, and a move sent with NoButton stands for a pointer
    // that merely passes over.
    static void send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF global = target->mapToGlobal(QPointF(local));
        QMouseEvent event(type, QPointF(local), global, button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    qint64 deck = 0;
};

using DeckPage = DeckPageFixture;
using DeckPageCardMenu = DeckPageFixture;
using DeckPageDialogs = DeckPageFixture;

// One new card and one later card with two reviews give each of the first four chips a different
// list. Emptying the tables after the page has loaded makes a second read visible, as it would
// find nothing.
TEST_F(DeckPage, ChipsSwitchBetweenTheListsOfTheLastLoadWithoutReadingAgain)
{
    const qint64 now = clock.nowMilliseconds();
    const qint64 fresh = addCard({.did = deck});
    const qint64 hard = addLaterCard(deck);
    review(hard, now - 60000, 1);
    review(hard, now - 30000, 3);
    auto* page = openPage(deck);
    QVDeckDetailWidgetState& state = page->state();
    ASSERT_TRUE(state.decksModel());

    // Everything goes from the collection: what the chips show now can only be the last load.
    ASSERT_TRUE(db->execute("DELETE FROM revlog").ok());
    ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
    // The card reviewed twice appears once under chip 1 and twice under chip 2, so one list holds
    // cards and the other single reviews. Chip 0 comes last because the next loop expects the
    // selection to be 0 while other chips are clicked.
    const struct
    {
        int chip;
        QList<qint64> ids;
    } cases[] = {{1, {hard}}, {2, {hard, hard}}, {3, {}}, {0, {fresh}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        page->studyPage()->chips()[c.chip]->click();
        EXPECT_EQ(state.todayCardTypeIndex, c.chip);
        EXPECT_EQ(ids(state.cardList()), c.ids);
    }
    // Chips 4, 5 and 6 open a screen of kind 0, 1 and 2 instead of switching the list. Each is
    // popped before the next click, so the route on top belongs to the chip under test.
    for (int chip : {4, 5, 6}) {
        SCOPED_TRACE(chip);
        page->studyPage()->chips()[chip]->click();
        auto* opened = qobject_cast<QVDeckAnswerTypeWidget*>(routes().top()->content());
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->kind(), chip - 4);
        EXPECT_EQ(state.todayCardTypeIndex, 0) << "the selection stays";
        app->pop();
    }
}

// Follows the button through its three situations, then clicks it where it offers more study: with
// no cards it gives a message, with cards held back by the day's count it opens a dialog that
// lowers that count.
TEST_F(DeckPage, StudyButtonOffersStudyMoreOrNothing)
{
    const qint64 today = *owner->ensureDayOfCycle();
    const qint64 empty = addDeck("Empty");
    const qint64 done = addDeck("Done");
    const qint64 due = addDeck("Due");
    addCard({.did = due});
    for (int i = 0; i < 3; ++i)
        addCard({.did = done});
    // The first number ties the count to the current day and the second is the number of new cards
    // already counted. With 20 counted, the deck's three new cards are not offered, although they
    // are still in the new queue.
    editDocument("decks", [&](Json& d) { d[std::to_string(done)]["newToday"] = Json::array({today, 20}); });

    const struct
    {
        const char* name;
        qint64 deck;
        const char* text;
    } cases[] = {{"noCards", empty, "增加学习量"}, {"allStudied", done, "增加学习量"}, {"cardsDue", due, " 开始学习 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = openPage(c.deck);
        EXPECT_EQ(page->studyPage()->studyButton()->text(), u(c.text));
        app->pop();
    }

    // A deck without cards has nothing to add, so the click ends in a message and the page stays
    // the top route, with no dialog over it.
    auto* page = openPage(empty);
    page->studyPage()->studyButton()->click();
    EXPECT_EQ(notices.toasts.value(0), u("没有可增加的卡片"));
    EXPECT_EQ(routes().top()->content(), page);
    app->pop();

    page = openPage(done);
    page->studyPage()->studyButton()->click();
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->card()->height(), 270);
    auto* newCards = dialog->card()->findChild<QLineEdit*>("newCards");
    auto* reviewCards = dialog->card()->findChild<QLineEdit*>("reviewCards");
    ASSERT_TRUE(newCards && reviewCards);
    EXPECT_EQ(newCards->text(), u("20"));
    EXPECT_EQ(reviewCards->text(), u("10"));
    // Extra study is granted by subtracting from the day's counts: 20 - 20 leaves newToday at 0,
    // and the 10 for reviews takes revToday to -10. Negative counts are therefore valid data here
    // and must not be clamped to zero.
    dialog->confirmButton()->click();
    EXPECT_EQ(deckEntry(done)["newToday"], Json::array({today, 0}));
    EXPECT_EQ(deckEntry(done)["revToday"], Json::array({today, -10}));
    // Delayed work waits until the test fires its delay. Before this line the page still holds the
    // old model; after it all three new cards are offered and the button changes its text.
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    EXPECT_EQ(page->state().decksModel()->todayNwCardList.size(), 3);
    EXPECT_EQ(page->studyPage()->studyButton()->text(), u(" 开始学习 "));
}

// The deck is set up so that the button opens the increase dialog, and just one of its two fields
// is spoiled. The stored count keeps its 20, and the empty timer list shows that no refresh was
// scheduled for a change that did not happen.
TEST_F(DeckPage, IncreaseWithAFieldThatIsNotANumberWritesNothingAndSaysSo)
{
    const qint64 today = *owner->ensureDayOfCycle();
    addCard({.did = deck});
    editDocument("decks", [&](Json& d) { d[std::to_string(deck)]["newToday"] = Json::array({today, 20}); });
    auto* page = openPage(deck);
    page->studyPage()->studyButton()->click();
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    dialog->card()->findChild<QLineEdit*>("newCards")->setText(u("abc"));
    dialog->confirmButton()->click();
    EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({today, 20}));
    EXPECT_EQ(notices.toasts, QStringList{u("请输入数字")});
    EXPECT_TRUE(timers.pendingDelays().isEmpty());
}

// The directory tab hears of a refresh through refreshHook, first with the model still on screen
// and again with the reloaded one. The new-card count in those two calls is 1 and then 0, because
// the card leaves the new queue in between.
TEST_F(DeckPage, ReturningFromACardScreenRefreshesAndNotifiesTheDirectoryTwice)
{
    const qint64 card = addCard({.did = deck});
    auto* page = openPage(deck);
    ASSERT_TRUE(page->menuWidget());
    QList<qint64> heard;
    page->menuWidget()->refreshHook = [&](const DecksModel& model) { heard.append(model.todayNwCount); };
    EXPECT_EQ(page->studyPage()->counters()[0]->text(), u("1"));

    // Studied on the study screen: the card left the new queue and was logged.
    ASSERT_TRUE(db->update("cards", Row{{"queue", 2}, {"type", 2}, {"due", 5}, {"ivl", 5}}, "id = ?", {card}).ok());
    // The review lasted 125 seconds, which the third counter later shows as 2, the number of full
    // minutes.
    review(card, clock.nowMilliseconds() - 1000, 3, 0, 125);
    page->state().refreshAndNotify();
    EXPECT_EQ(heard, QList<qint64>({1})) << "at once, with the model shown";
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    EXPECT_EQ(heard, QList<qint64>({1, 0})) << "and again when the refresh ends";
    EXPECT_EQ(page->studyPage()->counters()[0]->text(), u("0"));
    EXPECT_EQ(page->studyPage()->counters()[2]->text(), u("2"));
}

// Two refreshes are requested before either delay has passed, with a rename between them. The page
// must announce one change carrying the later name; a second entry in the list would mean that the
// older request was shown as well.
TEST_F(DeckPage, TheNewerOfTwoOverlappingRefreshesIsTheOneShown)
{
    const qint64 sub = addDeck("Words::Verbs");
    auto* page = openPage(sub);
    // Connected after the page is open, so that the signals of the first load are not counted.
    QStringList shown;
    QObject::connect(&page->state(), &QVDeckDetailWidgetState::changed, page,
                     [&] { shown.append(page->state().headerName()); });
    page->state().refreshDeck();
    ASSERT_TRUE(decks->renamedecks("Words::Verbs", "Nouns").ok());
    page->state().refreshDeck();
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    EXPECT_EQ(shown, QStringList{u("Nouns")});
    EXPECT_EQ(page->studyPage()->nameButton()->text(), u("Nouns"));
}

// With the deck gone a reload has nothing to show, and the page must keep its last model instead
// of clearing it. Both ways of refreshing are tried, the one after a card screen and the pull
// gesture.
TEST_F(DeckPage, ADeckRemovedElsewhereLeavesThePageAsItWas)
{
    addCard({.did = deck});
    auto* page = openPage(deck);
    const QList<qint64> before = ids(page->state().cardList());
    ASSERT_TRUE(decks->deletedecks("Words").ok());
    page->state().refreshAndNotify();
    page->pullToRefresh();
    // The pull leaves a second delay behind the refresh, so both are fired. An empty list
    // afterwards shows that a refresh which finds no deck does not schedule itself again.
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    timers.fire(QVDeckDetailWidgetState::kPullTailMs);
    EXPECT_TRUE(timers.pendingDelays().isEmpty());
    ASSERT_TRUE(page->state().decksModel());
    EXPECT_EQ(ids(page->state().cardList()), before);
    EXPECT_EQ(page->studyPage()->nameButton()->text(), u("Words"));
}

TEST_F(DeckPage, TabsFollowTapsAndHorizontalSwipes)
{
    auto* page = openPage(deck);
    page->tabs()[2]->click();
    EXPECT_EQ(page->state().menuIndex, 2);
    EXPECT_EQ(page->pages()->currentIndex(), 2);

    QWidget* surface = page->pages()->currentWidget();
    // The pointer goes 150 pixels to the left and 10 down, so the movement is clearly horizontal
    // and turns the page from 2 to 3.
    send(surface, QEvent::MouseButtonPress, QPoint(300, 100));
    send(surface, QEvent::MouseButtonRelease, QPoint(150, 110));
    EXPECT_EQ(page->state().menuIndex, 3) << "a drag to the left shows the next page";

    // The horizontal angle of 120 is one notch of a common wheel. The event goes to the current
    // page, fetched anew because the swipe has just changed it.
    QWheelEvent wheel(QPointF(50, 50), page->pages()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->pages()->currentWidget(), &wheel);
    EXPECT_EQ(page->state().menuIndex, 2) << "a wheel turn to the right shows the previous one";
}

// The button may be dragged anywhere, but its whole rectangle has to stay inside the page. The
// cases build on each other, since each drag starts where the last one ended: the third reaches
// (40, 60) because the second left the button at (0, 0). Reordering them changes the expected
// points.
TEST_F(DeckPage, TheAddCardButtonDraggedPastAnEdgeStaysInsideThePage)
{
    auto* page = openPage(deck);
    QPushButton* add = page->addButton();
    EXPECT_EQ(add->pos(), QPoint(page->width() - 110, page->height() - 88));

    const struct
    {
        const char* name;
        QPoint drag;
        QPoint expected;
    } cases[] = {
        {"pastBottomRight", QPoint(3000, 3000), QPoint(page->width() - add->width(), page->height() - add->height())},
        {"pastTopLeft", QPoint(-5000, -5000), QPoint(0, 0)},
        {"inside", QPoint(40, 60), QPoint(40, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint start(add->width() / 2, add->height() / 2);
        send(add, QEvent::MouseButtonPress, start);
        send(add, QEvent::MouseMove, start + c.drag);
        // The button has already moved when this release is sent, so the same local point now lies
        // further away on the screen. In the last case a release that also moved the button would
        // carry it to (80, 120) instead of (40, 60).
        send(add, QEvent::MouseButtonRelease, start + c.drag);
        EXPECT_EQ(add->pos(), c.expected);
        EXPECT_TRUE(page->rect().contains(add->geometry()));
    }
    page->tabs()[1]->click();
    EXPECT_EQ(add->pos(), QPoint(40, 60)) << "a redraw keeps the place, also at an edge";
    EXPECT_EQ(routes().routes().size(), 1) << "a drag is not a tap";

    // No button is held here, so the handler has to tell a drag from plain pointer movement.
    send(add, QEvent::MouseMove, QPoint(500, 500), Qt::NoButton);
    EXPECT_EQ(add->pos(), QPoint(40, 60)) << "a pointer passing over the button does not drag it";
}

// At the minimum window size the floating button and the batch bars compete for the same space.
// The page and its directory tab each have their own bar, so each is tried alone and then both
// together. Arabic is written right to left, which can put the bar's buttons on the other side.
TEST_F(DeckPage, TheAddCardButtonLeavesTheMoveOfEveryBatchBarToTheClickAtTheSmallestSize)
{
    addCard({.did = deck});
    window->resize(window->minimumSize());
    const struct
    {
        const char* name;
        const char* language;
        bool pageSelecting;
        bool directorySelecting;
    } cases[] = {
        {"pageBar", "en", true, false},       {"directoryBar", "en", false, true},       {"bothBars", "en", true, true},
        {"pageBarArabic", "ar", true, false}, {"directoryBarArabic", "ar", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the page is created, so that the page is built in this language, and held
        // until the end of the loop body.
        ScopedLanguage language(u(c.language));
        auto* page = openPage(deck);
        page->showTab(1);
        QVDeckDetailMenuWidget* tab = page->menuWidget();
        ASSERT_TRUE(tab);
        // The directory loads in the background. Selecting starts only when no load is pending, so
        // that a late result cannot alter the tab during the check.
        ASSERT_TRUE(waitFor([tab] { return tab->state().pendingLoads() == 0; }));
        if (c.pageSelecting) page->state().toggleSelecting();
        if (c.directorySelecting) tab->state().actions().toggleSelecting();
        QCoreApplication::processEvents();

        QList<QVCardBatchBarWidget*> bars;
        if (c.pageSelecting) bars.append(page->batchBar());
        if (c.directorySelecting) bars.append(tab->batchBar());
        for (QVCardBatchBarWidget* bar : bars) {
            ASSERT_TRUE(bar->isVisible());
            // The page slides in first; then nothing may lie over Move.
            QWidget* move = bar->moveButton();
            EXPECT_TRUE(waitFor([move] { return widgetAtCentreOf(move) == move; }))
                << "over Move: " << (widgetAtCentreOf(move) ? widgetAtCentreOf(move)->objectName().toStdString() : "");
        }
        // When both bars are open the last one is the directory's, so that bar receives the click.
        // The loop above has already checked what lies over Move on each of them.
        realClick(bars.last()->moveButton());
        ASSERT_TRUE(routes().top());
        EXPECT_TRUE(routes().top()->findChild<QVSelectDecksWidget*>()) << "the click reached Move";
        routes().popToRoot();
        // Widgets handed to deleteLater stay until this event is delivered. Sending it here
        // removes the old page before the next case opens its own in another language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chosen place is kept apart from the position shown. A small page or an open batch bar pushes
// the button aside for a while, and the place returns once there is room; storing the pushed
// position as the new place would break both halves of this test.
TEST_F(DeckPage, TheAddCardButtonComesBackToItsPlaceWhenTheWindowGrowsOrTheBatchBarGoes)
{
    auto* page = openPage(deck);
    QPushButton* add = page->addButton();
    const QSize size = window->size();
    const QPoint place = add->pos();

    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    // Guards the test itself: if the minimum size still had room for the button, the resize would
    // prove nothing.
    ASSERT_LT(page->height(), place.y() + add->height()) << "the smaller page cannot hold the place";
    EXPECT_TRUE(page->rect().contains(add->geometry()));
    window->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(add->pos(), place);

    page->state().toggleSelecting();
    QCoreApplication::processEvents();
    EXPECT_LE(add->geometry().bottom(), page->batchBar()->geometry().top());
    page->state().toggleSelecting();
    QCoreApplication::processEvents();
    EXPECT_EQ(add->pos(), place);
}

TEST_F(DeckPageCardMenu, TapsSelectInTheOrderOfSelection)
{
    for (int i = 0; i < 3; ++i)
        addCard({.did = deck});
    auto* page = openPage(deck);
    QVDeckDetailWidgetState& state = page->state();
    const QList<qint64> cards = ids(state.cardList());
    ASSERT_EQ(cards.size(), 3);
    state.toggleSelecting();
    // A tap on a selected card removes it, and selecting it again puts it at the end. The
    // selection runs {2}, {2, 0}, {0}, {0, 1}, {0, 1, 2}, so the result looks sorted but comes
    // from the order of the taps.
    for (int index : {2, 0, 2, 1, 2})
        page->tapCard(index);
    EXPECT_EQ(state.selectedIds, QList<qint64>({cards[0], cards[1], cards[2]}));

    state.toggleSelecting();
    EXPECT_FALSE(state.isSelecting);
    EXPECT_EQ(state.selectedIds.size(), 3) << "leaving selection mode keeps the ids";

    // A click on a cell outside selection mode opens the review browser on the page's list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cells replaced by a redraw are deleted first, so that the list is read without leftovers. An
    // index past the end gives null, which the assertion catches before the click.
    QWidget* cell = page->studyPage()->cardArea()->cells().value(1);
    ASSERT_TRUE(cell);
    QTest::mouseClick(cell, Qt::LeftButton);
    EXPECT_EQ(routes().routes().size(), 2);
    EXPECT_EQ(routes().top()->kind(), Route::Kind::Page);
}

TEST_F(DeckPageCardMenu, TheMenuOpensUnderThePressInTheUpperHalfAndAboveItInTheLowerHalf)
{
    // With a page height of 860 the halves meet at 430. A press at 429 puts the menu's top at 429,
    // while one at 430 puts it at 430 - 264 = 166, and 700 gives 436 in the same way.
    const struct
    {
        int pressY;
        int top;
    } cases[] = {{100, 100}, {429, 429}, {430, 166}, {700, 436}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressY);
        EXPECT_EQ(DeckCardMenu::listMenuTop(c.pressY, 860), c.top);
    }

    for (int i = 0; i < 12; ++i)
        addCard({.did = deck});
    auto* page = openPage(deck);
    page->studyPage()->layoutSwitch()->click();
    ASSERT_TRUE(page->state().isListLayout);
    // The header and the chips fill the upper half: scroll the list up to the top of the page.
    QScrollArea* scroll = page->studyPage()->scroll();
    scroll->verticalScrollBar()->setValue(page->studyPage()->cardArea()->mapTo(scroll->widget(), QPoint(0, 0)).y());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One cell pressed in the upper half of the page, one in the lower half.
    QList<QWidget*> pressed;
    for (const QPointer<QWidget>& cell : page->studyPage()->cardArea()->cells()) {
        if (!cell) continue;
        const bool lower = cell->mapTo(page, QPoint(0, 20)).y() >= page->height() / 2;
        // Takes the first cell of the upper half and then the first of the lower half. With
        // nothing picked yet the size is 0 and matches only an upper cell; with one picked it is 1
        // and matches only a lower cell.
        if (pressed.size() == int(lower)) pressed.append(cell);
    }
    ASSERT_EQ(pressed.size(), 2);
    for (QWidget* cell : pressed) {
        const QPoint press(cell->width() / 2, 20);
        const int pressY = cell->mapTo(page, press).y();
        SCOPED_TRACE(pressY);
        send(cell, QEvent::MouseButtonPress, press, Qt::RightButton);
        auto* menu = qobject_cast<DeckCardMenu*>(routes().top()->content());
        ASSERT_TRUE(menu);
        // The position is kept in the page's coordinates, not in those of the cell that was
        // pressed, because the menu's top is worked out from the page height.
        EXPECT_EQ(page->state().longPressPosition->y(), pressY);
        const int top = DeckCardMenu::listMenuTop(pressY, page->height());
        EXPECT_EQ(top < pressY, pressY >= page->height() / 2);
        // The top is computed within the page, but the panel is placed within the window's route
        // stack, so the point is mapped across. It is then limited so that the whole panel fits
        // inside the menu.
        const int inWindow = page->mapTo(window->routeStack(), QPoint(0, top)).y();
        EXPECT_EQ(menu->panel()->y(), qBound(0, inWindow, menu->height() - menu->panel()->height()));
        send(cell, QEvent::MouseButtonRelease, press, Qt::RightButton);
        app->pop();
    }

    // Held for half a second in the grid: the menu opens too; a shorter hold is a tap.
    page->studyPage()->layoutSwitch()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* cell = page->studyPage()->cardArea()->cells().value(0);
    ASSERT_TRUE(cell);
    send(cell, QEvent::MouseButtonPress, QPoint(10, 10));
    // The hold is measured by the manual timer, so no real time passes. Two routes at the end are
    // the page and the menu; had the release counted as a tap, the review browser would have
    // opened as a third.
    timers.fire(500);
    EXPECT_TRUE(qobject_cast<DeckCardMenu*>(routes().top()->content()));
    send(cell, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(routes().routes().size(), 2) << "the release after a long press is no tap";
}

// The second round deletes the card while the flag dialog is open, so the update finds no row. The
// dialog closes and selection mode ends in both rounds; only the success message depends on
// whether a card was really changed.
TEST_F(DeckPageCardMenu, FlagSaysDoneOnlyWhenACardChanged)
{
    for (const bool deletedElsewhere : {false, true}) {
        SCOPED_TRACE(deletedElsewhere);
        notices.toasts.clear();
        const qint64 card = addCard({.did = deck});
        auto* page = openPage(deck);
        page->state().toggleSelecting();
        page->runMenuRow(DeckCardMenu::FlagRow, db->queryOne("cards", "id = ?", {.whereArgs = {card}})->value());
        auto* menu = qobject_cast<QVStudyFlagMenuWidget*>(routes().top()->content());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->isTicked(0));
        if (deletedElsewhere) {
            ASSERT_TRUE(db->deleteRows("cards", "id = ?", {card}).ok());
        }
        menu->choose(2);
        // The choice takes effect after a short delay, so the dialog, the messages and the stored
        // flag can be checked only once it has been fired.
        timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
        EXPECT_EQ(routes().top()->content(), page) << "the flag dialog closed";
        EXPECT_EQ(notices.toasts.contains(u("操作成功")), !deletedElsewhere);
        EXPECT_FALSE(page->state().isSelecting);
        if (!deletedElsewhere) {
            EXPECT_EQ(stored(card).value("flags").toInt(), 2);
        }
        app->pop();
    }
}

// The sheet is looked up among the route's children, because it need not be the route's direct
// content.
TEST_F(DeckPageCardMenu, TheInformationRowOpensTheCardsSheetAt320)
{
    const qint64 card = addCard({.did = deck});
    auto* page = openPage(deck);
    page->runMenuRow(DeckCardMenu::InfoRow, stored(card));
    ASSERT_TRUE(routes().top());
    auto* sheet = routes().top()->findChild<QVDeckCardInfoWidget*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->shownText().startsWith(u("卡片创建时间：")));
    EXPECT_EQ(sheet->height(), 320);
}

// Two cards share one note, and one of them is deleted with its review log. The note has to
// survive as long as a card refers to it, or the remaining card would lose its content.
TEST_F(DeckPageCardMenu, DeletingACardKeepsANoteThatAnotherCardUses)
{
    const qint64 note = addNote();
    const qint64 gone = addCard({.did = deck, .nid = note});
    const qint64 kept = addCard({.did = deck, .nid = note});
    // Gives the doomed card a log entry, without which the later count of 0 in revlog would hold
    // even if the log were left alone.
    review(gone, clock.nowMilliseconds() - 1000);
    auto* page = openPage(deck);
    page->runMenuRow(DeckCardMenu::DeleteRow, stored(gone));
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    EXPECT_EQ(*db->count("cards", {.where = QStringLiteral("id = %1").arg(gone)}), 0);
    EXPECT_EQ(*db->count("revlog", {.where = QStringLiteral("cid = %1").arg(gone)}), 0);
    EXPECT_EQ(*db->count("cards", {.where = QStringLiteral("id = %1").arg(kept)}), 1);
    EXPECT_EQ(*db->count("notes", {.where = QStringLiteral("id = %1").arg(note)}), 1);
    EXPECT_EQ(notices.toasts, QStringList{u("删除成功")});
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    EXPECT_EQ(ids(page->state().cardList()), QList<qint64>{kept});
}

// The tag text is treated as parts joined by "::". If one part is exactly "marked" it is taken out
// wherever it stands, so "a::marked::b" becomes "a::b"; otherwise it is put in front. The case
// "bookmarked" rules out a plain substring search, and the empty text must gain no stray
// separator.
TEST_F(DeckPageCardMenu, FavouriteTogglesTheWholeTagMarked)
{
    auto* page = openPage(deck);
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {{"", "marked"},     {"t", "marked::t"},       {"marked", ""},
                 {"marked::t", "t"}, {"a::marked::b", "a::b"}, {"bookmarked", "marked::bookmarked"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const qint64 note = addNote(u(c.before));
        const qint64 card = addCard({.did = deck, .nid = note});
        // Moves time on after the rows are created, so that their modification times have to come
        // from the toggle, which stamps both the note and the card.
        clock.advance(10000);
        page->state().toggleFavourite(stored(card));
        const Row storedNote = db->queryOne("notes", "id = ?", {.whereArgs = {note}})->value();
        EXPECT_EQ(storedNote.value("tags").toString(), u(c.after));
        EXPECT_EQ(storedNote.value("mod").toLongLong(), nowSeconds());
        EXPECT_EQ(stored(card).value("mod").toLongLong(), nowSeconds());
    }
}

// The dialog edits only the last part of the name and keeps the parent. Changing B to C turns
// Words::B into Words::C, and the deck below it must follow to Words::C::D. The name button takes
// the new name after the refresh, while the title label keeps B.
TEST_F(DeckPageDialogs, RenameMovesTheSubtreeAndTheHeaderTakesTheNewName)
{
    const qint64 b = addDeck("Words::B");
    const qint64 d = addDeck("Words::B::D");
    auto* page = openPage(b);
    page->studyPage()->nameButton()->click();
    auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    auto* field = dialog->card()->findChild<QPlainTextEdit*>("nameField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->toPlainText(), u("B"));
    field->setPlainText(u("C"));
    dialog->confirmButton()->click();
    EXPECT_EQ(deckEntry(b)["name"], "Words::C");
    EXPECT_EQ(deckEntry(d)["name"], "Words::C::D");
    timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs);
    EXPECT_EQ(page->studyPage()->nameButton()->text(), u("C"));
    EXPECT_EQ(page->titleLabel()->text(), u("B"));

    // The sub-deck dialog names the parent as the page was opened, and creates under the new name.
    page->findChild<QPushButton*>("subDeckButton")->click();
    dialog = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->card()->findChild<QLabel*>("parentLine")->text(), u("上级记忆库：Words::B"));
    QList<DecksModel> heard;
    // Installed after the rename, so the single call expected below belongs to the creation. No
    // timer is fired in between, which means the directory is told immediately.
    page->menuWidget()->refreshHook = [&](const DecksModel& model) { heard.append(model); };
    dialog->card()->findChild<QPlainTextEdit*>("nameField")->setPlainText(u("E"));
    clock.advance(1); // deck ids are creation times: keep them distinct
    dialog->confirmButton()->click();
    const auto made = decks->getChildrenId(b);
    ASSERT_TRUE(made.ok());
    // The list includes the deck itself, so the three ids are those of Words::C, its earlier child
    // D and the new E.
    ASSERT_EQ(made->size(), 3);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(DeckPageService::parseIds(heard[0].subIdsStr).size(), 3);
    QStringList names;
    for (qint64 id : *made)
        names.append(QString::fromStdString(deckEntry(id)["name"].get<std::string>()));
    EXPECT_TRUE(names.contains(u("Words::C::E"))) << names.join(u(", ")).toStdString();
}

// Each refused text closes the dialog, shows its own message and leaves the whole decks document
// equal to the copy taken after the page opened. Keeping the old name counts as a duplicate, and
// text made of spaces counts as empty, with different messages for renaming and for a new
// sub-deck.
TEST_F(DeckPageDialogs, RefusalsAreShownAndChangeNothing)
{
    const qint64 b = addDeck("Words::B");
    auto* page = openPage(b);
    const Json before = decksDocument();
    const struct
    {
        const char* name;
        bool rename;
        const char* text;
        const char* message;
    } cases[] = {{"unchangedName", true, "B", "有同名记忆库了"},
                 {"blankName", true, "   ", "最少1个字符"},
                 {"blankSubDeck", false, "  ", "最少1个有效字符"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.toasts.clear();
        if (c.rename)
            page->studyPage()->nameButton()->click();
        else
            page->findChild<QPushButton*>("subDeckButton")->click();
        auto* dialog = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(dialog);
        dialog->card()->findChild<QPlainTextEdit*>("nameField")->setPlainText(u(c.text));
        dialog->confirmButton()->click();
        EXPECT_EQ(notices.toasts, QStringList{u(c.message)});
        EXPECT_EQ(decksDocument(), before);
        EXPECT_EQ(routes().top()->content(), page);
    }
}

TEST_F(DeckPage, TheHeaderDrawsTheDecksCoverAndColourAsTheHomeRowDoes)
{
    const qint64 builtIn = addDeck("Builtin");
    const qint64 noEntry = addDeck("NoEntry");
    const qint64 network = addDeck("Network");
    Json set = Json::object();
    // The colour index is given once as text and once, for the network deck, as a number, and both
    // forms have to be understood.
    set[std::to_string(builtIn)] = Json{{"cover", "2"}, {"colorIndex", "3"}};
    // Nothing answers on this port: the picture never comes, and the box stays grey.
    set[std::to_string(network)] = Json{{"cover", "http://127.0.0.1:9/cover.png"}, {"colorIndex", 7}};
    // These settings are shared by the whole application, so they are in place before any of the
    // pages is opened.
    AppState::instance().deckSetJson = QString::fromStdString(set.dump());
    // Comparing one pixel in the middle, found from each image's own size, also works when a
    // grabbed image is larger than the widget because of screen scaling.
    const auto centre = [](const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); };
    const struct
    {
        const char* name;
        qint64 deck;
        QColor cover;
        int colour;
    } cases[] = {
        {"builtInCoverAndColour", builtIn, centre(HomeCoverPicture::packaged("2", {76, 76}).toImage()), 3},
        {"noEntryTheDefaultCover", noEntry, centre(HomeCoverPicture::packaged("", {76, 76}).toImage()), 0},
        {"networkCoverGreyUntilLoaded", network, QColor(0xDDDDDD), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeckStudyPage* study = openPage(c.deck)->studyPage();
        study->window()->show();
        // A child widget reports itself visible only when its window is shown too, so the check of
        // the colour mark depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(study->window()));
        const QImage drawn = study->cover()->grab().toImage();
        EXPECT_EQ(centre(drawn).name(), c.cover.name());
        // An index may have no label, in which case the mark has to be hidden; its colour is
        // compared only when there is one.
        const auto label = HomeDeckSettings::colorLabel(c.colour);
        EXPECT_EQ(study->colorMark()->isVisible(), label.has_value());
        if (label) {
            const QImage mark = study->colorMark()->grab().toImage();
            EXPECT_EQ(centre(mark).name(), label->first.name());
        }
        app->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
