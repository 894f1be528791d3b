#pragma once

#include <QString>

// The custom card order kept in cards.data as {"sort_id": n}.
namespace CustomCardOrder {

// The ORDER BY key, without a direction: the card's sort_id, else its id. Data that is empty, NULL or
// not JSON at all counts as no sort_id, so one damaged row never fails the whole list.
QString sortKey();

} // namespace CustomCardOrder
