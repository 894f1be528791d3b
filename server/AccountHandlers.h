#pragma once

#include "ServiceDispatcher.h"

// The profile (nickname and photo) and the account: its bindings, and deleting it with all it owns.
namespace AccountHandlers {
void addRoutes(ServiceDispatcher& dispatcher);
}
