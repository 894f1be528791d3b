#include "LocalServiceProcess.h"
#include "RawConnection.h"
#include "ServerTestUtil.h"
#include "SyncTestUtil.h"

#include <QTemporaryDir>

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t kMemMiB = 1 << 20;
// The program's body limit in these tests: a change set or a file list at its cap stays quick to send.
constexpr size_t kMemBodyLimit = 16 * kMemMiB;

// A process's peak resident memory, in bytes.
size_t peakResidentOf(pid_t pid)
{
    return residentOf(pid, "VmHWM:");
}

// `{"user_id":"<id>", <member>: [...]}` of exactly `bytes`, its list of `item` repeated: "{}" is the shape
// whose parsed form is largest for its text.
std::string bodyOf(const std::string& userId, const std::string& member, const std::string& item, size_t bytes)
{
    std::string body = "{\"user_id\":\"" + userId + "\",\"" + member + "\":[";
    const size_t room = bytes - body.size() - 2;
    std::string items;
    items.reserve(room);
    while (items.size() + item.size() + 1 <= room)
        items += items.empty() ? item : "," + item;
    body += items + std::string(room - items.size(), ' ') + "]}";
    return body;
}

// A service of its own for one measure: started, signed in, warmed by a few calls, so that what its peak
// gains afterwards is the measured call's.
struct MeasuredService
{
    LocalServiceProcess process{std::string(), {"--max-body-mb", std::to_string(kMemBodyLimit / kMemMiB)}};
    ProcessAccount me;
    size_t base = 0;

    bool start()
    {
        if (process.start() != std::nullopt) return false;
        me = signInTo(process);
        for (int i = 0; i < 8; ++i)
            getJson(process.port(), "/api/user/userCenter", {}, me.token);
        return !me.token.empty();
    }
    void markBase() { base = peakResidentOf(process.pid()); }
    size_t gain() const { return peakResidentOf(process.pid()) - base; }
};

// A route with a body at its cap, and how far the service's peak may rise for it.
struct AtCap
{
    const char* name;
    const char* path;
    bool signedIn;
    size_t cap;
    size_t budget;
};

// Each route's body at its cap, in the shape that parses largest, raises the service's peak by no more
// than the route's budget: the text and a parsed form bounded to a few times it.
TEST(ServiceMemory, ThePeakForEachRouteAtItsCapStaysWithinItsBudget)
{
    const AtCap cases[] = {
        {"sendSms", "/api/user/sendSms", false, 16 << 10, 2 * kMemMiB},
        {"smsLogin", "/api/user/smsLogin", false, 16 << 10, 2 * kMemMiB},
        {"updateUserInfo", "/api/user/updateUserInfo", true, 16 << 10, 2 * kMemMiB},
        // The deck list's cap is the body limit here (under its own 32 MiB): its text and a parsed form bounded
        // to six times it, with what the allocator keeps beside them.
        {"getKey", "/api/sync/getKey", true, kMemBodyLimit, 10 * kMemBodyLimit},
        {"verification", "/api/sync/verification", true, kMemBodyLimit, 10 * kMemBodyLimit},
        {"pullData", "/api/sync/pullData", true, 64 << 10, 4 * kMemMiB},
        {"commit", "/api/sync/commit", true, 64 << 10, 4 * kMemMiB},
        {"clearCloudSyncData", "/api/sync/clearCloudSyncData", true, 64 << 10, 4 * kMemMiB},
        {"PublishResource", "/api/resource/PublishResource", true, kMemMiB, 16 * kMemMiB},
        {"applePay", "/api/pay/applePay", true, kMemMiB, 16 * kMemMiB},
        {"ResourceCoverImageSetup", "/api/resource/ResourceCoverImageSetup", true, kMemMiB, 16 * kMemMiB},
    };
    for (const AtCap& c : cases) {
        SCOPED_TRACE(c.name);
        MeasuredService service;
        ASSERT_TRUE(service.start()) << service.process.console();
        const std::string body = bodyOf(std::to_string(service.me.userId), "pad", "{}", c.cap);
        const std::string token = c.signedIn ? service.me.token : std::string();
        service.markBase();
        const ServiceAnswer answer = postRaw(service.process.port(), c.path, body, token);
        EXPECT_EQ(answer.httpStatus, 200) << "a body at the cap is read";
        std::cout << "[ peak ] " << c.name << " at " << c.cap / 1024 << " KiB: +" << service.gain() / 1024 << " KiB\n";
        EXPECT_LT(service.gain(), c.budget);
        // One byte over the cap is refused before it is read.
        EXPECT_EQ(postRaw(service.process.port(), c.path, body + " ", token).httpStatus, 413);
    }
}

