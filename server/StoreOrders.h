#pragma once

#include "ServiceDispatcher.h"

#include <cstdint>
#include <string>

// Purchases of priced resources with coins, and the buyer's list of them. The application leaves a
// purchase to the web site; here `api/order/buyResource` stands for it.
namespace StoreOrders {

inline constexpr const char* kTooLittle = "余额不足";

void addRoutes(ServiceDispatcher& dispatcher);
// Whether the account bought the resource.
bool hasBought(sqlite3* db, int64_t resourceId, int64_t userId);
// A time as the order and record lists show it: "yyyy-MM-dd HH:mm:ss", local time.
std::string timeText(int64_t ms);

} // namespace StoreOrders
