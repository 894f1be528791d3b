#pragma once

#include "common/Expected.h"
#include "common/Row.h"
#include "graph/GraphModel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

class DbService;

// The card links among the cards of one deck tree, as the knowledge graph shows them.
struct CardLinkGraph
{
    // The add node, which every graph starts with.
    static constexpr qint64 kAddNode = 0;
    static inline const QColor kEdgeColor{0x33, 0x33, 0x33};

    GraphModel graph;
    // The note of every card whose node shows a label (the linking cards and the linked cards that
    // exist with their note).
    QHash<qint64, Row> cardNotes;
    // Each linking card's linked ids, in text order with repeats, in the order the cards were read.
    QList<std::pair<qint64, QList<qint64>>> cardLinks;

    // Reads the cards of the decks `subIdsStr` names (comma-separated ids; anything else in it is
    // dropped) whose notes hold links, and the cards they link to anywhere in the collection. A link
    // to a card that is gone, or whose note is gone, gives a node without a label. Links to the card
    // itself are not drawn. Fails only when the database does.
    static Expected<CardLinkGraph> load(DbService& db, const QString& subIdsStr);
};
