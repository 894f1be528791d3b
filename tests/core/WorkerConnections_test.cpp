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

// The end of a run closes the workers their owners left open, then the collection: the journal and its
// index go with the last close, and an owner that still holds a worker finds it closed.
TEST_F(WorkerConnectionsTest, TheEndOfARunClosesWorkersLeftOpenAndRemovesTheJournal)
{
    auto connections = WorkerConnections::create();
    auto pooled = connections->take(*db);
    ASSERT_TRUE(pooled.ok());
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM notes")));
    for (DbService* connection : {pooled->get(), worker->get()})
        ASSERT_TRUE(connection->rawIds(QStringLiteral("SELECT count(*) FROM notes")).ok());
    const QString path = db->path();
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-wal")));

    EXPECT_EQ(db->closeWithWorkers(), 2);
    EXPECT_FALSE(db->isOpen());
    EXPECT_FALSE((*pooled)->isOpen());
    EXPECT_FALSE((*worker)->isOpen());
    EXPECT_EQ(db->openWorkerConnections(), 0);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-shm")));
    EXPECT_FALSE((*worker)->rawIds(QStringLiteral("SELECT count(*) FROM notes")).ok());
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
