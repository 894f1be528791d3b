#pragma once

#include "common/Expected.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class DbService;

// Worker connections of one collection kept open between the queries of one screen. A connection that
// has read the file keeps its schema parsed and its pages mapped, where a new one starts cold and pays
// for both again. An idle connection still counts as open work on the collection (a restore waits for
// it), so the owner closes those idle for a while (`closeIdle`), and all close when the set ends.
class WorkerConnections : public std::enable_shared_from_this<WorkerConnections>
{
public:
    // Goes back to the set when it ends, or closes when the set is gone.
    using Lease = std::unique_ptr<DbService, std::function<void(DbService*)>>;
    static constexpr size_t kMaxIdle = 4;

    static std::shared_ptr<WorkerConnections> create();
    ~WorkerConnections();
    WorkerConnections(const WorkerConnections&) = delete;
    WorkerConnections& operator=(const WorkerConnections&) = delete;

    // An idle connection, else a new worker connection opened from `from` (the collection's connection or
    // another worker of it). Any thread.
    Expected<Lease> take(const DbService& from);
    // Closes the connections idle for at least `idleFor`.
    void closeIdle(std::chrono::milliseconds idleFor = {});
    size_t idleCount() const;

    // A connection of no set: it closes when the lease ends.
    static Lease unpooled(std::unique_ptr<DbService> connection);
    // Closes the idle connections of every set of the process, for the end of the run: the last close of a
    // collection then checkpoints its journal and removes it. A connection lent out stays open for the
    // thread that may be using it.
    static void closeAllIdle();

private:
    WorkerConnections() = default;
    void giveBack(std::unique_ptr<DbService> connection);

    struct Idle
    {
        std::unique_ptr<DbService> connection;
        std::chrono::steady_clock::time_point since;
    };
    mutable std::mutex m_mutex;
    std::vector<Idle> m_idle;
};
