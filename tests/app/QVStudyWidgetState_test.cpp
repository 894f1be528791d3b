/*
 * Exercises the state behind the study screen, mostly without a page; a few tests lay the input
 * layer over a bare QWidget. The fixture opens a state on a test collection, the tests feed it
 * keys, drags, taps, joystick directions and gamepad events, and then read back the session, the
 * database and the emitted messages. AppState and AppCallbacks are singletons shared by test and
 * state, so a switch or binding map set after opening still takes effect. Timers are manual:
 * delayed work runs when a test fires the matching delay. Tests that study add their cards before
 * they call open.
 */
#include "AppCallbacks.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "common/AppState.h"
#include "component/CardViewState.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "page/study/CardScreenInput.h"
#include "page/study/QVStudyWidgetState.h"
#include "page/study/QVVirtualJoystick.h"
#include "service/DeckEntries.h"
#include "study/GamepadMapping.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <Qt>

namespace {

// Holds one deck and at most one open state, together with what that state reports outward: the
// number of on-pop calls and the messages it emits.
class StudyStateTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because addDeck needs its collection. The reset drops switches and
        // bindings that the test before may have left in the singleton.
        CollectionFixture::SetUp();
        AppState::instance().reset();
        deck = addDeck("Eng");
    }
    void TearDown() override
    {
        // The state was handed the base fixture's database, decks and clock, so it is destroyed
        // before the base takes them down.
        state.reset();
        AppState::instance().reset();
        CollectionFixture::TearDown();
    }

    AppState& app() { return AppState::instance(); }
    AppCallbacks& callbacks() { return AppCallbacks::instance(); }

    // Builds a new state for the deck, opens it and returns it. The fixture keeps ownership, so a
    // second call destroys the earlier state and references to that one must not be used
    // afterwards.
    QVStudyWidgetState& open(qint64 deckId)
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        // EXPECT, not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        EXPECT_TRUE(model.ok());
        state = std::make_unique<QVStudyWidgetState>(
            *model,
            QVStudyWidgetState::Dependencies{*db, *owner, *decks, app(), callbacks(), timers, &preferences(), &clock,
                                             [](int) { return 0; }, "2024-05-15"},
            [this] { ++pops; });
        // Connected before open(), so that messages emitted while opening are recorded too.
        QObject::connect(state.get(), &QVStudyWidgetState::message, [this](const QString& m) { messages.append(m); });
        state->open();
        return *state;
    }

    // Id of the card on screen, or 0 when the current row carries no id.
    qint64 current() const { return state->session().currentCard().value("id").toLongLong(); }
    // Each answer adds one revlog row and undo takes it away again, so this count tells whether an
    // answer went through. A failed count reads as 0.
    int reviews() { return int(db->count("revlog").valueOr(0)); }
    // Sends a key release that is not an autorepeat. The result says whether the key was taken,
    // not whether it changed anything.
    bool key(int qtKey, const QString& text = {}) { return state->keyReleased(qtKey, text, false); }

    // fire(ms) runs the callbacks waiting on that delay and returns how many there were, so tests
    // can also check how many were scheduled.
    ManualTimers timers;
    std::unique_ptr<QVStudyWidgetState> state;
    qint64 deck = 0;
    int pops = 0;
    QStringList messages;
};

