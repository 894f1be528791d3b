/*
 * Follows money through the service by its HTTP interface: top-ups by receipt, purchases, the
 * author's revenue, withdrawals and the cancelling of accounts. ServiceLedger gives each test a
 * fresh service with a test verifier, and ServiceLedgerPurchase adds an author with three
 * resources and a buyer, whose balance starts empty, so a test tops it up before it buys. Many
 * tests are tables of refused and accepted requests that run in order on one service, so a row
 * depends on what the rows before it left behind. Expected amounts are worked out from the
 * wallet's products and the prices set in SetUp().
 */
#include "CoinHandlers.h"
#include "CreatorRevenue.h"
#include "LedgerTestUtil.h"
#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"
#include "StoreOrders.h"
#include "StoreTestUtil.h"
#include "TestReceiptVerifier.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LedgerTest;
using namespace StoreTest;

namespace {

using SignedIn = LocalServiceFixture::SignedIn;

class ServiceLedger : public testing::Test
{
protected:
    void SetUp() override { service.setReceiptVerifier(verifier); }
    // Every step of every test leaves the ledger whole.
    void TearDown() override { EXPECT_EQ(ledgerFaults(service.inspect()), ""); }

    int port() const { return service.port(); }
    // For tests that check the ledger between steps, so that a fault is reported at the step that
    // caused it; TearDown() alone would only show it at the end.
    std::string faults() const { return ledgerFaults(service.inspect()); }

