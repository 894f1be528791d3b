/*
 * Sells coins for platform receipts and shows a user's coin wallet. createOrder copies the
 * product's coin count into a new unpaid order and hands back its id; applePay later takes that id
 * together with a receipt. It checks the order in a read, lets the verifier judge the receipt
 * outside any transaction, then checks again and credits the ledger in one write. The order's paid
 * flag and the stored receipt hash are the shared state that keeps one purchase from being
 * credited twice.
 */
#include "CoinHandlers.h"

#include "Ledger.h"
#include "ReceiptVerifier.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"
#include "common/MoneyUtil.h"

#include <sqlite3.h>

#include <optional>

namespace CoinHandlers {
namespace {

const char* kUnknownProduct = "商品不存在";
const char* kUnknownOrder = "订单不存在";
const char* kWrongProduct = "订单与商品不符";
const char* kReceiptUsed = "此购买凭据已用于其他订单";
const char* kReceiptRefused = "购买凭据无效，未入账";
const char* kBadMethod = "支付方式无效";

// In bytes, as it is compared with std::string::size(); the same holds for the two limits below.
constexpr size_t kMaxMethod = 32;
constexpr size_t kMaxOrderId = 64;
// Platform receipts run to some kilobytes of base64; far beyond that is no receipt.
constexpr size_t kMaxReceipt = 256 * 1024;

Reply wallet(Call& call, sqlite3* db)
{
    Json products = Json::array();
    Statement s(db, "SELECT product, coins FROM coin_products ORDER BY pos");
    while (s.step())
        products.push_back(Json{{"product", s.text(0)}, {"amount", MoneyUtil::formatHundredths(s.integer(1))}});
    return Reply::ok(
        Json{{"morvane_currency", MoneyUtil::formatHundredths(Ledger::balanceOf(db, call.userId, Ledger::kCoins))},
             {"currencyContent", std::move(products)}});
}

Reply createOrder(Call& call, sqlite3* db)
{
    const std::string product = call.param("product_id").value_or("");
    Statement found(db, "SELECT coins FROM coin_products WHERE product=?");
    found.bind(1, product);
    if (!found.step()) refuse(400, kUnknownProduct);
    const std::string method = call.param("payment_method").value_or("");
    if (method.empty() || method.size() > kMaxMethod) refuse(400, kBadMethod);
    // Unguessable: an order id is all that names the order in the payment that follows.
    const std::string orderId = ServiceUtil::hex(ServiceUtil::randomBytes(16));
    // The coins are copied from the product now, and applePay credits the order's own figure, so a
    // price list changed between order and payment does not alter what this order brings. `found`
    // must still stand on its row when its column is read here.
    Statement(db, "INSERT INTO coin_orders(order_id, user_id, product, coins, payment_method, created_ms) "
                  "VALUES(?, ?, ?, ?, ?, ?)")
        .bind(1, orderId)
        .bind(2, call.userId)
        .bind(3, product)
        .bind(4, found.integer(0))
        .bind(5, method)
        .bind(6, call.service.nowMs())
        .run();
    return Reply::ok(Json{{"orderId", orderId}});
}

// What applePay needs to know of an order row. `coins` is in hundredths, the unit the ledger posts
// and MoneyUtil formats, so 600 stands for six coins.
struct TopUpOrder
{
    std::string product;
    int64_t coins = 0;
    bool paid = false;
};

// The user id is part of the lookup, so an order that does not exist and one of another account
// both give nullopt and cannot be told apart by the caller.
std::optional<TopUpOrder> orderOf(sqlite3* db, const std::string& orderId, int64_t userId)
{
    Statement s(db, "SELECT product, coins, paid FROM coin_orders WHERE order_id=? AND user_id=?");
    s.bind(1, orderId).bind(2, userId);
    if (!s.step()) return std::nullopt;
    return TopUpOrder{s.text(0), s.integer(1), s.integer(2) != 0};
}

// The order itself is left out of the search, so only a different order holding the same receipt
// hash counts as a reuse.
bool receiptUsedElsewhere(sqlite3* db, const std::string& receiptHash, const std::string& orderId)
{
    Statement s(db, "SELECT 1 FROM coin_orders WHERE receipt_hash=? AND order_id<>?");
    s.bind(1, receiptHash).bind(2, orderId);
    return s.step();
}

// Serves both the first payment and a repeat of it, so a client that lost the first answer gets
// the same kind of reply with the current balance.
Reply paidReply(sqlite3* db, const std::string& orderId, int64_t userId)
{
    return Reply::ok(
        Json{{"orderId", orderId},
             {"morvane_currency", MoneyUtil::formatHundredths(Ledger::balanceOf(db, userId, Ledger::kCoins))}});
}

// Runs without the handler's transaction: the verifier may wait on the network, and no request should
// wait behind it. What it found is checked again in the transaction that credits.
Reply applePay(Call& call, sqlite3*)
{
    const std::string orderId = call.param("orderId").value_or("");
    const std::string product = call.param("product_id").value_or("");
    const std::string receipt = call.param("receipt_data").value_or("");
    if (orderId.empty() || orderId.size() > kMaxOrderId || receipt.empty() || receipt.size() > kMaxReceipt)
        refuse(400, ServiceText::kBadRequest);
    // A missing parameter means "0"; any other value than "0", even an empty one, selects the
    // sandbox.
    const bool sandbox = call.param("sandbox").value_or("0") != "0";
    // Only the hash goes into the order row; it is enough to recognise the same receipt text
    // again.
    const std::string receiptHash = ServiceUtil::sha256Hex(receipt);
    ServiceContext& service = call.service;

    // Set when the order was paid already. The repeated request is then answered without asking
    // the verifier and without a second credit.
    std::optional<Reply> settled;
    service.store.read([&](sqlite3* db) {
        const auto order = orderOf(db, orderId, call.userId);
        // Another account's order reads as unknown: its existence is none of the caller's business.
        if (!order) refuse(400, kUnknownOrder);
        if (order->product != product) refuse(400, kWrongProduct);
        if (order->paid)
            settled = paidReply(db, orderId, call.userId);
        else if (receiptUsedElsewhere(db, receiptHash, orderId))
            refuse(400, kReceiptUsed);
    });
    if (settled) return *settled;

    // This shared_ptr is held until the handler returns, so the verifier stays alive through a
    // slow verify.
    const std::shared_ptr<ReceiptVerifier> verifier = service.receiptVerifier();
    if (!verifier) refuse(400, kNoVerifier);
    if (!verifier->verify(receipt, product, sandbox)) refuse(400, kReceiptRefused);

    Reply reply;
    service.store.write([&](sqlite3* db) {
        // Read afresh, because two requests for one order can both have passed the first check
        // while unpaid. The one that writes second finds `paid` set, skips the credit and just
        // reports the balance.
        const auto order = orderOf(db, orderId, call.userId);
        if (!order) refuse(400, kUnknownOrder); // the account went meanwhile
        if (!order->paid) {
            if (receiptUsedElsewhere(db, receiptHash, orderId)) refuse(400, kReceiptUsed);
            // The paid mark and the ledger entry belong in this one write: a mark alone would lose
            // the user's coins, and an entry alone would let a retry credit them again.
            Statement(db, "UPDATE coin_orders SET paid=1, receipt_hash=?, paid_ms=? WHERE order_id=?")
                .bind(1, receiptHash)
                .bind(2, service.nowMs())
                .bind(3, orderId)
                .run();
            Ledger::post(db, {call.userId, Ledger::kCoins, order->coins, "topup", orderId, order->product},
                         service.nowMs());
        }
        reply = paidReply(db, orderId, call.userId);
    });
    return reply;
}

} // namespace

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(
        ServiceRoute{"GET", "/api/currency/myVirtualCurrencyContent", Access::SignedIn, BodyKind::Query, wallet});
    dispatcher.add(ServiceRoute{"POST", "/api/pay/createOrder", Access::SignedIn, BodyKind::Json, createOrder});
    // applePay ignores the database handle it is passed and opens its own read and write, unlike
    // the two handlers above, which work on the handle given to them.
    dispatcher.add(
        ServiceRoute{"POST", "/api/pay/applePay", Access::SignedIn, BodyKind::JsonOwn, applePay, BodyCap::Document});
}

} // namespace CoinHandlers
