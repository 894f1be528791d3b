#pragma once

#include "ServiceDispatcher.h"

#include <cstdint>

// The creator programme's application. With no reviewer on one machine, an application that passes the
// automatic checks makes its account a creator at once.
namespace CreatorHandlers {

void addRoutes(ServiceDispatcher& dispatcher);
bool isCreator(sqlite3* db, int64_t userId);

} // namespace CreatorHandlers
