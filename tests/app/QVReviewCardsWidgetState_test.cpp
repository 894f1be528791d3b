/*
 * Checks the state behind the card browser: moving, turning, resuming and deleting cards, the
 * read-aloud chain, and how little it loads from a very long list. open() builds the state on a
 * list and records its messages, page requests and finishes in the fixture; the tests then send
 * keys, joystick names, numbered actions or page changes and compare the index, the card shown and
 * the list. Actions used here are 1 to turn, 2 for previous, 4 for next, 6 to resume and 9 to
 * delete. A second fixture swaps the database for made-up rows and logs each read.
 */
#include "AppCallbacks.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "common/AppState.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "page/study/QVReviewCardsWidgetState.h"
#include "service/Preferences.h"
#include "study/CardRowList.h"

#include <QCoreApplication>
#include <Qt>

namespace {

class ReviewStateTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // AppState is one object for the whole process, so it is reset before and after each test
        // to keep bindings and modes from leaking into the next.
        CollectionFixture::SetUp();
        AppState::instance().reset();
    }
    void TearDown() override
    {
        // The state was given references to the database and its helpers, so it has to go before
        // the base class takes them down.
        state.reset();
        AppState::instance().reset();
        CollectionFixture::TearDown();
    }

    QVReviewCardsWidgetState& open(CardRowList& list, int start)
    {
        // A second call builds the new state before the old one is destroyed, and the recorded
        // messages, pages and counters are not cleared in between.
        state = std::make_unique<QVReviewCardsWidgetState>(
            list, start,
            CardScreenState::Services{*db, *owner, *decks, AppState::instance(), AppCallbacks::instance(), timers,
                                      &preferences(), &clock},
            [this] { ++backs; });
        // The signals are connected before state->open() so that anything emitted while opening is
        // recorded too.
        QObject::connect(state.get(), &CardScreenState::message, [this](const QString& m) { messages.append(m); });
        QObject::connect(state.get(), &CardScreenState::finished, [this] { ++finishes; });
        QObject::connect(state.get(), &QVReviewCardsWidgetState::pageRequested, [this](int index, bool animate) {
            pages.append({index, animate});
        });
        state->open();
        return *state;
    }
    RowList cards(int n)
    {
        RowList rows;
        for (int i = 0; i < n; ++i) {
            const qint64 id = addCard({});
            // Each row is read back from the database, so the list holds what is stored there and
            // not just the values passed in.
            rows.append(db->queryOne("cards", "id = ?", {.whereArgs = {id}})->value());
        }
        return rows;
    }
    static qint64 id(const Row& r) { return r.value("id").toLongLong(); }
    bool key(int qtKey, const QString& text) { return state->keyReleased(qtKey, text, false); }

    ManualTimers timers;
    std::unique_ptr<QVReviewCardsWidgetState> state;
    QStringList messages;
    // Page index and whether the pager should slide there, in the order the requests came.
    QList<std::pair<int, bool>> pages;
    int finishes = 0;
    int backs = 0;
};

