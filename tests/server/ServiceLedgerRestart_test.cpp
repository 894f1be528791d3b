/*
 * Checks that the ledger on disk is still true after the service has died or its file has been
 * changed. Both tests first fill a data directory through an in-process service, which can be
 * given a receipt verifier, and let it go out of scope before anything else opens the directory.
 * One then kills a real service process in the middle of purchases and starts it again; the other
 * edits the database by hand and starts a new service on it.
 */
#include "ChildProcess.h"
#include "LedgerTestUtil.h"
#include "LocalServiceFixture.h"
#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "StoreTestUtil.h"
#include "TestReceiptVerifier.h"
#include "common/MoneyUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace LedgerTest;
using namespace StoreTest;

namespace {

// Orders whose debit of the buyer or credit of the author is missing.
const char* kHalfOrders = "SELECT o.id FROM store_orders o WHERE "
                          "(SELECT COUNT(*) FROM ledger_entries e WHERE e.ref='order:' || o.id AND e.cause='purchase' "
                          "AND e.user_id=o.user_id AND e.amount=-o.total_fee) <> 1 OR "
                          "(SELECT COUNT(*) FROM ledger_entries e WHERE e.ref='order:' || o.id AND e.cause='sale' "
                          "AND e.user_id=o.author_id AND e.amount=o.total_fee) <> 1";

TEST(ServiceLedgerRestart, AKillDuringAStreamOfPurchasesLeavesEveryOrderWholeAndTheBalancesTrue)
{
    QTemporaryDir data;
    const std::string dataDir = data.filePath(QStringLiteral("service")).toStdString();
    std::string buyerToken;
    std::vector<int64_t> resources;
    {
        // The shipped program verifies no receipt: the balance is topped up in-process first.
        LocalServiceFixture seeding({}, {}, dataDir);
        seeding.setReceiptVerifier(std::make_shared<TestReceiptVerifier>());
        const auto author = creator(seeding);
        buyerToken = seeding.signIn(kEmail).token;
        // 24 decks at 1.25 come to 30.00, while the 18.00 credited below pays for 14 of them.
        for (int i = 0; i < 24; ++i)
            resources.push_back(publishLang(seeding, author.token, "Deck " + std::to_string(i), {{"price", "1.25"}}));
        ASSERT_EQ(topUp(seeding.port(), buyerToken, 1, "receipt-18").code(), 1);
    }

    // The token from the seeding service is used against this process, so the sign-in has to be
    // kept in the data directory too.
    LocalServiceProcess service(dataDir);
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    std::atomic<bool> stop{false};
    std::thread buying([&] {
        // The answers are not looked at: once the service is killed, a purchase under way has no
        // good one to give.
        for (size_t i = 0; i < resources.size() && !stop; ++i)
            buy(service.port(), buyerToken, resources[i], "stream-" + std::to_string(i));
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The short sleep lets the kill fall early in the stream. If the deadline passes first, the
    // check for at least 4 orders below fails.
    while (service.inspect().count("store_orders") < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The kill comes before stop is set, so that the buying thread has not been told to end when
    // the service dies.
    service.kill();
    stop = true;
    // Joined before the restart, so that no purchase of this stream reaches the new process and
    // shifts the counts read below.
    buying.join();

    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const ServiceInspector inspector = service.inspect();
    EXPECT_GE(inspector.count("store_orders"), 4);
    EXPECT_EQ(ledgerFaults(inspector), "");
    // An order has to have exactly one matching debit and one matching credit, or its id is listed
    // here.
    EXPECT_EQ(inspector.select(kHalfOrders), Json::array());
    const int orders = inspector.count("store_orders");
    // How many orders survive varies from run to run, so the balance is worked out from them in
    // hundredths: 4 orders leave 1800 - 4 * 125 = 1300, which is 13.00.
    EXPECT_EQ(balance(service.port(), buyerToken), MoneyUtil::formatHundredths(1800 - orders * 125));
    service.stop();
}

// A cached balance that disagrees with its entries (a hand edit, a faulty copy) is set back to them at start,
// and the log says so: the entries are what was paid.
TEST(ServiceLedgerRestart, AtStartACachedBalanceIsSetBackToItsEntries)
{
    QTemporaryDir data;
    const std::string dataDir = data.filePath(QStringLiteral("service")).toStdString();
    std::string token;
    {
        LocalServiceFixture service({}, {}, dataDir);
        service.setReceiptVerifier(std::make_shared<TestReceiptVerifier>());
        token = service.signIn(kPhone).token;
        ASSERT_EQ(topUp(service.port(), token, 0, "receipt-6").code(), 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir + "/service.db").c_str(), &db), SQLITE_OK);
    // Only the cached balance is changed. The entry for the 6.00 top-up stays, and it is what the
    // balance is set back to.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE ledger_balances SET balance=999900", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    LocalServiceFixture service({}, {}, dataDir);
    EXPECT_EQ(balance(service.port(), token), "6.00");
    EXPECT_NE(ProcessProbe::readFile(service.logPath()).find("disagreed with its entries"), std::string::npos);
}

} // namespace
