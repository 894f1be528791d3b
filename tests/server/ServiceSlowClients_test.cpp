#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A plain TCP connection to the service from `source`, another loopback address than the application's.
int connectFrom(const char* source, int port)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source, &local.sin_addr);
    EXPECT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    EXPECT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    return sock;
}

// Whether the service has ended the connection (any bytes it answered are read and dropped).
bool ended(int sock)
{
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

struct SlowClient
{
    int sock = -1;
    long long endedAtMs = -1;
};

// Byte-a-time clients hold no more workers than their address may, cannot stop a sign-in from another
// address, and are closed once their request's head has taken longer than its deadline.
TEST(ServiceSlowClients, HoldNoMoreThanTheirShareAndAreClosedByTheDeadline)
{
    LocalServiceFixture::Limits limits;
    limits.connectionsPerAddress = 4;
    limits.headDeadlineMs = 1500;
    LocalServiceFixture service(limits);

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
            if (ended(client.sock)) client.endedAtMs = msSince(start);
        }
        if (!signedIn && msSince(start) >= 300) {
            const auto asked = Clock::now();
            EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
            signInMs = msSince(asked);
            signedIn = true;
        }
        if (std::all_of(slow.begin(), slow.end(), [](const SlowClient& c) { return c.endedAtMs >= 0; })) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    EXPECT_TRUE(signedIn);
    EXPECT_LT(signInMs, 1000);
    int atOnce = 0;
    int byDeadline = 0;
    for (const SlowClient& client : slow) {
        EXPECT_GE(client.endedAtMs, 0) << "a slow connection was never closed";
        if (client.endedAtMs >= 0 && client.endedAtMs < 500) ++atOnce;
        if (client.endedAtMs >= 1000 && client.endedAtMs < 5000) ++byDeadline;
        ::close(client.sock);
    }
    EXPECT_EQ(atOnce, 3) << "over the address's share";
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

} // namespace
