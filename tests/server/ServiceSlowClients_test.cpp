#include "ChildProcess.h"
#include "LocalServiceFixture.h"
#include "RawConnection.h"
#include "ServerTestUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using namespace RawConnection;
using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct SlowClient
{
    int sock = -1;
    long long endedAtMs = -1;
    std::string answer;
};

// Whether the service has ended the connection; what it answered is kept.
bool endedAnswering(SlowClient& client)
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(client.sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        client.answer.append(buffer, size_t(n));
    }
}

// The sign-in's calls have no token: on a busy machine the service may not have seen their connections end
// yet, and each would take a place of the pool of such calls from the slow clients.
bool signInsEnded(const LocalServiceFixture& service)
{
    const auto start = Clock::now();
    while (service.connectionsWithoutToken() > 0 && msSince(start) < 60000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return service.connectionsWithoutToken() == 0;
}

// Byte-a-time clients without a token hold no more workers than the pool of such calls, cannot stop a
// signed-in call, and are closed once their request's head has taken longer than its deadline; those
// past the pool are answered busy within the moment given to show a token.
TEST(ServiceSlowClients, HoldNoMoreThanTheirShareAndAreClosedByTheDeadline)
{
    LocalServiceFixture::Limits limits;
    limits.connectionShare = 4;
    limits.headDeadlineMs = 1500;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);
    ASSERT_TRUE(signInsEnded(service));

    const std::string head = "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    std::vector<SlowClient> slow(7);
    for (SlowClient& client : slow)
        client.sock = connectFrom("127.0.0.2", service.port());

    const auto start = Clock::now();
    bool signedIn = false;
    long long signInMs = -1;
    for (size_t sent = 0; msSince(start) < 8000; ++sent) {
        for (SlowClient& client : slow) {
            if (client.endedAtMs >= 0) continue;
            ::send(client.sock, head.data() + (sent % head.size()), 1, MSG_NOSIGNAL);
            if (endedAnswering(client)) client.endedAtMs = msSince(start);
        }
        if (!signedIn && msSince(start) >= 300) {
            const auto asked = Clock::now();
            EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, me.token).code(), 1);
            signInMs = msSince(asked);
            signedIn = true;
        }
        if (std::all_of(slow.begin(), slow.end(), [](const SlowClient& c) { return c.endedAtMs >= 0; })) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    EXPECT_TRUE(signedIn);
    EXPECT_LT(signInMs, 1000);
    int busy = 0;
    int byDeadline = 0;
    for (const SlowClient& client : slow) {
        EXPECT_GE(client.endedAtMs, 0) << "a slow connection was never closed";
        if (client.answer.rfind("HTTP/1.1 503", 0) == 0) {
            ++busy;
        } else if (client.endedAtMs >= 1300 && client.endedAtMs < 6000) {
            ++byDeadline;
        }
        ::close(client.sock);
    }
    EXPECT_EQ(busy, 3) << "over the pool";
    EXPECT_EQ(byDeadline, 4) << "closed by the head's deadline";
}

TEST(ServiceSlowClients, AHeadOverItsSizeIsRefused)
{
    LocalServiceFixture service;
    const int sock = connectFrom("127.0.0.2", service.port());
    const std::string head =
        "GET /api/user/userCenter HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(200 * 1024, 'a') +
        "\r\n\r\n";
    ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
    std::string answer;
    const auto start = Clock::now();
    char buffer[512];
    while (msSince(start) < 5000) {
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, size_t(n));
    }
    ::close(sock);
    EXPECT_LT(msSince(start), 5000) << "the connection stayed open";
    EXPECT_EQ(answer.find("result_code"), std::string::npos) << answer;
    // The service still answers others.
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
}

// Bodies sent a byte a second, from one address or from many: each is closed once it falls behind the
// minimum rate (or, past its share, answered busy at once), an upload's staged bytes go with it, and
// another account's calls are answered meanwhile.
struct SlowBodies
{
    const char* name;
    int connections;
    int addresses;
    bool upload;
};

void PrintTo(const SlowBodies& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceSlowBodies : public testing::TestWithParam<SlowBodies>
{
};

TEST_P(ServiceSlowBodies, AreClosedWhileOthersAreServed)
{
    const SlowBodies& c = GetParam();
    LocalServiceFixture::Limits limits;
    limits.rateGraceMs = 1500;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);
    const auto other = service.signIn(kEmail);
    ASSERT_TRUE(signInsEnded(service));
    std::string head;
    if (c.upload) {
        head = "POST /api/element/uploadedFile HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + me.token +
               "\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 100000\r\n\r\n"
               "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.apkg\"\r\n\r\n" +
               std::string(4096, 'p');
    } else {
        head = "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
               "Content-Length: 1000\r\n\r\n{";
    }
    std::vector<SlowClient> slow(size_t(c.connections));
    for (size_t i = 0; i < slow.size(); ++i) {
        const std::string source = "127.0.0." + std::to_string(2 + int(i) % c.addresses);
        slow[i].sock = connectFrom(source.c_str(), service.port());
        ASSERT_GE(slow[i].sock, 0);
        ::send(slow[i].sock, head.data(), head.size(), MSG_NOSIGNAL);
    }

    const auto start = Clock::now();
    long long slowestCall = 0;
    int calls = 0;
    while (msSince(start) < 8000) {
        for (SlowClient& client : slow) {
            if (client.endedAtMs >= 0) continue;
            ::send(client.sock, "x", 1, MSG_NOSIGNAL);
            if (endedAnswering(client)) client.endedAtMs = msSince(start);
        }
        for (int i = 0; i < 3; ++i) {
            const auto asked = Clock::now();
            EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, other.token).code(), 1);
            slowestCall = std::max(slowestCall, msSince(asked));
            ++calls;
        }
        if (std::all_of(slow.begin(), slow.end(), [](const SlowClient& s) { return s.endedAtMs >= 0; })) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }

    EXPECT_GT(calls, 3);
    EXPECT_LT(slowestCall, 2000);
    int held = 0;
    for (const SlowClient& client : slow) {
        EXPECT_GE(client.endedAtMs, 0) << "a slow connection was never closed";
        if (client.answer.rfind("HTTP/1.1 503", 0) != 0) {
            EXPECT_GE(client.endedAtMs, 1000) << "closed before its grace";
            ++held;
        }
        ::close(client.sock);
    }
    EXPECT_EQ(held, 16) << "the share was not held to its size, or not used";
    // Nothing of the cut uploads stays in the service's temporary folder, once their workers have let go.
    std::error_code ec;
    EXPECT_TRUE(
        ProcessProbe::waitUntil([&] { return std::filesystem::is_empty(service.dataDir() + "/tmp", ec); }, 30000))
        << ec.message();
}

INSTANTIATE_TEST_SUITE_P(Table, ServiceSlowBodies,
                         testing::Values(SlowBodies{"sixteenUploadsFromOneAddress", 16, 1, true},
                                         SlowBodies{"fiftyFormsFromFiftyAddresses", 50, 50, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
