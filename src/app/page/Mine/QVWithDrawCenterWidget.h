#pragma once

#include "page/Mine/CreatorAmounts.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVWithDrawCenterWidgetState;

// The withdraw page: the payout account (tap to bind), the amount and "提现".
class QVWithDrawCenterWidget : public QWidget
{
    Q_OBJECT
public:
    // `payoutAccounts` is the earnings centre's own list; `withdrawAmount` what it shows as withdrawable.
    QVWithDrawCenterWidget(CreatorAmounts::PayoutAccounts payoutAccounts, const QString& withdrawAmount,
                           QWidget* parent = nullptr);

    QVWithDrawCenterWidgetState* state() const { return m_state; }
    // The binding dialog, its fields filled from the bound account.
    void openBinding();

private:
    void redraw();

    QVWithDrawCenterWidgetState* m_state;
    QLabel* m_account = nullptr;
    QLineEdit* m_amount = nullptr;
};
