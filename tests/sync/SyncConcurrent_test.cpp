/*
 * Two devices with a shared start answer cards and edit notes, then sync at the same time as
 * separate processes. At most one may be turned away in a round, and later syncs must bring both
 * to the same state with no answer lost.
 */
#include "SyncDevices.h"

namespace {

using SyncConcurrent = SyncDevices;

TEST_F(SyncConcurrent, TwoDevicesAtOnceOvertakeAtMostOneAndTheNextSyncsConverge)
{
    const qint64 alpha = a->addDeckWithCards(QStringLiteral("Alpha"), 150);
    const qint64 beta = b->addDeckWithCards(QStringLiteral("Beta"), 120);
    firstSyncs();
    QList<qint64> answered;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        answered += a->answer(alpha, 6);
        // A's edits start at 0 and 30, B's at 60 and 90, so the blocks of 30 never meet within
        // Alpha.
        a->editNotes(alpha, round * 30, 30, QStringLiteral("A %1").arg(round));
        answered += b->answer(beta, 6);
        b->editNotes(alpha, 60 + round * 30, 30, QStringLiteral("B %1").arg(round));

        // Both are started before either is waited for, so that they can overlap.
        std::unique_ptr<ChildProcess> onDeviceA = a->startSync(port(), onA);
        std::unique_ptr<ChildProcess> onDeviceB = b->startSync(port(), onB);
        int overtaken = 0;
        for (ChildProcess* sync : {onDeviceA.get(), onDeviceB.get()}) {
            const std::optional<int> status = sync->waitExit(60000);
            const std::string output = sync->output();
            ASSERT_TRUE(status.has_value()) << output;
            if (*status == 0) continue;
            // The only way for one of them to fail: the other committed first.
            EXPECT_NE(output.find("outcome failed 云端数据已被其他设备更新，请重新同步\n"), std::string::npos)
                << output;
            ++overtaken;
        }
        // None is overtaken when one sync happens to finish before the other needs the account.
        EXPECT_LE(overtaken, 1);
    }

    syncRound();
    expectConverged();
    // A's log must hold the answers given on B too.
    const QList<qint64> revlog = a->revlogIds();
    for (qint64 id : answered)
        EXPECT_TRUE(revlog.contains(id)) << id;
    EXPECT_TRUE(a->scratchEmpty());
    EXPECT_TRUE(b->scratchEmpty());
}

} // namespace
