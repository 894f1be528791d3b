#include "BodyBudget.h"
#include "LocalServiceFixture.h"
#include "RawConnection.h"
#include "RequestBody.h"
#include "ServerTestUtil.h"
#include "ServiceConfig.h"
#include "ServiceDispatcher.h"
#include "SyncTestUtil.h"
#include "Wait.h"

#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace RawConnection;
using BudgetClock = std::chrono::steady_clock;

constexpr int64_t kBudgetMiB = 1 << 20;

long long msSinceBudget(BudgetClock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(BudgetClock::now() - start).count();
}

// The sizes an instance runs with, for a body limit (and a budget set by hand, 0 for none): one account
// never holds all of the budget, and what it may hold admits the largest change set and the largest deck
// list at the weights they are held at.
struct BudgetSizes
{
    const char* name;
    int64_t maxBodyMiB;
    int64_t budgetMiB;
    int64_t wantShareMiB;
    int64_t wantBytesMiB;
};

void PrintTo(const BudgetSizes& c, std::ostream* os)
{
    *os << c.name;
}

class BodyBudgetSizes : public testing::TestWithParam<BudgetSizes>
{
};

TEST_P(BodyBudgetSizes, AdmitTheLargestBodiesWithoutLettingOneAccountHoldItAll)
{
    const BudgetSizes& c = GetParam();
    ServiceConfig config;
    config.maxBodyBytes = c.maxBodyMiB * kBudgetMiB;
    config.bodyBudgetBytes = c.budgetMiB * kBudgetMiB;
    const BodyBudget::Sizes sizes = BodyBudget::sizesFor(config);
    EXPECT_EQ(sizes.accountShare, c.wantShareMiB * kBudgetMiB);
    EXPECT_EQ(sizes.bytes, c.wantBytesMiB * kBudgetMiB);
    EXPECT_LE(2 * sizes.accountShare, sizes.bytes) << "one account could hold more than half of the budget";
    if (c.budgetMiB == 0) {
        EXPECT_GE(sizes.accountShare, config.maxBodyBytes * kChangeSetBodyWeight) << "the largest change set";
        EXPECT_GE(sizes.accountShare, std::min(kDeckListBodyBytes, config.maxBodyBytes) * kJsonBodyWeight)
            << "the largest deck list";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BodyBudgetSizes,
                         testing::Values(BudgetSizes{"defaultAsTheReadmeSays", 256, 0, 512, 1024},
                                         BudgetSizes{"largerBodyLimitScalesTheBudget", 1024, 0, 2048, 4096},
                                         BudgetSizes{"smallBodyLimitKeepsRoomForTheDeckList", 16, 0, 128, 256},
                                         BudgetSizes{"budgetSetByHandHalvedPerAccount", 256, 64, 32, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

// Parts are counted per account: one account stops at its share while another still takes its own, and
// what a part gave back is free again.
TEST(BodyBudget, HoldsEachAccountToItsShareAndTheWholeToTheBudget)
{
    BodyBudget budget({100, 50});
    BodyBudget::Hold first(budget);
    first.chargeTo(7);
    EXPECT_TRUE(first.take(40));
    {
        BodyBudget::Hold second(budget);
        second.chargeTo(7);
        EXPECT_FALSE(second.take(11)) << "past the account's share";
        EXPECT_TRUE(second.take(10));
        EXPECT_EQ(budget.heldBy(7), 50);

        BodyBudget::Hold other(budget);
        other.chargeTo(8);
        EXPECT_TRUE(other.take(50));
        BodyBudget::Hold third(budget);
        third.chargeTo(9);
        EXPECT_FALSE(third.take(1)) << "past the whole budget";
        EXPECT_EQ(budget.held(), 100);
    }
    EXPECT_EQ(budget.held(), 40);
    EXPECT_EQ(budget.heldBy(7), 40);
    EXPECT_EQ(budget.heldBy(8), 0);
    BodyBudget::Hold again(budget);
    again.chargeTo(7);
    EXPECT_TRUE(again.take(10));
}

std::string postDataHead(const std::string& token, size_t bodyBytes)
{
    return "POST /api/sync/postData HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + token +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(bodyBytes) + "\r\n\r\n";
}

// Sends at `perSecond` until the service ends the connection or `until` passes; returns when the connection
// ended, measured from `start` (-1: it did not). Each step sends what the rate owes since `start`, so that a
// busy machine's late wake-ups do not slow the body below the service's minimum rate.
long long trickleUntilEnded(int sock, size_t perSecond, BudgetClock::time_point start, long long untilMs)
{
    const std::string piece(perSecond, 'x');
    size_t sent = 0;
    while (msSinceBudget(start) < untilMs) {
        const size_t owed = std::min(size_t(msSinceBudget(start)) * perSecond / 1000 - sent, piece.size());
        const ssize_t n = ::send(sock, piece.data(), owed, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) sent += size_t(n);
        if (ended(sock)) return msSinceBudget(start);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

// A signed-in postData that declares the largest change set and sends it at 20 KiB/s (above the minimum
// rate) holds only what has arrived: another account's getKey and the sign-in code's call are answered
// throughout, and the slow body is ended at the body deadline, whatever its rate allowed.
TEST(ServiceBodyBudget, ASlowLargestChangeSetHoldsOnlyWhatArrivedAndEndsAtTheBodyDeadline)
{
    LocalServiceFixture::Limits limits;
    // Long enough for the ten calls below on a busy machine.
    limits.bodyDeadlineMs = 8000;
    LocalServiceFixture service(limits);
    const auto slowAccount = service.signIn(kPhone);
    const auto other = service.signIn(kEmail);
    const SyncTest::Client otherSync(service.port(), other.token, other.userId);

    // Before the connection: its end is never measured as sooner than the service saw it.
    const auto began = BudgetClock::now();
    const int sock = connectFrom("127.0.0.1", service.port());
    ASSERT_GE(sock, 0);
    const std::string start = postDataHead(slowAccount.token, size_t(limits.maxBodyBytes)) + "{\"data\":\"";
    ASSERT_EQ(::send(sock, start.data(), start.size(), MSG_NOSIGNAL), ssize_t(start.size()));
    std::atomic<long long> endedAtMs{-1};
    std::thread slow([&] { endedAtMs = trickleUntilEnded(sock, 20 * 1024, began, 60000); });

    int calls = 0;
    while (endedAtMs < 0 && msSinceBudget(began) < 60000) {
        const ServiceAnswer key = otherSync.getKey("0");
        EXPECT_EQ(key.httpStatus, 200);
        EXPECT_EQ(key.code(), 1) << key.body.dump();
        const std::string phone = "1390000" + std::to_string(1000 + calls);
        const ServiceAnswer sms = postJson(service.port(), "/api/user/sendSms", {{"mobile", phone}});
        EXPECT_EQ(sms.httpStatus, 200);
        EXPECT_EQ(sms.code(), 1) << sms.body.dump();
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    slow.join();
    ::close(sock);
    EXPECT_GE(calls, 10);
    EXPECT_GE(endedAtMs.load(), limits.bodyDeadlineMs - 200) << "ended before its deadline";
    EXPECT_LT(endedAtMs.load(), limits.bodyDeadlineMs + 30000) << "not ended by the body deadline";
    EXPECT_TRUE(waitFor([&] {
        std::ifstream log(service.logPath());
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return text.find("a body did not arrive within 8000 ms") != std::string::npos;
    }));
}

// A change set of real note rows just under the largest size the service takes.
SyncTest::Collection budgetBaseCollection()
{
    return SyncTest::oneCardCollection(SyncTest::kDeck);
}

Json largestChangeSet(int64_t maxBodyBytes)
{
    Json set = SyncTest::changeSet();
    const std::string field(4000, 'w');
    int64_t id = 1000;
    // Each note row as sent takes about its field's length and a hundred bytes more, escaped once more
    // inside the `data` string.
    const int64_t rows = (maxBodyBytes - 64 * 1024) / int64_t(field.size() + 200);
    for (int64_t i = 0; i < rows; ++i, ++id)
        set["notes"]["replace"].push_back(SyncTest::note(id, 200,
                                                         field + "\x1f"
                                                                 "back"));
    return set;
}

// One account posts a change set of the largest size the service takes while another account syncs: both
// succeed, the account's share of the budget admitting its largest body and leaving the other its own.
TEST(ServiceBodyBudget, TheLargestChangeSetOfOneAccountPassesWhileAnotherSyncs)
{
    LocalServiceFixture::Limits limits;
    limits.maxBodyBytes = 16 * kBudgetMiB;
    // Set so that one account's share is exactly what the largest change set holds.
    limits.bodyBudgetBytes = 4 * limits.maxBodyBytes;
    LocalServiceFixture service(limits);
    const auto big = service.signIn(kPhone);
    const auto other = service.signIn(kEmail);
    const SyncTest::Client bigSync(service.port(), big.token, big.userId);
    const SyncTest::Client otherSync(service.port(), other.token, other.userId);
    QTemporaryDir bigFolder;
    QTemporaryDir otherFolder;

    const std::string bigKey = bigSync.wholeFileSync(bigFolder.path().toStdString(), budgetBaseCollection());
    const std::string otherKey = otherSync.wholeFileSync(otherFolder.path().toStdString(), budgetBaseCollection());
    ASSERT_FALSE(bigKey.empty());
    ASSERT_FALSE(otherKey.empty());
    const Json set = largestChangeSet(limits.maxBodyBytes);
    const size_t sent = Json{{"user_id", "1"}, {"session_key", bigKey}, {"data", set.dump()}}.dump().size();
    ASSERT_LE(sent, size_t(limits.maxBodyBytes));
    ASSERT_GT(sent, size_t(limits.maxBodyBytes) * 9 / 10) << "not the largest size";

    std::atomic<bool> bigDone{false};
    std::string bigResult;
    std::thread bigThread([&] {
        bigResult = bigSync.changeSetSync(bigKey, set);
        bigDone = true;
    });
    std::string lastKey = otherKey;
    int otherSyncs = 0;
    while (!bigDone || otherSyncs < 2) {
        const std::string key = otherSync.changeSetSync(lastKey, SyncTest::changeSet(1700000000000 + otherSyncs));
        ASSERT_FALSE(key.empty()) << "the other account's sync failed";
        lastKey = key;
        ++otherSyncs;
    }
    bigThread.join();
    EXPECT_FALSE(bigResult.empty()) << "the largest change set failed";
    EXPECT_EQ(service.inspect().liveRows(big.userId, "notes").size(), set["notes"]["replace"].size() + 1);
}

} // namespace
