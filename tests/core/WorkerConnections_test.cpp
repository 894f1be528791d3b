#include "CollectionFixture.h"
#include "service/DbService.h"
#include "service/WorkerConnections.h"

#include <chrono>
#include <thread>

namespace {

using WorkerConnectionsTest = CollectionFixture;

TEST_F(WorkerConnectionsTest, LendsTheSameConnectionAgainAndClosesIdleOnes)
{
    auto connections = WorkerConnections::create();
    auto first = connections->take(*db);
    ASSERT_TRUE(first.ok());
    DbService* lent = first->get();
    // Both in use at once: two connections.
    auto second = connections->take(*db);
    ASSERT_TRUE(second.ok());
    DbService* alsoLent = second->get();
    EXPECT_NE(alsoLent, lent);
    EXPECT_EQ(db->openWorkerConnections(), 2);
    // The reused one reads what another connection wrote since.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")));
    first->reset();
    second->reset();
    EXPECT_EQ(connections->idleCount(), 2u);
    EXPECT_EQ(db->openWorkerConnections(), 2);
    auto again = connections->take(*db);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->get() == lent || again->get() == alsoLent);
    EXPECT_EQ(connections->idleCount(), 1u);
    EXPECT_EQ(db->openWorkerConnections(), 2);
    auto notes = (*again)->rawIds(QStringLiteral("SELECT count(*) FROM notes"));
    ASSERT_TRUE(notes.ok());
    EXPECT_EQ(notes->value(0), 0);
    again->reset();

    // Only those idle for the given time close; with none given, all of them.
    connections->closeIdle(std::chrono::hours(1));
    EXPECT_EQ(connections->idleCount(), 2u);
    connections->closeIdle();
    EXPECT_EQ(connections->idleCount(), 0u);
    EXPECT_EQ(db->openWorkerConnections(), 0);
}

TEST_F(WorkerConnectionsTest, KeepsAFewAndClosesWhatOutlivesTheSet)
{
    auto connections = WorkerConnections::create();
    std::vector<WorkerConnections::Lease> leases;
    for (size_t i = 0; i < WorkerConnections::kMaxIdle + 2; ++i) {
        auto lease = connections->take(*db);
        ASSERT_TRUE(lease.ok());
        leases.push_back(std::move(*lease));
    }
    leases.clear();
    EXPECT_EQ(connections->idleCount(), WorkerConnections::kMaxIdle);
    EXPECT_EQ(db->openWorkerConnections(), int(WorkerConnections::kMaxIdle));

    // A connection still lent when the set ends closes with its lease; a worker thread may hold it.
    auto lease = connections->take(*db);
    ASSERT_TRUE(lease.ok());
    connections.reset();
    EXPECT_EQ(db->openWorkerConnections(), 1);
    std::thread([held = std::move(*lease)]() mutable { held.reset(); }).join();
    EXPECT_EQ(db->openWorkerConnections(), 0);
}

TEST_F(WorkerConnectionsTest, DropsAConnectionLeftInATransaction)
{
    auto connections = WorkerConnections::create();
    auto lease = connections->take(*db);
    ASSERT_TRUE(lease.ok());
    ASSERT_TRUE((*lease)->execute(QStringLiteral("BEGIN")));
    lease->reset();
    EXPECT_EQ(connections->idleCount(), 0u);
    EXPECT_EQ(db->openWorkerConnections(), 0);
}

} // namespace
