// The three card screens' questions and menus: a delete started by a key or a gamepad binding asks
// first, as the more sheet's "删除卡片" does (Escape keeps the card, Return deletes it and its note), and
// the flag pop-over closes after a choice and opens on the flag of the card in view.

#include "AppCallbacks.h"
#include "HomeFixture.h"
#include "RealClick.h"
#include "Wait.h"
#include "component/CardViewController.h"
#include "component/ConfirmRoute.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/QVStudyFlagPopOverWidget.h"
#include "page/study/CardScreenPage.h"
#include "page/study/CardScreenState.h"
#include "page/study/CardScreenToolbar.h"
#include "page/study/QVReviewCardsWidget.h"
#include "page/study/QVReviewCardsWidgetState.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "page/study/QVSelectedStudyWidgetState.h"
#include "page/study/QVStudyWidget.h"
#include "page/study/QVStudyWidgetState.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <tuple>

namespace {

// One value of the parameterised suites. The test bodies see a screen only through the
// CardScreenPage and CardScreenState pointers that its opener returns, so a further screen needs
// just another value in kCardScreens.
struct DeleteKeyScreen
{
    // kScreenName puts this into the generated test name, so GoogleTest needs it unique among the
    // values and made of letters, digits and underscores.
    const char* name;
    // Pushes the screen over `cards` and returns its state.
    std::function<std::pair<CardScreenPage*, CardScreenState*>(QWidget* root, CardRowList& cards, const Json& deck)>
        open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failure messages then show the screen's name instead of raw bytes.
void PrintTo(const DeleteKeyScreen& c, std::ostream* os)
{
    *os << c.name;
}

enum class DeleteInput { Key, Gamepad };

// Opens the screen under test over three fresh cards in a real window. The aliases CardScreenFlag
// and RealClickCardKeys reuse this same setup under other suite names.
class DeleteKeyAsks : public HomeFixture, public testing::WithParamInterface<DeleteKeyScreen>
{
protected:
    // The order matters: the cards are inserted before their rows are read back, the list is built
    // before a screen is opened over it, and the home widget is in place before a page is pushed
    // from it.
    void SetUp() override
    {
        HomeFixture::SetUp();
        AppState::instance().todayDateString = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        for (int i = 0; i < 3; ++i) {
            const qint64 id = addCard({});
            ids.append(id);
            rows.append(db->queryOne("cards", "id = ?", {.whereArgs = {id}})->value());
        }
        cards = std::make_unique<CardRowList>(rows);
        root = new QWidget;
        window->setHome(root);
        settle();
        // The deck entry serves the study screen, which builds its own queue, while the other two
        // read the card list. A null state means that the opener could not build its model, and
        // the assertion then ends SetUp before the pointer is used.
        std::tie(page, state) = GetParam().open(root, *cards, deckEntry(1));
        ASSERT_TRUE(state);
        settle();
        // press() sends keys to the application's focus widget, which is null while no window is
        // active, so the window is activated before a test starts.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        // The screens were opened over the card list, so the window is destroyed and events are
        // settled before the list is released. The base fixture is torn down last.
        window.reset();
        settle();
        cards.reset();
        HomeFixture::TearDown();
    }

    qint64 viewedId() const { return state->viewedCard().value("id").toLongLong(); }
    // Asks the database and not the screen, so a card that has merely left the view still counts
    // as existing.
    bool exists(qint64 id) const { return db->queryOne("cards", "id = ?", {.whereArgs = {id}})->has_value(); }
    // The cast gives null when the top route is of another kind, so a null result means that no
    // question is on top.
    ConfirmRoute* question() const { return qobject_cast<ConfirmRoute*>(routes().top()); }

    // The key a user presses, sent where the keyboard focus is.
    static void press(Qt::Key key)
    {
        // The assertion returns from press() alone. The calling test goes on after it and reports
        // its own failures as well.
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target) << "nothing holds the keyboard";
        QTest::keyClick(target, key, Qt::NoModifier);
        settle();
    }
    // Starts the delete by one of two ways. Neither answers the question, so the caller can look
    // at it first and then press Escape or Return.
    void ask(DeleteInput input)
    {
        if (input == DeleteInput::Key) {
            press(Qt::Key_D);
        } else {
            AppState& app = AppState::instance();
            app.gamepadControlEnabled = true;
            // The whole gamepad map is replaced by one entry, X to action 9, and the event goes
            // straight to the registered handler, so no device is needed.
            app.gamepadBindings = AppState::Bindings{{QStringLiteral("X"), 9}};
            EXPECT_TRUE(AppCallbacks::instance().studyGamepadHandler.call(GamepadEvent{"x.circle", 1}));
            settle();
        }
    }