// Goes through the default bindings in the order a user would: Space turns the card, 3 answers it,
// C undoes. The second half shows what keeps a bound key from acting.
TEST_F(StudyStateTest, WholeSessionByKeysThroughTheBindings)
{
    for (int i = 0; i < 3; ++i)
        addCard({.did = deck});
    auto& s = open(deck);
    EXPECT_EQ(s.counterLine(), "新 3 学 0 复 0");
    ASSERT_TRUE(s.session().hasCard());

    EXPECT_FALSE(s.keyReleased(Qt::Key_Space, " ", true)) << "autorepeat is ignored";
    EXPECT_FALSE(s.session().showAnswer());
    EXPECT_TRUE(key(Qt::Key_Space, " "));
    EXPECT_TRUE(s.session().showAnswer());
    const qint64 first = current();
    EXPECT_TRUE(key(Qt::Key_3, "3"));
    EXPECT_TRUE(key(Qt::Key_3, "3")) << "bound, but the front of the next card takes no answer";
    EXPECT_EQ(reviews(), 1) << "a double press answers once";
    // One of the three new cards has moved to learning, so 3/0/0 becomes 2/1/0.
    EXPECT_EQ(s.counterLine(), "新 2 学 1 复 0");
    EXPECT_NE(current(), first);
    EXPECT_EQ(s.answerLabel(), "一般");
    // Just one timer is waiting although 3 was pressed twice: the press that answered nothing
    // scheduled no badge.
    EXPECT_EQ(timers.fire(QVStudyWidgetState::kBadgeMs), 1);
    EXPECT_FALSE(s.answerLabel());

    EXPECT_FALSE(key(Qt::Key_Z, "z")) << "no binding";
    s.setTextInputFocused(true);
    // C is bound to undo, so the unchanged review count below shows that the focused text field
    // really held the key back.
    EXPECT_FALSE(key(Qt::Key_C, "c")) << "typing into the card's answer field";
    EXPECT_EQ(reviews(), 1);
    s.setTextInputFocused(false);
    // The switch is read at each key, so turning it off and on again works on the open state.
    app().keyboardControlEnabled = false;
    EXPECT_FALSE(key(Qt::Key_Space, " "));
    app().keyboardControlEnabled = true;

    // Undo ("C") brings the answered card back.
    const qint64 second = current();
    EXPECT_TRUE(key(Qt::Key_C, "c"));
    EXPECT_EQ(current(), first);
    EXPECT_EQ(reviews(), 0);

    // A preference map replaces the defaults: "Q" answers "简单" by number 4.
    app().keyboardBindings = {{"Q", 5}, {"W", 1}};
    EXPECT_FALSE(key(Qt::Key_Space, " "));
    // The undone card came back front side up, and the front takes no answer. Action 1 therefore
    // has to turn it before action 5 can answer.
    EXPECT_TRUE(key(Qt::Key_W, "w"));
    EXPECT_TRUE(key(Qt::Key_Q, "q"));
    EXPECT_EQ(reviews(), 1);
    Q_UNUSED(second);
}

// The preference is first set to false, so the true at the end can come only from the answer.
// Turning the card in between must leave it alone.
TEST_F(StudyStateTest, SyncStatesIsSetByAnAnswerOnly)
{
    const qint64 c = addCard({.did = deck});
    auto& s = open(deck);
    ASSERT_TRUE(preferences().setBool("syncStates", false).ok());
    s.session().onTapShowAnswer();
    EXPECT_EQ(preferences().getBool("syncStates"), false);
    s.answer(60, "忘记", 600);
    EXPECT_EQ(preferences().getBool("syncStates"), true);
    EXPECT_EQ(reviews(), 1);
    Q_UNUSED(c);
}

