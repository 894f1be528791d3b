#pragma once

#include "page/Mine/CreatorAmounts.h"

#include <QObject>
#include <QString>

// The withdraw page: the first payout account of the list the earnings centre shares with it, the
// binding of an account and the withdrawal request. The page checks nothing the service checks.
class QVWithDrawCenterWidgetState : public QObject
{
    Q_OBJECT
public:
    QVWithDrawCenterWidgetState(CreatorAmounts::PayoutAccounts payoutAccounts, QObject* parent = nullptr);

    // The bound account's fields, "" when none.
    QString account() const;
    QString realName() const;
    // What the account row shows after "支付宝".
    QString accountLine() const;

    // "提现": the field's text as typed.
    void withdraw(const QString& amountText);
    // After the binding dialog's "确定" closed it.
    void bind(const QString& name, const QString& account);

Q_SIGNALS:
    void changed();

private:
    QString field(const char* key) const;

    CreatorAmounts::PayoutAccounts m_payoutAccounts;
};