    QList<qint64> ids;
    RowList rows;
    std::unique_ptr<CardRowList> cards;
    QWidget* root = nullptr;
    CardScreenPage* page = nullptr;
    CardScreenState* state = nullptr;
};

using CardScreenFlag = DeleteKeyAsks;
using RealClickCardKeys = DeleteKeyAsks;

TEST_P(DeleteKeyAsks, EscapeKeepsTheCardAndReturnDeletesIt)
{
    // Each pass deletes one card, so the two inputs use up two of the three. The third is still
    // there for the last key press below, where the missing question must come from the removed
    // binding and not from an empty screen.
    for (const DeleteInput input : {DeleteInput::Key, DeleteInput::Gamepad}) {
        SCOPED_TRACE(input == DeleteInput::Key ? "the D key" : "a gamepad binding");
        // Taken before asking, because the viewed id changes once the card is deleted and the
        // checks after that need the old one.
        const qint64 shown = viewedId();
        ask(input);
        ConfirmRoute* route = question();
        ASSERT_TRUE(route) << "the key deleted without asking";
        EXPECT_TRUE(exists(shown));
        const QList<QLabel*> labels = route->card()->findChildren<QLabel*>();
        QStringList texts;
        for (const QLabel* label : labels)
            texts << label->text();
        EXPECT_TRUE(texts.contains(u8("删除这张卡片?"))) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(u8("删除这张卡片这张卡片相关的笔记均会被删除")));
        EXPECT_EQ(route->confirmButton()->text(), u8("删除"));

        press(Qt::Key_Escape);
        EXPECT_EQ(question(), nullptr) << "Escape closes the question";
        EXPECT_TRUE(exists(shown)) << "Escape keeps the card";
        EXPECT_EQ(viewedId(), shown);

        // The same input asks a second time about the same card, which also shows that a refused
        // question does not block the next one.
        ask(input);
        ASSERT_TRUE(question());
        press(Qt::Key_Return);
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(exists(shown)) << "Return deletes the card";
        EXPECT_NE(viewedId(), shown) << "the screen moved on";
    }
    // The keyboard's way is a binding like the others: with the key unbound nothing asks.
    AppState::instance().keyboardBindings.remove(QStringLiteral("D"));
    press(Qt::Key_D);
    EXPECT_EQ(question(), nullptr);
}

TEST_P(DeleteKeyAsks, AnAnswerForACardNoLongerInViewDeletesNothing)
{
    const qint64 asked = viewedId();
    ask(DeleteInput::Key);
    ConfirmRoute* route = question();
    ASSERT_TRUE(route);
    // The gamepad still moves the screen behind the question: the yes must not reach the next card.
    state->deleteAskedCard(asked + 1000);
    // The id passed was asked + 1000, which is not the card in view. The card that is in view must
    // survive such a call, and also the cancel that follows.
    EXPECT_TRUE(exists(asked));
    route->cancelButton()->click();
    settle();
    EXPECT_TRUE(exists(asked));
}

// Reading aloud leaves the keyboard with the screen: the very next Space turns the card, each time.
TEST_P(RealClickCardKeys, TheFirstSpaceAfterReadingAloudTurnsTheCard)
{
    CardViewController* view = state->viewController();
    ASSERT_TRUE(view);
    // The fixture's timers run only when a test fires them. Each poll fires the delays pending at
    // that moment, so a timer started by an earlier one gets its turn on a later poll, until the
    // card shows its back or the wait gives up.
    const auto turned = [&] {
        return waitFor([&] {
            for (const int delay : timers.pendingDelays())
                timers.fire(delay);
            return !view->isFront();
        });
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(view->isFront());
        QWidget* before = QApplication::focusWidget();
        press(Qt::Key_L);
        // Lets real time pass, so that a focus change arriving late would also be caught by the
        // comparison below.
        spin(200);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), before) << "reading aloud took the keyboard";
        press(Qt::Key_Space);
        EXPECT_TRUE(turned()) << "the first Space after L did not turn the card";
        // Back to the front for the next round.
        state->runAction(1);
        // Turning back depends on the same timers, and the next round starts by asserting that the
        // front is showing.
        ASSERT_TRUE(waitFor([&] {
            for (const int delay : timers.pendingDelays())
                timers.fire(delay);
            return view->isFront();
        }));
    }
}

