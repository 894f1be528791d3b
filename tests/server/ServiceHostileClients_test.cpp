#include "LocalService.h"
#include "LocalServiceFixture.h"
#include "LogCapture.h"
#include "RawConnection.h"
#include "RecordingNotices.h"
#include "ServerTestUtil.h"
#include "TempHome.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "common/net/ReplyUtil.h"
#include "common/net/request.h"

#include <QNetworkAccessManager>

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace RawConnection;

constexpr size_t kMiB = 1 << 20;

// A request whose head declares (or, chunked, sends without end) a body far over any route's cap.
struct Unwanted
{
    const char* name;
    const char* token; // "" none
    bool chunked;
};

std::string headOf(const ServiceRoute& route, const std::string& path, const Unwanted& c)
{
    std::string head = route.method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    if (*c.token) head += std::string("token: ") + c.token + "\r\n";
    head += c.chunked ? std::string("Transfer-Encoding: chunked\r\n")
                      : "Content-Length: " + std::to_string(100 * kMiB) + "\r\n";
    return head + "\r\n";
}

// Every route, without a token and with a bad one, with a body of 100 MiB declared or chunked: the token is
// read from the head and the body never is, so the service's memory does not grow with the body.
TEST(ServiceHostileClients, EveryRouteRefusesAnUnsignedBodyUnreadWithoutGrowingInMemory)
{
    std::vector<ServiceRoute> routes;
    LocalServiceFixture service({}, [&](LocalService& s) { routes = s.routes(); });
    const Unwanted cases[] = {{"noTokenDeclared", "", false},
                              {"badTokenDeclared", "0123456789abcdef", false},
                              {"noTokenChunked", "", true},
                              {"badTokenChunked", "0123456789abcdef", true}};
    // The first requests start what every later one reuses.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(getJson(service.port(), "/api/resource/ResourceStage").code(), 1);
    ASSERT_FALSE(routes.empty());
    for (const ServiceRoute& route : routes) {
        std::string path = route.path;
        if (const auto wild = path.find(".*"); wild != std::string::npos) path.replace(wild, 2, "x");
        for (const Unwanted& c : cases) {
            SCOPED_TRACE(route.method + " " + path + " " + c.name);
            const size_t before = peakResidentBytes();
            const int sock = connectFrom("127.0.0.1", service.port());
            ASSERT_GE(sock, 0);
            const Answer answer = exchange(sock, headOf(route, path, c), 100 * kMiB, c.chunked);
            ::close(sock);
            EXPECT_FALSE(answer.reset);
            ASSERT_NE(answer.status, 0) << "no answer";
            EXPECT_LT(peakResidentBytes(), before + 4 * kMiB) << "the body was taken into memory";
            // What the service drops while it lingers after its answer is not read: only the part before it.
            EXPECT_LT(answer.bodySentBeforeAnswer, 100 * kMiB) << "the body was read before the answer";
            if (route.access != Access::SignedIn) continue;
            const Json body = Json::parse(answer.body, nullptr, false);
            const int code = body.is_object() ? body.value("result_code", 0) : 0;
            EXPECT_TRUE((answer.status == 200 && code == -1) || (answer.status == 413 && code == 413))
                << answer.status << " " << answer.body;
            // A chunked body tells no size: only the token can have refused it.
            if (c.chunked) {
                EXPECT_EQ(code, -1);
            }
        }
    }
    // The service still answers.
    EXPECT_EQ(getJson(service.port(), "/api/resource/ResourceStage").code(), 1);
}

