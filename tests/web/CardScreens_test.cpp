// The free study and the review browser as pages of the application, each with a real card view.

#include "App.h"
#include "CardViewFixture.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardViewController.h"
#include "component/RouteStack.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "page/study/CardScreenSheets.h"
#include "page/study/CardScreenTopBar.h"
#include "page/study/QVPlayAudioSectionWidget.h"
#include "page/study/QVReviewCardsWidget.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "page/study/QVStudyAIRememberWidget.h"
#include "page/study/ReadAloudPlayback.h"
#include "page/study/ReviewBrowserLauncher.h"
#include "service/Preferences.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the study screens, the review browser and the card editor inside a running application
// window, and checks the widgets around a card as well as the text its web page reports. A test
// first adds its notes through the fixture, then calls startApp(), then pushes a page onto the
// route stack with `root` as the starting widget. Button clicks, signals and session calls move
// the page on, and shows() polls the card's controller until the web page has caught up.
// MainWindowKept runs the same way with a window prepared for web content before it is shown.
class CardScreensWeb : public CardViewFixture
{
protected:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        app = std::make_unique<App>();
        window = std::make_unique<MyApp>();
        root = new QWidget;
        window->setHome(root);
        window->resize(420, 800);
        window->show();
    }
    // Unwinds SetUp in reverse. The resets are explicit because the members would otherwise
    // outlive the fixture's own TearDown, as gtest destroys the test object only after it.
    void TearDown() override
    {
        window.reset();
        app.reset();
        CardViewFixture::TearDown();
    }

    // The application opens the collection the fixture has filled.
    void startApp() { app->init(); }

    // Waits until `controller`'s page shows `text`: asks the page, and asks again once it has
    // answered with another text. One question is open at a time, so a slow page is not flooded, and
    // an answer that comes after the wait has ended goes nowhere.
    bool shows(CardViewController& controller, const QString& text)
    {
        struct Asking
        {
            // Empty until the first answer, and an empty optional equals no text, so shows()
            // cannot succeed before the page has answered.
            std::optional<QString> seen;
            bool open = false;
        };
        // Held by shared pointer because the callback may run after shows() has timed out and
        // returned; its copy keeps the two fields alive.
        auto asking = std::make_shared<Asking>();
        return waitFor(
            [&] {
                if (asking->seen == text) return true;
                if (!asking->open) {
                    // Set before the call, so that a callback run at once from inside
                    // getCardHtmlContent still leaves `open` false.
                    asking->open = true;
                    controller.getCardHtmlContent(root, [asking](const std::optional<QString>& t) {
                        asking->seen = t;
                        // Cleared after any answer, even an empty one, so the next poll can ask
                        // again.
                        asking->open = false;
                    });
                }
                return false;
            },
            kTimeoutMs);
    }

    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    QWidget* root = nullptr;
};

// The window as the application makes it: ready for web views before it is first shown.
class MainWindowKept : public CardScreensWeb
{
protected:
    // Calls the base fixture's SetUp and not CardScreensWeb's, which would already have shown a
    // window that was not prepared.
    void SetUp() override
    {
        CardViewFixture::SetUp();
        app = std::make_unique<App>();
        window = std::make_unique<MyApp>();
        window->prepareWebSurface();
        root = new QWidget;
        window->setHome(root);
        window->resize(420, 800);
        // A set position gives the test a place to compare: a window made anew could turn up
        // elsewhere.
        window->move(130, 70);
        window->show();
    }
};

TEST_F(MainWindowKept, TheStudyScreenAndTheEditorOpenInTheSameNativeWindowWhereItWas)
{
    const RowList rows = rowsOf({addQuestion("Kept", "k")});
    startApp();
    settle();
    // Taken after settle(), so that pending start-up events cannot change the values the later
    // checks compare with.
    const WId native = window->winId();
    const QRect placed = window->geometry();

    auto* study = new QVSelectedStudyWidget(rows);
    ASSERT_TRUE(app->routerPush(root, study));
    ASSERT_TRUE(shows(study->state().cardViewController(), "Kept"));
    EXPECT_EQ(window->winId(), native) << "the first web page made the window anew";
    EXPECT_EQ(window->geometry(), placed);

    app->pop();
    settle();
    auto* editor = new QVCreatCardsWidget(deckEntry(1), std::nullopt, nullptr, nullptr);
    bool ready = false;
    // Connected before the push, so the signal cannot be missed while the editor opens.
    QObject::connect(editor->state(), &QVCreatCardsWidgetState::editorReady, [&] { ready = true; });
    ASSERT_TRUE(app->routerPush(root, editor));
    ASSERT_TRUE(waitFor([&] { return ready; }, 60000));
    settle();
    EXPECT_EQ(window->winId(), native) << "the editor's web page made the window anew";
    EXPECT_EQ(window->geometry(), placed);
}

