#pragma once

#include "common/Json.h"
#include "page/Mine/CreatorAmounts.h"

#include <QObject>

// The earnings centre's data: the revenue-centre reply and the income records, each written only by its
// own reply. It loads once, when the page opens.
class QVMineEarningCneterWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVMineEarningCneterWidgetState(QObject* parent = nullptr);

    const Json& revenueData() const { return m_revenueData; }
    const Json& incomeRecords() const { return m_incomeRecords; }
    // The list the withdraw page receives; null until a reply carries `withdraw_type`.
    const CreatorAmounts::PayoutAccounts& payoutAccounts() const { return m_payoutAccounts; }

    void getEarningData();
    void getEarningList();

Q_SIGNALS:
    void changed();

private:
    Json m_revenueData = Json::object();
    Json m_incomeRecords = Json::array();
    CreatorAmounts::PayoutAccounts m_payoutAccounts = std::make_shared<Json>(nullptr);
};