TEST_F(ReviewStateTest, ArrowsAndTheJoysticksSidesMoveWhateverTheBindingsSay)
{
    CardRowList list(cards(3));
    AppState& app = AppState::instance();
    // The arrows and the stick's sides are bound against their direction on purpose: the right
    // arrow to 2, which is previous, and the stick's left side to 4, which is next. They must move
    // by direction all the same, while the digits 1 and 3 follow their bindings.
    app.keyboardBindings = {{"左箭头", 5}, {"右箭头", 2}, {"上箭头", 1}, {"1", 2}, {"3", 4}, {"C", 7}};
    app.virtualStickEnabled = true;
    app.virtualStickBindings = AppState::Bindings{{"右移动", 2}, {"左移动", 4}, {"单击", 1}};
    const qint64 stored = db->count("cards").valueOr(0);
    auto& s = open(list, 1);
    EXPECT_EQ(s.session().positionText(), "2/3");

    // The steps share one state, so each expected index builds on the step before: from 1 the
    // right arrow gives 2, a second one stays at 2, key 1 gives 1, the left arrow 0. An input that
    // moves nothing must still report that it was handled.
    const struct
    {
        const char* name;
        std::function<bool()> input;
        int index;
        bool shown;
    } steps[] = {
        {"right arrow", [&] { return key(Qt::Key_Right, {}); }, 2, false},
        {"right arrow at the end", [&] { return key(Qt::Key_Right, {}); }, 2, false},
        {"up arrow scrolls, not flips", [&] { return key(Qt::Key_Up, {}); }, 2, false},
        {"key 1 goes back", [&] { return key(Qt::Key_1, "1"); }, 1, false},
        {"left arrow", [&] { return key(Qt::Key_Left, {}); }, 0, false},
        {"left arrow at the start", [&] { return key(Qt::Key_Left, {}); }, 0, false},
        {"C does nothing", [&] { return key(Qt::Key_C, "c"); }, 0, false},
        {"stick right", [&] { return s.joystick("右移动"); }, 1, false},
        {"stick tap flips", [&] { return s.joystick("单击"); }, 1, true},
        {"key 3 moves on either side", [&] { return key(Qt::Key_3, "3"); }, 2, false},
        {"stick left", [&] { return s.joystick("左移动"); }, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(step.input());
        EXPECT_EQ(s.currentIndex(), step.index);
        EXPECT_EQ(s.answerShown(), step.shown);
        EXPECT_EQ(s.viewController(), s.controllerAt(step.index));
    }
    EXPECT_EQ(pages.first(), std::make_pair(2, true)) << "a move animates the pager";
    EXPECT_EQ(db->count("cards").valueOr(0), stored) << "C undid nothing";
    // With keyboard control off the key is refused, so the index stays where the last step left
    // it.
    app.keyboardControlEnabled = false;
    EXPECT_FALSE(key(Qt::Key_Left, {}));
    EXPECT_EQ(s.currentIndex(), 1);
}

TEST_F(ReviewStateTest, StartIndexesOutsideTheListStartAtTheFirstCardAndAnEmptyListDoesNothing)
{
    // Valid starts run from 0 to rows - 1. Both -1 and 10 of 10 fall outside and fall back to the
    // first card, not to the nearest one; 2 of 10 is kept and shown as 3/10.
    const struct
    {
        const char* name;
        int rows;
        int start;
        const char* position;
    } cases[] = {{"minus one", 3, -1, "1/3"},
                 {"ten of ten", 10, 10, "1/10"},
                 {"two of ten", 10, 2, "3/10"},
                 {"empty", 0, 0, "0/0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardRowList list(cards(c.rows));
        auto& s = open(list, c.start);
        EXPECT_EQ(s.session().positionText(), c.position);
        EXPECT_EQ(s.hasViewedCard(), c.rows > 0);
        if (c.rows > 0)
            EXPECT_EQ(s.viewController()->id(), id(list.at(s.currentIndex())));
        else
            EXPECT_FALSE(s.viewController());
    }
    ASSERT_FALSE(state->hasViewedCard());
    for (int action = 0; action < 16; ++action)
        state->runAction(action);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(finishes, 0);
}

TEST_F(ReviewStateTest, DeletesReindexTheControllersAndTheOpenerSeesEveryChange)
{
    const RowList rows = cards(3);
    // Paused means queue -1. Its due time is a clock time ten minutes ahead, and resuming has to
    // bring the card to queue 1.
    const qint64 paused = addCard({.queue = -1, .type = 2, .due = nowSeconds() + 600});
    // The paused card is the fourth row, index 3, where the browser opens.
    CardRowList list(rows + RowList{db->queryOne("cards", "id = ?", {.whereArgs = {paused}})->value()});
    QList<int> changed, removed;
    QObject::connect(&list, &CardRowList::rowChanged, [&](int i, const Row&) { changed.append(i); });
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64) { removed.append(i); });
    QList<int> pagesRemoved;
    auto& s = open(list, 3);
    QObject::connect(&s, &QVReviewCardsWidgetState::pageRemoved, [&](int i) { pagesRemoved.append(i); });

    s.runAction(6);
    EXPECT_EQ(messages.takeLast(), "恢复成功");
    EXPECT_EQ(list.at(3).value("queue").toInt(), 1) << "a relearning card resumes as learning";
    EXPECT_EQ(s.currentIndex(), 3) << "it stays in view";
    EXPECT_EQ(changed, QList<int>{3});

    // Reports a page change as the pager would after a swipe, so the next action applies to the
    // second card.
    s.session().pageChanged(1);
    s.runAction(9);
    EXPECT_EQ(messages.takeLast(), "删除成功");
    EXPECT_EQ(removed, QList<int>{1});
    EXPECT_EQ(pagesRemoved, QList<int>{1});
    EXPECT_EQ(s.count(), 3);
    // The index stays at 1 because the rows behind the deleted one move up: the third card now
    // sits in second place and must keep the controller that was made for it.
    EXPECT_EQ(s.currentIndex(), 1);
    EXPECT_EQ(s.viewController()->id(), id(rows[2])) << "the former third card on its own controller";
    EXPECT_EQ(pages.last(), std::make_pair(1, false)) << "a jump, not a slide";

    // Three rows are left, so index 2 is the last one. Its delete leaves two rows and the index
    // falls back to 1; two more deletes empty the list, and only then is the finish reported.
    s.session().pageChanged(2);
    s.runAction(9);
    EXPECT_EQ(s.currentIndex(), 1) << "deleting the last row shows the new last row";
    s.runAction(9);
    s.runAction(9);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(finishes, 1);
    // Set by hand so that the check below can show that closing clears it.
    AppState::instance().randomCoverMode = true;
    s.close();
    s.close();
    EXPECT_EQ(backs, 1) << "the on-back callback runs once";
    EXPECT_FALSE(AppState::instance().randomCoverMode);
}

