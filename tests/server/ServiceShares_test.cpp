#include "LocalServiceFixture.h"
#include "RawConnection.h"
#include "ServerTestUtil.h"
#include "Wait.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace RawConnection;
using ShareClock = std::chrono::steady_clock;

long long msSinceShare(ShareClock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(ShareClock::now() - start).count();
}

// A caller without a token that sends its body a piece at a time and opens a new connection as soon as
// the service ends the last one, as an attacker keeping its place would.
struct Trickler
{
    std::string source;
    std::string head;
    size_t bodyBytes = 0;
    size_t piece = 1;
    int sock = -1;
    size_t sent = 0;
    std::string answer;
    int reopened = 0;
    int busy = 0;

    void open(int port)
    {
        sock = connectFrom(source.c_str(), port);
        sent = 0;
        answer.clear();
        if (sock >= 0) ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
    }
    // One step: a piece of body, then whatever the service answered; reopened when it ended.
    void step(int port)
    {
        if (sock < 0) {
            open(port);
            return;
        }
        if (sent < bodyBytes) {
            const std::string bytes(std::min(piece, bodyBytes - sent), 'x');
            const ssize_t n = ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) sent += size_t(n);
        }
        char buffer[4096];
        bool ended = false;
        for (;;) {
            const ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                answer.append(buffer, size_t(n));
                continue;
            }
            ended = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
            break;
        }
        // Answered or ended: its place is taken again at once.
        if (!ended && answer.find("\r\n\r\n") == std::string::npos) return;
        if (answer.rfind("HTTP/1.1 503", 0) == 0 && answer.find("Retry-After: 1") != std::string::npos) ++busy;
        ::close(sock);
        ++reopened;
        open(port);
    }
    void stop()
    {
        if (sock >= 0) ::close(sock);
        sock = -1;
    }
};

std::string sendSmsHead(size_t bodyBytes)
{
    return "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(bodyBytes) + "\r\n\r\n";
}

