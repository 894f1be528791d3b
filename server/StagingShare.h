#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// One account's sync staging held within its share of the disk (`--quota-mb`): what its unfinished sessions
// were sent, with its files beside the copy, may not pass the share, and it holds only a few such sessions.
// The copy itself is not added: a whole file replaces it, and the commit counts what a change set makes of it.
namespace StagingShare {

// Unfinished sessions one account may hold; a new one ends the oldest.
inline constexpr int kOpenSessions = 3;

// What a staging folder's files take, but for the pull's replies (the service's own writing, bounded by the
// number of sessions).
int64_t folderBytes(const std::string& folder);

// Whether `more` bytes, with what the account's unfinished sessions have staged (in their folders under
// `syncDir`; the session whose folder is `except` left out) and its files beside the copy, pass `quotaBytes`.
bool overShare(sqlite3* db, const std::string& syncDir, int64_t userId, int64_t quotaBytes, int64_t more,
               const std::string& except = {});

// Ends as many of the account's unfinished sessions as a new one needs to stay within kOpenSessions: the
// oldest that has not pulled (one that has is about to commit), else the oldest. Returns their folders, to
// remove once this is committed.
std::vector<std::string> makeRoom(sqlite3* db, int64_t userId);

} // namespace StagingShare
