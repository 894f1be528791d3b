#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class QVMineEarningCneterWidgetState;

// The earnings centre: what may be withdrawn, the totals, the rule and the income records; it opens the
// withdraw page and the withdrawal records.
class QVMineEarningCneterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVMineEarningCneterWidget(QWidget* parent = nullptr);

    QVMineEarningCneterWidgetState* state() const { return m_state; }
    // "提现": the withdraw page with the shared payout list.
    void openWithdraw();

private:
    void redraw();

    QVMineEarningCneterWidgetState* m_state;
    QLabel* m_withdrawable = nullptr;
    QLabel* m_revenue = nullptr;
    QLabel* m_withdrawn = nullptr;
    QLabel* m_rule = nullptr;
    QVBoxLayout* m_records = nullptr;
};
