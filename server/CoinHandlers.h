#pragma once

#include "ServiceDispatcher.h"

// The coin wallet: the balance and the top-up products, top-up orders, and their payment by a platform
// store's receipt, which only a receipt verifier can accept.
namespace CoinHandlers {

inline constexpr const char* kNoVerifier = "本地服务不能验证应用内购买凭据，未入账";

void addRoutes(ServiceDispatcher& dispatcher);

} // namespace CoinHandlers
