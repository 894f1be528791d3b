/*
 * Adds up what an account's uncommitted sessions take on disk and picks which of them end to admit
 * a new one, working from the sync_sessions rows whose commit_seq is NULL.
 */
#include "StagingShare.h"

#include "AccountQuota.h"
#include "ServiceStore.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace StagingShare {

int64_t folderBytes(const std::string& folder)
{
    int64_t total = 0;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().filename().string().rfind("pull-", 0) == 0) continue;
        // A file removed since the listing sets the error code and adds nothing to the total.
        std::error_code gone;
        const auto size = entry.is_regular_file(gone) ? entry.file_size(gone) : 0;
        if (!gone) total += int64_t(size);
    }
    return total;
}

bool overShare(sqlite3* db, const std::string& syncDir, int64_t userId, int64_t quotaBytes, int64_t more,
               const std::string& except)
{
    int64_t staged = 0;
    Statement open(db, "SELECT folder FROM sync_sessions WHERE user_id=? AND commit_seq IS NULL");
    open.bind(1, userId);
    while (open.step()) {
        const std::string folder = open.text(0);
        if (folder != except) staged += folderBytes(syncDir + "/" + folder);
    }
    // Landing exactly on the quota still fits; one byte more is over.
    return staged + more + AccountQuota::bytesBesideCopy(db, userId) > quotaBytes;
}

std::vector<std::string> makeRoom(sqlite3* db, int64_t userId)
{
    std::vector<std::pair<std::string, std::string>> open;
    Statement s(db, "SELECT key_hash, folder FROM sync_sessions WHERE user_id=? AND commit_seq IS NULL "
                    "ORDER BY pull_seq IS NOT NULL, rowid");
    s.bind(1, userId);
    while (s.step())
        open.emplace_back(s.text(0), s.text(1));
    std::vector<std::string> folders;
    // With 3 open, only i = 0 satisfies i + 3 <= 3, so one session ends and two remain beside the
    // new one; with 2 open, none ends.
    for (size_t i = 0; i + kOpenSessions <= open.size(); ++i) {
        Statement(db, "DELETE FROM sync_sessions WHERE key_hash=?").bind(1, open[i].first).run();
        folders.push_back(open[i].second);
    }
    return folders;
}

} // namespace StagingShare