TEST_P(CardScreenFlag, APopOverChoiceClosesItAndTheNextCardOpensOnItsOwnFlag)
{
    QVStudyFlagPopOverWidget* control = page->toolbar()->flagControl();
    ASSERT_TRUE(control->isVisible());
    const qint64 first = viewedId();
    QTest::mouseClick(control, Qt::LeftButton);
    // An open pop-over is a route of its own above the page, so comparing the top route tells open
    // from closed.
    ASSERT_NE(routes().top(), Route::of(page));
    ASSERT_TRUE(control->menu());
    EXPECT_EQ(control->menu()->selected(), 0);
    // A row's index equals the flag it stores: row 1 gives flags = 1 here, and row 2 gives flags =
    // 2 further down.
    QTest::mouseClick(control->menu()->rows().at(1), Qt::LeftButton);
    // The choice is carried out after a delay that the test has to fire by hand before it looks at
    // the route and the database.
    timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
    settle();
    EXPECT_EQ(routes().top(), Route::of(page)) << "a choice closes the pop-over";
    EXPECT_EQ(stored(first).value("flags").toInt(), 1);
    EXPECT_EQ(control->flags(), 1);

    // Flip, then "回答一般": every card screen moves on.
    state->runAction(1);
    state->runAction(4);
    settle();
    // The checks below mean something only if another, still unflagged card is now in view.
    ASSERT_NE(viewedId(), first);
    EXPECT_EQ(control->flags(), 0) << "the control shows the card in view";
    QTest::mouseClick(control, Qt::LeftButton);
    ASSERT_TRUE(control->menu());
    EXPECT_EQ(control->menu()->selected(), 0);
    EXPECT_FALSE(control->menu()->isTicked(1)) << "the last card's red tick stayed";

    // A menu left open while the card changes follows the card (a gamepad moves the screen behind it).
    const qint64 second = viewedId();
    QTest::mouseClick(control->menu()->rows().at(2), Qt::LeftButton);
    timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
    settle();
    EXPECT_EQ(stored(second).value("flags").toInt(), 2);
    QTest::mouseClick(control, Qt::LeftButton);
    ASSERT_TRUE(control->menu());
    EXPECT_TRUE(control->menu()->isTicked(2));
    // Stands in for the change of card while the menu is open: the tick must go from row 2 to row
    // 0 without reopening the menu.
    control->setFlags(0);
    EXPECT_TRUE(control->menu()->isTicked(0));
    EXPECT_FALSE(control->menu()->isTicked(2));
}

// The review browser and the free study take the shared card list. The study screen ignores it and
// gets its cards from deck 1, where addCard puts them by default.
const auto kCardScreens = testing::Values(
    DeleteKeyScreen{"reviewBrowser",
                    [](QWidget* root, CardRowList& cards, const Json&) -> std::pair<CardScreenPage*, CardScreenState*> {
                        // The returned state belongs to the page, so its pointer is valid only as
                        // long as the page lives.
                        auto* page = new QVReviewCardsWidget({}, cards, 0);
                        App::app().routerPush(root, page);
                        return {page, &page->state()};
                    }},
    DeleteKeyScreen{"freeStudy",
                    [](QWidget* root, CardRowList& cards, const Json&) -> std::pair<CardScreenPage*, CardScreenState*> {
                        auto* page = new QVSelectedStudyWidget(cards);
                        App::app().routerPush(root, page);
                        return {page, &page->state()};
                    }},
    DeleteKeyScreen{"study",
                    [](QWidget* root, CardRowList&, const Json& deck) -> std::pair<CardScreenPage*, CardScreenState*> {
                        DecksService decks(*App::app().colRowOwner());
                        auto model = decks.todayDeckInfoMap(deck);
                        // A failed model is reported as two null pointers, which SetUp turns into
                        // a test failure.
                        if (!model.ok()) return {nullptr, nullptr};
                        auto* page = new QVStudyWidget(std::move(*model));
                        App::app().routerPush(root, page);
                        return {page, &page->state()};
                    }});
const auto kScreenName = [](const auto& info) { return std::string(info.param.name); };

// Each suite name needs its own line, though all three share one fixture class; without it that
// suite's tests would not run. Four test bodies over three screens make twelve tests.
INSTANTIATE_TEST_SUITE_P(CardScreens, DeleteKeyAsks, kCardScreens, kScreenName);
INSTANTIATE_TEST_SUITE_P(CardScreens, CardScreenFlag, kCardScreens, kScreenName);
INSTANTIATE_TEST_SUITE_P(CardScreens, RealClickCardKeys, kCardScreens, kScreenName);

} // namespace