// A declared body over its route's cap is refused from the head, a signed-in caller's too: forms and every
// route reachable without a token take 16 KiB, the sync's calls without rows 64 KiB, the forms carrying a
// document 1 MiB, the sync's key and check, which carry the collection's decks, 32 MiB, and the sync's
// lists and pages up to the service's body limit.
TEST(ServiceHostileClients, EachRouteTakesTheBodyItsCallsNeed)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const struct
    {
        const char* path;
        size_t bytes;
        int status;
    } cases[] = {{"/api/user/sendSms", 16 * 1024, 200},
                 {"/api/user/sendSms", 16 * 1024 + 1, 413},
                 {"/api/user/smsLogin", 16 * 1024 + 1, 413},
                 {"/api/user/updateUserInfo", 16 * 1024, 200},
                 {"/api/user/updateUserInfo", 16 * 1024 + 1, 413},
                 {"/api/order/buyResource", 16 * 1024 + 1, 413},
                 {"/api/sync/getKey", 32 * kMiB, 200},
                 {"/api/sync/getKey", 32 * kMiB + 1, 413},
                 {"/api/sync/commit", 64 * 1024 + 1, 413},
                 {"/api/sync/pullData", 64 * 1024 + 1, 413},
                 {"/api/sync/verification", 32 * kMiB, 200},
                 {"/api/sync/verification", 32 * kMiB + 1, 413},
                 {"/api/resource/PublishResource", kMiB, 200},
                 {"/api/resource/PublishResource", kMiB + 1, 413},
                 {"/api/sync/postFileInfo", 2 * kMiB, 200},
                 {"/api/sync/postData", 2 * kMiB, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.bytes));
        const ServiceAnswer answer =
            postRaw(service.port(), c.path, "{" + std::string(c.bytes - 2, ' ') + "}", me.token);
        EXPECT_EQ(answer.httpStatus, c.status);
        EXPECT_EQ(answer.code() == 413, c.status == 413) << answer.body.dump();
    }
}

// The bodies held at once have a budget, charged as their bytes arrive, and one account may hold only its
// share of it: a second body of an account whose first holds most of its share is answered busy long before
// all of it was sent, while another account's body of the same size is taken; once the first is gone, the
// same call finds room.
TEST(ServiceHostileClients, ABodyPastItsAccountsShareOfTheBudgetIsAnsweredBusyWhileAnotherAccountsIsTaken)
{
    LocalServiceFixture::Limits limits;
    // One account's share: 32 MiB, what one change set of 16 MiB holds.
    limits.bodyBudgetBytes = 64 * kMiB;
    limits.rateGraceMs = 60000;
    LocalServiceFixture service(limits);
    const auto me = service.signIn(kPhone);
    const auto other = service.signIn(kEmail);
    // A change set holds twice its size as it arrives. Far more than the sockets' buffers take.
    const size_t body = 15 * kMiB;
    auto headFor = [&](const std::string& token) {
        return "POST /api/sync/postData HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + token +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body) + "\r\n\r\n";
    };
    // The first sends all but the end of its body, and then nothing more: it holds most of the share. Until
    // it has arrived, a second call of the account may still find room, and is repeated; should the second
    // take the share first (the first then being the one answered busy), the first is sent again.
    const std::string held = headFor(me.token) + "{\"data\":\"" + std::string(body - kMiB, 'x');
    int holder = -1;
    std::vector<int> holders;
    std::vector<std::thread> senders;
    Answer busy;
    for (const auto start = std::chrono::steady_clock::now();
         busy.status != 503 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60);) {
        if (holder < 0 || ended(holder)) {
            if (holder >= 0) ::shutdown(holder, SHUT_RDWR);
            holder = connectFrom("127.0.0.1", service.port());
            if (holder < 0) break;
            holders.push_back(holder);
            senders.emplace_back([&held, sock = holder] { ::send(sock, held.data(), held.size(), MSG_NOSIGNAL); });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const int sock = connectFrom("127.0.0.1", service.port());
        busy = exchange(sock, headFor(me.token), body, false);
        ::close(sock);
    }
    EXPECT_EQ(busy.status, 503);
    EXPECT_NE(busy.head.find("Retry-After: 1"), std::string::npos) << busy.head;
    EXPECT_EQ(Json::parse(busy.body, nullptr, false).value("result_code", 0), 429);
    EXPECT_LT(busy.bodySentBeforeAnswer, body) << "the body was read whole before the answer";

    // Another account's body of the same size is taken beside it (and refused only for what it holds).
    {
        const int sock = connectFrom("127.0.0.1", service.port());
        ASSERT_GE(sock, 0);
        const Answer answer = exchange(sock, headFor(other.token), body, false);
        ::close(sock);
        EXPECT_EQ(answer.status, 200) << answer.head;
    }

    // Once the first is gone, the same call finds room.
    for (const int sock : holders)
        ::shutdown(sock, SHUT_RDWR);
    for (std::thread& sender : senders)
        sender.join();
    for (const int sock : holders)
        ::close(sock);
    EXPECT_TRUE(waitFor(
        [&] {
            const int sock = connectFrom("127.0.0.1", service.port());
            const Answer answer = exchange(sock, headFor(me.token), body, false);
            ::close(sock);
            return answer.status == 200;
        },
        10000));
}