TEST_F(ReviewStateTest, ReadAloudChainTurnsReadsAgainAndMovesOnWithAScriptedFinish)
{
    CardRowList list(cards(2));
    auto& s = open(list, 0);
    int reads = 0;
    QObject owner;
    // Stands in for the read-aloud button and counts the times the state itself would start a
    // reading.
    AppCallbacks::instance().playAudioAction.set(&owner, [&] { ++reads; });

    s.readAloudFinished();
    EXPECT_FALSE(s.answerShown()) << "without the preference the reading ends there";
    ASSERT_TRUE(preferences().setBool("audioReadAutoToBackEnable", true).ok());
    ASSERT_TRUE(preferences().setBool("audioReadPlayEnable", true).ok());
    // The front is showing, so the end of its reading turns the card; the same call made on the
    // back moves to the next card.
    s.readAloudFinished();
    EXPECT_TRUE(s.answerShown());
    int redraws = 0;
    // Tying the connection to the local owner cuts it when the test ends. The state lives on until
    // TearDown and could otherwise write to a counter that is gone.
    QObject::connect(&s, &CardScreenState::changed, &owner, [&] { ++redraws; });
    // Firing one millisecond less finds no timer, which pins the delay to its exact value.
    EXPECT_EQ(timers.fire(QVReviewCardsWidgetState::kReadTextDelayMs - 1), 0);
    timers.fire(QVReviewCardsWidgetState::kReadTextDelayMs);
    QCoreApplication::processEvents();
    EXPECT_GE(redraws, 1) << "the back's text is taken 1 s after the turn, and the controls redrawn with it";
    EXPECT_EQ(reads, 0) << "the read-aloud button reads a new text by itself; a second start would stop it";

    s.readAloudFinished();
    EXPECT_EQ(s.currentIndex(), 1);
    EXPECT_FALSE(s.answerShown());
    // On the second card the first call turns it and the next finds no card to move to, so the
    // index stays at 1.
    s.readAloudFinished();
    s.readAloudFinished();
    EXPECT_EQ(s.currentIndex(), 1) << "the last card stays";

    ASSERT_TRUE(preferences().setBool("audioReadAutoToBackEnable", false).ok());
    // Goes back to the first card and turns it to its back. With the preference off, the end of a
    // reading by the button leaves it there, while the end of one by the player bar moves on.
    s.session().pageChanged(0);
    s.runAction(1);
    s.readAloudFinished();
    EXPECT_EQ(s.currentIndex(), 0);
    s.playerBarFinished();
    EXPECT_EQ(s.currentIndex(), 1) << "the player bar moves on from the back without the preference";
}

// The browser over a list of ids that can hold the whole collection: it reads only the rows around the
// card shown, and a delete reaches the opener's list.
class ReviewBrowserIds : public ReviewStateTest
{
protected:
    // Made-up rows that need no card behind them; every read is kept.
    CardRowList::RowReader countingReader()
    {
        // Returns one row for each id asked for, in the same order, and never reports an error.
        // The log gets one entry per call, so its size is the number of reads.
        return [this](const QList<qint64>& ids) -> Expected<RowList> {
            reads.append(ids);
            RowList rows;
            for (const qint64 id : ids)
                rows.append(Row{{"id", id}, {"nid", 0}, {"queue", 0}, {"flags", 0}});
            return rows;
        };
    }
    static QList<qint64> manyIds(int count)
    {
        QList<qint64> ids;
        ids.reserve(count);
        // The ids run from 1, so the card at index i has id i + 1; the checks on the controllers'
        // ids rely on this.
        for (int i = 1; i <= count; ++i)
            ids.append(i);
        return ids;
    }

    QList<QList<qint64>> reads;
};

