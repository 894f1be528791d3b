#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// One row of a deck tree (the deck picker, the store's catalogue): an arrow indented by the level,
// the name and, unless hidden, a count. Only the arrow area (the arrow and the strips on either side)
// takes a tap; a tap anywhere else is left to the widget that holds the row.
class QVResourceDeckMenuWidget : public QWidget
{
    Q_OBJECT
public:
    QVResourceDeckMenuWidget(bool isExpanded, int level, std::function<void()> onTap, const QString& name, int number,
                             bool hideNumber = false, QWidget* parent = nullptr);

    // Width of each blank strip beside the arrow; level 1 (top) gets 2.
    static int indentWidth(int level) { return (level - 2) * 10 + 12; }

    // A deck without sub-decks has nothing to open: no arrow, and its arrow area takes no tap.
    void setExpandable(bool expandable);
    bool isExpandable() const { return m_expandable; }

    bool isExpanded() const { return m_isExpanded; }
    int level() const { return m_level; }
    QRect arrowArea() const;
    QLabel* nameLabel() const { return m_name; }
    QLabel* numberLabel() const { return m_number; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isExpanded;
    int m_level;
    std::function<void()> m_onTap;
    QWidget* m_arrow = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_arrowMark = nullptr;
    bool m_expandable = true;
    bool m_pressedOnArrow = false;
};
