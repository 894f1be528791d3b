#pragma once

#include "common/Json.h"
#include "common/Row.h"
#include "component/QVPlaceholderPage.h"

#include <functional>

class CardGridArea;
class CardRowList;

// The card picker until the card editor brings its own: the cards of the given deck's top-level deck
// and all its sub-decks (deck scope on) or all cards, as grid cells in id order. A tap hands the card's
// row over and then closes the sheet.
class QVTotalSearchCardWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    using OnPicked = std::function<void(const Row& card)>;

    QVTotalSearchCardWidget(const Json& deckMap, OnPicked onPicked, bool deckScope, QWidget* parent = nullptr);

    CardRowList& rows() const { return *m_rows; }
    CardGridArea* grid() const { return m_grid; }
    void pick(int index);

private:
    OnPicked m_onPicked;
    CardRowList* m_rows;
    CardGridArea* m_grid;
};
