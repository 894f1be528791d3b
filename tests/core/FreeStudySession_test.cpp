/*
 * Walks through cards in a free study session, which counts right answers and runs card actions
 * but writes no review log. The tests drive it by action numbers or direct calls and read the
 * outcome from its signals, its current card and the database. A session starts from rows already
 * loaded or from a list of ids whose rows are read page by page. In both cases it works on its own
 * copy, so the caller's list must stay unchanged.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "service/ColRowOwner.h"
#include "study/CardRowList.h"
#include "study/FreeStudySession.h"
#include "study/ReadAloud.h"

namespace {

class FreeStudyTest : public CollectionFixture
{
protected:
    // Sends the session's signals into the fixture's members. They add up over all sessions of a
    // test, and none is cleared automatically.
    std::unique_ptr<FreeStudySession> open(const RowList& rows)
    {
        auto s = std::make_unique<FreeStudySession>(rows, *db, *owner, &clock);
        QObject::connect(s.get(), &FreeStudySession::message, [this](const QString& m) { messages.append(m); });
        QObject::connect(s.get(), &FreeStudySession::finished, [this] { ++finishes; });
        return s;
    }

    QStringList messages;
    int finishes = 0;
};

TEST_F(FreeStudyTest, VerdictsCountAndTheLastCardEndsThePass)
{
    const qint64 deck = addDeck("Practice");
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(addCard({.did = deck}));
    const RowList rows = rowsOf(ids);
    auto s = open(rows);
    s->start();
    // The back is not shown yet, so this verdict must be ignored and the walk stays on card 1.
    s->flashActionsAction(4);
    EXPECT_EQ(s->position(), 1) << "verdicts need the back";
    // Action 1 shows the back, then 4 and 5 count as correct and 2 does not: the count goes 1, 1,
    // 2 while the position moves from 1 to 4.
    const struct
    {
        int action;
        int correct;
    } steps[] = {{4, 1}, {2, 1}, {5, 2}};
    for (const auto& step : steps) {
        s->flashActionsAction(1);
        s->flashActionsAction(step.action);
        EXPECT_EQ(s->correctCount(), step.correct);
    }
    EXPECT_EQ(s->topBarText(false), QStringLiteral("4/4  答对 2"));
    EXPECT_EQ(s->topBarText(true), QStringLiteral("4/4 "));
    s->onTapShowAnswer();
    // The verdict on the fourth card ends the pass, with one message and one finished signal.
    s->verdict(0);
    EXPECT_EQ(messages, QStringList{"已经学完"});
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(db->count("revlog").value(), 0) << "the free study schedules nothing";
    EXPECT_EQ(stored(ids[0]).value("queue").toInt(), 0);
}

TEST_F(FreeStudyTest, CardActionsStayOrMoveOnAndTheCallersRowsStayAsGiven)
{
    // A review card, a suspended one (queue -1) that keeps type 2, and one with the defaults.
    const qint64 a = addCard({.queue = 2, .type = 2, .due = 3, .ivl = 12});
    const qint64 b = addCard({.queue = -1, .type = 2, .due = 5, .ivl = 12});
    const qint64 c = addCard({});
    const RowList rows = rowsOf({a, b, c});
    auto s = open(rows);
    s->start();

    // Time moves on first, so that a mod left from before the reset does not equal the current
    // second.
    clock.advance(4000);
    s->flashActionsAction(11);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("重置成功"));
    EXPECT_EQ(s->position(), 1);
    EXPECT_EQ(s->currentCard().value("queue").toInt(), 0);
    EXPECT_EQ(stored(a).value("mod").toLongLong(), nowSeconds()) << "every card write stamps mod";
    s->flashActionsAction(7);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("没有可执行的操作"));
    // Sends no message. The checks take each message out again, so one sent here would still be in
    // the list at the isEmpty check below.
    s->setFlag(2);
    EXPECT_EQ(stored(a).value("flags").toInt(), 2);

    // Suspending moves on from a to b. On b the same action does nothing, because b is suspended
    // already.
    s->flashActionsAction(6);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("暂停成功"));
    EXPECT_EQ(s->currentCard().value("id").toLongLong(), b);
    s->flashActionsAction(6);
    EXPECT_TRUE(messages.isEmpty()) << "a suspended card is not suspended again";
    s->resumeCurrentCard();
    EXPECT_EQ(messages.takeLast(), QStringLiteral("恢复成功"));
    EXPECT_EQ(s->currentCard().value("queue").toInt(), 2) << "resume restores the queue from the type";
    EXPECT_EQ(s->currentCard().value("id").toLongLong(), b) << "the card stays in view";

    s->flashActionsAction(9);
    EXPECT_EQ(messages.takeLast(), QStringLiteral("删除成功"));
    // Deletes c, the last card left, so the message about the deletion is followed by the one that
    // ends the pass.
    s->flashActionsAction(9);
    EXPECT_EQ(messages, (QStringList{"删除成功", "已经学完"}));
    EXPECT_EQ(rows[0].value("queue").toInt(), 2) << "the caller's rows are copied, never changed";
}

TEST_F(FreeStudyTest, EmptyListSaysSoAndEditNeedsTheCardsOwnDeck)
{
    auto empty = open({});
    empty->start();
    EXPECT_EQ(messages, QStringList{"当前无可练习卡片"});
    EXPECT_EQ(finishes, 1);

    // "Eng" is also the beginning of "English", so a top-level deck found by comparing leading
    // letters could come out wrong for "English::A".
    const qint64 eng = addDeck("Eng");
    const qint64 english = addDeck("English");
    const qint64 sub = addDeck("English::A");
    Q_UNUSED(eng);
    const qint64 card = addCard({.did = sub});
    // No deck has the id 777, so this card has no deck to show or edit.
    const qint64 lost = addCard({.did = 777});
    auto s = open(rowsOf({card, lost}));
    QList<int> requests;
    QObject::connect(s.get(), &FreeStudySession::viewActionRequested, [&](int a) { requests.append(a); });
    s->start();
    EXPECT_EQ((*ReadAloud::topLevelDeckOf(**owner->cachedDocument("decks"), sub))["id"].get<qint64>(), english);
    // The first card has its deck, so this request goes through. The same action on the second
    // card must add nothing to the list.
    s->flashActionsAction(8);
    s->onTapShowAnswer();
    s->verdict(1);
    EXPECT_FALSE(s->cardDeck().has_value());
    s->flashActionsAction(8);
    EXPECT_EQ(requests, QList<int>{8}) << "no editor for a card whose deck is gone";
}

TEST_F(FreeStudyTest, OverAnIdListEachRowIsReadWhenReachedAndCardsGoneSinceAreSkipped)
{
    const qint64 a = addCard({});
    const qint64 gone = addCard({});
    const qint64 c = addCard({});
    const qint64 d = addCard({});
    const CardRowList::RowReader cards = CardRowList::cardReader(*db);
    QList<QList<qint64>> reads;
    CardRowList listed;
    // More cards than a page, so that the walk has to read a second one.
    QList<qint64> ids(CardRowList::kPageSize - 2, a);
    // One id more than a page. With a page of 100, for example, it holds 98 times a, then gone and
    // c, and d falls on the second page.
    ids << gone << c << d;
    // Wraps the real reader to record which ids are asked for and when.
    listed.setIds(ids, [&](const QList<qint64>& wanted) {
        reads.append(wanted);
        return cards(wanted);
    });
    auto s = std::make_unique<FreeStudySession>(listed, *db, *owner, &clock);
    QObject::connect(s.get(), &FreeStudySession::message, [this](const QString& m) { messages.append(m); });
    EXPECT_TRUE(reads.isEmpty()) << "nothing is read before the walk starts";
    // Deleted after the list was made but before the walk starts, so the id is listed while its
    // row cannot be read.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM cards WHERE id = %1").arg(gone)).ok());

    s->start();
    EXPECT_EQ(s->currentCard().value("id").toLongLong(), a);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads[0], (QList<qint64>{a, gone, c})) << "the first page, each card once";
    EXPECT_EQ(s->cardCount(), CardRowList::kPageSize) << "the deleted card is found with the first page";
    for (int i = 0; i < CardRowList::kPageSize - 2; ++i)
        s->verdict(1);
    EXPECT_EQ(s->currentCard().value("id").toLongLong(), c);
    EXPECT_EQ(reads.size(), 1);
    // The step from c to d crosses the page border and causes the second read. Verdict 0 leaves
    // the count at the page size minus 2.
    s->verdict(0);
    EXPECT_EQ(s->currentCard().value("id").toLongLong(), d);
    ASSERT_EQ(reads.size(), 2) << "the next page is read when the walk reaches it";
    EXPECT_EQ(reads[1], QList<qint64>{d});
    EXPECT_EQ(s->topBarText(false),
              QStringLiteral("%1/%1  答对 %2").arg(CardRowList::kPageSize).arg(CardRowList::kPageSize - 2));
    s->flashActionsAction(9);
    EXPECT_EQ(messages, (QStringList{"删除成功", "已经学完"}));
    EXPECT_EQ(listed.size(), CardRowList::kPageSize + 1) << "the caller's list is its own";
    EXPECT_EQ(listed.ids(), ids);
}

} // namespace
