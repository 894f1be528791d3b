#pragma once

#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class Route;

// A sort order label with a down arrow; a tap opens the orders in a pop-over below it. A tap on an
// order marks it, reports its index at once and closes the pop-over. The label shows the order at the
// index the control was made with: callers rebuild it with the new index.
class QVPopOverSortWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 164;
    static constexpr int kRowHeight = 32;

    // Without `labels` the seven card sort orders, translated.
    QVPopOverSortWidget(int selectedIndex, std::optional<QStringList> labels, std::function<void(int)> onSelect,
                        QWidget* parent = nullptr);

    // The label list in use.
    QStringList labels() const;
    // The text of the anchor; empty for an index outside the list.
    QString anchorText() const;
    int markedIndex() const { return m_marked; }
    // The pop-over's height for the list in use.
    int popOverHeight() const;
    // The list's width, or more for the widest of its texts.
    int popOverWidth() const;

    Route* open();
    // The rows of the open pop-over; empty when it is closed.
    QList<QPushButton*> rows() const;
    void choose(int index);

private:
    int m_selectedIndex;
    int m_marked;
    std::optional<QStringList> m_labels;
    std::function<void(int)> m_onSelect;
    QLabel* m_text = nullptr;
    QPointer<Route> m_route;
    QPointer<QWidget> m_body;
};
