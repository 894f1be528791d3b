/*
 * Lends database connections and keeps returned ones open for reuse. take() hands out an idle
 * connection or opens one, and the lease's deleter passes it to giveBack(), which keeps or closes
 * it. create() also enters each set in a process-wide list, through which closeAllIdle() reaches
 * them. A set's mutex guards only its idle list; opening and closing happen outside it.
 */
#include "WorkerConnections.h"

#include "DbService.h"

#include <algorithm>

namespace {

// The sets alive in the process, for closing what they hold idle at the end of the run.
struct LiveSets
{
    std::mutex mutex;
    std::vector<std::weak_ptr<WorkerConnections>> sets;
};

LiveSets& liveSets()
{
    // Never destroyed: a set may end while the process's statics go.
    static auto* sets = new LiveSets;
    return *sets;
}

} // namespace

std::shared_ptr<WorkerConnections> WorkerConnections::create()
{
    // The constructor is private, which rules out make_shared. Shared ownership is required, since
    // take() calls weak_from_this().
    auto set = std::shared_ptr<WorkerConnections>(new WorkerConnections());
    LiveSets& live = liveSets();
    const std::lock_guard lock(live.mutex);
    // Ended sets are dropped here, so the list does not grow with every set ever made.
    std::erase_if(live.sets, [](const std::weak_ptr<WorkerConnections>& s) { return s.expired(); });
    live.sets.push_back(set);
    return set;
}

WorkerConnections::~WorkerConnections() = default;

void WorkerConnections::closeAllIdle()
{
    // Strong references are gathered under the lock and used after it, so closing connections does
    // not hold up create(), and a set whose last owner leaves meanwhile ends outside the lock.
    std::vector<std::shared_ptr<WorkerConnections>> sets;
    {
        LiveSets& live = liveSets();
        const std::lock_guard lock(live.mutex);
        for (const auto& weak : live.sets)
            if (auto set = weak.lock()) sets.push_back(std::move(set));
    }
    for (const auto& set : sets)
        set->closeIdle();
}

Expected<WorkerConnections::Lease> WorkerConnections::take(const DbService& from)
{
    std::unique_ptr<DbService> connection;
    {
        const std::lock_guard lock(m_mutex);
        // The most recently used first: its pages are the likeliest to be mapped still.
        if (!m_idle.empty()) {
            connection = std::move(m_idle.back().connection);
            m_idle.pop_back();
        }
    }
    if (!connection) {
        auto opened = from.openWorkerConnection();
        if (!opened) return opened.error();
        connection = std::move(*opened);
    }
    // The lease holds the set weakly and does not keep it alive. If the set has ended, `owned`
    // closes the connection on the thread that drops the lease.
    std::weak_ptr<WorkerConnections> set = weak_from_this();
    return Lease(connection.release(), [set](DbService* returned) {
        std::unique_ptr<DbService> owned(returned);
        if (auto alive = set.lock()) alive->giveBack(std::move(owned));
    });
}

void WorkerConnections::giveBack(std::unique_ptr<DbService> connection)
{
    // One left inside a transaction (a failed read) is not reused.
    if (!connection || !connection->isOpen() || connection->inTransaction()) return;
    // Declared before the lock and so destroyed after it: the surplus connection closes with the
    // mutex free. With 4 idle, a fifth return pushes out the front one, idle the longest.
    std::unique_ptr<DbService> surplus;
    const std::lock_guard lock(m_mutex);
    if (m_idle.size() >= kMaxIdle) {
        surplus = std::move(m_idle.front().connection);
        m_idle.erase(m_idle.begin());
    }
    m_idle.push_back(Idle{std::move(connection), std::chrono::steady_clock::now()});
}

void WorkerConnections::closeIdle(std::chrono::milliseconds idleFor)
{
    // Outlives the locked block, so the connections close after the mutex is released.
    std::vector<Idle> closing;
    {
        const std::lock_guard lock(m_mutex);
        const auto before = std::chrono::steady_clock::now() - idleFor;
        // With an idleFor of 30 s, a connection returned 10 s ago stays and one returned 40 s ago
        // goes. The default of zero closes all. The stable partition keeps the oldest in front, as
        // giveBack() expects.
        auto stale = std::stable_partition(m_idle.begin(), m_idle.end(),
                                           [before](const Idle& idle) { return idle.since > before; });
        std::move(stale, m_idle.end(), std::back_inserter(closing));
        m_idle.erase(stale, m_idle.end());
    }
}

size_t WorkerConnections::idleCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_idle.size();
}

WorkerConnections::Lease WorkerConnections::unpooled(std::unique_ptr<DbService> connection)
{
    return Lease(connection.release(), [](DbService* owned) { delete owned; });
}
