#pragma once

#include <poll.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Connections whose request head has not arrived yet, waited on by one thread instead of a worker each, so
// that clients opening connections whose heads never end hold neither a worker nor a slot that another
// connection needs to show its token. A connection waits until its head is whole (`onHead` takes it over
// with the bytes read so far), or until `wait` passes, the head passes `maxHeadBytes` or the watcher is full
// (`onLate` takes it over). Past `capacity`, the connection that has waited longest gives way to the new
// one: a client that sends its head as it connects, as every real one does, is always seen.
class HeadWatcher
{
public:
    struct Handlers
    {
        std::function<void(int sock, std::string arrived)> onHead;
        std::function<void(int sock)> onLate;
        // The system's poll(); a test puts a failing one in its place.
        std::function<int(pollfd* fds, nfds_t count, int timeoutMs)> poll;
    };

    HeadWatcher(size_t capacity, std::chrono::milliseconds wait, size_t maxHeadBytes, Handlers handlers);
    ~HeadWatcher();
    HeadWatcher(const HeadWatcher&) = delete;
    HeadWatcher& operator=(const HeadWatcher&) = delete;

    // Takes `sock` over; once stopped, closes it at once.
    void watch(int sock);
    // Closes every connection still waiting; later ones are closed as they come.
    void stop();

private:
    struct Waiting
    {
        int sock = -1;
        std::chrono::steady_clock::time_point ends;
        std::string arrived;
    };
    void run();
    // Reads what has arrived on `w`; false once it is handed on or closed.
    bool keep(Waiting& w, bool readable, std::chrono::steady_clock::time_point now);
    // After a failed poll: waits `pause`, or less when stopped meanwhile.
    void pauseAfterFailure(std::chrono::milliseconds pause);

    const size_t m_capacity;
    const std::chrono::milliseconds m_wait;
    const size_t m_maxHeadBytes;
    Handlers m_handlers;
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    std::vector<int> m_incoming;
    bool m_stopped = false;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};