    LocalServiceFixture service;
    std::shared_ptr<TestReceiptVerifier> verifier = std::make_shared<TestReceiptVerifier>();
};

TEST_F(ServiceLedger, TheWalletListsSixProductsInTileOrderAndAnUnknownOneCannotBeOrdered)
{
    const SignedIn user = service.signIn(kPhone);
    const ServiceAnswer wallet = getJson(port(), "/api/currency/myVirtualCurrencyContent", {}, user.token);
    ASSERT_EQ(wallet.code(), 1);
    EXPECT_EQ(wallet.data()["morvane_currency"], "0.00");
    std::vector<std::string> amounts;
    for (const Json& entry : wallet.data()["currencyContent"])
        amounts.push_back(entry["amount"]);
    // The order matters to the other tests, which pick products by index: 0 is 6.00, 1 is 18.00, 2
    // is 68.00 and 3 is 88.00.
    EXPECT_EQ(amounts, (std::vector<std::string>{"6.00", "18.00", "68.00", "88.00", "208.00", "388.00"}));

    EXPECT_EQ(createOrder(port(), user.token, "no.such.product").code(), 400);
    // The product is a good one here, so the missing payment method is what gets the request
    // refused.
    EXPECT_EQ(
        postJson(port(), "/api/pay/createOrder", {{"product_id", productAt(port(), user.token, 0)}}, user.token).code(),
        400)
        << "a payment method is required";
    // Ordering the same product twice gives two orders, each with its own 32-character id; an open
    // order is not handed out again.
    const ServiceAnswer a = createOrder(port(), user.token, productAt(port(), user.token, 0));
    const ServiceAnswer b = createOrder(port(), user.token, productAt(port(), user.token, 0));
    ASSERT_EQ(a.code(), 1);
    EXPECT_EQ(a.data()["orderId"].get<std::string>().size(), 32u);
    EXPECT_NE(a.data()["orderId"], b.data()["orderId"]);
    EXPECT_EQ(service.inspect().count("ledger_entries"), 0) << "an order moves nothing until it is paid";
}

TEST_F(ServiceLedger, ATopUpIsCreditedOnceAndOnlyForItsOwnOrderProductAndReceipt)
{
    const SignedIn user = service.signIn(kPhone);
    const SignedIn other = service.signIn(kEmail);
    const std::string product = productAt(port(), user.token, 2);
    const std::string orderId = createOrder(port(), user.token, product).data()["orderId"];

    // One payment attempt and what must hold after it. The rows share one service and run in
    // order.
    struct Step
    {
        const char* name;
        std::string token;
        std::string orderId;
        std::string product;
        std::string receipt;
        int code;
        // The balance of user after the step, also where the step is sent with the other account's
        // token.
        const char* balance;
    };
    // A second order for the same product, so that in "receiptOfAnotherOrder" only the receipt is
    // wrong.
    const std::string otherOrder = createOrder(port(), user.token, product).data()["orderId"];
    // The refused rows with receipt-1 come before "paid" on purpose: a refusal must not use up the
    // receipt or close the order. Once the order is paid, a repeat is answered with 1 whatever
    // receipt it brings, and the balance stays at 68.00. The same receipt then cannot pay for a
    // second order.
    const Step steps[] = {
        {"notGenuine", user.token, orderId, product, "forged-receipt", 400, "0.00"},
        {"anotherAccount", other.token, orderId, product, "receipt-1", 400, "0.00"},
        {"wrongProduct", user.token, orderId, productAt(port(), user.token, 3), "receipt-1", 400, "0.00"},
        {"paid", user.token, orderId, product, "receipt-1", 1, "68.00"},
        {"repeated", user.token, orderId, product, "receipt-1", 1, "68.00"},
        {"repeatedWithAnotherReceipt", user.token, orderId, product, "receipt-2", 1, "68.00"},
        {"receiptOfAnotherOrder", user.token, otherOrder, product, "receipt-1", 400, "68.00"},
        {"unknownOrder", user.token, "ffffffffffffffffffffffffffffffff", product, "receipt-3", 400, "68.00"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const ServiceAnswer paid = applePay(port(), step.token, step.orderId, step.product, step.receipt);
        EXPECT_EQ(paid.code(), step.code) << paid.body.dump();
        EXPECT_EQ(balance(port(), user.token), step.balance);
        // No step may credit the other account, not even the one it sends itself.
        EXPECT_EQ(balance(port(), other.token), "0.00");
        EXPECT_EQ(faults(), "");
    }
    // Eight steps, three of them answered with 1, have to leave a single entry.
    EXPECT_EQ(service.inspect().count("ledger_entries"), 1);
}

// Uses no fixture class, because ServiceLedger would install a verifier in SetUp().
TEST(ServiceLedgerNoVerifier, AReceiptIsRefusedWithTheReasonAndNothingIsCredited)
{
    LocalServiceFixture service;
    const SignedIn user = service.signIn(kPhone);
    const ServiceAnswer paid = topUp(service.port(), user.token, 0, "receipt-1");
    EXPECT_EQ(paid.code(), 400);
    // The reason is compared as well, since 400 is also the answer to a bad receipt or a wrong
    // product.
    EXPECT_EQ(paid.info(), CoinHandlers::kNoVerifier);
    EXPECT_EQ(balance(service.port(), user.token), "0.00");
    EXPECT_EQ(service.inspect().count("ledger_entries"), 0);
}

class ServiceLedgerPurchase : public ServiceLedger
{
protected:
    void SetUp() override
    {
        // The base class installs the verifier, without which the top-ups in these tests would be
        // refused.
        ServiceLedger::SetUp();
        author = creator(service);
        buyer = service.signIn(kEmail);
        priced = publishLang(service, author.token, "Priced", {{"price", "12.50"}});
        second = publishLang(service, author.token, "Second", {{"price", "40"}});
        // Published without a price, which is what makes it a free resource that cannot be bought.
        free = publishLang(service, author.token, "Free");
    }

    // Author and buyer are separate accounts, since an author cannot buy a resource of their own.
    SignedIn author;
    SignedIn buyer;
    int64_t priced = 0;
    int64_t second = 0;
    int64_t free = 0;
};

TEST_F(ServiceLedgerPurchase, APurchaseDebitsTheBuyerCreditsTheAuthorAndUnlocksThePackage)
{
    ASSERT_EQ(topUp(port(), buyer.token, 2, "receipt-68").code(), 1);
    // Fetched before the purchase too, so that the 200 further down is shown to come from buying
    // and not from being signed in.
    EXPECT_EQ(fetch(packageAddress(port(), priced), buyer.token).first, 403);

    const ServiceAnswer bought = buy(port(), buyer.token, priced, "key-1");
    ASSERT_EQ(bought.code(), 1) << bought.body.dump();
    EXPECT_EQ(bought.data()["total_fee"], "12.50");
    // 68.00 - 12.50 = 55.50.
    EXPECT_EQ(balance(port(), buyer.token), "55.50");
    const ServiceAnswer details =
        getJson(port(), "/api/resource/ResourceDetails", {{"resource_id", std::to_string(priced)}}, buyer.token);
    EXPECT_EQ(details.data()["is_buy"], 1);
    EXPECT_EQ(fetch(packageAddress(port(), priced), buyer.token).first, 200);

    const ServiceAnswer orders =
        getJson(port(), "/api/order/myOrdersContent", {{"page", "1"}, {"limit", "20"}}, buyer.token);
    ASSERT_EQ(orders.code(), 1);
    ASSERT_EQ(orders.data().size(), 1u);
    EXPECT_EQ(orders.data()[0]["title"], "Priced");
    EXPECT_EQ(orders.data()[0]["total_fee"], "12.50");
    EXPECT_EQ(orders.data()[0]["resource_id"], priced);
    EXPECT_TRUE(orders.data()[0]["pay_time"].is_string());

    const ServiceAnswer centre = getJson(port(), "/api/user/revenueCenter", {}, author.token);
    // With no withdrawal asked for yet, the withdrawable amount equals the total revenue.
    EXPECT_EQ(centre.data()["withdraw_amount"], "12.50");
    EXPECT_EQ(centre.data()["total_revenue_amount"], "12.50");
    EXPECT_EQ(centre.data()["total_withdrawn_amount"], "0.00");
    // Empty until the author binds an account to withdraw to.
    EXPECT_EQ(centre.data()["withdraw_type"], Json::array());
}

TEST_F(ServiceLedgerPurchase, RefusedAndRepeatedPurchasesMoveNothing)
{
    ASSERT_EQ(topUp(port(), buyer.token, 1, "receipt-18").code(), 1);
    ASSERT_EQ(buy(port(), buyer.token, priced, "key-1").code(), 1);
    // The same key a second time gives the first order again. It is kept to compare with the
    // repeats in the table.
    const Json order = buy(port(), buyer.token, priced, "key-1").data();

    struct Case
    {
        const char* name;
        std::string token;
        int64_t resource;
        std::string key;
        int code;
        // Compared only when it is not empty; the other rows check the code alone.
        std::string info;
    };
    // Buying "priced" left 18.00 - 12.50 = 5.50, so "tooLittle" fails on the price of 40.00. A
    // known key wins over the resource sent with it: key-1 with "second" still answers with the
    // order for "priced". A new key for something already bought gives the first order as well.
    const Case cases[] = {
        {"repeatedKey", buyer.token, priced, "key-1", 1, ""},
        {"repeatedKeyOtherResource", buyer.token, second, "key-1", 1, ""},
        {"alreadyBought", buyer.token, priced, "key-2", 1, ""},
        {"ownResource", author.token, priced, "key-3", 400, ""},
        {"free", buyer.token, free, "key-4", 400, ""},
        {"unknown", buyer.token, 9999, "key-5", 404, ""},
        {"noKey", buyer.token, second, "", 400, ""},
        {"tooLittle", buyer.token, second, "key-6", 400, StoreOrders::kTooLittle},
    };
    // Whole rows are compared, not their number, so a changed amount would show up too.
    const std::string entriesBefore = service.inspect().select("SELECT * FROM ledger_entries").dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServiceAnswer answer = buy(port(), c.token, c.resource, c.key);
        EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
        if (!c.info.empty()) {
            EXPECT_EQ(answer.info(), c.info);
        }
        if (c.code == 1) {
            EXPECT_EQ(answer.data(), order) << "a repeat answers with the first order";
        }
    }
    EXPECT_EQ(service.inspect().select("SELECT * FROM ledger_entries").dump(), entriesBefore);
    // Still what the one purchase left: 18.00 - 12.50.
    EXPECT_EQ(balance(port(), buyer.token), "5.50");
    EXPECT_EQ(service.inspect().count("store_orders"), 1);
}

TEST_F(ServiceLedgerPurchase, TheAuthorsRevenueIsTheSumOfTheSales)
{
    const SignedIn third = service.signIn("13700137000");
    // 88.00 covers both purchases of this buyer, 12.50 + 40.00 = 52.50. The two top-ups need
    // different receipts, because a receipt pays for one order only.
    ASSERT_EQ(topUp(port(), buyer.token, 3, "receipt-a").code(), 1);
    ASSERT_EQ(topUp(port(), third.token, 2, "receipt-b").code(), 1);
    ASSERT_EQ(buy(port(), buyer.token, priced, "a").code(), 1);
    ASSERT_EQ(buy(port(), buyer.token, second, "b").code(), 1);
    ASSERT_EQ(buy(port(), third.token, priced, "c").code(), 1);

    const ServiceAnswer centre = getJson(port(), "/api/user/revenueCenter", {}, author.token);
    // 12.50 + 40.00 + 12.50 = 65.00, the sales to both buyers together.
    EXPECT_EQ(centre.data()["total_revenue_amount"], "65.00");
    EXPECT_EQ(centre.data()["withdraw_amount"], "65.00");
    const ServiceAnswer records =
        getJson(port(), "/api/user/userRevenuesRecord", {{"page", "1"}, {"limit", "200"}}, author.token);
    ASSERT_EQ(records.code(), 1);
    std::vector<std::string> fees;
    for (const Json& record : records.data()["list"])
        fees.push_back(record["title"].get<std::string>() + " " + record["total_fee"].get<std::string>());
    EXPECT_EQ(fees, (std::vector<std::string>{"Priced 12.50", "Second 40.00", "Priced 12.50"}));
    // 200 is the largest page that is accepted; 201 is refused, not cut down to 200.
    EXPECT_EQ(getJson(port(), "/api/user/userRevenuesRecord", {{"page", "1"}, {"limit", "201"}}, author.token).code(),
              400);
}

TEST_F(ServiceLedgerPurchase, AWithdrawalNeedsABoundAccountAndAtMostTheWithdrawableAmount)
{
    ASSERT_EQ(topUp(port(), buyer.token, 2, "receipt-68").code(), 1);
    ASSERT_EQ(buy(port(), buyer.token, priced, "a").code(), 1);
    // Sent as the author, whose withdrawable amount is the 12.50 from the sale above.
    const auto submit = [&](const Json& amount) {
        return postJson(port(), "/api/user/userWithdrawSubmit", {{"withdraw_amount", amount}}, author.token);
    };
    // 10 would be within the 12.50, so the missing account is the only reason to refuse it.
    EXPECT_EQ(submit("10").info(), CreatorRevenue::kNotBound);

    struct Binding
    {
        const char* name;
        std::string account;
        std::string realName;
        int code;
    };
    // A text of 65 characters is refused as an account and one of 64 is accepted as a name; a name
    // of spaces alone counts as missing. The last two rows both succeed, so the second has to
    // replace the first.
    const Binding bindings[] = {
        {"emptyAccount", "", "Ada", 400},
        {"blankName", "ada@example.org", "  ", 400},
        {"longAccount", std::string(65, 'a'), "Ada", 400},
        {"longestName", "ada@example.org", std::string(64, 'n'), 1},
        {"rebound", "ada@example.org", "Ada Lovelace", 1},
    };
    for (const Binding& b : bindings) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(postJson(port(), "/api/user/bindUserWithdrawAccount",
                           {{"alipay_account", b.account}, {"alipay_real_name", b.realName}}, author.token)
                      .code(),
                  b.code);
    }
    // One entry with the last values bound, not one for each binding.
    EXPECT_EQ(getJson(port(), "/api/user/revenueCenter", {}, author.token).data()["withdraw_type"],
              (Json::array({{{"account", "ada@example.org"}, {"real_name", "Ada Lovelace"}}})));

