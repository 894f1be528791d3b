#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct ServiceContext;

// The coins and earnings of every account, in hundredths. Each change is an entry of an append-only
// journal written in the transaction of its cause; the balances beside it are a cache that every
// change checks against the entries, so a balance is never more than what the entries say.
namespace Ledger {

// The accounts a user holds.
inline constexpr const char* kCoins = "coins";         // top-ups minus purchases
inline constexpr const char* kRevenue = "revenue";     // sales minus withdrawal requests: what may be withdrawn
inline constexpr const char* kHeld = "held";           // withdrawal requests not yet settled
inline constexpr const char* kWithdrawn = "withdrawn"; // paid out

struct Entry
{
    int64_t userId = 0;
    const char* account = kCoins;
    int64_t amount = 0; // signed hundredths
    std::string cause;  // "topup", "purchase", "sale", "withdrawal"
    std::string ref;    // the order or request it belongs to
    std::string memo;   // what a record list shows (a sold resource's title)
};

int64_t balanceOf(sqlite3* db, int64_t userId, const char* account);
// Appends the entry and moves the balance; throws StoreError when the balance would go below zero or the
// cache disagrees with the entries, which rolls the whole transaction back.
void post(sqlite3* db, const Entry& entry, int64_t nowMs);
// At start: every cached balance that disagrees with its entries is set to them, and the log names it.
void repairBalances(ServiceContext& service);

} // namespace Ledger
