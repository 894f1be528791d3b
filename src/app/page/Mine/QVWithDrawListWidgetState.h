#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

// The withdrawal records: loaded once, when the page opens (the first 200).
class QVWithDrawListWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVWithDrawListWidgetState(QObject* parent = nullptr);

    const Json& withdrawRecords() const { return m_withdrawRecords; }
    // 1 "审核中", 2 "审核成功", anything else "审核失败".
    QString statusText(const Json& record) const;

    void getMoneyData();

Q_SIGNALS:
    void changed();

private:
    Json m_withdrawRecords = Json::array();
};
