#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;
class SwipeRow;

// The deck rows of the home list, all of one height. A long list makes only the rows near the part in
// view, and more as scrolling, keys, the scroll bar or a resize bring others near, so a collection of
// thousands of decks opens as fast as one of a few; the column keeps the whole list's height from the
// start, so the scroll bar measures every deck and does not jump. A short list gets all its rows at once.
class HomeDeckRows : public QWidget
{
    Q_OBJECT
public:
    // Up to this many decks every row is made at once.
    static constexpr qsizetype kAllAtOnce = 48;
    using Maker = std::function<SwipeRow*(qsizetype index)>;

    HomeDeckRows(QScrollArea* scroll, int rowHeight, int spacing, Maker make, QWidget* parent = nullptr);

    // Drops the rows made so far and lists `count` rows, of which those in view are made now.
    void reset(qsizetype count);
    qsizetype count() const { return m_slots.size(); }
    // The row of deck `index`, or nullptr while it is not made.
    SwipeRow* rowAt(qsizetype index) const { return m_slots.value(index); }
    // The rows made so far, in the list's order.
    QList<SwipeRow*> made() const;
    // Makes the rows not made yet within a screen of the part in view; never more than about three screens
    // of rows at a time, whatever the length of the list.
    void fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    int pitch() const { return m_rowHeight + m_spacing; }

    QScrollArea* m_scroll;
    int m_rowHeight;
    int m_spacing;
    Maker m_make;
    QList<SwipeRow*> m_slots;
};
