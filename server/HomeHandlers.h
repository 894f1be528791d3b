#pragma once

#include "ServiceDispatcher.h"

// What the home screen asks at every load: the home call (which records the study run), the
// study-days leaderboard, and the deck cover settings kept per account.
namespace HomeHandlers {
inline constexpr int kLeaderboardSize = 20;
void addRoutes(ServiceDispatcher& dispatcher);
} // namespace HomeHandlers
