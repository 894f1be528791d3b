/*
 * Counts the card rows per deck in the database and adds each count to a copy of the matching deck
 * from the cached decks document.
 */
#include "SyncTerminalDecks.h"

#include "SyncRows.h"
#include "common/JsonObjectIndex.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"

#include <sqlite3.h>

#include <map>

namespace {

constexpr qint64 kMillisecondsAbove = 1000000000000LL;

} // namespace

Json SyncTerminalDecks::build(DbService& db, ColRowOwner& owner, bool forVerification)
{
    std::map<qint64, qint64> counts;
    SyncRows::Statement grouped(db.database(), "SELECT did, COUNT(*) FROM cards GROUP BY did");
    while (grouped.ok() && grouped.step() == SQLITE_ROW)
        counts[grouped.columnInt(0)] = grouped.columnInt(1);

    auto decks = owner.cachedDocument(QStringLiteral("decks"));
    // Without a decks document the result is an empty object, not an error.
    if (!decks) return Json::object();
    JsonObjectEdit out;
    for (const auto& [key, deck] : (*decks)->items()) {
        if (!deck.is_object()) continue;
        Json entry = deck;
        const Json id = deck.value("id", Json(key));
        const qint64 did = id.is_number_integer() ? id.get<qint64>() : QString::fromStdString(key).toLongLong();
        // A deck without cards has no group in the query, so it gets 0 here.
        entry["card_count"] = counts.contains(did) ? counts[did] : 0;
        if (forVerification) {
            const Json mod = deck.value("mod", Json(0));
            qint64 seconds = mod.is_number() ? mod.get<qint64>() : 0;
            // 1700000000000 becomes 1700000000, while 1700000000 is below the limit and stays as
            // it is.
            if (seconds > kMillisecondsAbove) seconds /= 1000;
            entry["mod"] = seconds;
        }
        out.set(id.is_string() ? id.get<std::string>() : SyncRows::dump(id), std::move(entry));
    }
    return out.take();
}
