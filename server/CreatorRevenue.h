#pragma once

#include "ServiceDispatcher.h"

// An author's earnings from sales, the payout account and withdrawal requests. The local service records
// a request and holds its amount; it pays nothing out.
namespace CreatorRevenue {

inline constexpr const char* kNotPaidHere = "本地服务不办理付款";
inline constexpr const char* kNotBound = "请先绑定提现账户";
inline constexpr const char* kBadAmount = "提现金额无效";
inline constexpr const char* kOverWithdrawable = "提现金额超过可提现金额";

void addRoutes(ServiceDispatcher& dispatcher);

} // namespace CreatorRevenue
