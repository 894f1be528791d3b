#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

// The HTTP server of the local service, with the limits per connection that the library lacks. The
// library waits for each byte of a request's head within a read timeout but for the whole head without
// end, so a client sending a byte at a time would keep a worker as long as it liked: here the head must
// arrive whole within a deadline and a size, and one address holds a bounded number of connections, so
// a few slow clients cannot take every worker from sign-in and sync.
class GuardedServer : public httplib::Server
{
public:
    struct Limits
    {
        // Fewer than the workers, so that one address never holds them all.
        int connectionsPerAddress = 16;
        std::chrono::milliseconds headDeadline{10000};
        size_t maxHeadBytes = 64 * 1024;
    };

    explicit GuardedServer(Limits limits);

    // The library listens with a backlog of five: a burst of connections beyond it (one client's
    // parallel requests) is reset by the system before a worker ever sees it. Call after binding.
    void widenBacklog();

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string& address);
    void release(const std::string& address);

    Limits m_limits;
    std::mutex m_mutex;
    std::map<std::string, int> m_open;
};
