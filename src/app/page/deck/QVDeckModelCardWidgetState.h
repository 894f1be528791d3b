#pragma once

#include "CardListActions.h"
#include "common/Json.h"

#include <QObject>

class CardRowList;

// The sub-deck card sheet's data: the cards of a deck and of every deck below it, in the table's
// stored order, with the selection and the card operations of the directory tab.
class QVDeckModelCardWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVDeckModelCardWidgetState(Json deckMap, QObject* parent = nullptr);

    const Json& deckMap() const { return m_deckMap; }
    // Shared with the review browser the sheet opens.
    CardRowList& rows() const { return *m_rows; }
    CardListActions& actions() const { return *m_actions; }
    bool isListMode = false;
    int gridColumns = 2;

    // Reads the cards again and redraws; a deck that is gone lists nothing.
    void loadDecks();
    void toggleLayout();

Q_SIGNALS:
    void changed();

private:
    Json m_deckMap;
    CardRowList* m_rows;
    CardListActions* m_actions;
};
