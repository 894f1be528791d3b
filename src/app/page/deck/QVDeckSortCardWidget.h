#pragma once

#include "QVDeckSortCardWidgetState.h"
#include "component/QVPopOverSortWidget.h"
#include "component/Route.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QHBoxLayout;

// The card ordering page "卡片排序": the cards of one card's deck as a list the user reorders by drag
// and drop, and a sort control that renumbers them in a base order. `onClose` runs once the page has
// been popped, when given.
class QVDeckSortCardWidget : public QWidget, public RouteAware
{
    Q_OBJECT
public:
    QVDeckSortCardWidget(Row card, std::function<void()> onClose, QWidget* parent = nullptr);

    QVDeckSortCardWidgetState& state() const { return *m_state; }
    QListWidget* list() const { return m_list; }
    QLabel* deckLabel() const { return m_deck; }
    QVPopOverSortWidget* sortWidget() const { return m_sort; }

    void routeClosed(const QVariant& result) override;

private:
    void redraw();

    QVDeckSortCardWidgetState* m_state;
    std::function<void()> m_onClose;
    QLabel* m_deck = nullptr;
    QHBoxLayout* m_bar = nullptr;
    QPointer<QVPopOverSortWidget> m_sort;
    QListWidget* m_list = nullptr;
};
