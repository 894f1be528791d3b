#include "GuardedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

std::string peerAddress(int sock, int* port = nullptr)
{
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        if (port) *port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        if (port) *port = ntohs(in->sin6_port);
    }
    return text;
}

// Waits until the socket is ready for `events`, at most `ms`; false on a timeout or an error.
bool waitFor(int sock, short events, long long ms)
{
    pollfd p{sock, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, int(std::clamp<long long>(ms, 0, 1 << 30)));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

long long millisecondsOf(time_t sec, time_t usec)
{
    return (long long)sec * 1000 + (long long)usec / 1000;
}

// A connection's socket as the library reads and writes it, with a deadline and a size for each
// request's head on top of the per-read timeout.
class GuardedStream : public httplib::Stream
{
public:
    GuardedStream(int sock, long long readMs, long long writeMs, const GuardedServer::Limits& limits)
        : m_sock(sock), m_readMs(readMs), m_writeMs(writeMs), m_limits(limits)
    {
    }

    void startHead()
    {
        m_headEnds = Clock::now() + m_limits.headDeadline;
        m_headBytes = 0;
    }
    void headDone() { m_headEnds.reset(); }
    bool headCut() const { return m_headEnds && m_headBytes >= m_limits.maxHeadBytes; }
    // Whether a next request begins within `ms` (its first bytes may already be buffered here).
    bool nextRequestWithin(long long ms) const { return m_start < m_end || waitFor(m_sock, POLLIN, ms); }

    bool is_readable() const override { return m_start < m_end || waitFor(m_sock, POLLIN, readWaitMs()); }
    bool is_writable() const override { return waitFor(m_sock, POLLOUT, m_writeMs); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_start == m_end) {
            if (!waitFor(m_sock, POLLIN, readWaitMs())) return -1;
            ssize_t n = 0;
            do {
                n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            m_start = 0;
            m_end = size_t(n);
        }
        size_t n = std::min(size, m_end - m_start);
        if (m_headEnds) {
            if (m_headBytes >= m_limits.maxHeadBytes) return -1;
            n = std::min(n, m_limits.maxHeadBytes - m_headBytes);
            m_headBytes += n;
        }
        std::memcpy(ptr, m_buffer + m_start, n);
        m_start += n;
        return ssize_t(n);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable()) return -1;
        ssize_t n = 0;
        do {
            n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = peerAddress(m_sock, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_in addr{};
        socklen_t length = sizeof addr;
        char text[INET_ADDRSTRLEN] = {};
        if (getsockname(m_sock, reinterpret_cast<sockaddr*>(&addr), &length) == 0 && addr.sin_family == AF_INET) {
            inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
            port = ntohs(addr.sin_port);
        }
        ip = text;
    }
    socket_t socket() const override { return m_sock; }

private:
    // The read timeout, cut short by what is left of the head's deadline.
    long long readWaitMs() const
    {
        if (!m_headEnds) return m_readMs;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*m_headEnds - Clock::now()).count();
        return std::min<long long>(m_readMs, std::max<long long>(left, 0));
    }

    int m_sock;
    long long m_readMs;
    long long m_writeMs;
    const GuardedServer::Limits& m_limits;
    std::optional<Clock::time_point> m_headEnds;
    size_t m_headBytes = 0;
    char m_buffer[4096];
    size_t m_start = 0;
    size_t m_end = 0;
};

} // namespace

GuardedServer::GuardedServer(Limits limits) : m_limits(limits)
{
    const size_t workers = std::max<size_t>(CPPHTTPLIB_THREAD_POOL_COUNT, size_t(limits.connectionsPerAddress) * 2);
    new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
}

void GuardedServer::widenBacklog()
{
    // Listening again on a listening socket only changes its backlog.
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool GuardedServer::admit(const std::string& address)
{
    std::lock_guard lock(m_mutex);
    int& open = m_open[address];
    if (open >= m_limits.connectionsPerAddress) return false;
    ++open;
    return true;
}

void GuardedServer::release(const std::string& address)
{
    std::lock_guard lock(m_mutex);
    if (--m_open[address] <= 0) m_open.erase(address);
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    const std::string address = peerAddress(sock);
    bool served = false;
    if (admit(address)) {
        GuardedStream stream(sock, millisecondsOf(read_timeout_sec_, read_timeout_usec_),
                             millisecondsOf(write_timeout_sec_, write_timeout_usec_), m_limits);
        // As the library's own loop: requests on the kept-alive connection while the server runs.
        const long long keepAliveMs = (long long)keep_alive_timeout_sec_ * 1000;
        for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
            if (!stream.nextRequestWithin(keepAliveMs)) break;
            stream.startHead();
            bool closed = false;
            served = process_request(stream, left == 1, closed, [&stream](httplib::Request&) { stream.headDone(); });
            // What follows a head cut at its size is no request of its own.
            if (!served || closed || stream.headCut()) break;
        }
        release(address);
    }
    // Over the cap the connection is closed unread: its client sees it end at once.
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}
