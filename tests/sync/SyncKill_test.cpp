#include "SyncDevices.h"

#include <csignal>
#include <fstream>
#include <set>

namespace {

struct KillCase
{
    const char* checkpoint;
    // Killed before the apply's commit: nothing pulled may be in the collection.
    bool beforeApplyCommit;
};

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.checkpoint;
}

class SyncKill : public SyncDevices
{
protected:
    // Both devices have synced once; B holds 120 notes and 5 remarks that A has not pulled yet (three
    // note pages), and A has answers, remarks and 60 edited notes to send (two posts).
    void prepare()
    {
        alpha = a->addDeckWithCards(QStringLiteral("Alpha"), 150);
        const qint64 beta = b->addDeckWithCards(QStringLiteral("Beta"), 120);
        b->remark(beta, 0, 5, QStringLiteral("remark on B"));
        firstSyncs();
        b->answer(beta, 5);
        answered = a->answer(alpha, 10);
        a->editNotes(alpha, 20, 60, QStringLiteral("edited on A"));
        a->remark(alpha, 100, 3, QStringLiteral("remark on A"));
        before = a->dump();
        revlogBefore = a->revlogIds();
    }

    // A normal sync of A, then B, then A; then the three hold the same, with every review written
    // before the kill, and A has no scratch files left.
    void expectRecovered()
    {
        syncRound();
        expectConverged();
        const QList<qint64> onB = b->revlogIds();
        const Json copy = service->inspect().liveRows(onA.userId, "revlog");
        std::set<qint64> inCopy;
        for (const Json& row : copy)
            inCopy.insert(row[0].get<qint64>());
        for (qint64 id : revlogBefore) {
            EXPECT_TRUE(onB.contains(id)) << id;
            EXPECT_TRUE(inCopy.contains(id)) << id;
        }
        EXPECT_TRUE(a->revlogIds().size() >= revlogBefore.size());
        EXPECT_TRUE(a->scratchEmpty());
        expectVerifiedEachTime();
    }

    qint64 alpha = 0;
    QList<qint64> answered;
    std::map<std::string, std::vector<std::string>> before;
    QList<qint64> revlogBefore;
};

class SyncKillAt : public SyncKill, public testing::WithParamInterface<KillCase>
{
};

TEST_P(SyncKillAt, LeavesBothSidesConsistentAndTheNextSyncsConverge)
{
    const KillCase& c = GetParam();
    prepare();

    const SyncHome::Run killed = a->sync(port(), onA, {"--die-at", c.checkpoint});
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
    ASSERT_TRUE(killed.passed(c.checkpoint)) << killed.output;
    EXPECT_FALSE(killed.has("outcome ")) << killed.output;

    EXPECT_EQ(a->integrityCheck(), "ok");
    if (c.beforeApplyCommit) {
        EXPECT_EQ(a->dumpDifference(before), "") << "a pull is applied whole or not at all";
    }
    for (qint64 id : answered)
        EXPECT_TRUE(a->revlogIds().contains(id)) << id;

    expectRecovered();
}

INSTANTIATE_TEST_SUITE_P(SyncKill, SyncKillAt,
                         testing::Values(KillCase{"key", true}, KillCase{"notePage", true}, KillCase{"fetched", true},
                                         KillCase{"applyHalf", true}, KillCase{"applied", false},
                                         KillCase{"committed", false}, KillCase{"recordsHalf", false}),
                         [](const auto& info) { return std::string(info.param.checkpoint); });

bool stopped(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T';
}

TEST_F(SyncKill, TheServiceKilledWhileAWaitsForThePull)
{
    prepare();
    // A stops on its way to the pull; the service is frozen, A sends the pull and waits, and the
    // service dies with the request unanswered.
    std::unique_ptr<ChildProcess> sync = a->startSync(port(), onA, {"--stop-at", "pull"});
    ASSERT_TRUE(ProcessProbe::waitUntil([&] { return stopped(sync->pid()); }, 30000)) << sync->output();
    ::kill(service->pid(), SIGSTOP);
    sync->signal(SIGCONT);
    ASSERT_TRUE(ProcessProbe::waitUntil(
        [&] { return sync->output().find("api/sync/pullData") != std::string::npos || !sync->running(); }, 30000))
        << sync->output();
    service->kill();

    ASSERT_EQ(sync->waitExit(60000), 1) << sync->output();
    EXPECT_NE(sync->output().find("outcome failed 同步失败\n"), std::string::npos) << sync->output();
    EXPECT_EQ(a->integrityCheck(), "ok");
    EXPECT_EQ(a->dumpDifference(before), "");
    EXPECT_TRUE(a->scratchEmpty());

    ASSERT_EQ(service->start(), std::nullopt) << service->console();
    expectRecovered();
}

// The service goes away after A committed, before A's check of its counts: the sync stands, A says so
// in one notice of its own (no success, no bare network error), and the next syncs converge.
TEST_F(SyncKill, TheServiceGoneBeforeTheCheckEndsInOneHonestNotice)
{
    prepare();
    std::unique_ptr<ChildProcess> sync = a->startSync(port(), onA, {"--stop-at", "verification"});
    ASSERT_TRUE(ProcessProbe::waitUntil([&] { return stopped(sync->pid()); }, 30000)) << sync->output();
    service->kill();
    sync->signal(SIGCONT);

    ASSERT_EQ(sync->waitExit(60000), 0) << sync->output();
    const std::string output = sync->output();
    EXPECT_NE(output.find("toast 数据已同步，但未能与服务器完成校验～\n"), std::string::npos) << output;
    EXPECT_NE(output.find("outcome succeeded\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("数据库同步成功"), std::string::npos) << output;
    EXPECT_EQ(output.find("网络错误"), std::string::npos) << output;
    EXPECT_TRUE(a->scratchEmpty());

    ASSERT_EQ(service->start(), std::nullopt) << service->console();
    expectRecovered();
}

} // namespace
