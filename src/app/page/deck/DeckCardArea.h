#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVDeckDetailWidgetState;

// The card area of the deck study page: the chosen list as a grid or a list of card cells. A list
// holds up to 10,000 rows, so cells are made only for the rows in view (and one screen around it)
// and dropped when they leave it.
class DeckCardArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMargin = 16;
    static constexpr int kGap = 16;
    static constexpr int kListRowHeight = 150;
    static constexpr int kListGap = 10;

    DeckCardArea(QVDeckDetailWidgetState& state, QScrollArea* scroll, QWidget* parent = nullptr);

    // Drops every cell and lays the area out again (a new list, layout or selection).
    void rebuild();
    int columns() const;
    // Cells made at the moment, by row index.
    const QMap<int, QPointer<QWidget>>& cells() const { return m_cells; }
    QRect cellRect(int index) const;

Q_SIGNALS:
    void tapped(int index);
    void pressedDown(int index, QPoint global);
    void longPressed(int index, QPoint global);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateHeight();
    void fillVisible();
    QWidget* makeCell(int index);

    QVDeckDetailWidgetState& m_state;
    QScrollArea* m_scroll;
    QWidget* m_empty;
    QMap<int, QPointer<QWidget>> m_cells;
};
