/*
 * Holds connections on a single thread until their request head is whole, so that none of them
 * takes a worker meanwhile. watch() queues a socket under the mutex and wakes the thread through a
 * pipe; run() moves it into its own list, polls it and lets keep() decide. A socket leaves by
 * onHead with the bytes read so far, by onLate, or by being closed here. Handlers run on the
 * watching thread without the mutex held, so a slow one delays the other connections.
 */
#include "HeadWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>

namespace {

// The pauses after poll() fails for a reason that a retry at once would meet again (EINVAL, ENOMEM): short
// at first, longer while it goes on, never past the next connection's deadline.
constexpr std::chrono::milliseconds kFirstPause(10);
constexpr std::chrono::milliseconds kLongestPause(1000);

} // namespace

HeadWatcher::HeadWatcher(size_t capacity, std::chrono::milliseconds wait, size_t maxHeadBytes, Handlers handlers)
    : m_capacity(std::max<size_t>(capacity, 1)), m_wait(wait), m_maxHeadBytes(maxHeadBytes),
      m_handlers(std::move(handlers))
{
    if (!m_handlers.poll)
        m_handlers.poll = [](pollfd* fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); };
    // Without the pipe no thread starts and the watcher counts as stopped, so watch() closes what
    // it is given.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_stopped = true;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

HeadWatcher::~HeadWatcher()
{
    // The thread must have ended before the pipe it polls is closed.
    stop();
    for (int fd : m_wake)
        if (fd >= 0) ::close(fd);
}

void HeadWatcher::watch(int sock)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_stopped) {
            m_incoming.push_back(sock);
            const char one = 1;
            // The pipe does not block: when it is full this write fails, but the bytes already in
            // it wake the thread anyway.
            [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &one, 1);
            return;
        }
    }
    ::close(sock);
}

void HeadWatcher::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped && !m_thread.joinable()) return;
        m_stopped = true;
        if (m_wake[1] >= 0) {
            const char one = 1;
            [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &one, 1);
        }
    }
    m_stopping.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void HeadWatcher::pauseAfterFailure(std::chrono::milliseconds pause)
{
    std::unique_lock lock(m_mutex);
    m_stopping.wait_for(lock, pause, [this] { return m_stopped; });
}

// True keeps the connection waiting; after false its socket is closed or belongs to a handler and
// must not be touched.
bool HeadWatcher::keep(Waiting& w, bool readable, std::chrono::steady_clock::time_point now)
{
    if (readable) {
        char buffer[4096];
        // Never zero here, since a head that reaches the limit is given up below; so a recv() of 0
        // means the client closed.
        const size_t room = std::min(sizeof buffer, m_maxHeadBytes - w.arrived.size());
        ssize_t n = 0;
        do {
            n = ::recv(w.sock, buffer, room, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            ::close(w.sock);
            return false;
        }
        if (n > 0) {
            // The end of the head may straddle two reads.
            const size_t from = w.arrived.size() < 3 ? 0 : w.arrived.size() - 3;
            w.arrived.append(buffer, size_t(n));
            if (w.arrived.find("\r\n\r\n", from) != std::string::npos) {
                m_handlers.onHead(w.sock, std::move(w.arrived));
                return false;
            }
            if (w.arrived.size() >= m_maxHeadBytes) {
                m_handlers.onLate(w.sock);
                return false;
            }
        }
    }
    // Checked after reading, so a head completed by the last bytes still counts even if its
    // deadline has just passed.
    if (now >= w.ends) {
        m_handlers.onLate(w.sock);
        return false;
    }
    return true;
}

void HeadWatcher::run()
{
    using Clock = std::chrono::steady_clock;
    std::deque<Waiting> waiting; // oldest first
    std::vector<pollfd> polled;
    std::chrono::milliseconds pause(0);
    for (;;) {
        std::vector<int> incoming;
        bool stopped = false;
        {
            std::lock_guard lock(m_mutex);
            incoming.swap(m_incoming);
            stopped = m_stopped;
        }
        if (stopped) {
            for (const Waiting& w : waiting)
                ::close(w.sock);
            for (int sock : incoming)
                ::close(sock);
            return;
        }
        const auto now = Clock::now();
        for (int sock : incoming) {
            // Every connection gets the same wait, so the front one is also the nearest to its
            // deadline.
            if (waiting.size() >= m_capacity) {
                m_handlers.onLate(waiting.front().sock);
                waiting.pop_front();
            }
            waiting.push_back(Waiting{sock, now + m_wait, {}});
        }
        polled.assign(1, pollfd{m_wake[0], POLLIN, 0});
        auto soonest = now + std::chrono::seconds(1);
        for (const Waiting& w : waiting) {
            polled.push_back(pollfd{w.sock, POLLIN, 0});
            soonest = std::min(soonest, w.ends);
        }
        // The cast rounds down: 299.6 ms left gives 299, and the added 1 keeps poll() from waking
        // just before the deadline and spinning.
        const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - now).count() + 1;
        if (m_handlers.poll(polled.data(), nfds_t(polled.size()), int(std::max<long long>(timeout, 0))) < 0) {
            const bool interrupted = errno == EINTR;
            for (pollfd& p : polled)
                p.revents = 0;
            if (!interrupted) {
                // Retried at once it would fail again, spinning a core; the deadlines below still close the
                // connections whose time has come.
                pause = std::clamp(pause * 2, kFirstPause, kLongestPause);
                const auto due = std::chrono::ceil<std::chrono::milliseconds>(soonest - now);
                pauseAfterFailure(std::min(pause, std::max(due, std::chrono::milliseconds(0))));
            }
        } else {
            pause = std::chrono::milliseconds(0);
        }
        // Emptied before the next turn takes m_incoming, so a socket queued after this leaves a
        // fresh byte and is not missed.
        if (polled[0].revents) {
            char drained[64];
            while (::read(m_wake[0], drained, sizeof drained) > 0) {
            }
        }
        const auto after = Clock::now();
        std::deque<Waiting> still;
        for (size_t i = 0; i < waiting.size(); ++i) {
            // Entry 0 is the pipe, hence the shift by one; `waiting` must not change between
            // poll() and here.
            const bool readable = polled[i + 1].revents != 0;
            if (keep(waiting[i], readable, after)) still.push_back(std::move(waiting[i]));
        }
        waiting.swap(still);
    }
}
