/*
 * Keeps each account's money as journal entries plus a cached balance. post works on the caller's
 * connection and opens no transaction itself, so it must run inside the one that records the
 * cause; its exceptions are meant to undo both. repairBalances does its own write and brings the
 * cache back in line with the journal, since post refuses to work on an account where the two
 * differ.
 */
#include "Ledger.h"

#include "ServiceContext.h"
#include "ServiceStore.h"

#include <sqlite3.h>

namespace Ledger {

int64_t balanceOf(sqlite3* db, int64_t userId, const char* account)
{
    // An account without a row reads as 0, the same as one that was never used.
    Statement s(db, "SELECT balance FROM ledger_balances WHERE user_id=? AND account=?");
    s.bind(1, userId).bind(2, account);
    return s.step() ? s.integer(0) : 0;
}

void post(sqlite3* db, const Entry& entry, int64_t nowMs)
{
    if (entry.amount == 0) return;
    // Makes sure the UPDATE below finds a row to change. A balance already there is left alone.
    Statement(db, "INSERT OR IGNORE INTO ledger_balances(user_id, account, balance) VALUES(?, ?, 0)")
        .bind(1, entry.userId)
        .bind(2, entry.account)
        .run();
    // Checked before the entry is written. With a balance of 500, an amount of -500 passes and
    // leaves 0, while -501 throws.
    if (balanceOf(db, entry.userId, entry.account) + entry.amount < 0)
        throw StoreError(std::string("ledger: ") + entry.account + " would go below zero");
    Statement(db, "INSERT INTO ledger_entries(user_id, account, amount, cause, ref, memo, created_ms) "
                  "VALUES(?, ?, ?, ?, ?, ?, ?)")
        .bind(1, entry.userId)
        .bind(2, entry.account)
        .bind(3, entry.amount)
        .bind(4, entry.cause)
        .bind(5, entry.ref)
        .bind(6, entry.memo)
        .bind(7, nowMs)
        .run();
    // Adds to the cached value rather than setting it from the journal, so an earlier drift stays
    // visible to the check below: a cache of 500 over entries of 300 becomes 600 against 400 after
    // a post of 100, and throws.
    Statement(db, "UPDATE ledger_balances SET balance=balance+? WHERE user_id=? AND account=?")
        .bind(1, entry.amount)
        .bind(2, entry.userId)
        .bind(3, entry.account)
        .run();
    // A cache that drifted from its journal must not hand out money the entries never gave.
    Statement sum(db, "SELECT COALESCE(SUM(amount), 0) FROM ledger_entries WHERE user_id=? AND account=?");
    sum.bind(1, entry.userId).bind(2, entry.account);
    sum.step();
    if (sum.integer(0) != balanceOf(db, entry.userId, entry.account))
        throw StoreError(std::string("ledger: the cached ") + entry.account + " balance disagrees with its entries");
}

void repairBalances(ServiceContext& service)
{
    service.store.write([&service](sqlite3* db) {
        // The LEFT JOIN also finds accounts that have entries but no cached row; their balance is
        // NULL, which `<>` alone would not match.
        Statement drift(db, "SELECT e.user_id, e.account, e.total, b.balance FROM "
                            "(SELECT user_id, account, SUM(amount) AS total FROM ledger_entries "
                            "GROUP BY user_id, account) e "
                            "LEFT JOIN ledger_balances b ON b.user_id=e.user_id AND b.account=e.account "
                            "WHERE b.balance IS NULL OR b.balance<>e.total");
        // The insert covers a missing row, the conflict branch a row with the wrong balance.
        Statement fix(db, "INSERT INTO ledger_balances(user_id, account, balance) VALUES(?, ?, ?) "
                          "ON CONFLICT(user_id, account) DO UPDATE SET balance=excluded.balance");
        while (drift.step()) {
            service.log.announce("ledger: the " + drift.text(1) + " balance of account " +
                                 std::to_string(drift.integer(0)) + " disagreed with its entries; set to them");
            fix.bind(1, drift.integer(0)).bind(2, drift.text(1)).bind(3, drift.integer(2)).run();
        }
        // A cached balance without any entry can only be zero.
        Statement(db, "UPDATE ledger_balances SET balance=0 WHERE balance<>0 AND NOT EXISTS (SELECT 1 FROM "
                      "ledger_entries e WHERE e.user_id=ledger_balances.user_id AND e.account=ledger_balances.account)")
            .run();
    });
}

} // namespace Ledger
