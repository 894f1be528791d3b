#pragma once

#include "common/Json.h"

#include <QString>

#include <memory>

// The creator pages show amounts and times in the text form the service gives them.
namespace CreatorAmounts {

// A member shown as text: a string as it is, a number in its text form, `fallback` when missing.
QString textOf(const Json& map, const char* key, const QString& fallback = QStringLiteral("0"));

// The payout accounts (`withdraw_type`) that the earnings centre hands to the withdraw page: one list
// object both hold, so a binding made on the withdraw page is the earnings centre's too. Null: none.
using PayoutAccounts = std::shared_ptr<Json>;

} // namespace CreatorAmounts
