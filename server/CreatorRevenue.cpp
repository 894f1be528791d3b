/*
 * Shows authors what their sales earned and records their requests to withdraw it. Sales stand in
 * the ledger's revenue account; a request moves its amount from there to the held account, so the
 * revenue balance is what can still be withdrawn. A payout account has to be bound before a
 * request is accepted, and the request keeps its own copy of it. The record pages read back the
 * sale entries and the requests, newest first.
 */
#include "CreatorRevenue.h"

#include "Ledger.h"
#include "ServiceContext.h"
#include "ServiceLanguage.h"
#include "ServiceUtil.h"
#include "StoreListings.h"
#include "StoreOrders.h"
#include "common/MoneyUtil.h"

#include <sqlite3.h>

#include <algorithm>

namespace CreatorRevenue {
namespace {

const char* kRule = "本地服务只记录提现申请：申请的金额从可提现金额中冻结，申请保持“审核中”，不会付款。";
const char* kBadAccount = "请输入1至64个字的账号和姓名";
const char* kAlipay = "支付宝提现";
// Counted with ServiceUtil::characters rather than in bytes, so a Chinese name has the same room
// as a Latin one.
constexpr size_t kMaxAccountText = 64;
// The record pages ask for 200 rows at once.
constexpr int64_t kMaxRecordPage = 200;

// Sums only entries whose cause is a sale, so the negative entries that submit posts to the same
// account do not lower the total. The aggregate gives one row even without sales, and COALESCE
// turns its NULL into 0, which is why the result of step() is not tested.
int64_t totalSales(sqlite3* db, int64_t userId)
{
    Statement s(db,
                "SELECT COALESCE(SUM(amount), 0) FROM ledger_entries WHERE user_id=? AND account=? AND cause='sale'");
    s.bind(1, userId).bind(2, Ledger::kRevenue);
    s.step();
    return s.integer(0);
}

Reply centre(Call& call, sqlite3* db)
{
    // Stays an empty array while no account is bound, and otherwise holds one entry, as
    // bindAccount keeps a single row per user.
    Json accounts = Json::array();
    Statement bound(db, "SELECT account, real_name FROM withdraw_accounts WHERE user_id=?");
    bound.bind(1, call.userId);
    if (bound.step()) accounts.push_back(Json{{"account", bound.text(0)}, {"real_name", bound.text(1)}});
    const auto amount = [&](int64_t hundredths) { return MoneyUtil::formatHundredths(hundredths); };
    // A request lowers `withdraw_amount` at once, but it goes to the held account, so it does not
    // show in `total_withdrawn_amount`.
    return Reply::ok(Json{{"withdraw_amount", amount(Ledger::balanceOf(db, call.userId, Ledger::kRevenue))},
                          {"total_revenue_amount", amount(totalSales(db, call.userId))},
                          {"total_withdrawn_amount", amount(Ledger::balanceOf(db, call.userId, Ledger::kWithdrawn))},
                          {"withdrawal_rule", ServiceLanguage::shown(call.request, kRule)},
                          {"withdraw_type", std::move(accounts)}});
}

Reply revenues(Call& call, sqlite3* db)
{
    // pageOf gives the skip before the take, while the SQL wants LIMIT before OFFSET; hence the
    // swapped order of the binds.
    const auto [skip, take] = StoreListings::pageOf(call, kMaxRecordPage);
    Statement s(db, "SELECT memo, created_ms, amount FROM ledger_entries WHERE user_id=? AND account=? AND "
                    "cause='sale' ORDER BY id DESC LIMIT ? OFFSET ?");
    s.bind(1, call.userId).bind(2, Ledger::kRevenue).bind(3, take).bind(4, skip);
    Json list = Json::array();
    while (s.step()) {
        list.push_back(Json{{"title", s.text(0)},
                            {"pay_time", StoreOrders::timeText(s.integer(1))},
                            {"total_fee", MoneyUtil::formatHundredths(s.integer(2))}});
    }
    return Reply::ok(Json{{"list", std::move(list)}});
}

// Blank means made up of spaces and the control characters from tab to carriage return. Three
// spaces have an acceptable length but are refused here; an empty text fails on its length.
bool acceptableText(const std::string& text)
{
    const size_t length = ServiceUtil::characters(text);
    const bool blank =
        std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return length >= 1 && length <= kMaxAccountText && !blank;
}

Reply bindAccount(Call& call, sqlite3* db)
{
    const std::string account = call.param("alipay_account").value_or("");
    const std::string name = call.param("alipay_real_name").value_or("");
    if (!acceptableText(account) || !acceptableText(name)) refuse(400, kBadAccount);
    // One row per user: binding again replaces the account and name. Requests made earlier keep
    // the ones they were submitted with.
    Statement(db, "INSERT INTO withdraw_accounts(user_id, account, real_name) VALUES(?, ?, ?) "
                  "ON CONFLICT(user_id) DO UPDATE SET account=excluded.account, real_name=excluded.real_name")
        .bind(1, call.userId)
        .bind(2, account)
        .bind(3, name)
        .run();
    return Reply::ok();
}

// Checks the bound account, then the amount, then the balance, and writes only after all three
// pass. With a revenue of 5000 hundredths, a request for 2000 leaves 3000 in revenue and 2000
// held; a following request for 4000 is refused.
Reply submit(Call& call, sqlite3* db)
{
    Statement bound(db, "SELECT account, real_name FROM withdraw_accounts WHERE user_id=?");
    bound.bind(1, call.userId);
    if (!bound.step()) refuse(400, kNotBound);
    const auto amount = MoneyUtil::parseHundredths(call.param("withdraw_amount").value_or(""));
    // Zero and negative amounts must stop here: a negative one would pass the balance check below
    // and then raise the revenue instead of lowering it.
    if (!amount || *amount <= 0) refuse(400, kBadAmount);
    if (*amount > Ledger::balanceOf(db, call.userId, Ledger::kRevenue)) refuse(400, kOverWithdrawable);
    const int64_t now = call.service.nowMs();
    // The account and name are copied from `bound`, which has to stay on its row until both are
    // bound here.
    Statement(db, "INSERT INTO withdrawals(user_id, amount, account, real_name, status, remark, created_ms) "
                  "VALUES(?, ?, ?, ?, 1, ?, ?)")
        .bind(1, call.userId)
        .bind(2, *amount)
        .bind(3, bound.text(0))
        .bind(4, bound.text(1))
        .bind(5, kNotPaidHere)
        .bind(6, now)
        .run();
    // Has to be read right after the insert, since a further insert on this connection would
    // replace the row id. The id ties both ledger entries to their request.
    const std::string ref = "withdrawal:" + std::to_string(sqlite3_last_insert_rowid(db));
    // The two entries cancel out, so money is moved between the user's accounts and none is made
    // or lost. Posting only one of them would break that.
    Ledger::post(db, {call.userId, Ledger::kRevenue, -*amount, "withdrawal", ref, ""}, now);
    Ledger::post(db, {call.userId, Ledger::kHeld, *amount, "withdrawal", ref, ""}, now);
    return Reply::ok();
}

Reply withdrawals(Call& call, sqlite3* db)
{
    const auto [skip, take] = StoreListings::pageOf(call, kMaxRecordPage);
    Statement s(db, "SELECT created_ms, status, remark, amount FROM withdrawals WHERE user_id=? "
                    "ORDER BY id DESC LIMIT ? OFFSET ?");
    s.bind(1, call.userId).bind(2, take).bind(3, skip);
    Json list = Json::array();
    while (s.step()) {
        list.push_back(Json{{"type_text", ServiceLanguage::shown(call.request, kAlipay)},
                            {"created_at", StoreOrders::timeText(s.integer(0))},
                            {"status", s.integer(1)},
                            {"remark", s.text(2)},
                            {"withdraw_amount", MoneyUtil::formatHundredths(s.integer(3))}});
    }
    return Reply::ok(Json{{"list", std::move(list)}});
}

} // namespace

void addRoutes(ServiceDispatcher& dispatcher)
{
    dispatcher.add(ServiceRoute{"GET", "/api/user/revenueCenter", Access::SignedIn, BodyKind::Query, centre});
    dispatcher.add(ServiceRoute{"GET", "/api/user/userRevenuesRecord", Access::SignedIn, BodyKind::Query, revenues});
    dispatcher.add(
        ServiceRoute{"POST", "/api/user/bindUserWithdrawAccount", Access::SignedIn, BodyKind::Json, bindAccount});
    dispatcher.add(ServiceRoute{"POST", "/api/user/userWithdrawSubmit", Access::SignedIn, BodyKind::Json, submit});
    dispatcher.add(
        ServiceRoute{"GET", "/api/user/userWithdrawalRecord", Access::SignedIn, BodyKind::Query, withdrawals});
}

} // namespace CreatorRevenue