    // Empty, zero, negative, three decimals, and 0.01 more than there is. Each has to leave the
    // 12.50 untouched for the withdrawals that follow.
    for (const Json& refused : {Json(""), Json("0"), Json("-1"), Json("12.345"), Json("12.51")})
        EXPECT_EQ(submit(refused).code(), 400) << refused;
    EXPECT_EQ(submit("12.51").info(), CreatorRevenue::kOverWithdrawable);
    // A request lowers the withdrawable amount at once: 12.50 - 10.00 leaves 2.50, the next
    // request takes that, and then even 0.01 is too much.
    EXPECT_EQ(submit("10").code(), 1);
    EXPECT_EQ(submit("2.50").code(), 1) << "exactly what is left";
    EXPECT_EQ(submit("0.01").code(), 400);

    const ServiceAnswer centre = getJson(port(), "/api/user/revenueCenter", {}, author.token);
    EXPECT_EQ(centre.data()["withdraw_amount"], "0.00");
    // Withdrawing lowers what can still be withdrawn, never what was earned.
    EXPECT_EQ(centre.data()["total_revenue_amount"], "12.50");
    EXPECT_EQ(centre.data()["total_withdrawn_amount"], "0.00") << "nothing is paid out here";
    const ServiceAnswer records =
        getJson(port(), "/api/user/userWithdrawalRecord", {{"page", "1"}, {"limit", "200"}}, author.token);
    ASSERT_EQ(records.data()["list"].size(), 2u);
    // The latest request comes first, so this is the 2.50 and not the 10.
    const Json& newest = records.data()["list"][0];
    EXPECT_EQ(newest["type_text"], "支付宝提现");
    EXPECT_EQ(newest["status"], 1);
    EXPECT_EQ(newest["remark"], CreatorRevenue::kNotPaidHere);
    EXPECT_EQ(newest["withdraw_amount"], "2.50");
    EXPECT_TRUE(newest["created_at"].is_string());
}

