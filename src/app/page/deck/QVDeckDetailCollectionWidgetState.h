#pragma once

#include "common/Json.h"

#include <QObject>

class CardRowList;

// The favourites tab's data: the cards of the deck and its sub-decks whose note carries the whole tag
// "marked". The rows are shared with the review browser the tab opens, which writes into them.
class QVDeckDetailCollectionWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVDeckDetailCollectionWidgetState(Json deckMap, QObject* parent = nullptr);

    const Json& deckMap() const { return m_deckMap; }
    CardRowList& cards() const { return *m_cards; }
    bool loaded() const { return m_loaded; }

    // Reads the favourites again; they replace the rows, also when there are none. A read that fails
    // (the deck is gone) keeps what the tab shows.
    void loadData();

Q_SIGNALS:
    void changed();

private:
    Json m_deckMap;
    CardRowList* m_cards;
    bool m_loaded = false;
};
