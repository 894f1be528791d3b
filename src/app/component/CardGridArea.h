#pragma once

#include "QVDeckCardWidget.h"

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class CardRowList;
class QScrollArea;

// A grid of card cells over a shared row list, as tall as all its rows, inside a scroll area. A list
// may hold thousands of cards, so cells are made only for the rows in view (and a screen around it)
// and dropped when they leave it. The cells carry no flag or favourite callbacks unless the host gives
// options for them; a tap on a cell is reported with its row's index, and so is a long press (held or
// a right click) once the host turns it on. In list mode the same rows show as list cells, one per line.
class CardGridArea : public QWidget
{
    Q_OBJECT
public:
    CardGridArea(CardRowList& rows, QScrollArea* scroll, QWidget* parent = nullptr);
    // A frameless scroll area holding only a grid of `rows`, top-aligned; the grid is `*grid`.
    static QScrollArea* scrolled(CardRowList& rows, QWidget* parent, CardGridArea** grid);

    // Drops every cell and lays the grid out again.
    void rebuild();
    void setListMode(bool listMode);
    // The selection marks and the icon callbacks of each cell made from now on (rebuild to apply).
    using CellOptions = std::function<QVDeckCardWidgetOptions(int index, bool listMode)>;
    void setCellOptions(CellOptions options) { m_cellOptions = std::move(options); }
    // The callbacks of the list cell of a row only, grid cells staying inert (none by default); takes
    // effect at the next rebuild. Cell options, when set, win.
    void setListActions(std::function<QVDeckCardWidgetOptions(int index)> actions)
    {
        m_listActions = std::move(actions);
    }
    // Reports long presses: a press held 500 ms within the slop, or a right click at once.
    void setLongPressEnabled(bool enabled) { m_longPressEnabled = enabled; }
    bool listMode() const { return m_listMode; }
    int columns() const;
    QRect cellRect(int index) const;
    // The grid cells made at the moment, by row index.
    QMap<int, QPointer<QVDeckCardWidget>> cells() const;
    // Every cell made at the moment (grid or list), by row index.
    const QMap<int, QPointer<QWidget>>& allCells() const { return m_cells; }
    // The part of `area` worth having cells for: the scroll area's viewport and one screen above and below
    // it; the whole area when it does not sit in `scroll`.
    static QRect visibleBand(const QWidget* area, const QScrollArea* scroll);

Q_SIGNALS:
    void tapped(int index);
    // The press point, in global coordinates, as a press starts and when it has become a long press.
    void pressedDown(int index, QPoint global);
    void longPressed(int index, QPoint global);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillVisible();

    CardRowList& m_rows;
    QPointer<QScrollArea> m_scroll;
    QMap<int, QPointer<QWidget>> m_cells;
    bool m_listMode = false;
    std::function<QVDeckCardWidgetOptions(int index)> m_listActions;
    // A press that moves further is a drag (a swipe between the deck page's tabs), not a tap.
    static constexpr int kSlop = 8;
    static constexpr int kLongPressMs = 500;
    QPointer<QObject> m_pressedCell;
    QPoint m_pressAt;
    CellOptions m_cellOptions;
    bool m_longPressEnabled = false;
    bool m_longPressed = false;
    quint64 m_press = 0;
};
