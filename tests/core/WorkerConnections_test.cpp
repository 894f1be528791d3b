#include "CollectionFixture.h"
#include "service/DbService.h"
#include "service/WorkerConnections.h"

#include <QFile>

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

// The end of a run closes the idle workers of every set, then the collection: the journal and its index go
// with the last close. A worker still lent out is never closed under the thread that may be using it.
TEST_F(WorkerConnectionsTest, TheEndOfARunClosesIdleWorkersAndRemovesTheJournal)
{
    auto first = WorkerConnections::create();
    auto second = WorkerConnections::create();
    auto idle = first->take(*db);
    auto lent = second->take(*db);
    ASSERT_TRUE(idle.ok());
    ASSERT_TRUE(lent.ok());
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")));
    for (DbService* connection : {idle->get(), lent->get()})
        ASSERT_TRUE(connection->rawIds(QStringLiteral("SELECT count(*) FROM notes")).ok());
    idle->reset();
    const QString path = db->path();
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-wal")));

    WorkerConnections::closeAllIdle();
    EXPECT_EQ(first->idleCount(), 0u);
    ASSERT_TRUE((*lent)->isOpen());
    EXPECT_TRUE((*lent)->rawIds(QStringLiteral("SELECT count(*) FROM notes")).ok()) << "the lent one still works";
    EXPECT_EQ(db->openWorkerConnections(), 1);

    // Once given back it is idle, and the end closes it with the rest.
    lent->reset();
    WorkerConnections::closeAllIdle();
    EXPECT_EQ(db->openWorkerConnections(), 0);
    db->close();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-shm")));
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
