/*
 * Drives study sessions, card operations and the daily mastery counts against a test collection
 * and compares what is stored after each step. A session takes its deck's lists for the day when
 * it is opened, so cards and settings have to be in place before that. It is then started, turned
 * to the answer side and answered, which writes the card, a review-log row, the deck counters in
 * col and the mastery counts in the preferences. The tests follow these writes through undo,
 * failed statements and changes by other writers. Time moves only where a test sets or advances
 * the clock, which makes ids and due times exact.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "study/CardOperations.h"
#include "study/GraspSnapshot.h"
#include "study/StudySession.h"

#include <QSet>

#include <random>

namespace {

// Gives each test a deck named "Eng" and records what its sessions signal. The records belong to
// the fixture, so several sessions opened in one test add to the same lists.
class SessionTest : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        deck = addDeck("Eng");
    }

    // Opens a session on the deck's lists as they are at this moment. The default random source
    // returns 0 each time, which makes choices repeatable. The session holds references to the
    // fixture's database, owner and clock, so it has to be destroyed before the fixture is.
    std::unique_ptr<StudySession> open(
        qint64 deckId, std::function<int(int)> random = [](int) { return 0; })
    {
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok()) << model.error().message.toStdString();
        auto session = std::make_unique<StudySession>(
            *model, StudySession::Dependencies{*db, *owner, &preferences(), &clock, std::move(random), "2024-05-15"});
        // Connected before start(), because start() can already show a card or, with nothing to
        // study, report the end.
        QObject::connect(session.get(), &StudySession::message, [this](const QString& m) { messages.append(m); });
        QObject::connect(session.get(), &StudySession::cardShown, [this](const Row& r) { shown.append(id(r)); });
        QObject::connect(session.get(), &StudySession::finished, [this] { ++finishes; });
        return session;
    }

    static qint64 id(const Row& r) { return r.value("id").toLongLong(); }
    // Changes the collection's conf; the tests call it before open(), so that the session starts
    // with the new value.
    void setSpread(int spread)
    {
        editDocument("conf", [&](Json& c) { c["newSpread"] = spread; });
    }

    qint64 deck = 0;
    QStringList messages;
    QList<qint64> shown;
    int finishes = 0;
};

TEST_F(SessionTest, FirstCardFollowsNewSpreadAloneThenDueLearningComesFirst)
{
    const qint64 fresh = addCard({.did = deck});
    const qint64 review = addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 3});
    const qint64 early = addCard({.did = deck, .queue = 1, .type = 1, .due = nowSeconds() - 100});
    const qint64 later = addCard({.did = deck, .queue = 1, .type = 1, .due = nowSeconds() - 50});
    // Spread 1 puts reviews first and 2 puts new cards first, whatever the coin. With spread 0 the
    // random source decides: 1 gives a review, 0 a new card.
    const struct
    {
        int spread;
        int coin;
        bool reviewFirst;
    } starts[] = {{1, 0, true}, {2, 1, false}, {0, 1, true}, {0, 0, false}};
    for (const auto& c : starts) {
        // The trace joins both values into one number, so spread 2 with coin 1 reads 21.
        SCOPED_TRACE(c.spread * 10 + c.coin);
        setSpread(c.spread);
        auto other = open(deck, [&](int) { return c.coin; });
        other->start();
        const qint64 first = id(other->currentCard());
        const Row row = stored(first);
        EXPECT_EQ(row.value("queue").toInt() == 2, c.reviewFirst);
    }
    setSpread(1);
    auto s = open(deck);
    s->start();
    EXPECT_EQ(id(s->currentCard()), review) << "the first card ignores due learning cards";
    // Action 1 turns to the answer side; without it the answer below would be refused.
    s->flashActionsAction(1);
    ASSERT_TRUE(s->answerByNumber(3));
    // Both learning cards are due, and the one that has waited 100 seconds still comes after the
    // one that has waited 50.
    EXPECT_EQ(id(s->currentCard()), later) << "the last due learning card in list order";
    Q_UNUSED(fresh);
    Q_UNUSED(early);
}

TEST_F(SessionTest, LearningCardNotYetDueIsShownWhenNothingElseIsLeft)
{
    // Due in ten minutes and alone in the deck: the session offers it early instead of ending.
    const qint64 soon = addCard({.did = deck, .queue = 1, .type = 1, .due = nowSeconds() + 600});
    auto s = open(deck);
    s->start();
    EXPECT_EQ(id(s->currentCard()), soon);
}

TEST_F(SessionTest, AnswersNeedTheAnswerSideAndASecondAnswerIsIgnored)
{
    const qint64 a = addCard({.did = deck});
    const qint64 b = addCard({.did = deck});
    auto s = open(deck);
    s->start();
    // Action 4 is one of the answer actions; sent on the question side, it must leave the log
    // empty.
    s->flashActionsAction(4);
    EXPECT_EQ(db->count("revlog").value(), 0) << "answers do nothing while the question shows";
    s->flashActionsAction(1);
    EXPECT_TRUE(s->answerByNumber(3));
    EXPECT_FALSE(s->answerByNumber(3)) << "the next card's question is on screen";
    EXPECT_EQ(db->count("revlog").value(), 1);
    EXPECT_EQ(preferences().getBool("syncStates"), true);
    // The first card is now in learning and due later, so the untouched second card comes next and
    // each has been shown once.
    EXPECT_EQ(shown, (QList<qint64>{a, b}));
}

TEST_F(SessionTest, AnswerWritesCardReviewLogAndCountersOfTheSubtreeOnly)
{
    const qint64 verbs = addDeck("Eng::Verbs");
    const qint64 english = addDeck("English");
    const qint64 card = addCard({.did = verbs});
    // A counter is a pair of day number and count. The three decks cover the three outcomes: a
    // parent counted today, the card's own deck with a pair from the day before, and a deck whose
    // name merely begins with the same letters.
    editDocument("decks", [&](Json& d) {
        d[std::to_string(deck)]["newToday"] = {0, 7};
        d[std::to_string(verbs)]["newToday"] = {-1, 7};
        d[std::to_string(english)]["newToday"] = {0, 7};
    });
    auto s = open(deck);
    s->start();
    clock.advance(12345); // 12 s on the card
    s->onTapShowAnswer();
    // Read before answering, since the bar belongs to the current card and the answer moves on to
    // the next one.
    const qint64 rightmost = s->answerBar().rightmostInterval();
    ASSERT_TRUE(s->answerByNumber(3));

    const Row row = stored(card);
    EXPECT_EQ(row.value("queue").toInt(), 1);
    EXPECT_EQ(row.value("left").toInt(), 1001);
    auto revlog = db->query("revlog");
    ASSERT_EQ(revlog->size(), 1);
    const Row r = revlog->first();
    EXPECT_EQ(r.value("id").toLongLong(), clock.nowMilliseconds());
    EXPECT_EQ(r.value("cid").toLongLong(), card);
    EXPECT_EQ(r.value("ease").toInt(), 3);
    EXPECT_EQ(r.value("lastIvl").toLongLong(), rightmost);
    // The 12345 ms on the card are stored as whole seconds with the rest cut off.
    EXPECT_EQ(r.value("time").toLongLong(), 12);
    EXPECT_EQ(r.value("type").toInt(), 0);
    // The parent goes from 7 to 8. The card's deck held a count of day -1, so it starts again at 1
    // for day 0. "English" stays at 7, because a subdeck of "Eng" has to begin with "Eng::".
    EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({0, 8}));
    EXPECT_EQ(deckEntry(verbs)["newToday"], Json::array({0, 1}));
    EXPECT_EQ(deckEntry(english)["newToday"], Json::array({0, 7}));
    const Json log = GraspSnapshot::read(preferences());
    // The total of 4 is this card and the three the fixture's collection starts with. The new card
    // has just entered learning, so it does not count as mastered.
    EXPECT_EQ(log.dump(), R"({"2024-05-15":{"totalCount":4,"graspCount":0}})");
}

TEST_F(SessionTest, AnAnswerAssignsOnlyTheColumnsThatDifferFromTheStoredRow)
{
    // Assigning a column rewrites the index entries over it even when its value stays.
    const qint64 card = addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 3});
    auto s = open(deck);
    s->start();
    // Changed while the card is shown: the answer writes the session's copy over it, as it always has.
    ASSERT_TRUE(db->rawQuery("UPDATE cards SET flags = 3 WHERE id = ?", {card}).ok());
    // Temporary tables and triggers belong to this connection and leave the collection's own
    // schema alone.
    ASSERT_TRUE(db->execute("CREATE TEMP TABLE assigned (name TEXT)").ok());
    for (const char* column : {"nid", "did", "ord", "odid", "data", "flags", "due", "ivl"}) {
        // An UPDATE OF trigger in SQLite fires when the statement names the column, even if the
        // value stays the same. The table therefore records which columns were assigned, which the
        // stored values alone could not show.
        const QString trigger = QStringLiteral("CREATE TEMP TRIGGER assigned_%1 AFTER UPDATE OF %1 ON cards "
                                               "BEGIN INSERT INTO assigned VALUES ('%1'); END")
                                    .arg(QLatin1String(column));
        ASSERT_TRUE(db->execute(trigger).ok());
    }
    s->onTapShowAnswer();
    ASSERT_TRUE(s->answerByNumber(3));

    auto assigned = db->rawQuery("SELECT name FROM assigned ORDER BY name");
    ASSERT_TRUE(assigned.ok());
    QStringList names;
    for (const Row& row : *assigned)
        names.append(row.value("name").toString());
    // The comparison is with the stored row and not with the session's earlier copy: flags is 0 in
    // that copy throughout and is listed only because the row holds 3. Columns such as nid and did
    // are equal on both sides and are left out.
    EXPECT_EQ(names, (QStringList{"due", "flags", "ivl"}));
    const Row row = stored(card);
    EXPECT_EQ(row.value("flags").toInt(), 0);
    EXPECT_EQ(row.value("queue").toInt(), 2);
    EXPECT_GT(row.value("ivl").toInt(), 3);
}

TEST_F(SessionTest, ReviewLogIdMovesPastATakenMillisecond)
{
    const qint64 card = addCard({.did = deck});
    // This row takes the clock's current millisecond as its id, and the clock stands still until
    // the answer, so both would want the same id.
    addReview(1);
    auto s = open(deck);
    s->start();
    s->onTapShowAnswer();
    ASSERT_TRUE(s->answerByNumber(1));
    auto mine = db->query("revlog", {.where = "cid = ?", .whereArgs = {card}});
    ASSERT_EQ(mine->size(), 1);
    // The answer moves on to the next free id instead of failing or replacing the other card's
    // row.
    EXPECT_EQ(mine->first().value("id").toLongLong(), clock.nowMilliseconds() + 1);
}

TEST_F(SessionTest, UndoTakesBackTheWholeAnswer)
{
    auto s = open(deck);
    const qint64 card = addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 10});
    // The earlier session was built from lists read before the card existed; this one reads them
    // again.
    s = open(deck);
    s->start();
    s->cancelLastAction();
    EXPECT_EQ(messages.takeLast(), QStringLiteral("没有可执行的操作"));

    // The whole row is kept, so the comparison after the undo also covers columns such as mod that
    // the answer changes in passing.
    const Row before = stored(card);
    s->onTapShowAnswer();
    ASSERT_TRUE(s->answerByNumber(1));
    EXPECT_EQ(deckEntry(deck)["revToday"], Json::array({0, 1}));
    s->cancelLastAction();
    EXPECT_EQ(stored(card), before);
    EXPECT_EQ(db->count("revlog").value(), 0);
    EXPECT_EQ(deckEntry(deck)["revToday"], Json::array({0, 0}));
    // Undo brings the card back on its question side, so it has to be turned again before it can
    // be answered.
    EXPECT_EQ(id(s->currentCard()), card);
    EXPECT_FALSE(s->showAnswer());
    s->cancelLastAction();
    EXPECT_EQ(messages.takeLast(), QStringLiteral("没有可执行的操作")) << "the slot is cleared";

    // Answer again: still one card, in one list.
    s->onTapShowAnswer();
    ASSERT_TRUE(s->answerByNumber(3));
    EXPECT_EQ(db->count("revlog").value(), 1);
    // The first answer, 1, kept the card in the day's work for relearning. Only the second, 3,
    // empties the lists, so the end is signalled once.
    EXPECT_EQ(finishes, 1);
}

TEST_F(SessionTest, ResetKeepsTheCardOnScreenAndItIsThenAnsweredAsNew)
{
    const qint64 card = addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 10});
    auto s = open(deck);
    s->start();
    s->onTapShowAnswer();
    // Action 11 resets the stored card while its answer side stays open.
    s->flashActionsAction(11);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("重置成功"));
    EXPECT_EQ(id(s->currentCard()), card);
    EXPECT_TRUE(s->showAnswer());
    // The bar is rebuilt for a new card, and the answer 3 then leads to learning and raises the
    // counter of new cards, not that of reviews.
    EXPECT_EQ(s->answerBar().buttonCount(), 3);
    ASSERT_TRUE(s->answerByNumber(3));
    const Row row = stored(card);
    EXPECT_EQ(row.value("queue").toInt(), 1);
    EXPECT_EQ(row.value("type").toInt(), 1);
    EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({0, 1}));
    EXPECT_EQ(s->model().todayRevCardList.size(), 0) << "the stale review copy is gone";
}

TEST_F(SessionTest, SuspendAndDeleteOfTheLastCardEndTheSession)
{
    const qint64 a = addCard({.did = deck});
    const qint64 b = addCard({.did = deck});
    auto s = open(deck);
    s->start();
    // Action 6 suspends the card on screen, and the session moves on to the next.
    s->flashActionsAction(6);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("暂停成功"));
    EXPECT_EQ(stored(a).value("queue").toInt(), -1);
    EXPECT_EQ(id(s->currentCard()), b);
    s->flashActionsAction(9);
    // The earlier takeLast() removed the suspend message, so the list holds just what the delete
    // caused, in order: first its own message, then that of the end.
    EXPECT_EQ(messages, (QStringList{"删除成功", "今日任务已经完成"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(b)}).value(), 0);
}

TEST_F(SessionTest, NothingToStudyEndsAtOnceAndViewActionsAreRequests)
{
    auto empty = open(deck);
    empty->start();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(messages, QStringList{"今日任务已经完成"});

    addCard({.did = deck});
    auto s = open(deck);
    QList<int> requests;
    QObject::connect(s.get(), &StudySession::viewActionRequested, [&](int a) { requests.append(a); });
    s->start();
    // Goes through the action numbers and sends only those that isViewAction() accepts. The
    // session passes them on as a signal, in the order sent.
    for (int action = 0; action <= 15; ++action)
        if (StudySession::isViewAction(action)) s->flashActionsAction(action);
    EXPECT_EQ(requests, (QList<int>{8, 10, 12, 13, 14, 15}));
}

TEST_F(SessionTest, FailedWriteLeavesEverythingForAnotherTry)
{
    const qint64 card = addCard({.did = deck});
    auto s = open(deck);
    s->start();
    s->onTapShowAnswer();
    // The trigger refuses only the insert into the review log. The card row and the counters can
    // stay unchanged only if the whole answer is rolled back with it.
    ASSERT_TRUE(
        db->execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON revlog BEGIN SELECT RAISE(ABORT, 'full'); END").ok());
    const Row before = stored(card);
    EXPECT_FALSE(s->answerByNumber(3));
    EXPECT_EQ(stored(card), before);
    EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({0, 0}));
    // The answer side is still open, so the same answer can be given again once the obstacle is
    // gone, with no new tap.
    EXPECT_TRUE(s->showAnswer());
    ASSERT_TRUE(db->execute("DROP TRIGGER refuse").ok());
    EXPECT_TRUE(s->answerByNumber(3));
}

// The owner's cache must describe the stored row: the answer path updates it in place instead of
// reading the row again.
void expectCacheMatchesStoredRow(ColRowOwner& owner, DbService& db)
{
    // Read straight from the database, past the owner, so that the cache is compared with what is
    // really stored.
    const auto row = db.queryOne("col", "id = 1");
    ASSERT_TRUE(row.ok() && row->has_value());
    ASSERT_TRUE(owner.colRowCache().has_value());
    EXPECT_EQ(owner.colRowCache()->value("mod"), (*row)->value("mod"));
    EXPECT_EQ(owner.colRowCache()->value("decks").toString(), (*row)->value("decks").toString());
    // The decoded document is checked as well as the raw text: an update in place could change one
    // and forget the other.
    auto cached = owner.cachedDocument("decks");
    ASSERT_TRUE(cached.ok());
    EXPECT_EQ(**cached, ColRowOwner::decode(**row, "decks").value());
}

TEST_F(SessionTest, FailedWriteChangesNeitherTheRowsNorTheCachedDocuments)
{
    // The two triggers stop the answer at different tables, revlog and col. The outcome has to be
    // the same wherever it fails.
    const struct
    {
        const char* name;
        const char* trigger;
    } failures[] = {
        {"review log", "CREATE TEMP TRIGGER refuse BEFORE INSERT ON revlog BEGIN SELECT RAISE(ABORT, 'full'); END"},
        {"counters", "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON col BEGIN SELECT RAISE(ABORT, 'full'); END"},
    };
    // Two cards: the first is answered to fill the cache, and the second stays on screen through
    // both failing rounds.
    addCard({.did = deck});
    addCard({.did = deck});
    auto s = open(deck);
    s->start();
    s->onTapShowAnswer();
    ASSERT_TRUE(s->answerByNumber(3)); // the cache now holds what the first answer wrote
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        const qint64 card = id(s->currentCard());
        const Row before = stored(card);
        const Json decksBefore = **owner->cachedDocument("decks");
        const QVariant modBefore = owner->colRowCache()->value("mod");
        // Moves the time on, so that a mod stamp left behind by the failed answer would differ
        // from the earlier one.
        clock.advance(1000);
        s->onTapShowAnswer();
        ASSERT_TRUE(db->execute(failure.trigger).ok());
        EXPECT_FALSE(s->answerByNumber(3));
        ASSERT_TRUE(db->execute("DROP TRIGGER refuse").ok());
        EXPECT_EQ(stored(card), before);
        EXPECT_EQ(db->count("revlog").value(), 1);
        EXPECT_EQ(**owner->cachedDocument("decks"), decksBefore);
        EXPECT_EQ(owner->colRowCache()->value("mod"), modBefore);
        EXPECT_EQ(deckEntry(deck)["newToday"], Json::array({0, 1}));
        expectCacheMatchesStoredRow(*owner, *db);
        s->onTapShowAnswer(); // back to the question side for the next round
        EXPECT_FALSE(s->showAnswer());
    }
}

TEST_F(SessionTest, AnotherWritersChangeToColBetweenTwoAnswersSurvives)
{
    const struct
    {
        const char* name;
        bool otherConnection;
    } writers[] = {{"another connection", true}, {"the same connection, past the owner", false}};
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        // A deck for each round keeps the counters of one writer out of the other's.
        const qint64 studied = addDeck(QStringLiteral("Other %1").arg(writer.otherConnection));
        for (int i = 0; i < 3; ++i)
            addCard({.did = studied});
        auto s = open(studied);
        s->start();
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(3));
        EXPECT_EQ(deckEntry(studied)["newToday"], Json::array({0, 1}));

        // Another writer raises the counter and adds a key, without telling this owner.
        Json decksNow = decksDocument();
        decksNow[std::to_string(studied)]["newToday"] = Json::array({0, 5});
        decksNow[std::to_string(studied)]["desc"] = "written elsewhere";
        const QVariantList args{QString::fromStdString(decksNow.dump())};
        // Only decks is set and mod keeps its value, so a look at mod alone would not reveal this
        // change.
        const QString sql = QStringLiteral("UPDATE col SET decks = ?");
        if (writer.otherConnection) {
            auto worker = db->openWorkerConnection();
            ASSERT_TRUE(worker.ok());
            ASSERT_TRUE((*worker)->rawQuery(sql, args).ok());
        } else {
            ASSERT_TRUE(db->rawQuery(sql, args).ok());
        }

        clock.advance(1000);
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(3));
        const Json entry = deckEntry(studied);
        // The other writer left the count at 5, so this answer makes it 6. Counting on from the
        // cached 1 would give 2 and also wipe out the new desc.
        EXPECT_EQ(entry["newToday"], Json::array({0, 6}));
        EXPECT_EQ(entry["desc"], "written elsewhere");
        expectCacheMatchesStoredRow(*owner, *db);

        // The third answer and its undo go by the cache again, which now holds the other writer's row.
        clock.advance(1000);
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(3));
        s->cancelLastAction();
        // The third answer raises the count to 7 and its undo brings it back to 6, not to the
        // value before the other writer's change.
        EXPECT_EQ(deckEntry(studied)["newToday"], Json::array({0, 6}));
        EXPECT_EQ(deckEntry(studied)["desc"], "written elsewhere");
        expectCacheMatchesStoredRow(*owner, *db);
    }
}

// Which decks an answer counts for depends on their names, so a list of the subtree kept from the
// first answer would be wrong after a rename. The table renames by three routes, two through the
// owner and one behind its back.
TEST_F(SessionTest, CountersFollowTheSubtreeWhenADeckIsRenamedBetweenAnswers)
{
    const struct
    {
        const char* name;
        std::function<void(qint64 moved, const QString& to)> rename;
    } ways[] = {
        {"through the owner's modify",
         [this](qint64 moved, const QString& to) {
             editDocument("decks", [&](Json& d) { d[std::to_string(moved)]["name"] = to.toStdString(); });
         }},
        {"as a change of deck entries",
         [this](qint64 moved, const QString& to) {
             auto done = owner->changeDeckEntries([&](const Json&) {
                 return std::vector<ColRowOwner::DeckEntryChange>{{std::to_string(moved), "name", to.toStdString()}};
             });
             ASSERT_TRUE(done.ok());
         }},
        {"by another connection",
         [this](qint64 moved, const QString& to) {
             // Built from the stored document and written whole over another connection, so this
             // owner gets no call that could tell it of the new name.
             Json d = decksDocument();
             d[std::to_string(moved)]["name"] = to.toStdString();
             auto worker = db->openWorkerConnection();
             ASSERT_TRUE(worker.ok());
             ASSERT_TRUE((*worker)->rawQuery("UPDATE col SET decks = ?", {QString::fromStdString(d.dump())}).ok());
         }},
    };
    int round = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ++round;
        const qint64 joining = addDeck(QStringLiteral("Joining %1").arg(round));
        const qint64 leaving = addDeck(QStringLiteral("Eng::Leaving %1").arg(round));
        for (int i = 0; i < 2; ++i)
            addCard({.did = deck});
        auto s = open(deck);
        s->start();
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(3));
        EXPECT_EQ(deckEntry(leaving)["newToday"], Json::array({0, 1}));

        // One deck moves under "Eng" and another moves out between the two answers.
        way.rename(joining, QStringLiteral("Eng::Joined %1").arg(round));
        way.rename(leaving, QStringLiteral("Left %1").arg(round));
        clock.advance(1000);
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(3));
        // The joining deck gets its first count from the second answer, while the leaving one
        // keeps the 1 from before. With the old names the pair would be 0 and 2.
        EXPECT_EQ(deckEntry(joining)["newToday"], Json::array({0, 1}));
        EXPECT_EQ(deckEntry(leaving)["newToday"], Json::array({0, 1}));
        expectCacheMatchesStoredRow(*owner, *db);
    }
}

TEST_F(SessionTest, MasterySnapshotAfterADayOfAnswersEqualsAFullRecount)
{
    // Each card is answered once, in this order; "undo" takes the answer just given back.
    const struct
    {
        const char* name;
        CardSpec card;
        // The ease given to answerByNumber(), from 1 for again to 4 for easy.
        int answer;
        bool undo;
    } answers[] = {
        {"review of 9 days, good: becomes mastered",
         {.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 9},
         3,
         false},
        {"mastered review, again: relearns", {.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 30}, 1, false},
        {"mastered review, good: stays", {.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 12}, 3, false},
        {"review of 9 days, easy, undone", {.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 9}, 4, true},
        {"mastered review, again, undone", {.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 40}, 1, true},
        {"new card, good", {.did = deck}, 3, false},
    };
    for (const auto& a : answers)
        addCard(a.card);
    addCard({.did = addDeck("Elsewhere"), .queue = 2, .type = 2, .due = 50, .ivl = 20}); // counted, not studied
    // Reviews before new cards, which keeps the session in the order of the table with the new
    // card last.
    setSpread(1);
    auto s = open(deck);
    s->start();
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(s->hasCard());
        clock.advance(1000);
        s->onTapShowAnswer();
        ASSERT_TRUE(s->answerByNumber(a.answer));
        if (a.undo) {
            s->cancelLastAction();
            clock.advance(StudySession::kSnapshotWriteGapMs); // a later answer writes what the undo changed
            s->onTapShowAnswer();
            // An undone 4 is followed by 1 and an undone 1 by 3, so a mastered count still holding
            // the undone answer would differ from the recount.
            ASSERT_TRUE(s->answerByNumber(a.answer == 1 ? 3 : 1)) << "answered the other way after the undo";
        }
        // The recount reads the card rows afresh, which exposes an error in the stored counts at
        // the answer that caused it.
        const auto recount = GraspSnapshot::count(*db);
        ASSERT_TRUE(recount.ok());
        const Json entry = GraspSnapshot::read(preferences())["2024-05-15"];
        EXPECT_EQ(entry["totalCount"], recount->total);
        EXPECT_EQ(entry["graspCount"], recount->grasp);
    }
}

TEST_F(SessionTest, QuickAnswersShareOneSnapshotWriteAndTheSessionsEndWritesTheLast)
{
    for (int i = 0; i < 3; ++i)
        addCard({.did = deck, .queue = 2, .type = 2, .due = 0, .ivl = 9});
    addCard({.did = addDeck("Elsewhere"), .queue = 2, .type = 2, .due = 50, .ivl = 30}); // mastered, not studied
    // The fallback -1 keeps a day without an entry apart from a day with a mastered count of 0.
    auto graspWritten = [&] { return GraspSnapshot::read(preferences())["2024-05-15"].value("graspCount", -1); };
    setSpread(1);
    {
        // The inner scope ends the session while the test goes on, so the write made at its end
        // can be seen below.
        auto s = open(deck);
        s->start();
        auto answerGood = [&](qint64 afterMs) {
            clock.advance(afterMs);
            s->onTapShowAnswer();
            ASSERT_TRUE(s->answerByNumber(3));
        };
        answerGood(10);
        // The 30-day card elsewhere and the one just answered make 2; the other two still have
        // intervals of 9 days.
        EXPECT_EQ(graspWritten(), 2) << "the first answer writes at once";
        answerGood(10);
        EXPECT_EQ(graspWritten(), 2) << "held: the last write is 10 ms old";
        answerGood(StudySession::kSnapshotWriteGapMs);
        // The write that now falls due covers the held answer too: the 30-day card and all three
        // studied ones make 4.
        EXPECT_EQ(graspWritten(), 4);
        s->cancelLastAction();
        EXPECT_EQ(graspWritten(), 4) << "the undo is held";
    }
    EXPECT_EQ(graspWritten(), 3) << "the session's end writes what it held";
}

TEST_F(SessionTest, OneCardAnsweredGoodComesDueOnTheRightDays)
{
    const qint64 card = addCard({.did = deck});
    QList<qint64> dueDays, ivls;
    for (int day = 0; day <= 70 && dueDays.size() < 5; ++day) {
        clock.set(kCreated + qint64(day) * 86400000LL);
        ASSERT_TRUE(decks->getAllTopDecks().ok());
        auto s = open(deck);
        s->start();
        while (s->hasCard()) {
            s->onTapShowAnswer();
            ASSERT_TRUE(s->answerByNumber(3));
            clock.advance(700000); // past the 10-minute step
        }
        const Row row = stored(card);
        // On a day when the card is not due nothing changes, so a due day is recorded only when it
        // differs from the last.
        if (row.value("queue").toInt() == 2 && (dueDays.isEmpty() || dueDays.last() != row.value("due").toLongLong())) {
            dueDays.append(row.value("due").toLongLong());
            ivls.append(row.value("ivl").toLongLong());
        }
    }
    // Each due day is the one before plus the new interval: 1 + 3 = 4, 4 + 7 = 11, 11 + 17 = 28
    // and 28 + 42 = 70. The fifth value is already set on day 28, which ends the loop.
    EXPECT_EQ(dueDays, (QList<qint64>{1, 4, 11, 28, 70}));
    EXPECT_EQ(ivls, (QList<qint64>{1, 3, 7, 17, 42}));
}

TEST_F(SessionTest, ThirtyDaysOfStudyKeepEveryCardInAValidState)
{
    for (int i = 0; i < 40; ++i)
        addCard({.did = deck});
    // The seed is fixed and the standard defines this generator's sequence, so a failure can be
    // repeated exactly.
    std::mt19937 rng(20241214);
    auto random = [&rng](int bound) { return int(rng() % unsigned(bound)); };
    qint64 answers = 0, undos = 0;
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        clock.set(kCreated + qint64(day) * 86400000LL + 3600000);
        ASSERT_TRUE(decks->getAllTopDecks().ok());
        auto s = open(deck, random);
        s->start();
        // The limit of 400 steps ends a day on which cards keep coming back, so the test cannot
        // hang.
        for (int step = 0; step < 400 && s->hasCard(); ++step) {
            s->onTapShowAnswer();
            const AnswerBarModel bar = s->answerBar();
            // The preview number is the button's place counted from 1, hence the - 1 in the next
            // line. What answerByNumber() takes is the ease of that button's answer, not its
            // place.
            const int pick = bar.buttons()[random(bar.buttonCount())].previewNumber;
            const int number = Answer::easeOf(bar.buttons()[pick - 1].answer);
            if (s->answerByNumber(number)) ++answers;
            if (random(10) == 0) {
                s->cancelLastAction();
                // An undo with nothing to take back only leaves this message. It is removed again,
                // so that the next successful undo is not taken for a refused one and left out of
                // the count.
                if (!messages.isEmpty() && messages.last() == QStringLiteral("没有可执行的操作"))
                    messages.removeLast();
                else
                    ++undos;
            }
            clock.advance(30000);
            // No card is in two lists.
            QSet<qint64> seen;
            // The lists are checked after every step, as an undo puts a card back and could leave
            // a second copy in the list it had moved to.
            for (const RowList* l :
                 {&s->model().todayNwCardList, &s->model().todayLearningList, &s->model().todayRevCardList})
                for (const Row& r : *l) {
                    ASSERT_FALSE(seen.contains(id(r))) << id(r);
                    seen.insert(id(r));
                }
        }
        const qint64 now = nowSeconds();
        const qint64 today = owner->dayOfCycle().value();
        for (const Row& c : *db->query("cards", {.where = QStringLiteral("did = %1").arg(deck)})) {
            const int queue = c.value("queue").toInt(), type = c.value("type").toInt();
            const qint64 due = c.value("due").toLongLong();
            // New cards have type 0, cards in learning or relearning 0, 1 or 2, and reviews type
            // 2; a suspended card may have any type.
            const bool valid = (queue == 0 && type == 0) || (queue == 1 && (type == 0 || type == 1 || type == 2)) ||
                               (queue == 2 && type == 2) || queue == -1;
            ASSERT_TRUE(valid) << queue << "/" << type;
            if (queue == 1) {
                ASSERT_LE(due, now + 600) << "learning due is epoch seconds within the longest step";
            }
            if (queue == 2) {
                // For reviews due is a day number and not a time, and an interval may reach at
                // most a year ahead.
                ASSERT_LE(due, today + 365);
                ASSERT_EQ(c.value("odue").toLongLong(), 0);
            }
        }
        // Each answer adds one log row and each undo removes one, so the difference has to match
        // after every day.
        ASSERT_EQ(db->count("revlog").value(), answers - undos);
    }
    // Guards against a run in which hardly anything was studied and the checks above passed for
    // want of cards.
    EXPECT_GT(answers, 100);
}

class CardOperationsTest : public CollectionFixture
{
protected:
    // A new object for each call, so one operation can affect the next only through the stored
    // rows.
    std::unique_ptr<CardOperations> ops() { return std::make_unique<CardOperations>(*db, &clock); }
};

TEST_F(CardOperationsTest, ResumeRestoresTheQueueFromTheTypeAndKeepsScheduling)
{
    // Type 2 is split by the size of due: 40 is a day number and means the review queue, while
    // 1715738000 is a time in seconds and means a card in relearning, queue 1.
    const struct
    {
        const char* name;
        int type;
        qint64 due;
        int queue;
    } cases[] = {
        {"new", 0, 0, 0},
        {"learning", 1, 1715738000, 1},
        {"review", 2, 40, 2},
        {"relearning", 2, 1715738000, 1},
        {"otherProgramsRelearning", 3, 1715738000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 card = addCard({.queue = -1, .type = c.type, .due = c.due, .ivl = 9});
        // Time moves on after the card is added, so the mod check below can pass only if resume
        // stamps the row.
        clock.advance(5000);
        const Result r = ops()->resume({card});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.data()->value("changed").toInt(), 1);
        const Row row = stored(card);
        EXPECT_EQ(row.value("queue").toInt(), c.queue);
        EXPECT_EQ(row.value("due").toLongLong(), c.due);
        EXPECT_EQ(row.value("ivl").toInt(), 9);
        EXPECT_EQ(row.value("mod").toLongLong(), nowSeconds());
    }
    const qint64 active = addCard({.queue = 2, .type = 2, .due = 5});
    EXPECT_EQ(ops()->resume({active}).data()->value("changed").toInt(), 0) << "only suspended cards resume";
}

TEST_F(CardOperationsTest, ResetFormsAndFlagsStampTheirColumnsAndMod)
{
    const qint64 a = addCard({.queue = 2, .type = 2, .due = 40, .ivl = 30, .lapses = 2});
    const qint64 b = addCard({.queue = 2, .type = 2, .due = 40, .ivl = 30, .lapses = 2});
    clock.advance(9000);
    // The two resets differ: resetToNew() sets factor to 2500 and keeps the 2 lapses, whereas
    // setAsNew() puts factor, lapses and the other scheduling columns at 0.
    ASSERT_TRUE(ops()->resetToNew({a}).ok());
    Row row = stored(a);
    EXPECT_EQ(row.value("queue").toInt(), 0);
    EXPECT_EQ(row.value("type").toInt(), 0);
    EXPECT_EQ(row.value("ivl").toInt(), 0);
    EXPECT_EQ(row.value("factor").toInt(), 2500);
    EXPECT_EQ(row.value("lapses").toInt(), 2);
    EXPECT_EQ(row.value("mod").toLongLong(), nowSeconds());
    ASSERT_TRUE(ops()->setAsNew({b}).ok());
    row = stored(b);
    for (const char* column : {"type", "queue", "factor", "ivl", "due", "odue", "lapses", "reps"})
        EXPECT_EQ(row.value(column).toInt(), 0) << column;
    clock.advance(9000);
    ASSERT_TRUE(ops()->setFlag({a, b}, 4).ok());
    EXPECT_EQ(stored(a).value("flags").toInt(), 4);
    EXPECT_EQ(stored(b).value("mod").toLongLong(), nowSeconds()) << "a flag change is a change sync must see";
    // Flags up to 4 are accepted here; 5 is refused with an error.
    EXPECT_FALSE(ops()->setFlag({a}, 5).ok());
}

TEST_F(CardOperationsTest, DeleteKeepsNotesThatStillHaveACard)
{
    const qint64 shared = addNote();
    const qint64 first = addCard({.nid = shared});
    const qint64 second = addCard({.nid = shared});
    const qint64 alone = addCard({});
    // The note id is read now because the card row that holds it is about to be deleted.
    const qint64 aloneNote = stored(alone).value("nid").toLongLong();
    addReview(first, 1);
    // Removes one of two cards from the shared note and the only card of the other. The first note
    // has to stay for its remaining card, the second goes, and the deleted card's log row goes
    // too.
    const Result r = ops()->deleteCards({first, alone});
    EXPECT_EQ(r.data()->value("changed").toInt(), 2);
    EXPECT_EQ(db->count("notes", {.where = QStringLiteral("id = %1").arg(shared)}).value(), 1);
    EXPECT_EQ(db->count("notes", {.where = QStringLiteral("id = %1").arg(aloneNote)}).value(), 0);
    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(second)}).value(), 1);
    EXPECT_EQ(db->count("revlog").value(), 0);
}

TEST_F(CardOperationsTest, FavouriteUsesTheWholeTag)
{
    // Tags are joined with "::" and compared as whole parts, so "bookmarked" does not count as
    // "marked". A new mark goes in front, and a note already marked does not get a second one.
    const struct
    {
        const char* before;
        bool mark;
        const char* after;
    } cases[] = {
        {"", true, "marked"},
        {"a", true, "marked::a"},
        {"a::marked", false, "a"},
        {"marked", false, ""},
        {"bookmarked", true, "marked::bookmarked"},
        {"bookmarked", false, "bookmarked"},
        {"marked::x", true, "marked::x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.mark ? " +" : " -"));
        const qint64 note = addNote(QString::fromUtf8(c.before));
        const qint64 card = addCard({.nid = note});
        clock.advance(1000);
        ASSERT_TRUE(ops()->setFavourite(card, note, c.mark).ok());
        EXPECT_EQ(db->queryOne("notes", "id = ?", {.whereArgs = {note}})->value().value("tags").toString(),
                  QString::fromUtf8(c.after));
        // The card is stamped even when the tags stay as they were, as in the case that unmarks
        // "bookmarked".
        EXPECT_EQ(stored(card).value("mod").toLongLong(), nowSeconds());
    }
}

using GraspSnapshotTest = CollectionFixture;

TEST_F(GraspSnapshotTest, DaysKeepTheOrderOfTheirFirstWriteAndARewriteReplacesTheCounts)
{
    ASSERT_TRUE(GraspSnapshot::saveCardGraspCount(*db, preferences(), "2024-05-02").ok());
    ASSERT_TRUE(GraspSnapshot::saveCardGraspCount(*db, preferences(), "2024-05-01").ok());
    addCard({.queue = 2, .type = 2, .due = 5, .ivl = 12});
    addCard({.queue = 2, .type = 2, .due = 5, .ivl = 9});
    ASSERT_TRUE(GraspSnapshot::saveCardGraspCount(*db, preferences(), "2024-05-02").ok());
    // The rewritten 2 May keeps its first place ahead of 1 May. Its total rises from 3 to 5 with
    // the two added cards, of which only the one at 12 days counts as mastered, while 1 May keeps
    // its old counts.
    EXPECT_EQ(GraspSnapshot::read(preferences()).dump(),
              R"({"2024-05-02":{"totalCount":5,"graspCount":1},"2024-05-01":{"totalCount":3,"graspCount":0}})");
}

} // namespace
