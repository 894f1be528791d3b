/*
 * Sells store resources for coins and shows buyers their orders. A purchase first looks for an
 * order the buyer already has, then checks the resource and the balance, and last writes the order
 * row and the two ledger entries that refer to it. The checks rely on refuse not returning, as the
 * lines after it use what has just been tested. The replies are read from store_orders, so a first
 * purchase, a retry and the list show the same stored values.
 */
#include "StoreOrders.h"

#include "Ledger.h"
#include "ServiceContext.h"
#include "ServiceUtil.h"
#include "StoreListings.h"
#include "StorePackages.h"
#include "common/MoneyUtil.h"

#include <QDateTime>

#include <sqlite3.h>

#include <charconv>

namespace StoreOrders {
namespace {

const char* kBadOrderKey = "订单号无效";
const char* kOwnResource = "不能购买自己的资源";
const char* kFreeResource = "免费资源无需购买";

// Compared with the count from ServiceUtil::characters, not with the key's size in bytes.
constexpr size_t kMaxOrderKey = 64;

// The whole text must be one decimal number: "12" gives 12, while "12a" stops before the end and
// is refused, as are "", "+12" and a number too large for 64 bits. They get the same 404 as an id
// that no resource has.
int64_t resourceIdOf(const Call& call)
{
    const std::string text = call.param("resource_id").value_or("");
    int64_t id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        refuse(404, StorePackages::kUnknownResource);
    return id;
}

// The buyer's order by its key or by the resource bought.
enum class OrderBy { Key, Resource };
// Both queries select the same columns in the same order, so one reading of the row serves either.
// Both also test user_id, so another account's order with the same key is not found.
std::optional<Json> existingOrder(sqlite3* db, OrderBy by, int64_t userId, const std::string& key, int64_t resourceId)
{
    Statement s(db, by == OrderBy::Key ? "SELECT order_key, resource_id, title, cover_img, total_fee, paid_ms FROM "
                                         "store_orders WHERE user_id=? AND order_key=?"
                                       : "SELECT order_key, resource_id, title, cover_img, total_fee, paid_ms FROM "
                                         "store_orders WHERE user_id=? AND resource_id=?");
    s.bind(1, userId);
    if (by == OrderBy::Key)
        s.bind(2, key);
    else
        s.bind(2, resourceId);
    if (!s.step()) return std::nullopt;
    return Json{{"order_key", s.text(0)},
                {"resource_id", s.integer(1)},
                {"title", s.text(2)},
                {"cover_img", s.text(3)},
                {"total_fee", MoneyUtil::formatHundredths(s.integer(4))},
                {"pay_time", timeText(s.integer(5))}};
}

// One transaction: the buyer's debit, the author's credit of the whole price (no commission is taken) and
// the order with its own copy of what was bought, so that it outlives the resource and its author.
Reply buy(Call& call, sqlite3* db)
{
    const std::string key = call.param("order_key").value_or("");
    if (key.empty() || ServiceUtil::characters(key) > kMaxOrderKey) refuse(400, kBadOrderKey);
    const int64_t resourceId = resourceIdOf(call);
    // A retry after a lost reply answers as the first request did.
    for (const OrderBy by : {OrderBy::Key, OrderBy::Resource}) {
        // The key is tried first, then the resource, so a second purchase under a new key returns
        // the first order and charges nothing. This comes before the listing is read, so a buyer
        // gets the old order even after the resource was withdrawn.
        if (auto order = existingOrder(db, by, call.userId, key, resourceId)) return Reply::ok(std::move(*order));
    }

    Statement r(db, "SELECT author_id, price, title, cover_img FROM store_resources WHERE id=? AND withdrawn=0");
    r.bind(1, resourceId);
    if (!r.step()) refuse(404, StorePackages::kUnknownResource);
    // A row without an author has nobody to credit, so it is refused like the buyer's own.
    if (r.isNull(0) || r.integer(0) == call.userId) refuse(400, kOwnResource);
    const int64_t authorId = r.integer(0);
    const int64_t price = r.integer(1);
    const std::string title = r.text(2);
    if (price == 0) refuse(400, kFreeResource);
    // A balance equal to the price is enough: 500 coins buy a resource at 500 and leave 0.
    if (Ledger::balanceOf(db, call.userId, Ledger::kCoins) < price) refuse(400, kTooLittle);

    const int64_t now = call.service.nowMs();
    Statement(db, "INSERT INTO store_orders(user_id, order_key, resource_id, author_id, title, cover_img, total_fee, "
                  "paid_ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, call.userId)
        .bind(2, key)
        .bind(3, resourceId)
        .bind(4, authorId)
        .bind(5, title)
        .bind(6, r.text(3))
        .bind(7, price)
        .bind(8, now)
        .run();
    // Read before the ledger entries are posted, since a later insert on this connection would
    // change the last row id. Row 17 gives "order:17", which ties both entries to the order.
    const std::string ref = "order:" + std::to_string(sqlite3_last_insert_rowid(db));
    Ledger::post(db, {call.userId, Ledger::kCoins, -price, "purchase", ref, title}, now);
    Ledger::post(db, {authorId, Ledger::kRevenue, price, "sale", ref, title}, now);
    // Read back rather than built here, so that the first reply has the same form as a retry's.
    return Reply::ok(*existingOrder(db, OrderBy::Key, call.userId, key, resourceId));
}

Reply orders(Call& call, sqlite3* db)
{
    const auto [skip, take] = StoreListings::pageOf(call);
    Statement s(db, "SELECT title, cover_img, paid_ms, total_fee, resource_id FROM store_orders WHERE user_id=? "
                    "ORDER BY id DESC LIMIT ? OFFSET ?");
    // LIMIT comes before OFFSET in the query, so take is bound before skip.
    s.bind(1, call.userId).bind(2, take).bind(3, skip);
    Json list = Json::array();
    while (s.step()) {
        Json entry{{"title", s.text(0)}};
        // The list shows its default cover for an order without one.
        if (!s.text(1).empty()) entry["cover_img"] = s.text(1);
        entry["pay_time"] = timeText(s.integer(2));
        entry["total_fee"] = MoneyUtil::formatHundredths(s.integer(3));
        entry["resource_id"] = s.integer(4);
        list.push_back(std::move(entry));
    }
    return Reply::ok(std::move(list));
}

} // namespace

// Looks at the orders alone, so the answer stays true after the resource is withdrawn.
bool hasBought(sqlite3* db, int64_t resourceId, int64_t userId)
{
    Statement s(db, "SELECT 1 FROM store_orders WHERE user_id=? AND resource_id=?");
    s.bind(1, userId).bind(2, resourceId);
    return s.step();
}

// The zone is that of the server's process, not the reader's. The format drops the milliseconds:
// 1999 ms shows as second 1.
std::string timeText(int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

void addRoutes(ServiceDispatcher& dispatcher)
{
    // Both handlers use call.userId without testing it, so both routes need Access::SignedIn.
    dispatcher.add(ServiceRoute{"POST", "/api/order/buyResource", Access::SignedIn, BodyKind::Json, buy});
    dispatcher.add(ServiceRoute{"GET", "/api/order/myOrdersContent", Access::SignedIn, BodyKind::Query, orders});
}

} // namespace StoreOrders
