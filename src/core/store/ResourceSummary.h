#pragma once

#include "common/Json.h"

#include <QString>

// Reading the fields of a store resource as the service lists it, where numbers may come as numbers or
// as texts.
namespace ResourceSummary {

struct Price
{
    bool free = false;
    // The amount with two decimals when it reads as one; otherwise the value's text as it came.
    QString text;
};

// A value's text form: a text as it is, a number as written, null as "".
QString text(const Json& value);
// Free when the price is zero in any text form ("0", "0.0", "0.00", 0). A price that is no amount is
// never free, so it cannot be downloaded for nothing.
Price price(const Json& value);
// The number of filled stars (0 to 5): star i is filled when the score is at least i; a score that is
// not a number counts as 0.
int filledStars(const Json& score);

} // namespace ResourceSummary