// Over its address's share of connections, a client gets an answer it can wait on and repeat, never a
// silent close.
TEST(ServiceHostileClients, ABurstOfFortyCallsFromOneAddressGetsFortyAnswers)
{
    LocalServiceFixture service({}, [](LocalService& s) {
        // Outside the database's lock, so that the calls let in run side by side.
        s.addRoute(ServiceRoute{"GET", "/api/test/slowly", Access::Public, BodyKind::JsonOwn, [](Call&, sqlite3*) {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                    return Reply::ok();
                                }});
    });
    struct Outcome
    {
        int status = 0;
        std::string retryAfter;
        int code = 0;
    };
    std::vector<Outcome> outcomes(40);
    std::vector<std::thread> callers;
    for (Outcome& outcome : outcomes) {
        callers.emplace_back([&service, &outcome] {
            httplib::Client client("127.0.0.1", service.port());
            client.set_read_timeout(10, 0);
            const auto result = client.Get("/api/test/slowly");
            if (!result) return;
            outcome.status = result->status;
            outcome.retryAfter = result->get_header_value("Retry-After");
            outcome.code = Json::parse(result->body, nullptr, false).value("result_code", 0);
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    int served = 0;
    int busy = 0;
    for (const Outcome& outcome : outcomes) {
        if (outcome.status == 200) {
            ++served;
            EXPECT_EQ(outcome.code, 1);
        } else {
            ++busy;
            EXPECT_EQ(outcome.status, 503) << "no answer: the connection was dropped";
            EXPECT_EQ(outcome.retryAfter, "1");
            EXPECT_EQ(outcome.code, 429);
        }
    }
    EXPECT_GE(served, 16);
    EXPECT_GE(busy, 1) << "the burst never passed the share";
}

// Refused requests whose clients keep the connection open hold a worker while the service lingers on them:
// hundreds without a valid token must leave the workers a signed-in caller needs, and each still gets an
// answer.
TEST(ServiceHostileClients, RefusalsLeftOpenByOneAddressLeaveWorkersForOthers)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const std::string head = "POST /api/user/updateUserInfo HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: 0123456789abcdef\r\n"
                             "Content-Type: application/json\r\nContent-Length: " +
                             std::to_string(100 * kMiB) + "\r\n\r\n";
    std::vector<int> open;
    for (int i = 0; i < 200; ++i) {
        const int sock = connectFrom("127.0.0.3", service.port());
        ASSERT_GE(sock, 0);
        ASSERT_EQ(::send(sock, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        open.push_back(sock);
    }
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(getJson(service.port(), "/api/user/userCenter", {}, me.token).code(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1500))
        << "the refusals held the workers";
    int answered = 0;
    for (const int sock : open) {
        const Answer answer = exchange(sock, "", 0, false);
        if (answer.status == 200 || answer.status == 413 || answer.status == 503) ++answered;
        EXPECT_FALSE(answer.reset);
        ::close(sock);
    }
    EXPECT_EQ(answered, 200);
}

// The application's request layer against a service whose one connection for the address is taken: a
// busy reply is repeated after its Retry-After, a few times, for the calls that may be repeated, and only
// for them.
class BusyServiceRequest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().tokenString = QString();
    }

    // The taken connection's head never ends; it is held for as long as the repeats of a call may take.
    static LocalServiceFixture::Limits oneConnection()
    {
        LocalServiceFixture::Limits limits;
        limits.connectionShare = 1;
        limits.rateGraceMs = 60000;
        limits.headDeadlineMs = 60000;
        return limits;
    }

    // Takes the address's one connection with a head that never ends. The application's own kept-alive
    // connections are closed first: an idle one holds the address's connection as well, and one that is
    // slow to close would leave the taking connection answered busy instead.
    int takeTheConnection()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            DioManager::getInstance().mainClient().clearConnectionCache();
            spin(50);
            const int sock = connectFrom("127.0.0.1", service.port());
            const std::string head = "GET /api/resource/ResourceStage HTTP/1.1\r\n";
            ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
            pollfd answered{sock, POLLIN, 0};
            if (::poll(&answered, 1, 200) == 0) {
                httplib::Client probe("127.0.0.1", service.port());
                const auto result = probe.Get("/api/resource/ResourceStage");
                if (result && result->status == 503) return sock;
            }
            ::close(sock);
        }
        ADD_FAILURE() << "the connection was never taken";
        return -1;
    }

    std::atomic<int> echoes{0};
    LocalServiceFixture service{
        oneConnection(), [this](LocalService& s) {
            s.addRoute(ServiceRoute{"POST", "/api/test/echo", Access::Public, BodyKind::Json, [this](Call&, sqlite3*) {
                                        ++echoes;
                                        return Reply::ok();
                                    }});
        }};
    QObject context;
    RecordingNotices notices;
};