// Each case turns a card, drags it by dx and lets go, then checks the label, the tilt, the target
// of the flight and whether a review was written.
TEST_F(StudyStateTest, DragAnswersByTheThresholdOfTheBarOnScreen)
{
    const struct
    {
        const char* name;
        // Written to answerButtonCount in place of the bar on screen. It picks the thresholds:
        // with four buttons -80 is still the inner answer and -81 the outer one, while three
        // buttons give the outer one at -50 already.
        int buttons;
        double dx;
        // Label shown during the drag; nullopt when the drag is too short to choose an answer.
        std::optional<QString> label;
        // Whether letting go writes a review. It differs from having a label in the first case,
        // where a label is shown but the number is ignored.
        bool answers;
    } cases[] = {
        // The card is new, so its real bar has three buttons and no "困难": that number is ignored.
        {"four, -80 hard", 4, -80, "困难", false},     {"four, -81 again", 4, -81, "忘记", true},
        {"four, 80 good", 4, 80, "一般", true},        {"four, 81 easy", 4, 81, "简单", true},
        {"three, -50 again", 3, -50, "忘记", true},    {"two, 200 good", 2, 200, "一般", true},
        {"four, 20 none", 4, 20, std::nullopt, false}, {"two, -20 none", 2, -20, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The singleton keeps its values from case to case, so every turn starts from the defaults
        // and switches gestures on again.
        AppState::instance().reset();
        app().gestureControlEnabled = true;
        addCard({.did = deck});
        auto& s = open(deck);
        EXPECT_FALSE(s.panUpdate({30, 0})) << "the front does not move";
        s.session().onTapShowAnswer();
        callbacks().answerButtonCount = c.buttons;
        ASSERT_TRUE(s.panUpdate({c.dx, 5}));
        EXPECT_EQ(s.answerLabel(), c.label);
        // The tilt is proportional to the horizontal drag alone: -81 gives -81 / 300 = -0.27, and
        // the vertical 5 plays no part.
        EXPECT_DOUBLE_EQ(s.dragAngle(), c.dx / 300);
        // Reviews pile up over the cases, so the check below compares with the count just before
        // the release.
        const int before = reviews();
        // The argument is the distance the card flies. With a label it leaves to the side of the
        // drag and keeps its height, so dx 80 ends at (400, 5); without one it goes back to the
        // origin.
        const QPointF target = s.panEnd(400);
        if (c.label) {
            EXPECT_EQ(target, QPointF(c.dx > 0 ? 400 : -400, 5));
        } else {
            EXPECT_EQ(target, QPointF());
        }
        // Marks the end of the flight. Label and offset are cleared whether or not an answer was
        // given, ready for the next drag.
        s.dragSettled();
        EXPECT_FALSE(s.answerLabel());
        EXPECT_EQ(s.dragOffset(), QPointF());
        EXPECT_EQ(reviews(), before + (c.answers ? 1 : 0));
    }
}

// Each kind of input has its own switch and its own source of bindings, and each is tried with the
// switch off before it is tried with it on.
TEST_F(StudyStateTest, GestureZonesJoystickAndDoubleTapUseTheirOwnMaps)
{
    addCard({.did = deck});
    auto& s = open(deck);
    EXPECT_FALSE(s.doubleTapZone(QVStudyWidgetState::Zone::Left)) << "gestures off";
    app().gestureControlEnabled = true;
    // Unlike the keys, gestures have no default bindings: with the switch on and no map set, a
    // double tap still does nothing.
    EXPECT_FALSE(s.doubleTapZone(QVStudyWidgetState::Zone::Left)) << "no map";
    app().gestureBindings = AppState::Bindings{{"卡片右侧双击", 1}};
    EXPECT_FALSE(s.doubleTapZone(QVStudyWidgetState::Zone::Left));
    EXPECT_TRUE(s.doubleTapZone(QVStudyWidgetState::Zone::Right));
    EXPECT_TRUE(s.session().showAnswer());

    app().virtualStickBindings = AppState::Bindings{{"左移动", 1}};
    EXPECT_FALSE(s.joystick("左移动")) << "joystick off";
    app().virtualStickEnabled = true;
    EXPECT_TRUE(s.joystick("左移动"));
    // Action 1 works both ways. The card was on its back after the right zone's double tap, so the
    // joystick turns it to the front again.
    EXPECT_FALSE(s.session().showAnswer());
    EXPECT_FALSE(s.joystick("单击"));

    // Turning by a double tap on the card needs its own switch but no entry in a binding map.
    EXPECT_FALSE(s.doubleTapCard());
    app().doubleTapFlipEnabled = true;
    EXPECT_TRUE(s.doubleTapCard());
    EXPECT_TRUE(s.session().showAnswer());
}

// Checks two things on a page of 400 by 800: which points belong to which zone, and that a zone
// does not swallow clicks meant for a widget below it.
TEST_F(StudyStateTest, EdgeZonesTakeDoubleTapsOnlyAndLeaveOtherClicksToWhatLiesUnder)
{
    addCard({.did = deck});
    auto& s = open(deck);
    app().gestureControlEnabled = true;
    app().gestureBindings = AppState::Bindings{{"卡片左侧双击", 1}};
    QWidget page;
    page.resize(400, 800);
    // Fills the whole page, so every zone has a real control lying under it.
    auto* under = new QPushButton(&page);
    under->setGeometry(0, 0, 400, 800);
    CardScreenInput input(&page, s);
    input.layout();
    page.show();

    // The bottom 135 pixels belong to no zone: y = 655 is just above them and hits Bottom, while y
    // = 700 hits nothing. The left zone also leaves out the top, as the point at y = 40 shows.
    const struct
    {
        QPoint at;
        std::optional<CardScreenState::Zone> zone;
    } points[] = {
        {{10, 100}, CardScreenState::Zone::Left},
        {{390, 100}, CardScreenState::Zone::Right},
        {{200, 800 - 135 - 10}, CardScreenState::Zone::Bottom},
        {{200, 300}, std::nullopt},
        {{10, 40}, std::nullopt},
        {{10, 800 - 100}, std::nullopt},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.at.x() << "," << p.at.y());
        EXPECT_EQ(input.zoneAt(p.at), p.zone);
    }

    int clicks = 0;
    QObject::connect(under, &QPushButton::clicked, [&] { ++clicks; });
    const QPoint inLeft(10, 100);
    // sendEvent delivers straight to the button and skips the search for the widget under the
    // pointer, but event filters still run and can see or stop the event.
    const auto mouse = [&](QEvent::Type type) {
        QMouseEvent e(type, inLeft, under->mapToGlobal(inLeft), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &e);
    };
    mouse(QEvent::MouseButtonPress);
    mouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 1) << "a single click in a zone reaches the control under it";
    EXPECT_FALSE(s.session().showAnswer());
    // Qt sends this event in place of the second press of a double click, so it is enough to stand
    // for the double tap.
    mouse(QEvent::MouseButtonDblClick);
    EXPECT_TRUE(s.session().showAnswer()) << "a double tap in the left zone runs its binding";
}

