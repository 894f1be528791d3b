#pragma once

#include "ServiceDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

// Files uploaded by signed-in users (profile photos, deck covers, ...), stored under generated names in
// `<data>/files` and served to anyone who has the address, as image views load them without a token.
namespace FileHandlers {

inline constexpr int64_t kMaxImageBytes = 5LL << 20;

void addRoutes(ServiceDispatcher& dispatcher);
// GET /files/<name>, outside the API's envelope.
void addFileRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

// Whether `address` is one this service handed out for a stored file.
bool isIssuedAddress(const Call& call, sqlite3* db, const std::string& address);
// What follows `folder` ("files/") in an address this service hands out: on this request's address, or on
// our loopback address before a proxy stood between. Nothing for any other address.
std::optional<std::string> pathUnder(const Call& call, const std::string& address, const std::string& folder);
// Whether `name` is of the form the service gives stored files.
bool isStoredName(const std::string& name);
// At start: removes stored files that no row names (an upload or a publish that a kill cut short).
void dropUnlisted(ServiceContext& service);
// The stored names of the user's files.
std::vector<std::string> namesOf(sqlite3* db, int64_t userId);
// Removes stored files from disk (after the rows that named them are gone).
void removeStored(ServiceContext& service, const std::vector<std::string>& names);

} // namespace FileHandlers
