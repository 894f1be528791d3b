#pragma once

#include "common/Expected.h"
#include "common/Row.h"

#include <functional>

class DbService;
class QObject;

// A card's back-links read off the UI thread: the query scans every note's fields, which on a large
// collection takes far longer than showing the card it belongs to.
namespace CardBackLinks {

using Done = std::function<void(const Expected<RowList>&)>;

// Runs CardService::backLinkCards on a connection of its own (opened here from `db`) and hands the
// answer over on `context`'s thread; nothing arrives once `context` is gone.
void readOnWorker(const DbService& db, QObject* context, qint64 cardId, Done done);

} // namespace CardBackLinks
