/*
 * Sends ledger requests from many threads at once and checks that money moves exactly as often as
 * it should. together() holds the threads back until the last one exists and then releases them
 * against a service with connections enough for them. Each test counts or compares the answers,
 * then checks the stored rows and the balances, and TearDown() looks for faults in the ledger as a
 * whole.
 */
#include "LedgerTestUtil.h"
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"
#include "TestReceiptVerifier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace LedgerTest;
using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

// Runs `work(i)` on `count` threads at once and waits for all.
template <class Work> void together(int count, Work work)
{
    // The threads spin on this until the last one is created; otherwise the early ones could be
    // done before the late ones start.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        // i is copied because the loop goes on changing it. go and work can be references, since
        // the threads are joined before this returns.
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            work(i);
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
}

// Room for every thread's connection at once.
LocalServiceFixture::Limits roomForThreads()
{
    LocalServiceFixture::Limits limits;
    // The largest test here runs 16 threads, so 40 leaves room to spare.
    limits.connectionShare = 40;
    return limits;
}

class ServiceLedgerConcurrent : public testing::Test
{
protected:
    void SetUp() override { service.setReceiptVerifier(verifier); }
    void TearDown() override { EXPECT_EQ(ledgerFaults(service.inspect()), ""); }

    LocalServiceFixture service{roomForThreads()};
    std::shared_ptr<TestReceiptVerifier> verifier = std::make_shared<TestReceiptVerifier>();
};

TEST_F(ServiceLedgerConcurrent, SixteenPurchasesWithABalanceForThreeMakeExactlyThree)
{
    const SignedIn author = creator(service);
    const SignedIn buyer = service.signIn(kEmail);
    std::vector<int64_t> resources;
    for (int i = 0; i < 16; ++i)
        resources.push_back(publishLang(service, author.token, "Deck " + std::to_string(i), {{"price", "2"}}));
    // This credits 6.00, enough for three decks at 2.00. Each thread buys its own deck with its
    // own key, so no request is a repeat: 3 succeed and 16 - 3 = 13 are refused with 400.
    ASSERT_EQ(topUp(service.port(), buyer.token, 0, "receipt-6").code(), 1);

    std::atomic<int> bought{0};
    std::atomic<int> tooLittle{0};
    together(16, [&](int i) {
        const ServiceAnswer answer = buy(service.port(), buyer.token, resources[i], "key-" + std::to_string(i));
        if (answer.code() == 1) ++bought;
        if (answer.code() == 400) ++tooLittle;
    });
    EXPECT_EQ(bought.load(), 3);
    EXPECT_EQ(tooLittle.load(), 13);
    EXPECT_EQ(service.inspect().count("store_orders"), 3);
    EXPECT_EQ(balance(service.port(), buyer.token), "0.00");
    // The author is credited for the sales that went through and no others: 3 x 2.00.
    EXPECT_EQ(getJson(service.port(), "/api/user/revenueCenter", {}, author.token).data()["withdraw_amount"], "6.00");
}

TEST_F(ServiceLedgerConcurrent, EightRepeatsOfOneOrderKeyMakeOneOrder)
{
    const SignedIn author = creator(service);
    const SignedIn buyer = service.signIn(kEmail);
    const int64_t resource = publishLang(service, author.token, "Deck", {{"price", "2"}});
    ASSERT_EQ(topUp(service.port(), buyer.token, 1, "receipt-18").code(), 1);

    // Sized up front, so that each thread writes only its own element and no lock is needed.
    std::vector<Json> answers(8);
    together(8, [&](int i) { answers[i] = buy(service.port(), buyer.token, resource, "one-key").body; });
    for (const Json& answer : answers) {
        EXPECT_EQ(answer.value("result_code", 0), 1) << answer.dump();
        EXPECT_EQ(answer["data"], answers[0]["data"]);
    }
    EXPECT_EQ(service.inspect().count("store_orders"), 1);
    // 18.00 less one price of 2.00; a second debit would leave 14.00.
    EXPECT_EQ(balance(service.port(), buyer.token), "16.00");
}

TEST_F(ServiceLedgerConcurrent, EightVerificationsOfOneOrderCreditOnce)
{
    const SignedIn user = service.signIn(kPhone);
    const std::string product = productAt(service.port(), user.token, 2);
    const std::string orderId = createOrder(service.port(), user.token, product).data()["orderId"];

    std::atomic<int> accepted{0};
    // The threads share one order and one receipt, so a single request may credit the 68.00; the
    // others must be accepted without adding an entry.
    together(8, [&](int) {
        if (applePay(service.port(), user.token, orderId, product, "receipt-once").code() == 1) ++accepted;
    });
    EXPECT_EQ(accepted.load(), 8) << "each repeat answers as the first did";
    EXPECT_EQ(balance(service.port(), user.token), "68.00");
    EXPECT_EQ(service.inspect().count("ledger_entries"), 1);
}

} // namespace