TEST_F(CardScreensWeb, FreeStudyOpensOnTheFirstCardOfTheList)
{
    const RowList rows = rowsOf({addQuestion("Second of two", "b"), addQuestion("First of two", "a")});
    startApp();
    // The rows are passed in the reverse of the order they were added, so the page must follow its
    // list and not the order of creation.
    auto* page = new QVSelectedStudyWidget({rows[1], rows[0]});
    ASSERT_TRUE(app->routerPush(root, page));
    EXPECT_TRUE(shows(page->state().cardViewController(), "First of two"));
    EXPECT_EQ(page->topBar()->title()->text(), "1/2  答对 0");
    EXPECT_TRUE(page->showAnswerButton()->isVisible());

    page->showAnswerButton()->click();
    ASSERT_TRUE(page->verdictBar());
    EXPECT_FALSE(page->showAnswerButton()->isVisible()) << "the verdict bar takes its place";
    // The button at index 1 counts as a right answer: the title goes from 1/2 with 0 right to 2/2
    // with 1 right.
    page->verdictBar()->buttons().at(1)->click();
    EXPECT_EQ(page->topBar()->title()->text(), "2/2  答对 1");
    EXPECT_TRUE(shows(page->state().cardViewController(), "Second of two"));
}

TEST_F(CardScreensWeb, ReviewBrowserOpensOnTheStartCardWithItsOwnView)
{
    CardRowList list(rowsOf({addQuestion("One", "1"), addQuestion("Two", "2"), addQuestion("Three", "3")}));
    startApp();
    int backs = 0;
    // The start index is 0-based: 2 opens the third row, which the title shows as 3/3.
    Route* route = openReviewBrowser(root, list, 2, [&] { ++backs; });
    ASSERT_TRUE(route);
    auto* page = qobject_cast<QVReviewCardsWidget*>(route->content());
    ASSERT_TRUE(page);
    CardViewController* shown = page->state().viewController();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shows(*shown, "Three"));
    EXPECT_EQ(page->topBar()->title()->text(), "3/3");
    EXPECT_EQ(page->showAnswerButton()->text(), "查看答案");
    ASSERT_TRUE(page->cardView());
    EXPECT_EQ(page->cardView()->state(), shown->view()) << "the page's view drives the current row's controller";
    EXPECT_FALSE(page->state().controllerAt(0)->view()) << "pages off screen have no view";
    EXPECT_TRUE(app->pop());
    EXPECT_TRUE(waitFor([&] { return backs == 1; }, kTimeoutMs)) << "closing runs the on-back callback";
}

TEST_F(CardScreensWeb, ReviewBrowsersPlayerBarFinishTurnsAndMovesOnWithItsIndex)
{
    CardRowList list(rowsOf({addQuestion("One", "1"), addQuestion("Two", "2")}));
    startApp();
    AppState& appState = AppState::instance();
    appState.mediaPlayControlEnabled = true;
    // Set before the browser opens; the test relies on it for the front's end to turn the card.
    ASSERT_TRUE(app->sp()->setBool("audioReadAutoToBackEnable", true).ok());
    Route* route = openReviewBrowser(root, list, 0, {});
    ASSERT_TRUE(route);
    auto* page = qobject_cast<QVReviewCardsWidget*>(route->content());
    ASSERT_TRUE(page);
    ASSERT_TRUE(shows(*page->state().viewController(), "One"));
    page->state().toggleMediaBar();
    QVPlayAudioSectionWidget* bar = page->mediaBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->cardIndex(), 0) << "0-based";

    // The end of a reading, as the bar's playback reports it.
    Q_EMIT bar->playback().finished();
    EXPECT_TRUE(page->state().answerShown()) << "the front's end turns to the back";
    Q_EMIT bar->playback().finished();
    EXPECT_EQ(page->state().currentIndex(), 1) << "the back's end moves on";
    // The session's index is checked at once, but the bar may follow later, so its index is waited
    // for.
    EXPECT_TRUE(waitFor([&] { return bar->cardIndex() == 1; }, kTimeoutMs));
    appState.mediaPlayControlEnabled = false;
}

TEST_F(CardScreensWeb, TheAiSheetTakesTheCardInViewAtOnce)
{
    CardRowList list(rowsOf({addQuestion("One", "1"), addQuestion("Two", "2")}));
    startApp();
    Route* route = openReviewBrowser(root, list, 0);
    ASSERT_TRUE(route);
    auto* page = qobject_cast<QVReviewCardsWidget*>(route->content());
    ASSERT_TRUE(page);
    ASSERT_TRUE(shows(*page->state().viewController(), "One"));
    // Moves through the session directly, then waits for the page, so "Two" is in view when the
    // sheet opens.
    page->state().session().next();
    ASSERT_TRUE(shows(*page->state().viewController(), "Two"));

    // Before the read-aloud text has caught up with the new card.
    CardScreenSheets::openAi(page, page->state());
    QVStudyAIRememberWidget* sheet = nullptr;
    // The inner parentheses mark an intended assignment: each poll stores what it finds, and a
    // null pointer keeps the wait going.
    ASSERT_TRUE(waitFor([&] { return (sheet = app->navigator()->findChild<QVStudyAIRememberWidget*>()); }, kTimeoutMs));
    // Read without a further wait: the right card must be there as soon as the sheet is found, and
    // text left from "One" would fail the next check.
    EXPECT_TRUE(sheet->cardPane()->toPlainText().contains("Two")) << sheet->cardPane()->toPlainText().toStdString();
    EXPECT_FALSE(sheet->cardPane()->toPlainText().contains("One"));
}

} // namespace