// Ctrl+Z arrives as a press and a release. The undo must happen once, and the release must not
// also run what Z alone is bound to.
TEST_F(StudyStateTest, CtrlZOnTheScreenUndoesTheLastAnswerAsTheMoreSheetDoes)
{
    for (int i = 0; i < 2; ++i)
        addCard({.did = deck});
    auto& s = open(deck);
    QWidget page;
    CardScreenInput input(&page, s);
    page.show();
    const qint64 first = current();
    ASSERT_TRUE(key(Qt::Key_Space, " "));
    ASSERT_TRUE(key(Qt::Key_3, "3"));
    ASSERT_EQ(reviews(), 1);
    ASSERT_NE(current(), first);
    // Set only now, because a map replaces the defaults and the Space and 3 above rely on them.
    // With Z bound to turning the card, a release that slipped through would show the back.
    app().keyboardBindings = AppState::Bindings{{"Z", 1}};

    QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(reviews(), 0) << "the answer is taken back";
    EXPECT_EQ(current(), first) << "its card is shown again";
    EXPECT_FALSE(s.session().showAnswer()) << "the release of Z under Ctrl runs no binding of Z";

    QTest::keyClick(&page, Qt::Key_Z);
    EXPECT_TRUE(s.session().showAnswer()) << "Z alone keeps its binding";
}

// syncJoystick brings the widget in line with the switch: it makes one when there is none, keeps
// an existing one and removes it when the switch is off.
TEST_F(StudyStateTest, TheJoystickSwitchActsOnTheOpenScreen)
{
    addCard({.did = deck});
    auto& s = open(deck);
    QWidget page;
    CardScreenInput input(&page, s);
    page.show();
    EXPECT_FALSE(input.joystick()) << "off when the screen opened";

    app().virtualStickEnabled = true;
    input.syncJoystick();
    ASSERT_TRUE(input.joystick());
    EXPECT_TRUE(input.joystick()->isVisible()) << "shown on the open screen, not on the next one";
    const QVVirtualJoystick* shown = input.joystick();
    input.syncJoystick();
    EXPECT_EQ(input.joystick(), shown) << "a second look keeps the one shown (and where it was dragged)";

    app().virtualStickEnabled = false;
    input.syncJoystick();
    EXPECT_FALSE(input.joystick());
    // No event loop has run since the switch went off, so the joystick must be gone from the page
    // at once rather than some time later.
    EXPECT_TRUE(page.findChildren<QVVirtualJoystick*>().isEmpty());
}

// Action 6 suspends the card and action 9 deletes it. Either one empties the queue, which must end
// the session exactly once with the closing message.
TEST_F(StudyStateTest, SuspendOrDeleteOfTheLastCardEndsTheSession)
{
    for (const int action : {6, 9}) {
        SCOPED_TRACE(action);
        AppState::instance().reset();
        addCard({.did = deck});
        auto& s = open(deck);
        int ends = 0;
        QObject::connect(&s, &QVStudyWidgetState::finished, [&] { ++ends; });
        // A key's delete only asks; the screen's question answers yes here.
        int asked = 0;
        // The slot runs inside the key call, so the card is already deleted and the session
        // finished when key() returns.
        QObject::connect(&s, &CardScreenState::deleteAsked, [&](qint64 id) {
            ++asked;
            s.deleteAskedCard(id);
        });
        app().keyboardBindings = {{"X", action}};
        ASSERT_TRUE(key(Qt::Key_X, "x"));
        EXPECT_EQ(asked, action == 9 ? 1 : 0);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(messages.contains("今日任务已经完成"));
        // The list belongs to the fixture and outlives the state; without clearing it, the second
        // action would pass on the first one's message.
        messages.clear();
    }
}

