#pragma once

#include "ServiceDispatcher.h"

#include <string>
#include <vector>

struct ServiceContext;

// The collection sync: getKey sessions, staged uploads (a whole file or a change set with its note
// pages), the pull, the commit, verification and the clearing of an account's copy.
namespace SyncHandlers {

inline constexpr int64_t kIdleMs = 30LL * 60 * 1000;

void addRoutes(ServiceDispatcher& dispatcher);

// At start: sessions that never committed lost their staging with the last run.
void dropUncommitted(ServiceContext& service);
// The staging folders of an account's sessions (to remove once its rows are gone).
std::vector<std::string> foldersOf(sqlite3* db, int64_t userId);
void removeFolders(ServiceContext& service, const std::vector<std::string>& folders);

} // namespace SyncHandlers