// The sync's lists and pages at the body limit: the media list within the weight a JSON body holds of the
// body budget, a change set staged without a document tree (the text, and its own text taken out of it).
TEST(ServiceMemory, TheSyncsListsAndPagesAtTheBodyLimitStayWithinTheirBudget)
{
    {
        MeasuredService service;
        ASSERT_TRUE(service.start()) << service.process.console();
        // The names as the media sync sends them, one over and over: the list's parse is measured, not a
        // reply of a million names to upload.
        const std::string body =
            bodyOf(std::to_string(service.me.userId), "file_list", "\"picture-0000000.jpg\"", kMemBodyLimit);
        service.markBase();
        const ServiceAnswer answer = postRaw(service.process.port(), "/api/sync/postFileInfo", body, service.me.token);
        EXPECT_EQ(answer.code(), 1) << answer.body.dump().substr(0, 200);
        std::cout << "[ peak ] postFileInfo at " << kMemBodyLimit / kMemMiB << " MiB: +" << service.gain() / kMemMiB
                  << " MiB\n";
        EXPECT_LT(service.gain(), 8 * kMemBodyLimit);
    }
    {
        MeasuredService service;
        ASSERT_TRUE(service.start()) << service.process.console();
        QTemporaryDir folder;
        const SyncTest::Client client(service.process.port(), service.me.token, service.me.userId);
        const std::string first = client.wholeFileSync(folder.path().toStdString(), SyncTest::oneCardCollection(1));
        ASSERT_FALSE(first.empty());
        const ServiceAnswer key = client.getKey(first);
        ASSERT_EQ(key.code(), 1) << key.body.dump();
        const std::string session = key.data()["session_key"].get<std::string>();
        Json set = SyncTest::changeSet();
        Json rows = Json::array();
        const size_t rowBytes = Json(SyncTest::revlog(1700000000000, 1)).dump().size() + 1;
        for (size_t i = 0; i < (kMemBodyLimit - 64 * 1024) / rowBytes; ++i)
            rows.push_back(SyncTest::revlog(1700000000000 + int64_t(i), 1));
        set["revlog"]["replace"] = std::move(rows);
        const std::string body =
            Json{{"user_id", std::to_string(service.me.userId)}, {"session_key", session}, {"data", set.dump()}}.dump();
        ASSERT_LE(body.size(), kMemBodyLimit);
        ASSERT_GT(body.size(), kMemBodyLimit * 9 / 10);
        service.markBase();
        const ServiceAnswer answer = postRaw(service.process.port(), "/api/sync/postData", body, service.me.token);
        EXPECT_EQ(answer.code(), 1) << answer.body.dump();
        std::cout << "[ peak ] postData at " << body.size() / kMemMiB << " MiB: +" << service.gain() / kMemMiB
                  << " MiB\n";
        EXPECT_LT(service.gain(), 4 * kMemBodyLimit + 8 * kMemMiB);
    }
}

// Sixty-four callers without a token, from four addresses at once, each sending a 1 MiB JSON body (declared
// or chunked) to a sign-in form: none is taken into memory, so the service's peak barely moves.
TEST(ServiceMemory, SixtyFourParallelBodiesWithoutATokenLeaveThePeakWithinItsBudget)
{
    LocalServiceProcess service;
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    ASSERT_EQ(getJson(service.port(), "/api/resource/ResourceStage").code(), 1);
    const size_t base = peakResidentOf(service.pid());
    ASSERT_GT(base, 0u);

    std::vector<int> statuses(64, 0);
    std::vector<std::thread> callers;
    for (size_t i = 0; i < statuses.size(); ++i) {
        callers.emplace_back([&, i] {
            const bool chunked = i % 2 == 1;
            const std::string source = "127.0.0." + std::to_string(2 + i % 4);
            const int sock = RawConnection::connectFrom(source.c_str(), service.port());
            if (sock < 0) return;
            std::string head =
                "POST /api/user/sendSms HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
            head += chunked ? std::string("Transfer-Encoding: chunked\r\n") : "Content-Length: 1048576\r\n";
            statuses[i] = RawConnection::exchange(sock, head + "\r\n", kMemMiB, chunked).status;
            ::close(sock);
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    const size_t peak = peakResidentOf(service.pid()) - base;
    std::cout << "[ peak ] 64 parallel 1 MiB bodies without a token: +" << peak / 1024 << " KiB\n";
    EXPECT_LT(peak, 16 * kMemMiB);
    for (const int status : statuses)
        EXPECT_TRUE(status == 413 || status == 503) << status;
}

} // namespace
