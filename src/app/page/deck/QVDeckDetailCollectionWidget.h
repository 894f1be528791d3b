#pragma once

#include "QVDeckDetailCollectionWidgetState.h"

#include <QWidget>

class CardGridArea;
class QLabel;
class QScrollArea;

// The deck page's favourites tab: how many favourites the deck and its sub-decks hold, and their grid.
// A tap opens the review browser over the listed cards, and its return reloads the tab. The tab reads
// its cards when it is first shown, not when the deck page opens.
class QVDeckDetailCollectionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailCollectionWidget(Json deckMap, QWidget* parent = nullptr);

    QVDeckDetailCollectionWidgetState& state() const { return *m_state; }
    QLabel* header() const { return m_header; }
    CardGridArea* grid() const { return m_grid; }

    void tapCard(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    QVDeckDetailCollectionWidgetState* m_state;
    QScrollArea* m_scroll;
    QLabel* m_header;
    CardGridArea* m_grid;
};
