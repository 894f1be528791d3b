#pragma once

#include "LocalServiceFixture.h"
#include "ServerTestUtil.h"

#include <cstdint>
#include <string>

// The coins as the wallet, the store and the earnings pages drive them.
namespace LedgerTest {

// The product of the wallet's tile at `position` (0 to 5).
std::string productAt(int port, const std::string& token, int position);
ServiceAnswer createOrder(int port, const std::string& token, const std::string& product);
ServiceAnswer applePay(int port, const std::string& token, const std::string& orderId, const std::string& product,
                       const std::string& receipt);
// Orders the tile's product and pays it with `receipt`; the payment's reply.
ServiceAnswer topUp(int port, const std::string& token, int position, const std::string& receipt);
// The wallet's balance text.
std::string balance(int port, const std::string& token);
ServiceAnswer buy(int port, const std::string& token, int64_t resourceId, const std::string& orderKey);
// An empty string when every cached balance equals the sum of its entries and none is negative; else
// what is wrong.
std::string ledgerFaults(const ServiceInspector& inspector);

} // namespace LedgerTest