// Sixteen slow connections without a token from the application's own address, each opened again as soon
// as it is cut, fill the pool of calls without a token; the signed-in calls from that address are served
// from the account's share all the same, and only the calls without a token are answered busy.
TEST(ServiceShares, SignedInCallsAreServedBesideTheirAddresssSlowConnectionsWithoutAToken)
{
    LocalServiceFixture::Limits limits;
    // Cut sooner than by default, so that the connections are cut and opened again while the test runs.
    limits.rateGraceMs = 1000;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);

    std::vector<Trickler> slow(16);
    for (Trickler& t : slow) {
        t.source = "127.0.0.1";
        t.head = sendSmsHead(1000);
        t.bodyBytes = 1000;
        t.open(service.port());
    }
    std::atomic<bool> running{true};
    std::thread feeder([&] {
        while (running) {
            for (Trickler& t : slow)
                t.step(service.port());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // The pool is full: a call without a token from the same address is answered busy.
    bool unsignedRefused = false;
    for (const auto start = ShareClock::now(); !unsignedRefused && msSinceShare(start) < 10000;) {
        httplib::Client probe("127.0.0.1", service.port());
        const auto result = probe.Get("/api/resource/ResourceStage");
        unsignedRefused = result && result->status == 503 && result->get_header_value("Retry-After") == "1";
        if (!unsignedRefused) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(unsignedRefused) << "the slow connections never filled the pool";

    int calls = 0;
    const auto start = ShareClock::now();
    while (msSinceShare(start) < 3500 || calls < 10) {
        // A new connection each time: the hardest case, admitted while the pool is full.
        const ServiceAnswer centre = getJson(service.port(), "/api/user/userCenter", {}, me.token);
        EXPECT_EQ(centre.httpStatus, 200);
        EXPECT_EQ(centre.code(), 1) << centre.body.dump();
        const ServiceAnswer key =
            postJson(service.port(), "/api/sync/getKey", {{"user_id", me.userId}, {"last_session_key", "0"}}, me.token);
        EXPECT_EQ(key.httpStatus, 200);
        EXPECT_EQ(key.code(), 1) << key.body.dump();
        calls += 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    running = false;
    feeder.join();
    int reopened = 0;
    for (Trickler& t : slow) {
        reopened += t.reopened;
        t.stop();
    }
    EXPECT_GT(reopened, 0) << "no slow connection was cut while the calls ran";
}

// Sixty-four callers without a token from four addresses, each sending a body at 20 KiB/s and opening a
// new connection when answered: they share a quarter of the workers, the rest are answered busy, and a
// signed-in call and the root page are answered within 2 s throughout.
TEST(ServiceShares, SixtyFourSlowBodiesWithoutATokenLeaveSignedInCallsAndTheRootPageAnsweredWithinTwoSeconds)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);

    // Just under the cap of a form, so that each body is read whole and holds its worker for most of a second.
    const size_t body = 15 * 1024;
    std::vector<Trickler> slow(64);
    for (size_t i = 0; i < slow.size(); ++i) {
        slow[i].source = "127.0.0." + std::to_string(2 + i % 4);
        slow[i].head = sendSmsHead(body);
        slow[i].bodyBytes = body;
        slow[i].piece = 1024; // every 50 ms: 20 KiB/s
        slow[i].open(service.port());
    }
    std::atomic<bool> running{true};
    std::thread feeder([&] {
        while (running) {
            for (Trickler& t : slow)
                t.step(service.port());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    long long slowestSignedIn = 0;
    long long slowestRoot = 0;
    int rounds = 0;
    const auto start = ShareClock::now();
    while (msSinceShare(start) < 4000 || rounds < 8) {
        auto asked = ShareClock::now();
        const ServiceAnswer centre = getJson(service.port(), "/api/user/userCenter", {}, me.token);
        slowestSignedIn = std::max(slowestSignedIn, msSinceShare(asked));
        EXPECT_EQ(centre.code(), 1) << centre.body.dump();

        asked = ShareClock::now();
        httplib::Client client("127.0.0.1", service.port());
        client.set_read_timeout(10, 0);
        const auto root = client.Get("/");
        slowestRoot = std::max(slowestRoot, msSinceShare(asked));
        ASSERT_TRUE(root) << "the root page was not answered";
        // Without a token the page waits its turn in the shared pool: served, or told to come back.
        EXPECT_TRUE(root->status == 200 || (root->status == 503 && root->get_header_value("Retry-After") == "1"))
            << root->status;
        ++rounds;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    running = false;
    feeder.join();
    int busy = 0;
    for (Trickler& t : slow) {
        busy += t.busy;
        t.stop();
    }
    EXPECT_LT(slowestSignedIn, 2000);
    EXPECT_LT(slowestRoot, 2000);
    EXPECT_GT(busy, 0) << "the callers without a token were never held to their pool";
}

// A signed-in call whose head comes a moment after it connects, answered from a connection of its own.
ServiceAnswer signedInAfterAPause(int port, const std::string& token, std::chrono::milliseconds pause)
{
    ServiceAnswer answer;
    const int sock = connectFrom("127.0.0.1", port);
    if (sock < 0) return answer;
    std::this_thread::sleep_for(pause);
    const std::string head =
        "GET /api/user/userCenter HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + token + "\r\nConnection: close\r\n\r\n";
    const Answer got = exchange(sock, head, 0, false);
    ::close(sock);
    answer.httpStatus = got.status;
    answer.body = Json::parse(got.body, nullptr, false);
    return answer;
}

// The pool of calls without a token is full, and clients without a token keep opening connections whose
// heads never come, as many as they can: a connection waiting to show its head holds nothing they can
// take from it, so every signed-in call is served, those whose head comes a moment after connecting too.
TEST(ServiceShares, ASignedInHeadIsServedWhileConnectionsWithoutAHeadKeepEveryWaitingPlace)
{
    LocalServiceFixture::Limits limits;
    limits.headDeadlineMs = 60000;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);

    // The pool: heads that never end, held for the whole test.
    std::vector<int> pool;
    const std::string partial = "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 16; ++i) {
        const int sock = connectFrom("127.0.0.1", service.port());
        ASSERT_GE(sock, 0);
        ::send(sock, partial.data(), partial.size(), MSG_NOSIGNAL);
        pool.push_back(sock);
    }
    ASSERT_TRUE(waitFor(
        [&] {
            httplib::Client probe("127.0.0.1", service.port());
            const auto result = probe.Get("/api/resource/ResourceStage");
            return result && result->status == 503;
        },
        10000))
        << "the pool never filled";

    // Connections that send nothing, opened again as soon as the service ends one.
    std::atomic<bool> running{true};
    std::atomic<int> refused{0};
    std::thread flood([&] {
        std::vector<int> open(128, -1);
        while (running) {
            for (int& sock : open) {
                if (sock >= 0 && !ended(sock)) continue;
                if (sock >= 0) {
                    ::close(sock);
                    ++refused;
                }
                sock = connectFrom("127.0.0.1", service.port());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int sock : open)
            if (sock >= 0) ::close(sock);
    });
    ASSERT_TRUE(waitFor([&] { return refused > 128; }, 20000)) << "the waiting connections were never ended";

    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const ServiceAnswer fresh = getJson(service.port(), "/api/user/userCenter", {}, me.token);
        EXPECT_EQ(fresh.httpStatus, 200);
        EXPECT_EQ(fresh.code(), 1) << fresh.body.dump();
        const ServiceAnswer late = signedInAfterAPause(service.port(), me.token, std::chrono::milliseconds(50));
        EXPECT_EQ(late.httpStatus, 200);
        EXPECT_EQ(late.code(), 1);
    }
    running = false;
    flood.join();
    for (int sock : pool)
        ::close(sock);
}

} // namespace
