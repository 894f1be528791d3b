#pragma once

#include "QVDeckDetailNoteCellWidgetState.h"

#include <QFrame>

class CardRowList;
class QLabel;

// One own note in the notes tab: its text, its time, a rule and the sort field of its note as stored.
// A tap opens the review browser on that one card, or does nothing when the card is gone.
class QVDeckDetailNoteCellWidget : public QFrame
{
    Q_OBJECT
public:
    explicit QVDeckDetailNoteCellWidget(Row remarkMap, QWidget* parent = nullptr);

    QVDeckDetailNoteCellWidgetState& state() const { return *m_state; }
    QLabel* marksLabel() const { return m_marks; }
    QLabel* timeLabel() const { return m_time; }
    QLabel* sortFieldLabel() const { return m_sortField; }

    void tap();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void redraw();

    QVDeckDetailNoteCellWidgetState* m_state;
    // The browser's list: it must outlive the page it opens.
    CardRowList* m_rows;
    QLabel* m_marks;
    QLabel* m_time;
    QLabel* m_sortField;
    bool m_pressed = false;
    QPoint m_pressAt;
};
