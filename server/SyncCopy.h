#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The account's copy of the collection in service.db: what a pull sends and what a commit writes, for
// each kind of session. Every entry and row carries the account's change number (`seq`) of its last
// change; a delete leaves a tombstone (`gone`). Staged data is reached through the attached schemas
// "st" (the session's stage.db) and "up" (a whole file's collection).
namespace SyncCopy {

enum class Mode {
    Download, // the pull sends the whole copy; the commit changes nothing
    Replace,  // a whole file with "upload": nothing is pulled; the commit replaces the copy
    Merge,    // a whole file with "merge", or a first sync
    Changes,  // a change set on the base of a committed key
};

struct State
{
    int64_t seq = 0;
    int64_t epoch = 0; // the seq at which the copy was last replaced
    int64_t bytes = 0;
    bool hasData = false;
};

State stateOf(sqlite3* db, int64_t userId);

// Writes the pull's replies into `folder`: "pull-0.json" (the first reply's data) and one
// "pull-<last_id>.json" per further note page. Returns the last_ids handed out, in order.
std::vector<int64_t> writePull(sqlite3* db, Mode mode, int64_t userId, int64_t baseSeq, int pageSize,
                               const std::string& folder);
// Applies the staged changes with change number `seq`. Returns the copy's size (as bytesOf counts it) when the
// commit could count it as it wrote, which a whole upload does.
std::optional<int64_t> applyCommit(sqlite3* db, Mode mode, int64_t userId, int64_t baseSeq, int64_t seq);
// The size the copy takes, as counted against the quota.
int64_t bytesOf(sqlite3* db, int64_t userId);
// Empties the copy (rows, entries, tombstones and col).
void clear(sqlite3* db, int64_t userId);

struct Counts
{
    int64_t notes = 0;
    int64_t remarks = 0;
};
Counts countsOf(sqlite3* db, int64_t userId);
// Live cards per deck id, for every live deck of the copy.
std::vector<std::pair<std::string, int64_t>> deckCardCounts(sqlite3* db, int64_t userId);

} // namespace SyncCopy
