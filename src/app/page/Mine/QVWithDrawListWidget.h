#pragma once

#include <QWidget>

class QVBoxLayout;
class QVWithDrawListWidgetState;

// The withdrawal records ("提现明细"), newest first as the service lists them.
class QVWithDrawListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVWithDrawListWidget(QWidget* parent = nullptr);

    QVWithDrawListWidgetState* state() const { return m_state; }

private:
    void redraw();

    QVWithDrawListWidgetState* m_state;
    QVBoxLayout* m_rows = nullptr;
};
