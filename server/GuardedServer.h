#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

// The HTTP server of the local service, with the limits per connection that the library lacks. The
// library waits for each byte of a request within a read timeout but for the whole request without end,
// so a client sending a byte at a time would keep a worker as long as it liked: here the head must arrive
// whole within a deadline and a size, the whole request within a deadline that grows with its declared
// body and at a minimum rate after its first seconds, and one address holds a bounded number of
// connections, so a few slow clients cannot take every worker from sign-in and sync.
class GuardedServer : public httplib::Server
{
public:
    struct Limits
    {
        // A quarter of the workers, so that one address never holds them all.
        int connectionsPerAddress = 16;
        std::chrono::milliseconds headDeadline{10000};
        size_t maxHeadBytes = 64 * 1024;
        // The whole request, head and body, before its body's share at the minimum rate is added.
        std::chrono::milliseconds requestDeadline{30000};
        // Once a request has taken `rateGrace`, what has come of it must have come at this average rate.
        size_t minBytesPerSecond = 16 * 1024;
        std::chrono::milliseconds rateGrace{3000};
        // How long the unread rest of a refused request is taken and dropped before the connection is
        // closed: closing on unread bytes resets it, and the client would lose the answer with it.
        std::chrono::milliseconds linger{2000};
    };

    explicit GuardedServer(Limits limits);

    // The library listens with a backlog of five: a burst of connections beyond it (one client's
    // parallel requests) is reset by the system before a worker ever sees it. Call after binding.
    void widenBacklog();

    // For a handler that answers without reading the request's body (or all of it): the reply says the
    // connection ends, and it ends after the reply instead of reading the body as the next request.
    static void endAfterReply(httplib::Response& response);

private:
    bool process_and_close_socket(socket_t sock) override;
    // Connections per address: those served, and those over the share that linger after their busy answer.
    using Shares = std::map<std::string, int>;
    bool admit(Shares& shares, const std::string& address);
    void release(Shares& shares, const std::string& address);

    Limits m_limits;
    std::mutex m_mutex;
    Shares m_open;
    Shares m_refusing;
};