// The card lies in a subdeck while the parent is studied, so the test can tell the card's own deck
// from the deck that was opened.
TEST_F(StudyStateTest, EditOpensWithTheCardsOwnDeckReadFresh)
{
    const qint64 sub = addDeck("Eng::Verbs");
    addCard({.did = sub});
    auto& s = open(deck);
    // Changed after opening: an entry kept from the start of the session would still lack the new
    // description.
    editDocument("decks", [&](Json& d) { d[std::to_string(sub)]["desc"] = "fresh"; });
    std::optional<Json> opened;
    qint64 openedCard = 0;
    s.onEdit = [&](qint64 id, const Json& e) {
        openedCard = id;
        opened = e;
    };
    ASSERT_TRUE(key(Qt::Key_E, "e"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(openedCard, current());
    EXPECT_EQ(DeckEntries::idOf(*opened), sub);
    EXPECT_EQ((*opened)["desc"], "fresh");
    EXPECT_EQ(s.cardDeckName(), "Verbs");
    EXPECT_EQ(s.studiedDeckName(), "Eng") << "a shared card names the deck being studied";
}

// Closing must detach the state from the shared callback slots while the state object itself still
// exists.
TEST_F(StudyStateTest, AfterClosingNothingReachesTheSession)
{
    addCard({.did = deck});
    addCard({.did = deck});
    auto& s = open(deck);
    app().gamepadControlEnabled = true;
    app().gamepadBindings = AppState::Bindings{{"A", 1}};
    // A gamepad event is looked up in two steps: the calibration map turns the raw pair ("a", 1)
    // into the button name "A", and the bindings turn "A" into action 1.
    app().jiaozhunMap.insert(GamepadMapping::calibrationKey("a", 1), "A");
    EXPECT_TRUE(callbacks().routeGamepadEvent({"a", 1}));
    EXPECT_TRUE(s.session().showAnswer());
    ASSERT_TRUE(callbacks().selectAnswerCallback.isSet());
    app().randomCoverMode = true;

    s.close();
    s.close();
    EXPECT_EQ(pops, 1) << "on-pop runs once";
    EXPECT_FALSE(app().randomCoverMode);
    EXPECT_FALSE(callbacks().routeGamepadEvent({"a", 1}));
    EXPECT_FALSE(callbacks().selectAnswerCallback.call(1));
    EXPECT_FALSE(key(Qt::Key_1, "1"));
    // The back was showing when the state closed, so an answer that still got through would have
    // left a review.
    EXPECT_EQ(reviews(), 0);

    // A later screen's slot survives an earlier screen's close.
    QObject later;
    callbacks().studyGamepadHandler.set(&later, [](const GamepadEvent&) {});
    state.reset();
    EXPECT_TRUE(callbacks().studyGamepadHandler.isSet());
    // Destroying a state that is already closed does not run the on-pop callback again.
    EXPECT_EQ(pops, 1);
}

TEST_F(StudyStateTest, FlagMenuMovesTheTickAtOnceAndReportsTheLatestChoiceAfterTheDelay)
{
    QList<int> chosen;
    QVStudyFlagMenuWidget menu(
        0, [&](int v) { chosen.append(v); }, timers);
    EXPECT_TRUE(menu.isTicked(0));
    menu.rows()[3]->click();
    EXPECT_EQ(menu.selected(), 3);
    EXPECT_TRUE(menu.isTicked(3));
    EXPECT_FALSE(menu.isTicked(0));
    EXPECT_TRUE(chosen.isEmpty()) << "not before the delay";
    menu.rows()[1]->click();
    EXPECT_EQ(timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs), 2);
    EXPECT_EQ(chosen, QList<int>({1, 1})) << "each tap reports, both with the value selected last";

    // A value outside 0 to 4 ticks no row and takes the colour of 4.
    QVStudyFlagMenuWidget unknown(
        7, [](int) {}, timers);
    for (int value = 0; value <= 4; ++value)
        EXPECT_FALSE(unknown.isTicked(value)) << value;
    EXPECT_EQ(QVStudyFlagMenuWidget::colorOf(7), QVStudyFlagMenuWidget::colorOf(4));
}

TEST_F(StudyStateTest, AFlagChangeWritesFlagsAndStampsModWithoutAnAnswerAndSurvivesTheAnswer)
{
    const qint64 c = addCard({.did = deck});
    auto& s = open(deck);
    ASSERT_TRUE(preferences().setBool("syncStates", false).ok());
    // Moves the clock on by five seconds. mod is kept in whole seconds, so a smaller step might
    // not show that it was stamped again.
    clock.advance(5000);
    ASSERT_TRUE(s.setFlag(2));
    const Row row = db->queryOne("cards", "id = ?", {.whereArgs = {c}})->value();
    EXPECT_EQ(row.value("flags").toInt(), 2);
    EXPECT_EQ(row.value("mod").toLongLong(), clock.nowMilliseconds() / 1000);
    EXPECT_EQ(s.currentFlags(), 2);
    EXPECT_EQ(preferences().getBool("syncStates"), false) << "only an answer asks for a sync";
    EXPECT_EQ(reviews(), 0);

    s.session().onTapShowAnswer();
    ASSERT_TRUE(s.session().answerByNumber(3));
    ASSERT_EQ(reviews(), 1);
    // The session holds its own copy of the card and answering writes it back, so setFlag has to
    // change that copy too or the answer would restore the old flag.
    EXPECT_EQ(stored(c).value("flags").toInt(), 2) << "answering writes the card back with its new flag";
}

// Tags are compared whole, so "bookmarked" does not count as marked. Marking puts the tag in
// front, "a" becoming "marked::a", and unmarking takes out just that tag.
TEST_F(StudyStateTest, FavouriteReadsAndWritesOnlyTheWholeTagMarked)
{
    const struct
    {
        const char* tags;
        bool marked;
        const char* after;
    } cases[] = {
        // Tags are joined by "::".
        {"a", false, "marked::a"},
        {"a::marked", true, "a"},
        {"marked", true, ""},
        {"bookmarked", false, "marked::bookmarked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags);
        AppState::instance().reset();
        const qint64 nid = addNote(c.tags);
        addCard({.did = deck, .nid = nid});
        auto& s = open(deck);
        EXPECT_EQ(s.isMarked(), c.marked);
        ASSERT_TRUE(s.toggleFavourite());
        EXPECT_EQ(s.isMarked(), !c.marked);
        const Row note = db->queryOne("notes", "id = ?", {.whereArgs = {nid}})->value();
        EXPECT_EQ(note.value("tags").toString(), c.after);
        EXPECT_EQ(reviews(), 0);
        // No case answers its card, so it would still be due in the next one and could be shown
        // instead of that case's own. The state goes first because it is studying the card to be
        // deleted.
        state.reset();
        ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
    }
}

// The second round shows that neither setting carries over: the bar starts closed in the new
// state, and close() has reset the cover mode, which lives in the shared AppState.
TEST_F(StudyStateTest, PlayerBarStartsClosedOnEveryOpeningAndRandomCoverFlipsTheMode)
{
    addCard({.did = deck});
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto& s = open(deck);
        EXPECT_FALSE(s.mediaBarShown());
        s.toggleMediaBar();
        EXPECT_TRUE(s.mediaBarShown());
        EXPECT_FALSE(s.randomCoverMode());
        s.session().flashActionsAction(15);
        EXPECT_TRUE(s.randomCoverMode());
        s.close();
        EXPECT_FALSE(app().randomCoverMode) << "closing turns the cover off for the next screen";
    }
}

TEST_F(StudyStateTest, OwnNoteIsInsertedUpdatedAndDeletedThroughTheSheet)
{
    addCard({.did = deck});
    auto& s = open(deck);
    EXPECT_FALSE(s.remarkMap());
    ASSERT_TRUE(s.saveRemark("first"));
    ASSERT_TRUE(s.remarkMap());
    EXPECT_EQ(s.remarkMap()->value("marks"), "first");
    EXPECT_EQ(db->count("remarks").valueOr(0), 1);
    ASSERT_TRUE(s.saveRemark("second"));
    EXPECT_EQ(db->count("remarks").valueOr(0), 1) << "updated in place";
    EXPECT_EQ(s.remarkMap()->value("marks"), "second");
    // Saving an empty text deletes the row, so remarkMap() is empty again as it was before the
    // first save.
    ASSERT_TRUE(s.saveRemark(""));
    EXPECT_FALSE(s.remarkMap());
    EXPECT_EQ(db->count("remarks").valueOr(0), 0);
}

TEST_F(StudyStateTest, ACardWithoutItsNoteTakesNoOwnNoteOrFavouriteAndSaysNothing)
{
    const qint64 c = addCard({.did = deck});
    // Removed before opening, so the session starts on a card whose note is already missing.
    ASSERT_TRUE(db->deleteRows("notes", "id = ?", {stored(c).value("nid")}).ok());
    auto& s = open(deck);
    ASSERT_TRUE(s.session().hasCard());
    EXPECT_FALSE(s.saveRemark("x"));
    EXPECT_FALSE(s.toggleFavourite());
    // The fallback of -1 keeps a failed count from passing as an empty table.
    EXPECT_EQ(db->count("remarks").valueOr(-1), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(", ").toStdString();
}

TEST_F(StudyStateTest, TheStoredGamepadCalibrationIsReadWhenTheMapIsEmpty)
{
    addCard({.did = deck});
    auto& s = open(deck);
    app().gamepadControlEnabled = true;
    app().gamepadBindings = AppState::Bindings{{"B", 1}};
    app().jiaozhunMap.clear();
    // The key is the input's name followed directly by its value as a decimal: "a.circle" with 1
    // gives "a.circle1.0". The first event loads this map into AppState.
    ASSERT_TRUE(preferences().setString("jiaozhunMap", R"({"a.circle1.0":"B"})").ok());
    EXPECT_TRUE(callbacks().routeGamepadEvent({"a.circle", 1}));
    EXPECT_TRUE(s.session().showAnswer());
    EXPECT_EQ(app().jiaozhunMap.value("a.circle1.0"), "B");
}

TEST_F(StudyStateTest, ReadAloudTakesTheTopLevelDecksVoiceAfterThePageSettles)
{
    const qint64 sub = addDeck("Eng::Verbs");
    addCard({.did = sub});
    app().languageCode = "zh";
    // The key holds the id of the top-level deck and the side, although the card itself lies in
    // the subdeck.
    ASSERT_TRUE(preferences().setString("huoShanPerson_" + QString::number(deck) + "_back", "en_female").ok());
    auto& s = open(deck);

    s.contentRefreshed();
    s.contentRefreshed();
    EXPECT_TRUE(s.readText().isEmpty()) << "nothing before the delay";
    EXPECT_EQ(s.readVoice(), "BV001_streaming") << "it starts with the language's default voice";
    // Both refreshes left a timer, and both run; a later refresh does not cancel the earlier one.
    EXPECT_EQ(timers.fire(QVStudyWidgetState::kReadTextDelayMs), 2);
    EXPECT_EQ(s.readVoice(), "BV001_streaming") << "the front has no voice of its own: the language default";

    s.session().onTapShowAnswer();
    s.contentRefreshed();
    timers.fire(QVStudyWidgetState::kReadTextDelayMs);
    EXPECT_EQ(s.readVoice(), "en_female") << "the back's voice of the top-level deck";

    // Action 10 reaches whoever holds the read-aloud slot.
    int reads = 0;
    QObject button;
    callbacks().playAudioAction.set(&button, [&] { ++reads; });
    s.session().flashActionsAction(10);
    EXPECT_EQ(reads, 1);
}

// The end of reading only ever turns front to back. Unlike action 1 it does not turn the back away
// again, as the last call shows.
TEST_F(StudyStateTest, TheEndOfReadingTurnsToTheBackOnlyWhenThePreferenceAsks)
{
    addCard({.did = deck});
    auto& s = open(deck);
    s.readAloudFinished();
    EXPECT_FALSE(s.session().showAnswer()) << "off without the preference";
    ASSERT_TRUE(preferences().setBool("audioReadAutoToBackEnable", true).ok());
    s.readAloudFinished();
    EXPECT_TRUE(s.session().showAnswer());
    s.readAloudFinished();
    EXPECT_TRUE(s.session().showAnswer()) << "the back stays shown";
}

} // namespace
