/*
 * Builds the graph of card links from the spans stored in the notes' text. load() cuts the deck
 * list down to integers, reads the decks' candidate cards with their notes, takes the linked ids
 * out of each note through CardLinkSpan::read(), and then fetches the notes of the linked cards.
 * Nodes and edges come last, so a database error returns before any graph is built.
 */
#include "CardLinkGraph.h"

#include "CardLinkSpan.h"
#include "DbService.h"

#include <QSet>

namespace {

// The deck ids of the list as integers, joined again: no text of the list reaches the SQL.
QString cardLinkDeckIds(const QString& subIdsStr)
{
    // " 12,x,,13" gives "12,13". A list without a single number gives an empty string, for which
    // load() runs no SQL.
    QStringList ids;
    for (const QString& part : subIdsStr.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok) ids.append(QString::number(id));
    }
    return ids.join(QLatin1Char(','));
}

// The cards of `ids` with their notes, as card id → note row; a card without a note is left out.
Expected<QHash<qint64, Row>> cardLinkNotesOf(DbService& db, const QList<qint64>& ids)
{
    constexpr qsizetype kChunk = 500;
    QHash<qint64, Row> notes;
    // The ids go in groups to keep each statement short: 1200 ids take three statements, with 500,
    // 500 and 200 ids.
    for (qsizetype at = 0; at < ids.size(); at += kChunk) {
        QStringList chunk;
        for (qint64 id : ids.mid(at, kChunk))
            chunk.append(QString::number(id));
        auto rows = db.rawQuery(QStringLiteral("SELECT cards.id AS cardLinkCardId, notes.* FROM cards "
                                               "JOIN notes ON notes.id = cards.nid WHERE cards.id IN (%1)")
                                    .arg(chunk.join(QLatin1Char(','))));
        if (!rows) return rows.error();
        for (Row& row : *rows) {
            // Taking the extra column out leaves a row of note columns only; it has to happen
            // before the row is moved.
            const qint64 cardId = row.take(QStringLiteral("cardLinkCardId")).toLongLong();
            notes.insert(cardId, std::move(row));
        }
    }
    return notes;
}

} // namespace

Expected<CardLinkGraph> CardLinkGraph::load(DbService& db, const QString& subIdsStr)
{
    CardLinkGraph result;
    const QString deckIds = cardLinkDeckIds(subIdsStr);
    if (!deckIds.isEmpty()) {
        // One read of the candidates with their notes; the database's own order.
        auto rows = db.rawQuery(QStringLiteral("SELECT cards.id AS cardLinkCardId, notes.* FROM cards "
                                               "JOIN notes ON notes.id = cards.nid WHERE cards.did IN (%1) AND "
                                               "cards.nid IN (SELECT id FROM notes WHERE flds LIKE '%data-card-id%')")
                                    .arg(deckIds));
        if (!rows) return rows.error();
        QList<qint64> linked;
        QSet<qint64> seen;
        for (Row& note : *rows) {
            const qint64 cardId = note.take(QStringLiteral("cardLinkCardId")).toLongLong();
            // The LIKE above only narrows the search, as the attribute's name may stand in any
            // text. The span reader decides, and a card whose note has no readable link is
            // dropped.
            const QList<qint64> ids = CardLinkSpan::read(note.value(QStringLiteral("flds")).toString());
            if (ids.isEmpty()) continue;
            result.cardNotes.insert(cardId, std::move(note));
            result.cardLinks.append({cardId, ids});
            for (qint64 id : ids) {
                // Each id is fetched once: links to 5, 7 and 5 ask for 5 and 7, while `cardLinks`
                // keeps all three.
                if (!seen.contains(id)) linked.append(id);
                seen.insert(id);
            }
        }
        auto notes = cardLinkNotesOf(db, linked);
        if (!notes) return notes.error();
        for (auto it = notes->cbegin(); it != notes->cend(); ++it)
            result.cardNotes.insert(it.key(), it.value());
    }

    result.graph.addNode(kAddNode);
    for (const auto& [cardId, ids] : result.cardLinks) {
        for (qint64 id : ids) {
            // A card that links only to itself stays in `cardLinks` and `cardNotes` but gets no
            // edge here.
            if (id != cardId) result.graph.addEdge(cardId, id, kEdgeColor);
        }
    }
    return result;
}
