#pragma once

#include "QVDeckDetailNoteWidgetState.h"

#include <QList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QVDeckDetailNoteCellWidget;

// The deck page's notes tab: how many own notes the cards of the deck and its sub-decks carry, and one
// cell per note. It reads them when it is first shown and not again while the deck page lives, also
// not when a browser opened from a cell returns.
class QVDeckDetailNoteWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckDetailNoteWidget(DecksModel model, QWidget* parent = nullptr);

    QVDeckDetailNoteWidgetState& state() const { return *m_state; }
    QLabel* header() const { return m_header; }
    const QList<QVDeckDetailNoteCellWidget*>& cells() const { return m_cells; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    QVDeckDetailNoteWidgetState* m_state;
    QScrollArea* m_scroll;
    QLabel* m_header;
    QVBoxLayout* m_column;
    QList<QVDeckDetailNoteCellWidget*> m_cells;
};
