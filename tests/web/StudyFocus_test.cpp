// The study screen keeps the keys whatever closes above it: real key events sent to the window reach it
// after every kind of route, after a click on a chip, and after the window was left and came back.

#include "App.h"
#include "CardViewFixture.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardTagRow.h"
#include "component/CardView.h"
#include "component/QVStudyFlagPopOverWidget.h"
#include "component/Route.h"
#include "component/RouteStack.h"
#include "page/study/CardScreenSheets.h"
#include "page/study/CardScreenToolbar.h"
#include "page/study/QVStudyWidget.h"
#include "service/DecksService.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the study page in a real window, pushed above an empty home widget. The home is not counted
// among the routes, so one route means that the study page is on top and two mean that something
// lies over it.
class StudyFocus : public CardViewFixture
{
protected:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        // The new collection's guide cards would be studied first; the test studies its own.
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")).ok());
        for (int i = 0; i < 8; ++i) {
            const qint64 nid = addNote(QStringLiteral(" vocab "));
            // One arg() call fills both places: note 0 gets "Front 0" and "Back 0", separated by
            // 0x1f. The literal is split after \x1f because the B, a and c of "Back" are hex
            // digits and would be read as part of the escape.
            ASSERT_TRUE(db->update(QStringLiteral("notes"),
                                   Row{{"flds", QStringLiteral("Front %1\x1f"
                                                               "Back %1")
                                                    .arg(i)}},
                                   QStringLiteral("id = ?"), {nid})
                            .ok());
            addCard({.nid = nid});
        }
        app = std::make_unique<App>();
        app->init();
        AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        window = std::make_unique<MyApp>();
        root = new QWidget;
        window->setHome(root);
        window->resize(480, 820);
        window->show();
        // The model is read after the notes and cards were added, since the page studies what it
        // is given here.
        DecksService decks(*app->colRowOwner());
        auto model = decks.todayDeckInfoMap(deckEntry(1));
        ASSERT_TRUE(model.ok());
        page = new QVStudyWidget(std::move(*model), nullptr);
        ASSERT_TRUE(app->routerPush(root, page));
        // Comes last, when the page is already in the window, so that activation can give it the
        // focus.
        activate();
    }
    void TearDown() override
    {
        // The widgets go before the App they were opened through, and the base fixture is torn
        // down after both.
        other.reset();
        window.reset();
        app.reset();
        AppState::instance().reset();
        CardViewFixture::TearDown();
    }

    void activate()
    {
        // Key events sent to a window go to its focus widget, which needs the window to be active.
        // The request to the window system may take a while, hence the wait.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(int key)
    {
        // The key goes to the native window and not to the page, so Qt picks the receiver by
        // focus. Sending it to the page directly would hide a lost focus.
        QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    int reviews() { return int(db->count(QStringLiteral("revlog")).valueOr(0)); }
    bool frontShown() const { return page->showAnswerButton()->isVisible(); }
    CardTagRow* tagRow() const { return page->findChild<CardView*>()->tagRow(); }
    bool closedToTheScreen()
    {
        // Polls, because a route may need some event loop turns to go away; false means that
        // something still covers the page, or that the page itself has gone.
        return waitFor([&] { return routes().routes().size() == 1; }, kTimeoutMs);
    }
    RouteStack& routes() const { return *window->routeStack(); }

    // Space shows the answer and "3" answers: a revlog row appears.
    void keysReachTheScreen()
    {
        // Expects a front with nothing above it and leaves the same state behind, which lets the
        // tests call this again and again. Each call answers one card.
        ASSERT_TRUE(frontShown());
        const int before = reviews();
        press(Qt::Key_Space);
        EXPECT_FALSE(frontShown()) << "Space shows the answer";
        press(Qt::Key_3);
        EXPECT_EQ(reviews(), before + 1) << "3 answers";
        // The next card may arrive later than the key press, and the following call needs its
        // front.
        EXPECT_TRUE(waitFor([&] { return frontShown(); }, kTimeoutMs)) << "the next card's front";
        EXPECT_EQ(routes().routes().size(), 1) << "no key opened anything";
    }

    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    std::unique_ptr<QWidget> other;
    QWidget* root = nullptr;
    QVStudyWidget* page = nullptr;
};

TEST_F(StudyFocus, EveryKindOfRouteGivesTheKeysBackWhenItCloses)
{
    // Run once before any route opens, so a later failure can be put down to the case that was
    // just tried.
    keysReachTheScreen();
    struct Case
    {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const auto escape = [this] { press(Qt::Key_Escape); };
    // The point near the top left corner of the topmost route lies beside the sheet or dialog,
    // which counts as a tap outside.
    const auto tapOutside = [this] { QTest::mouseClick(routes().top(), Qt::LeftButton, {}, QPoint(5, 5)); };
    const auto remark = [this] { CardScreenSheets::openRemark(page, page->state()); };
    // Pairs a way to open one route with a way to close it. Sheets appear with both Escape and an
    // outside tap and pages with both Escape and pop(), since these take different paths back to
    // the screen.
    const Case cases[] = {
        {"sheetByEscape", remark, escape},
        {"sheetByTapOutside", remark, tapOutside},
        {"popoverByEscape", [this] { QTest::mouseClick(page->toolbar()->flagControl(), Qt::LeftButton); }, escape},
        {"dialogByEscape", [this] { app->dialog(page, new QLabel(QStringLiteral("dialog")), true); }, escape},
        {"confirmationByTapOutside",
         [this] { app->confirm(page, nullptr, QStringLiteral("text"), QStringLiteral("title")); }, tapOutside},
        {"pageByEscape", [this] { app->routerPush(page, new QLabel(QStringLiteral("page"))); }, escape},
        {"pageByPop", [this] { app->routerPush(page, new QLabel(QStringLiteral("page"))); }, [this] { app->pop(); }},
        {"addTagChipThenEscape", [this] { QTest::mouseClick(tagRow()->chips().last(), Qt::LeftButton); }, escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // Closing too early would send Escape, the tap or pop() to the study page itself.
        ASSERT_TRUE(waitFor([&] { return routes().routes().size() == 2; }, kTimeoutMs)) << "the route opened";
        c.close();
        ASSERT_TRUE(closedToTheScreen());
        keysReachTheScreen();
    }
}

TEST_F(StudyFocus, ClicksOnChipsTheCardAndOtherWindowsLeaveTheKeysWithTheScreen)
{
    // The tag row may fill after the page is shown; the first chip is used below as the tag, and
    // the last one is the add chip.
    ASSERT_TRUE(waitFor([&] { return tagRow()->chips().size() >= 2; }, kTimeoutMs)) << "the tag and the add chip";

    // A press on a chip that is let go elsewhere clicks nothing, and the chip keeps no keys.
    QPushButton* chip = tagRow()->chips().first();
    QTest::mousePress(chip, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The release lies outside the chip, so Qt emits no click, yet the press alone could have
    // moved the focus to it.
    QTest::mouseRelease(chip, Qt::LeftButton, {}, QPoint(-50, -50));
    QCoreApplication::processEvents();
    EXPECT_FALSE(chip->hasFocus());
    keysReachTheScreen();

    // A click on the card itself.
    QWidget* card = page->findChild<CardView*>();
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    keysReachTheScreen();

    // Another window, then back.
    other = std::make_unique<QWidget>();
    // Held by the fixture, so it is destroyed even when a check below ends the test. It stays open
    // while the study window takes the activation back.
    other->show();
    other->activateWindow();
    QApplication::setActiveWindow(other.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    activate();
    keysReachTheScreen();
}

TEST_F(StudyFocus, AFocusedTextFieldKeepsTheKeys)
{
    CardScreenSheets::openRemark(page, page->state());
    ASSERT_EQ(routes().routes().size(), 2);
    QWidget* field = QApplication::focusWidget();
    // Also fails when no widget has the focus, which makes the cast further down valid.
    ASSERT_TRUE(qobject_cast<QPlainTextEdit*>(field)) << "the note sheet opens with its field ready";
    const int before = reviews();
    // These are the keys the study screen would act on: a Space that leaked would turn the card,
    // and a 3 after it would add a revlog row.
    for (char c : {'3', ' ', '3'})
        QTest::keyClick(window->windowHandle(), c);
    QCoreApplication::processEvents();
    EXPECT_EQ(static_cast<QPlainTextEdit*>(field)->toPlainText(), QStringLiteral("3 3"));
    EXPECT_EQ(reviews(), before) << "the digits went to the field";
    EXPECT_TRUE(frontShown()) << "and Space too";
    // Escape still has to close the sheet while the text field holds the focus.
    press(Qt::Key_Escape);
    ASSERT_TRUE(closedToTheScreen());
    keysReachTheScreen();
}

} // namespace