// Every step waits on what the call has done, never on the clock: the connection is given back only once
// the call has met the busy service, and a call whose connection stays taken ends by its own repeats.
TEST_F(BusyServiceRequest, RepeatsABusyReplyAFewTimesForTheCallsThatMayBeRepeated)
{
    constexpr int kRepeats = ReplyUtil::BusyRepeats::kMaxRepeats;
    const struct
    {
        const char* name;
        bool get;
        request::Repeat repeat;
        bool released; // the held connection ends once the call has met it
        bool succeeds;
    } cases[] = {
        {"getRepeatedUntilFreed", true, request::Repeat::Safe, true, true},
        {"getRepeatedAFewTimesOnly", true, request::Repeat::Safe, false, false},
        {"postNeverRepeated", false, request::Repeat::Never, true, false},
        {"safePostRepeatedUntilFreed", false, request::Repeat::Safe, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log("morvane.net");
        auto busyNotes = [&] { return log.lines().filter(QStringLiteral("service busy:")).size(); };
        const int held = takeTheConnection();
        int success = 0;
        int error = 0;
        if (c.get) {
            request::getRequestResponse(
                &context, QStringLiteral("api/resource/ResourceStage"), Json::object(), [&](const Json&) { ++success; },
                [&] { ++error; });
        } else {
            request::postRequestResponse(
                &context, QStringLiteral("api/test/echo"), Json{{"k", 1}}, [&](const Json&) { ++success; },
                [&] { ++error; }, c.repeat);
        }
        if (c.released) {
            ASSERT_TRUE(waitFor([&] { return busyNotes() > 0 || success + error > 0; }, 30000));
            ::shutdown(held, SHUT_RDWR);
        }
        ASSERT_TRUE(waitFor([&] { return success + error > 0; }, 60000));
        settle();
        ::close(held);
        EXPECT_EQ(success, c.succeeds ? 1 : 0);
        EXPECT_EQ(error, c.succeeds ? 0 : 1);
        if (c.repeat == request::Repeat::Never && !c.get) {
            EXPECT_EQ(busyNotes(), 0);
        } else if (c.released) {
            EXPECT_GE(busyNotes(), 1);
            EXPECT_LE(busyNotes(), kRepeats);
        } else {
            EXPECT_EQ(busyNotes(), kRepeats);
        }
        // The held connection is given back before the next case.
        EXPECT_TRUE(waitFor([&] { return getJson(service.port(), "/api/resource/ResourceStage").httpStatus == 200; }));
    }
    EXPECT_EQ(echoes.load(), 1);
}

} // namespace
