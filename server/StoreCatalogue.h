#pragma once

#include "ServiceDispatcher.h"
#include "ServiceStore.h"

#include <cstdint>
#include <string>

namespace httplib {
class Server;
}

// The store's own lists: the stages in their order, each stage's labels, and the cover pictures a
// publisher may choose, served at /store/covers/<n>.png to anyone (image views load them without a token).
namespace StoreCatalogue {

// Fills the catalogue's tables from the service's asset; a step of the schema's upgrade.
void load(sqlite3* db, const ServiceStore::Note& note);

void addRoutes(ServiceDispatcher& dispatcher);
void addCoverRoute(httplib::Server& server, ServiceDispatcher& dispatcher);

bool isStage(sqlite3* db, int64_t stageId);
bool isLabelOfStage(sqlite3* db, int64_t labelId, int64_t stageId);
// Whether `address` is the address of one of the covers, as this service hands it out.
bool isCoverAddress(const Call& call, sqlite3* db, const std::string& address);

} // namespace StoreCatalogue
