#pragma once

#include "QVDeckDetailTreeViewWidgetState.h"

#include <QWidget>

class GraphNodeItem;
class GraphPageFrame;

// The mind map of a deck: the deck and three levels of its sub-decks as a tidy tree, where decks are
// selected, opened, filled with cards, given sub-decks and deleted.
class QVDeckDetailTreeViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailTreeViewWidget(const DecksModel& deckModel, QWidget* parent = nullptr);

    QVDeckDetailTreeViewWidgetState& state() const { return *m_state; }
    GraphPageFrame* frame() const { return m_frame; }
    GraphNodeItem* rectangleWidget(qint64 deckId);
    // Asks for the new sub-deck's name under `parentId`.
    void openCreateDialog(qint64 parentId);

private:
    void redraw();
    void scheduleRedraw();
    void confirmDeletion(qint64 id);

    QVDeckDetailTreeViewWidgetState* m_state;
    GraphPageFrame* m_frame;
    bool m_redrawPending = false;
};
