#pragma once

#include <array>
#include <string>
#include <vector>

// The four row tables of a synced collection, the same in the client's file, a staged upload and the
// account's copy (which adds `user_id`, `seq` and `gone`). SQL is built from these fixed names only.
namespace SyncTables {

struct RowTable
{
    const char* name; // "cards" …, the client's table and the change set's member
    const char* copy; // "sync_cards" …, the account's copy in service.db
    std::vector<const char*> columns;
    bool hasMod; // review-log rows never conflict: they have no `mod` to compare
};

const std::array<RowTable, 4>& rowTables();
const RowTable& rowTable(const std::string& name);

// The `col` columns the copy keeps, the only keys a change set's col.replace may set.
const std::vector<const char*>& colColumns();
// The columns a collection's `col` table must have.
const std::vector<const char*>& colTableColumns();
inline constexpr std::array<const char*, 3> kDocuments = {"decks", "dconf", "models"};

// `"a"."id", "a"."nid", …` (alias empty: bare quoted names).
std::string columnList(const std::vector<const char*>& columns, const std::string& alias = {});
// The comparable change time of a row under `alias`: its `mod` (0 when null), or 0 for the review log.
std::string modOf(const RowTable& table, const std::string& alias);
// A document entry's `mod` in seconds: milliseconds are divided, a missing one is 0.
long long documentSeconds(long long mod);

} // namespace SyncTables
