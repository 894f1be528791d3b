#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "SyncTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kStageMiB = 1 << 20;

size_t stagingPeakOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
    }
    return 0;
}

// A program of its own, signed in, with a committed first sync and a change-set session open on it.
struct StagingService
{
    LocalServiceProcess process;
    std::string token;
    int64_t userId = 0;
    std::string session;

    explicit StagingService(size_t bodyLimitMiB)
        : process(std::string(), {"--max-body-mb", std::to_string(bodyLimitMiB)})
    {
    }
    bool start()
    {
        if (process.start() != std::nullopt) return false;
        EXPECT_EQ(postJson(process.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
        const ServiceAnswer reply =
            postJson(process.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", process.codeFor(kPhone)}});
        if (reply.code() != 1) return false;
        token = reply.data()["token"].get<std::string>();
        userId = reply.data()["user_id"].get<int64_t>();
        QTemporaryDir scratch;
        const SyncTest::Client client(process.port(), token, userId);
        const std::string first =
            client.wholeFileSync(scratch.path().toStdString(), SyncTest::oneCardCollection(SyncTest::kDeck));
        const ServiceAnswer key = client.getKey(first);
        if (first.empty() || key.code() != 1) return false;
        session = key.data()["session_key"].get<std::string>();
        return true;
    }
    // The body of a postData whose change set's text is `set` (already escaped as JSON string content).
    std::string body(const std::string& escapedSet) const
    {
        return R"({"user_id":")" + std::to_string(userId) + R"(","session_key":")" + session + R"(","data":")" +
               escapedSet + "\"}";
    }
    // The largest stage file of the sessions' folders, in bytes.
    uintmax_t stagedBytes() const
    {
        uintmax_t largest = 0;
        std::error_code ec;
        for (const auto& folder : fs::directory_iterator(process.dataDir() + "/tmp/sync", ec)) {
            for (const auto& file : fs::directory_iterator(folder.path(), ec)) {
                if (file.path().filename().string().rfind("stage.db", 0) == 0)
                    largest = std::max(largest, file.file_size(ec));
            }
        }
        return largest;
    }
};

// One `cards` row of 33.5M values (64 MiB) is refused at its first surplus value: the service's peak rises by
// the text and the change set taken out of it, never by a row of millions of parsed values (which took 617
// MiB, and some 3 GB at the default body limit).
TEST(ServiceStagingProcess, ARowOfMillionsOfValuesIsRefusedWithinTheBudget)
{
    StagingService service(80);
    ASSERT_TRUE(service.start()) << service.process.console();
    std::string set = R"({\"cards\":{\"replace\":[[)";
    set.reserve(64 * kStageMiB + 64);
    while (set.size() < 64 * kStageMiB)
        set += "0,";
    set += R"(0]]}})";
    const std::string body = service.body(set);
    std::string().swap(set);
    const size_t base = stagingPeakOf(service.process.pid());
    const auto started = Clock::now();
    const ServiceAnswer answer = postRaw(service.process.port(), "/api/sync/postData", body, service.token);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    const size_t gain = stagingPeakOf(service.process.pid()) - base;
    std::cout << "[ peak ] a 64 MiB single-row change set: +" << gain / kStageMiB << " MiB, refused in " << took
              << " ms\n";
    EXPECT_EQ(answer.code(), 400) << answer.body.dump();
    EXPECT_EQ(answer.info(), "同步数据格式错误：cards.replace");
    EXPECT_LT(gain, 5 * body.size());
}

// SIGTERM while a worker stages a large change set ends the process within 5 s, though the staging alone
// would take longer; the lock and the port go with it, and the next start finds the store whole.
TEST(ServiceStagingProcess, SigtermDuringALongStagingEndsTheProcessWithinFiveSeconds)
{
    StagingService service(160);
    ASSERT_TRUE(service.start()) << service.process.console();
    std::string set = R"({\"revlog\":{\"replace\":[)";
    set.reserve(150 * kStageMiB);
    for (int64_t id = 1000000; set.size() < 144 * kStageMiB; ++id)
        set += (id == 1000000 ? "[" : ",[") + std::to_string(id) + ",1,0,3,1,0,2500,6000,1]";
    set += R"(],\"delete\":[]}})";
    std::thread post(
        [&, body = service.body(set)] { postRaw(service.process.port(), "/api/sync/postData", body, service.token); });
    std::string().swap(set);
    // A guard, not a measure: the body's text is read before the first row is staged.
    const auto deadline = Clock::now() + std::chrono::seconds(180);
    while (service.stagedBytes() < 4 * kStageMiB && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (service.stagedBytes() < 4 * kStageMiB) {
        service.process.kill();
        post.join();
        FAIL() << "the staging did not begin";
    }

    const auto signalled = Clock::now();
    const auto status = service.process.stop(SIGTERM, 5000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - signalled).count();
    std::cout << "[ time ] SIGTERM mid-staging to the end of the process: " << took << " ms\n";
    EXPECT_TRUE(status.has_value()) << "still running 5 s after SIGTERM";
    if (!status) service.process.kill();
    post.join();
    EXPECT_FALSE(ProcessProbe::lockHeld(service.process.dataDir()));

    ASSERT_EQ(service.process.start(), std::nullopt) << service.process.console();
    EXPECT_EQ(getJson(service.process.port(), "/api/user/userCenter", {}, service.token).code(), 1);
}

} // namespace
