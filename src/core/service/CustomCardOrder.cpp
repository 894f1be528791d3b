/*
 * Keeps a manual card order as a number inside each card's JSON data, and supplies the SQL
 * expression that sorts by it.
 */
#include "CustomCardOrder.h"

#include "DbService.h"

namespace CustomCardOrder {

QString sortKey()
{
    // json_extract raises an error on malformed JSON, so json_valid guards it; the CASE then
    // yields NULL and COALESCE falls to id.
    return QStringLiteral("COALESCE(CASE WHEN json_valid(data) THEN json_extract(data, '$.sort_id') END, id)");
}

Expected<qint64> writePositions(DbService& db, const Clock& clock, const QList<qint64>& cardIds)
{
    if (cardIds.isEmpty()) return qint64(0);
    const qint64 base = clock.nowMilliseconds();
    return db.transaction([&](Transaction& tx) -> Expected<qint64> {
        qint64 written = 0;
        for (int i = 0; i < cardIds.size(); ++i) {
            // With a base of 5000, three cards get 5000, 5001 and 5002.
            const qint64 position = base + i;
            auto done = tx->rawQuery(
                QStringLiteral("UPDATE cards SET data = CASE WHEN json_valid(data) AND json_type(data) = 'object' "
                               "THEN json_set(data, '$.sort_id', ?) ELSE json_object('sort_id', ?) END, mod = ? "
                               "WHERE id = ? RETURNING id"),
                {position, position, clock.nowMilliseconds() / 1000, cardIds[i]});
            if (!done) return done.error();
            // RETURNING gives one row per updated card, so an unknown id adds 0.
            written += done->size();
        }
        return written;
    });
}

} // namespace CustomCardOrder
