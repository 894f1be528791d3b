#include "SyncDevices.h"

namespace {

using SyncTwoDevices = SyncDevices;

TEST_F(SyncTwoDevices, ConvergeOnOneAccountAndAnotherUsersSyncStartsAfresh)
{
    const qint64 alpha = a->addDeckWithCards(QStringLiteral("Alpha"), 150);
    const qint64 spare = a->addDeckWithCards(QStringLiteral("Spare"), 40);
    const qint64 beta = b->addDeckWithCards(QStringLiteral("Beta"), 120);
    ASSERT_NE(alpha, beta);
    firstSyncs();

    // Both devices study and edit; B deletes a deck that came from A.
    const QList<qint64> answeredOnA = a->answer(alpha, 12);
    a->editNotes(alpha, 0, 8, QStringLiteral("edited on A"));
    a->remark(alpha, 20, 4, QStringLiteral("remark on A"));
    const QList<qint64> answeredOnB = b->answer(beta, 10);
    b->answer(alpha, 5);
    b->editNotes(alpha, 100, 6, QStringLiteral("edited on B"));
    b->remark(beta, 0, 3, QStringLiteral("remark on B"));
    b->deleteDeck(QStringLiteral("Spare"));
    ASSERT_EQ(b->deckId(QStringLiteral("Spare")), 0);

    syncRound();

    expectConverged();
    EXPECT_EQ(a->deckId(QStringLiteral("Spare")), 0) << "the deck deleted on B is gone on A";
    EXPECT_EQ(a->db().count(QStringLiteral("cards"), {.where = QStringLiteral("did = %1").arg(spare)}).value(), 0);
    const QList<qint64> revlog = a->revlogIds();
    for (qint64 id : answeredOnA + answeredOnB)
        EXPECT_TRUE(revlog.contains(id)) << id;
    const int edited = a->db()
                           .rawQuery(QStringLiteral("SELECT COUNT(*) AS n FROM notes WHERE flds LIKE ?"),
                                     {QStringLiteral("%edited on B")})
                           ->first()["n"]
                           .toInt();
    EXPECT_EQ(edited, 6);
    EXPECT_EQ(a->db().count(QStringLiteral("remarks")).value(), 7);
    expectVerifiedEachTime();

    // Another user signs in on A: its copy is empty, and A's records are not that user's.
    const SyncHome::Run fresh = syncOk(*a, other);
    EXPECT_TRUE(fresh.passed("upload")) << fresh.output;
    EXPECT_FALSE(fresh.passed("changeSet"));
    EXPECT_FALSE(fresh.has("choice "));
    EXPECT_EQ(differences(a->contents(), copyContents(other.userId)), "");
}

} // namespace
