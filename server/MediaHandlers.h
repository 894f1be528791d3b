#pragma once

#include "ServiceDispatcher.h"

#include <cstdint>
#include <string>

namespace httplib {
class Server;
}

// Each account's media files, flat under `<data>/media/<user>/` and indexed with their sizes: the file
// list that tells a device what to send and what to fetch, the batch uploads, and the archives of the
// files a device lacks, fetched with the account's token.
namespace MediaHandlers {

// An archive takes files until it holds this much (a larger file goes alone).
inline constexpr int64_t kArchiveBytes = 10485760;
inline constexpr int64_t kArchiveLifeMs = 60LL * 60 * 1000;

void addRoutes(ServiceDispatcher& dispatcher);
// GET /archives/<id>: a file address outside the API's envelope.
void addArchiveRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

// The bytes of the account's media, counted in its quota.
int64_t bytesOf(sqlite3* db, int64_t userId);
// Drops the account's media rows and, once the call's transaction has committed, its folder.
void clear(Call& call, sqlite3* db);
// Removes the account's media folder (after its rows are gone).
void removeFolder(ServiceContext& service, int64_t userId);

} // namespace MediaHandlers
