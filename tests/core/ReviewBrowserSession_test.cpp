/*
 * Exercises a ReviewBrowserSession over a CardRowList that the test, as the opener, keeps hold of.
 * Actions go in as numbers, key names, joystick names or direct calls; results are read back from
 * the session, from the shared list, from the database and from the signals the fixture records.
 * Because session and list work on the same rows, a suspend, reset or delete must show up in the
 * opener's list at once. The cases cover moving, changing cards, deleting, reading aloud and
 * choosing the deck for editing.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "study/CardRowList.h"
#include "study/ReviewBrowserSession.h"

namespace {

class ReviewTest : public CollectionFixture
{
protected:
    // Records the session's signals in the fixture's members. The list has to outlive the returned
    // session, so tests declare it first. All sessions opened in one test share the same message
    // list and close counter.
    std::unique_ptr<ReviewBrowserSession> open(CardRowList& list, int start)
    {
        auto s = std::make_unique<ReviewBrowserSession>(list, start, *db, *owner, &clock);
        QObject::connect(s.get(), &ReviewBrowserSession::message, [this](const QString& m) { messages.append(m); });
        QObject::connect(s.get(), &ReviewBrowserSession::closeRequested, [this] { ++closes; });
        return s;
    }
    static qint64 id(const Row& r) { return r.value("id").toLongLong(); }

    QStringList messages;
    int closes = 0;
};

// With ten cards the valid indexes are 0 to 9, so both -1 and 10 fall back to 0 while 9 is kept.
TEST_F(ReviewTest, MovesWithinTheListAndStartIndexesOutsideStartAtTheFirst)
{
    QList<qint64> ids;
    for (int i = 0; i < 10; ++i)
        ids.append(addCard({}));
    CardRowList list(rowsOf(ids));
    const struct
    {
        int start;
        int index;
    } starts[] = {{2, 2}, {-1, 0}, {10, 0}, {9, 9}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.start);
        auto s = open(list, c.start);
        EXPECT_EQ(s->currentIndex(), c.index);
    }
    auto s = open(list, 2);
    EXPECT_EQ(s->positionText(), QStringLiteral("3/10"));
    // The two actions together take the index from 2 to 1.
    s->flashActionsAction(1);
    s->flashActionsAction(2);
    EXPECT_EQ(s->currentIndex(), 1);
    EXPECT_FALSE(s->showAnswer()) << "a move shows the new card's front";
    // The second call already starts at index 0 and has to stay there.
    s->previous();
    s->previous();
    EXPECT_EQ(s->currentIndex(), 0) << "no wrap-around";
    // Goes to the last row so that next() meets the upper end of the list.
    s->pageChanged(9);
    s->next();
    EXPECT_EQ(s->currentIndex(), 9);

    // Arrows move before any binding; C (undo) does nothing; joystick left/right move without one.
    const QMap<QString, int> keys{{"左箭头", 5}, {"1", 2}, {"3", 4}, {"C", 7}};
    // From index 9 the left arrow gives 8, the key bound to 4 gives 9 again, C leaves it there,
    // and the joystick ends at 8.
    s->keyReleased("左箭头", keys);
    EXPECT_EQ(s->currentIndex(), 8);
    s->keyReleased("3", keys);
    EXPECT_EQ(s->currentIndex(), 9);
    s->keyReleased("C", keys);
    EXPECT_EQ(s->currentIndex(), 9);
    s->joystick("左移动", {{"左移动", 5}});
    EXPECT_EQ(s->currentIndex(), 8);

    CardRowList empty;
    auto none = open(empty, 0);
    EXPECT_FALSE(none->hasCard());
    // Action 9 deletes when there is a card; with an empty list it must not even post a message.
    // The check also covers the moves above, since they record into the same list.
    none->flashActionsAction(9);
    EXPECT_TRUE(messages.isEmpty());
}

// Resuming has to work out the queue again, because suspending overwrites it with -1. Type 2 with
// due 30 returns to queue 2, whereas type 2 with a due in seconds goes to queue 1, as the type 1
// card does.
TEST_F(ReviewTest, SuspendResumeAndResetWriteIntoTheOpenersRows)
{
    const qint64 review = addCard({.queue = 2, .type = 2, .due = 30, .ivl = 12});
    const qint64 learning = addCard({.queue = -1, .type = 1, .due = 1715738000});
    const qint64 relearning = addCard({.queue = -1, .type = 2, .due = 1715738000});
    RowList rows = rowsOf({review, learning, relearning});
    rows[0].insert("deckName", "kept"); // an opener may keep more than the card's columns
    CardRowList list(rows);
    QList<int> changedRows;
    QObject::connect(&list, &CardRowList::rowChanged, [&](int i, const Row&) { changedRows.append(i); });
    auto s = open(list, 0);

    s->flashActionsAction(6);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("暂停成功"));
    EXPECT_EQ(list.at(0).value("queue").toInt(), -1);
    s->flashActionsAction(6);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("恢复成功"));
    EXPECT_EQ(list.at(0).value("queue").toInt(), 2);
    s->next();
    s->flashActionsAction(6);
    EXPECT_EQ(list.at(1).value("queue").toInt(), 1);
    // Resuming changes the queue but leaves the due time as it was.
    EXPECT_EQ(list.at(1).value("due").toLongLong(), 1715738000);
    s->next();
    s->flashActionsAction(6);
    EXPECT_EQ(list.at(2).value("queue").toInt(), 1) << "a relearning card due in seconds resumes as learning";

    s->previous();
    s->previous();
    // Turns the card to its answer first, so the later check can tell that a reset does not flip
    // it back to the front.
    s->onTapShowAnswer();
    // Moves the clock on so that mod is compared with the time of the reset, not of the earlier
    // suspend and resume.
    clock.advance(3000);
    s->flashActionsAction(11);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("重置成功"));
    for (const char* column : {"queue", "type", "due", "ivl"})
        EXPECT_EQ(list.at(0).value(column).toInt(), 0) << column;
    EXPECT_EQ(list.at(0).value("mod").toLongLong(), nowSeconds());
    // deckName is not a column of the card, so replacing the whole row instead of merging into it
    // would lose this value.
    EXPECT_EQ(list.at(0).value("deckName"), "kept") << "the reset row's columns are copied in";
    EXPECT_TRUE(s->showAnswer()) << "the same side stays";
    s->setFlag(3);
    EXPECT_EQ(list.at(0).value("flags").toInt(), 3);
    EXPECT_FALSE(changedRows.isEmpty());
}

// Deleting b at index 1 leaves a and c, and the index stays at 1, now c. Deleting c puts index 1
// past the end, so it drops to 0, which is a. Deleting a empties the list and requests one close.
TEST_F(ReviewTest, DeleteReindexesAndTheLastDeleteCloses)
{
    const qint64 a = addCard({}), b = addCard({}), c = addCard({});
    CardRowList list(rowsOf({a, b, c}));
    auto s = open(list, 1);
    s->flashActionsAction(9);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("删除成功"));
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(id(s->currentCard()), c);
    EXPECT_EQ(s->positionText(), QStringLiteral("2/2"));
    // The card must be gone from the database as well as from the list.
    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(b)}).value(), 0);

    s->flashActionsAction(9);
    EXPECT_EQ(id(s->currentCard()), a) << "deleting the last row moves to the new last row";
    s->flashActionsAction(9);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(list.isEmpty());
}

// Each readingFinished() call advances the chain by one stage: the front of a turns to its back,
// the back of a moves to b, the front of b turns, and the back of b has nowhere to go.
TEST_F(ReviewTest, ReadAloudChainTurnsThenMovesAndStopsAtTheEnd)
{
    const qint64 a = addCard({}), b = addCard({});
    CardRowList list(rowsOf({a, b}));
    auto s = open(list, 0);
    QList<int> reads;
    QObject::connect(s.get(), &ReviewBrowserSession::readRequested, [&](int ms) { reads.append(ms); });
    s->readingFinished(false, true);
    EXPECT_FALSE(s->showAnswer()) << "without auto-to-back nothing happens";
    s->readingFinished(true, true);
    EXPECT_TRUE(s->showAnswer());
    // Exactly one request so far: turning the card asked for the back to be read, and the earlier
    // call without auto-to-back asked for nothing.
    EXPECT_EQ(reads, QList<int>{1000});
    s->readingFinished(true, true);
    EXPECT_EQ(id(s->currentCard()), b);
    s->readingFinished(true, false);
    s->readingFinished(true, false);
    EXPECT_EQ(id(s->currentCard()), b) << "the last card stays";
    EXPECT_TRUE(s->showAnswer());
}

// No deck with id 4242 is added here, so the second card falls back to the deck with id 1.
TEST_F(ReviewTest, EditOpensWithTheCardsOwnDeckOrTheFirstDeck)
{
    const qint64 deck = addDeck("English::A");
    const qint64 own = addCard({.did = deck});
    const qint64 lost = addCard({.did = 4242});
    CardRowList list(rowsOf({own, lost}));
    auto s = open(list, 0);
    EXPECT_EQ((*s->editDeck())["id"].get<qint64>(), deck);
    s->next();
    EXPECT_EQ((*s->editDeck())["id"].get<qint64>(), 1);
}

} // namespace
