#pragma once

#include "QVDeckDetailCardLinkWidgetState.h"

#include <QWidget>

class GraphNodeItem;
class GraphPageFrame;

// The knowledge graph of a deck tree: each card that links or is linked as a box with its note's sort
// field, each link an arrow, laid out in levels; cards are selected, linked, unlinked and opened here.
class QVDeckDetailCardLinkWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailCardLinkWidget(const DecksModel& deckModel, QWidget* parent = nullptr);

    QVDeckDetailCardLinkWidgetState& state() const { return *m_state; }
    GraphPageFrame* frame() const { return m_frame; }
    // The view of one node.
    GraphNodeItem* rectangleWidget(qint64 cardId);
    // Opens the single-card sheet of a card node.
    void openCard(qint64 cardId);

private:
    void redraw();
    void scheduleRedraw();
    void openPicker(QVDeckDetailCardLinkWidgetState::Pick pick);
    void confirmRemoval(qint64 id);

    QVDeckDetailCardLinkWidgetState* m_state;
    GraphPageFrame* m_frame;
    bool m_redrawPending = false;
};
