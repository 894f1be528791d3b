#pragma once

#include "common/Json.h"

#include <QObject>
#include <QString>

#include <array>

// The coin wallet: the balance, the six top-up tiles and the confirm button. The purchase itself runs in
// CoinPurchase, which outlives the page; the page only asks it to buy and reloads when it has.
class QVChatgeCenterwidgetState : public QObject
{
    Q_OBJECT
public:
    // Coins of the tiles, in tile order; the same number is the price in yuan.
    static constexpr std::array<int, 6> kAmounts = {6, 18, 68, 88, 208, 388};

    explicit QVChatgeCenterwidgetState(QObject* parent = nullptr);

    // "¥ 6" in Chinese; elsewhere "$ " and the amount in dollars at 7 yuan each, to one decimal.
    static QString priceText(int amount, const QString& languageCode);

    int selectedIndex() const { return m_selectedIndex; }
    const QString& balanceText() const { return m_balanceText; }
    const Json& productEntries() const { return m_productEntries; }

    void getChargetItemList();
    void select(int index);
    // "确认支付": sign-in first; on this desktop without a purchase host, only the notice.
    void confirm();

Q_SIGNALS:
    void changed();

private:
    int m_selectedIndex = 0;
    QString m_balanceText = QStringLiteral("0.00");
    Json m_productEntries = Json::array();
};
