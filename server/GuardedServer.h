#pragma once

#include "HeadWatcher.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The HTTP server of the local service, with the limits per connection that the library lacks. The
// library waits for each byte of a request within a read timeout but for the whole request without end,
// so a client sending a byte at a time would keep a worker as long as it liked: here the head must arrive
// whole within a deadline and a size, the whole request within a deadline that grows with its declared
// body and at a minimum rate after its first seconds. Workers are shared out by who calls: a request
// whose head carries a valid token counts against its account's share, every other one against one pool
// for them all, so that callers without a token, however many and from wherever, cannot take the
// workers signed-in calls need. A connection that finds that pool full waits for its head without a
// worker (HeadWatcher), so that it can always show its token.
class GuardedServer : public httplib::Server
{
public:
    struct Limits
    {
        // A quarter of the workers: what one account may hold, and what calls without a valid token hold
        // together.
        int connectionShare = 16;
        // How long a connection that finds the pool full may take to show a head with a valid token. A
        // client sends its head at once; a slow one is answered busy. At most `headWaitCapacity` such
        // connections wait at once, the longest waiting giving way to a new one.
        std::chrono::milliseconds showTokenDeadline{300};
        size_t headWaitCapacity = 1024;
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

    // The account a request's `token` belongs to, or "" for none, an unknown or a revoked one.
    using AccountOf = std::function<std::string(const std::string& token)>;

    GuardedServer(Limits limits, AccountOf accountOf);

    // The library listens with a backlog of five: a burst of connections beyond it (one client's
    // parallel requests) is reset by the system before a worker ever sees it. Call after binding.
    void widenBacklog();

    // For a handler that answers without reading the request's body (or all of it): the reply says the
    // connection ends, and it ends after the reply instead of reading the body as the next request.
    static void endAfterReply(httplib::Response& response);

    // While one lives, on a handler's thread: the request's body must have arrived by `ends`, whatever
    // its rate, or the connection is cut (for a body that holds part of the body budget).
    class BodyDeadline
    {
    public:
        explicit BodyDeadline(std::chrono::steady_clock::time_point ends);
        ~BodyDeadline();
        BodyDeadline(const BodyDeadline&) = delete;
        BodyDeadline& operator=(const BodyDeadline&) = delete;

    private:
        std::optional<std::chrono::steady_clock::time_point> m_before;
    };

    ~GuardedServer() override;

    // Connections now served in `share` ("" for the pool of calls without a valid token).
    int servedIn(const std::string& share);

private:
    class Workers;
    bool process_and_close_socket(socket_t sock) override;
    // Serves the connection's requests under `share`, already admitted; `arrived` is what of them was
    // read while its head was waited for.
    bool serve(int sock, std::string share, const std::string& arrived);
    // A head a connection waited for has come: its caller's share, or a busy answer.
    void placeArrived(int sock, const std::string& arrived);
    // Runs `job` on a worker; false once the workers are gone.
    bool hand(std::function<void()> job);
    // Connections served per share: "" is the pool of calls without a valid token, else an account's.
    bool admit(const std::string& share);
    void release(const std::string& share);
    // Slots of a bounded kind (connections showing their head, refusals lingering after their answer).
    bool take(int& count, int cap);
    void giveBack(int& count);
    // The account of the token in the head that has arrived on `sock` (peeked, not read) by `ends`: "" for a
    // whole head with no valid token (or a closed connection), nullopt while the head is not whole.
    std::optional<std::string> accountInArrivedHead(int sock, std::chrono::steady_clock::time_point ends);
    void refuseBusy(int sock, long long writeMs);

    Limits m_limits;
    AccountOf m_accountOf;
    std::mutex m_mutex;
    std::map<std::string, int> m_open;
    int m_lingering = 0;
    std::mutex m_workersMutex;
    Workers* m_workers = nullptr;
    std::unique_ptr<HeadWatcher> m_heads;
};
