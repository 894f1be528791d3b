/*
 * Plays a signed-in user's coin purchases over the local service's HTTP interface, then checks the
 * books behind them. A top-up takes the product from the wallet, orders it, and pays with the
 * order's id, the same product and a receipt. The ledger check bypasses HTTP and queries the
 * tables through the inspector.
 */
#include "LedgerTestUtil.h"

#include <gtest/gtest.h>

namespace LedgerTest {

std::string productAt(int port, const std::string& token, int position)
{
    const ServiceAnswer wallet = getJson(port, "/api/currency/myVirtualCurrencyContent", {}, token);
    EXPECT_EQ(wallet.code(), 1) << wallet.body.dump();
    // A refused wallet yields an empty product after the failed expectation; a position past the
    // end of the list makes `at` throw.
    return wallet.code() == 1 ? wallet.data()["currencyContent"].at(position)["product"].get<std::string>() : "";
}

ServiceAnswer createOrder(int port, const std::string& token, const std::string& product)
{
    return postJson(port, "/api/pay/createOrder", {{"product_id", product}, {"payment_method", "apple_pay"}}, token);
}

ServiceAnswer applePay(int port, const std::string& token, const std::string& orderId, const std::string& product,
                       const std::string& receipt)
{
    return postJson(port, "/api/pay/applePay",
                    {{"sandbox", 0},
                     {"receipt_data", receipt},
                     {"product_id", product},
                     {"orderId", orderId},
                     {"is_restore_purchase", 0}},
                    token);
}

ServiceAnswer topUp(int port, const std::string& token, int position, const std::string& receipt)
{
    const std::string product = productAt(port, token, position);
    const ServiceAnswer order = createOrder(port, token, product);
    EXPECT_EQ(order.code(), 1) << order.body.dump();
    return applePay(port, token, order.data().value("orderId", std::string()), product, receipt);
}

std::string balance(int port, const std::string& token)
{
    const ServiceAnswer wallet = getJson(port, "/api/currency/myVirtualCurrencyContent", {}, token);
    return wallet.code() == 1 ? wallet.data()["morvane_currency"].get<std::string>() : "(refused)";
}

ServiceAnswer buy(int port, const std::string& token, int64_t resourceId, const std::string& orderKey)
{
    return postJson(port, "/api/order/buyResource", {{"resource_id", resourceId}, {"order_key", orderKey}}, token);
}

std::string ledgerFaults(const ServiceInspector& inspector)
{
    // The first half compares stored balances with their entries: a balance of 50 over entries 60
    // and -20 has total 40 and is returned. COALESCE gives a balance without entries the total 0.
    // The second half finds entries that have no balance row, reported with a NULL balance; +30
    // and -30 there cancel and pass.
    const Json drift = inspector.select(
        "SELECT b.user_id, b.account, b.balance, (SELECT COALESCE(SUM(amount), 0) FROM ledger_entries e WHERE "
        "e.user_id=b.user_id AND e.account=b.account) AS total FROM ledger_balances b "
        "WHERE b.balance<>total OR b.balance<0 "
        "UNION ALL SELECT e.user_id, e.account, NULL, SUM(e.amount) FROM ledger_entries e WHERE NOT EXISTS "
        "(SELECT 1 FROM ledger_balances b WHERE b.user_id=e.user_id AND b.account=e.account) "
        "GROUP BY e.user_id, e.account HAVING SUM(e.amount)<>0");
    return drift.empty() ? std::string() : drift.dump();
}

} // namespace LedgerTest