TEST_F(ServiceLedgerPurchase, ACancelledAccountTakesItsLedgerAndOthersKeepTheirOrders)
{
    ASSERT_EQ(topUp(port(), buyer.token, 2, "receipt-68").code(), 1);
    ASSERT_EQ(buy(port(), buyer.token, priced, "a").code(), 1);
    ASSERT_EQ(postJson(port(), "/api/user/bindUserWithdrawAccount",
                       {{"alipay_account", "ada@example.org"}, {"alipay_real_name", "Ada"}}, author.token)
                  .code(),
              1);
    // Leaves a bound account and a withdrawal behind, so that the tables checked after the
    // cancelling are not empty to begin with.
    ASSERT_EQ(postJson(port(), "/api/user/userWithdrawSubmit", {{"withdraw_amount", "5"}}, author.token).code(), 1);

    ASSERT_EQ(postJson(port(), "/api/user/cancelAccount", Json::object(), author.token).code(), 1);
    const ServiceInspector inspector = service.inspect();
    for (const char* table : {"withdraw_accounts", "withdrawals"})
        EXPECT_EQ(inspector.count(table), 0) << table;
    // Only the author's entries are looked for, because the buyer's top-up and purchase stay in
    // the same table.
    EXPECT_EQ(inspector.select("SELECT 1 FROM ledger_entries WHERE user_id=" + std::to_string(author.userId)).size(),
              0u);
    const ServiceAnswer orders =
        getJson(port(), "/api/order/myOrdersContent", {{"page", "1"}, {"limit", "20"}}, buyer.token);
    ASSERT_EQ(orders.data().size(), 1u) << "the buyer keeps a copy of what was bought";
    // Title and price still have to be there after the author's account is gone, so the order
    // cannot depend on it for them.
    EXPECT_EQ(orders.data()[0]["title"], "Priced");
    EXPECT_EQ(orders.data()[0]["total_fee"], "12.50");

    // With the buyer gone as well, no account is left that the orders, entries or balances could
    // belong to, so the tables must be empty.
    ASSERT_EQ(postJson(port(), "/api/user/cancelAccount", Json::object(), buyer.token).code(), 1);
    for (const char* table : {"store_orders", "coin_orders", "ledger_entries", "ledger_balances"})
        EXPECT_EQ(service.inspect().count(table), 0) << table;
}

} // namespace