TEST_F(ReviewBrowserIds, OpeningOnThreeHundredThousandIdsReadsAtMostThreePages)
{
    constexpr int kCount = 300000;
    // The first row, the last row of the first page, the middle and the very last row. At the two
    // ends, one of the neighbours asked for below lies outside the list, at -1 or at 300000.
    for (const int start : {0, CardRowList::kPageSize - 1, kCount / 2, kCount - 1}) {
        SCOPED_TRACE(start);
        reads.clear();
        CardRowList list;
        list.setIds(manyIds(kCount), countingReader());
        auto& s = open(list, start);
        ASSERT_EQ(s.viewController()->id(), start + 1);
        EXPECT_EQ(s.session().positionText(), QStringLiteral("%1/%2").arg(start + 1).arg(kCount));
        // What the pager asks for while a page slides in: the pages on either side.
        s.controllerAt(start - 1);
        // Around a page boundary the neighbours can lie on different pages, which is why the
        // number of reads is bounded and not fixed.
        s.controllerAt(start + 1);
        EXPECT_EQ(s.playerCards(), &list) << "the player bar gets the list itself, not its rows";
        EXPECT_LE(reads.size(), 3);
        for (const QList<qint64>& read : std::as_const(reads))
            EXPECT_LE(read.size(), CardRowList::kPageSize);
        EXPECT_LE(s.controllerCount(), 3);
        // Drops the state before the list it was opened on leaves scope at the end of the round.
        state.reset();
    }
}

TEST_F(ReviewBrowserIds, NextAndPreviousCrossAPageBoundaryAndFarControllersGo)
{
    CardRowList list;
    list.setIds(manyIds(3 * CardRowList::kPageSize), countingReader());
    // The last row of the first page, so a single step forward needs the second page.
    const int last = CardRowList::kPageSize - 1;
    auto& s = open(list, last);
    ASSERT_EQ(reads.size(), 1);
    const struct
    {
        const char* name;
        std::function<void()> move;
        int index;
        // Reads made so far, not by this step alone. Only the first step adds one; going back
        // costs nothing because the first page is still held.
        int pagesRead;
    } steps[] = {
        {"next onto the second page", [&] { s.runAction(4); }, last + 1, 2},
        {"previous back onto the first", [&] { s.runAction(2); }, last, 2},
        {"next again reads nothing", [&] { s.session().next(); }, last + 1, 2},
        {"onwards within the page", [&] { s.session().next(); }, last + 2, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.move();
        EXPECT_EQ(s.currentIndex(), step.index);
        EXPECT_EQ(s.viewController()->id(), step.index + 1);
        EXPECT_EQ(s.viewedCard().value("id").toLongLong(), step.index + 1);
        EXPECT_EQ(reads.size(), step.pagesRead);
    }
    EXPECT_EQ(pages.last(), std::make_pair(last + 2, true));
    for (int i = 0; i < 20; ++i)
        s.session().next();
    // The bound is the page shown plus kNearPages on either side. After twenty more moves, a state
    // that kept all its controllers would be well over it if that distance is small.
    EXPECT_LE(s.controllerCount(), 2 * QVReviewCardsWidgetState::kNearPages + 1)
        << "only the pages near the one shown keep a controller";
}

TEST_F(ReviewBrowserIds, ADeleteInTheBrowserShortensTheOpenersList)
{
    const RowList rows = cards(3);
    const qint64 a = id(rows[0]), b = id(rows[1]), c = id(rows[2]);
    CardRowList list;
    // The study record lists a card once per review.
    list.setIds({a, b, a, c}, CardRowList::cardReader(*db));
    QList<std::pair<int, qint64>> removed;
    QObject::connect(&list, &CardRowList::rowRemoved, [&](int i, qint64 card) { removed.append({i, card}); });
    // Index 2 is the second place of the first card, so its delete has to remove a row before the
    // one shown as well.
    auto& s = open(list, 2);
    ASSERT_EQ(s.viewController()->id(), a);

    s.runAction(9);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("删除成功"));
    // The positions are those at the moment of each removal: taking index 0 from a, b, a, c leaves
    // b, a, c, where the second a now stands at 1. Two rows left at or before the old index 2, so
    // c is shown at index 1, as 2/2.
    EXPECT_EQ(removed, (QList<std::pair<int, qint64>>{{0, a}, {1, a}})) << "every place the card held";
    EXPECT_EQ(list.ids(), (QList<qint64>{b, c}));
    EXPECT_EQ(s.session().positionText(), QStringLiteral("2/2")) << "the card after it, not one further";
    EXPECT_EQ(s.viewController()->id(), c);
    // The fallback of -1 keeps a failed query from passing as a count of zero.
    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(a)}).valueOr(-1), 0);
}

} // namespace
