#include "GuardedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of the body a handler on this thread is reading, when it holds part of the body budget.
thread_local std::optional<Clock::time_point> t_bodyEnds;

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

// One request's time. The request's deadline and the minimum rate count only the time spent waiting for
// the client's bytes, so that a handler kept waiting for the database never makes its own client late.
struct RequestClock
{
    std::optional<Clock::time_point> headEnds;
    Clock::duration allowed{};
    Clock::duration waited{};
    size_t received = 0;
};

// A connection's socket as the library reads and writes it, with the deadlines, the minimum rate and
// the head's size on top of the per-read timeout.
class GuardedStream : public httplib::Stream
{
public:
    // `arrived`: bytes of the first request already read off the socket (at most the buffer's size).
    GuardedStream(int sock, long long readMs, long long writeMs, size_t maxBody, const GuardedServer::Limits& limits,
                  const std::string& arrived)
        : m_sock(sock), m_readMs(readMs), m_writeMs(writeMs), m_maxBody(maxBody), m_limits(limits)
    {
        m_end = std::min(arrived.size(), sizeof m_buffer);
        std::memcpy(m_buffer, arrived.data(), m_end);
    }

    void startHead()
    {
        m_clock = RequestClock{Clock::now() + m_limits.headDeadline, m_limits.requestDeadline, {}, 0};
        m_headBytes = 0;
        m_declared = 0;
        m_bodyRead = 0;
        m_cut = false;
    }
    // The head is whole: an upload's deadline grows by its declared body at the minimum rate.
    void headDone(const httplib::Request& request)
    {
        m_clock.headEnds.reset();
        size_t body = 0;
        if (request.has_header("Content-Length")) {
            m_declared = size_t(std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10));
            body = m_declared;
        } else if (request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos) {
            body = m_maxBody;
        }
        const size_t rate = std::max<size_t>(m_limits.minBytesPerSecond, 1);
        m_clock.allowed += std::chrono::milliseconds(std::min<size_t>(body, m_maxBody) / rate * 1000);
    }
    bool headCut() const { return m_clock.headEnds && m_headBytes >= m_limits.maxHeadBytes; }
    // The request fell behind its deadline or the minimum rate, and was cut.
    bool cut() const { return m_cut; }
    // Declared body bytes the handler left unread.
    bool bodyLeft() const { return m_bodyRead < m_declared; }
    // Whether a next request begins within `ms` (its first bytes may already be buffered here).
    bool nextRequestWithin(long long ms) const { return m_start < m_end || waitFor(m_sock, POLLIN, ms); }

    bool is_readable() const override { return m_start < m_end || waitFor(m_sock, POLLIN, readWaitMs()); }
    bool is_writable() const override { return waitFor(m_sock, POLLOUT, m_writeMs); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_start == m_end) {
            const long long wait = readWaitMs();
            const auto waitStarted = Clock::now();
            const bool ready = wait > 0 && waitFor(m_sock, POLLIN, wait);
            m_clock.waited += Clock::now() - waitStarted;
            if (!ready) {
                m_cut = wait < m_readMs;
                return -1;
            }
            ssize_t n = 0;
            do {
                n = ::recv(m_sock, m_buffer, sizeof m_buffer, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            m_start = 0;
            m_end = size_t(n);
            m_clock.received += size_t(n);
        }
        size_t n = std::min(size, m_end - m_start);
        if (m_clock.headEnds) {
            if (m_headBytes >= m_limits.maxHeadBytes) return -1;
            n = std::min(n, m_limits.maxHeadBytes - m_headBytes);
            m_headBytes += n;
        } else {
            m_bodyRead += n;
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
    // The read timeout, cut short by the head's deadline, the request's, and the moment the bytes received
    // so far stop meeting the minimum rate.
    long long readWaitMs() const
    {
        using std::chrono::milliseconds;
        const size_t rate = std::max<size_t>(m_limits.minBytesPerSecond, 1);
        const Clock::duration earned =
            std::max<Clock::duration>(m_limits.rateGrace, milliseconds(m_clock.received * 1000 / rate));
        Clock::duration left = std::min(m_clock.allowed, earned) - m_clock.waited;
        if (m_clock.headEnds) left = std::min(left, *m_clock.headEnds - Clock::now());
        if (t_bodyEnds) left = std::min(left, *t_bodyEnds - Clock::now());
        const auto ms = std::chrono::duration_cast<milliseconds>(left).count();
        return std::min<long long>(m_readMs, std::max<long long>(ms, 0));
    }

    int m_sock;
    long long m_readMs;
    long long m_writeMs;
    size_t m_maxBody;
    const GuardedServer::Limits& m_limits;
    RequestClock m_clock;
    size_t m_headBytes = 0;
    size_t m_declared = 0;
    size_t m_bodyRead = 0;
    bool m_cut = false;
    char m_buffer[16 * 1024];
    size_t m_start = 0;
    size_t m_end = 0;
};

// Sends all of `bytes`, each part within `ms`; false when the client stopped taking them.
bool sendAll(int sock, const std::string& bytes, long long ms)
{
    for (size_t sent = 0; sent < bytes.size();) {
        if (!waitFor(sock, POLLOUT, ms)) return false;
        const ssize_t n = ::send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

// Ends our side, then takes and drops what the client still sends until it closes or `linger` passes,
// so that the answer already sent is not lost to a reset.
void lingerAndClose(int sock, std::chrono::milliseconds linger)
{
    ::shutdown(sock, SHUT_WR);
    const auto ends = Clock::now() + linger;
    char buffer[16 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(ends - Clock::now()).count();
        if (left <= 0 || !waitFor(sock, POLLIN, left)) break;
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
    }
    ::close(sock);
}

// Ends our side after dropping only what has already arrived, without waiting for more: for a
// connection that may not hold a worker, whose answer a short request's client still gets whole.
void dropArrivedAndClose(int sock)
{
    ::shutdown(sock, SHUT_WR);
    char buffer[16 * 1024];
    for (int reads = 0; reads < 4; ++reads) {
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
    }
    ::close(sock);
}

// The answer to a call over its share: the envelope, as every API reply carries it.
const std::string& busyBody()
{
    static const std::string body = R"({"result_code":429,"result_info":"服务繁忙，请稍后再试","data":null})";
    return body;
}

std::string busyReply()
{
    return "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nContent-Type: application/json; charset=utf-8\r\n"
           "Content-Length: " +
           std::to_string(busyBody().size()) + "\r\nConnection: close\r\n\r\n" + busyBody();
}

// Answers busy without waiting on the client, for the thread that watches heads.
void refuseAtOnce(int sock)
{
    const std::string reply = busyReply();
    [[maybe_unused]] const ssize_t n = ::send(sock, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    dropArrivedAndClose(sock);
}

// The `token` field of a whole head ("" when it has none), as the library would read it.
std::string tokenOfHead(std::string_view head)
{
    size_t at = head.find("\r\n");
    while (at != std::string_view::npos && at + 2 < head.size()) {
        const size_t start = at + 2;
        at = head.find("\r\n", start);
        const std::string_view line = head.substr(start, at == std::string_view::npos ? head.npos : at - start);
        const size_t colon = line.find(':');
        if (colon != 5) continue;
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (name != "token") continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
            value.remove_suffix(1);
        return std::string(value);
    }
    return {};
}

// How much of a head is looked at for its token before a worker is given to it.
constexpr size_t kHeadPeekBytes = 8 * 1024;

thread_local bool t_endAfterReply = false;
// The request whose head was just read is over its share and is answered busy, unread.
thread_local bool t_overShare = false;

} // namespace

// The library's pool of workers, which the head watcher hands connections to while the server listens.
class GuardedServer::Workers : public httplib::TaskQueue
{
public:
    Workers(GuardedServer& server, size_t count) : m_server(server), m_pool(count)
    {
        const Limits& limits = server.m_limits;
        auto heads = std::make_unique<HeadWatcher>(
            limits.headWaitCapacity, limits.showTokenDeadline, kHeadPeekBytes,
            HeadWatcher::Handlers{[&server](int sock, std::string arrived) {
                                      auto place = [&server, sock, arrived = std::move(arrived)] {
                                          server.placeArrived(sock, arrived);
                                      };
                                      if (!server.hand(std::move(place))) ::close(sock);
                                  },
                                  [](int sock) { refuseAtOnce(sock); }});
        std::lock_guard lock(server.m_workersMutex);
        server.m_heads = std::move(heads);
        server.m_workers = this;
    }
    void enqueue(std::function<void()> job) override { m_pool.enqueue(std::move(job)); }
    void shutdown() override
    {
        HeadWatcher* heads = nullptr;
        {
            std::lock_guard lock(m_server.m_workersMutex);
            m_server.m_workers = nullptr;
            heads = m_server.m_heads.get();
        }
        if (heads) heads->stop();
        m_pool.shutdown();
    }

private:
    GuardedServer& m_server;
    httplib::ThreadPool m_pool;
};

GuardedServer::GuardedServer(Limits limits, AccountOf accountOf) : m_limits(limits), m_accountOf(std::move(accountOf))
{
    const size_t workers = std::max<size_t>(CPPHTTPLIB_THREAD_POOL_COUNT, size_t(limits.connectionShare) * 4);
    new_task_queue = [this, workers] { return new Workers(*this, workers); };
    set_pre_routing_handler([](const httplib::Request&, httplib::Response& response) {
        if (!t_overShare) return HandlerResponse::Unhandled;
        response.status = 503;
        response.set_header("Retry-After", "1");
        response.set_content(busyBody(), "application/json; charset=utf-8");
        endAfterReply(response);
        return HandlerResponse::Handled;
    });
}

GuardedServer::~GuardedServer()
{
    if (m_heads) m_heads->stop();
}

GuardedServer::BodyDeadline::BodyDeadline(Clock::time_point ends) : m_before(t_bodyEnds)
{
    t_bodyEnds = ends;
}

GuardedServer::BodyDeadline::~BodyDeadline()
{
    t_bodyEnds = m_before;
}

bool GuardedServer::hand(std::function<void()> job)
{
    std::lock_guard lock(m_workersMutex);
    if (!m_workers) return false;
    m_workers->enqueue(std::move(job));
    return true;
}

void GuardedServer::widenBacklog()
{
    // Listening again on a listening socket only changes its backlog.
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

void GuardedServer::endAfterReply(httplib::Response& response)
{
    response.set_header("Connection", "close");
    t_endAfterReply = true;
}

bool GuardedServer::admit(const std::string& share)
{
    std::lock_guard lock(m_mutex);
    int& taken = m_open[share];
    if (taken >= m_limits.connectionShare) return false;
    ++taken;
    return true;
}

int GuardedServer::servedIn(const std::string& share)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_open.find(share);
    return found == m_open.end() ? 0 : found->second;
}

void GuardedServer::release(const std::string& share)
{
    std::lock_guard lock(m_mutex);
    if (--m_open[share] <= 0) m_open.erase(share);
}

bool GuardedServer::take(int& count, int cap)
{
    std::lock_guard lock(m_mutex);
    if (count >= std::max(cap, 1)) return false;
    ++count;
    return true;
}

void GuardedServer::giveBack(int& count)
{
    std::lock_guard lock(m_mutex);
    --count;
}

std::optional<std::string> GuardedServer::accountInArrivedHead(int sock, Clock::time_point ends)
{
    char head[kHeadPeekBytes];
    for (;;) {
        ssize_t n = 0;
        do {
            n = ::recv(sock, head, sizeof head, MSG_PEEK | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return std::string();
        const std::string_view arrived(head, size_t(std::max<ssize_t>(n, 0)));
        if (const auto end = arrived.find("\r\n\r\n"); end != arrived.npos) {
            const std::string token = tokenOfHead(arrived.substr(0, end + 2));
            if (token.empty()) return std::string();
            try {
                return m_accountOf(token);
            } catch (...) {
                return std::string();
            }
        }
        if (arrived.size() == sizeof head) return std::string();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(ends - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        // Bytes already here keep the socket readable: past the first ones, wait a little for the rest.
        if (arrived.empty()) {
            waitFor(sock, POLLIN, left);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 5)));
        }
    }
}

void GuardedServer::refuseBusy(int sock, long long writeMs)
{
    // An answer the client can wait on and repeat, never a silent close, which it could not tell from a
    // failure. Its request is not read, so it is not kept for long. Lingering holds a worker, so a bounded
    // number of refusals linger; past that, what has arrived is dropped and the connection closed at once.
    sendAll(sock, busyReply(), writeMs);
    if (take(m_lingering, m_limits.connectionShare / 2)) {
        lingerAndClose(sock, std::min<std::chrono::milliseconds>(m_limits.linger, std::chrono::milliseconds(500)));
        giveBack(m_lingering);
    } else {
        dropArrivedAndClose(sock);
    }
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    // A connection counts against the pool of calls without a valid token until a head shows one. When the
    // pool is full, a head already arrived may still show a valid token and take its account's share; one
    // still coming is waited for without a worker.
    std::string share;
    if (!admit(share)) {
        const std::optional<std::string> shown = accountInArrivedHead(sock, Clock::now());
        if (!shown) {
            std::unique_lock lock(m_workersMutex);
            if (m_heads) {
                HeadWatcher& heads = *m_heads;
                lock.unlock();
                heads.watch(sock);
            } else {
                lock.unlock();
                refuseAtOnce(sock);
            }
            return true;
        }
        share = *shown;
        if (share.empty() || !admit(share)) {
            refuseBusy(sock, millisecondsOf(write_timeout_sec_, write_timeout_usec_));
            return false;
        }
    }
    return serve(sock, std::move(share), {});
}

void GuardedServer::placeArrived(int sock, const std::string& arrived)
{
    std::string share;
    const size_t end = arrived.find("\r\n\r\n");
    if (const std::string token = tokenOfHead(std::string_view(arrived).substr(0, end + 2)); !token.empty()) {
        try {
            share = m_accountOf(token);
        } catch (...) {
            share.clear();
        }
    }
    if (!admit(share)) {
        refuseBusy(sock, millisecondsOf(write_timeout_sec_, write_timeout_usec_));
        return;
    }
    serve(sock, std::move(share), arrived);
}

bool GuardedServer::serve(int sock, std::string share, const std::string& arrived)
{
    const long long writeMs = millisecondsOf(write_timeout_sec_, write_timeout_usec_);
    GuardedStream stream(sock, millisecondsOf(read_timeout_sec_, read_timeout_usec_), writeMs, payload_max_length_,
                         m_limits, arrived);
    bool served = false;
    bool unread = false;
    // Each request counts against the share its own head names; one over that share is answered busy.
    auto placeRequest = [&](const httplib::Request& request) {
        std::string wanted;
        if (const std::string token = request.get_header_value("token"); !token.empty()) {
            try {
                wanted = m_accountOf(token);
            } catch (...) {
                wanted.clear();
            }
        }
        t_overShare = false;
        if (wanted == share) return;
        if (admit(wanted)) {
            release(share);
            share = wanted;
        } else {
            t_overShare = true;
        }
    };
    // As the library's own loop: requests on the kept-alive connection while the server runs.
    const long long keepAliveMs = (long long)keep_alive_timeout_sec_ * 1000;
    for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!stream.nextRequestWithin(keepAliveMs)) break;
        stream.startHead();
        t_endAfterReply = false;
        t_overShare = false;
        bool closed = false;
        served = process_request(stream, left == 1, closed, [&](httplib::Request& request) {
            stream.headDone(request);
            placeRequest(request);
        });
        t_overShare = false;
        // A request cut for being slow ends its connection at once; one whose body was left unread ends
        // it after its reply, and what follows a head cut at its size is no request of its own.
        unread = !stream.cut() && (t_endAfterReply || stream.bodyLeft());
        if (!served || closed || stream.headCut() || stream.cut() || unread) break;
    }
    // The share is held while the connection lingers: a worker taken by a refused body counts as any
    // other, or refusals in a row would take every worker for the linger's length.
    if (unread) {
        lingerAndClose(sock, m_limits.linger);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    release(share);
    return served;
}
