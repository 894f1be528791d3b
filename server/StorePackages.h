#pragma once

#include "ServiceDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

// The packages of published resources, under generated names in `<data>/store/packages/`, each named by
// the row of its resource. They are fetched at /store/packages/<id>.apkg with the `token` of an account
// that may have them.
namespace StorePackages {

inline constexpr const char* kUnknownResource = "资源不存在";

std::string folderOf(const ServiceContext& service);
// Whether the resource is listed (published and not withdrawn).
bool isListed(sqlite3* db, int64_t resourceId);
// Whether the account may have the listed resource's package: it is free, bought, or the account's own.
bool mayHave(sqlite3* db, int64_t resourceId, int64_t userId);
// A new file name for a package (128 random bits in hex).
std::string newName();

// GET /store/packages/<id>.apkg, outside the API's envelope.
void addDownloadRoute(httplib::Server& server, ServiceDispatcher& dispatcher);
// At start: removes every file of the folder that no listed resource names (a publish that a kill cut short).
void dropUnlisted(ServiceContext& service);
// Withdraws the account's resources; their packages go once the call's transaction has committed.
void withdrawAll(Call& call, sqlite3* db);
// The bytes of the account's listed packages, counted in its quota.
int64_t bytesOf(sqlite3* db, int64_t userId);

} // namespace StorePackages
