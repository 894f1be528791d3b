#pragma once

#include "ServiceDispatcher.h"

#include <cstdint>

// What accounts keep of the store: their favourites, and a record of each resource they imported, which
// makes them one of its learners (`study_num`).
namespace StoreFavourites {

void addRoutes(ServiceDispatcher& dispatcher);
// Takes the account's imports out of the learner counts; its rows go with the account.
void forgetAccount(sqlite3* db, int64_t userId);

} // namespace StoreFavourites
