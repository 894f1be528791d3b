#pragma once

#include "QVDeckSearchFunnelWidgetState.h"

#include <QWidget>

#include <functional>

class QPushButton;

// The funnel panel: seven single-choice groups in a scrolling column, "重置" and "筛选" pinned below.
// "筛选" hands the condition to `onFilter` once and closes the pop-over holding the panel.
class QVDeckSearchFunnelWidget : public QWidget
{
    Q_OBJECT
public:
    using OnFilter = std::function<void(const QString& condition)>;

    explicit QVDeckSearchFunnelWidget(OnFilter onFilter, QWidget* parent = nullptr);

    QVDeckSearchFunnelWidgetState& state() const { return *m_state; }
    // The option buttons of a group, in screen order (option value = position + 1).
    QList<QPushButton*> options(QVDeckSearchFunnelWidgetState::Group group) const;
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* applyButton() const { return m_apply; }

    void apply();

private:
    void redraw();

    QVDeckSearchFunnelWidgetState* m_state;
    OnFilter m_onFilter;
    QList<QList<QPushButton*>> m_options;
    QPushButton* m_reset = nullptr;
    QPushButton* m_apply = nullptr;
};
