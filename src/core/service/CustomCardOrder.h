#pragma once

#include "common/Clock.h"
#include "common/Expected.h"

#include <QList>
#include <QString>

class DbService;

// The custom card order kept in cards.data as {"sort_id": n}.
namespace CustomCardOrder {

// The ORDER BY key, without a direction: the card's sort_id, else its id. Data that is empty, NULL or
// not JSON at all counts as no sort_id, so one damaged row never fails the whole list.
QString sortKey();

// Numbers the cards in the order given, in one transaction: the clock in milliseconds read once, plus
// each card's place. Only the sort_id key of data changes: imported cards may carry other keys there.
// Data that is empty or not a JSON object becomes {"sort_id": n}. Returns the number of cards written.
Expected<qint64> writePositions(DbService& db, const Clock& clock, const QList<qint64>& cardIds);

} // namespace CustomCardOrder
