/*
 * Keeps the wallet's balance text, product list and chosen tile, and emits changed() when a reply
 * or a new choice alters them. The constructor loads nothing, so the first getChargetItemList()
 * has to be called from outside. confirm() takes the product entry at the chosen tile's index and
 * passes its product string to CoinPurchase; the server's list therefore has to follow the order
 * of kAmounts. A completed purchase leads back to getChargetItemList().
 */
#include "QVChatgeCenterwidgetState.h"

#include "App.h"
#include "CoinPurchase.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/net/request.h"
#include "route/Routes.h"

QVChatgeCenterwidgetState::QVChatgeCenterwidgetState(QObject* parent) : QObject(parent)
{
    // Without an installed purchase host there is nothing to listen to, and confirm() ends in a
    // notice.
    if (CoinPurchase* purchase = CoinPurchase::installed())
        connect(purchase, &CoinPurchase::purchased, this, &QVChatgeCenterwidgetState::getChargetItemList);
}

QString QVChatgeCenterwidgetState::priceText(int amount, const QString& languageCode)
{
    if (languageCode == QStringLiteral("zh")) return QStringLiteral("¥ %1").arg(amount);
    // Tenths of a dollar, rounded half up, in integers: 88 → 126 → "12.6".
    const int tenths = (amount * 100 + 35) / 70;
    // 6 yuan gives (600 + 35) / 70 = 9 tenths, shown as "$ 0.9"; 388 gives 554 tenths, "$ 55.4".
    return QStringLiteral("$ %1.%2").arg(tenths / 10).arg(tenths % 10);
}

void QVChatgeCenterwidgetState::getChargetItemList()
{
    request::getRequestResponse(
        this, QStringLiteral("api/currency/myVirtualCurrencyContent"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()}},
        [this](const Json& reply) {
            const auto data = reply.find("data");
            if (data == reply.end() || !data->is_object()) return;
            const auto balance = data->find("morvane_currency");
            // The balance may come as a string or a number; with another type or no field the
            // previous text stays.
            if (balance != data->end() && balance->is_string())
                m_balanceText = QString::fromStdString(balance->get<std::string>());
            else if (balance != data->end() && balance->is_number())
                m_balanceText = QString::fromStdString(balance->dump());
            const auto products = data->find("currencyContent");
            // A reply without a product array empties the list, so confirm() cannot order from an
            // older one.
            m_productEntries = products != data->end() && products->is_array() ? *products : Json::array();
            Q_EMIT changed();
        },
        [] {});
}

void QVChatgeCenterwidgetState::select(int index)
{
    // Valid indexes are 0 to 5. Choosing the current tile again emits nothing.
    if (index < 0 || index >= int(kAmounts.size()) || index == m_selectedIndex) return;
    m_selectedIndex = index;
    Q_EMIT changed();
}

void QVChatgeCenterwidgetState::confirm()
{
    if (AppState::instance().tokenString.isEmpty()) {
        // The load made while signed out was refused: read this account's balance and products once signed in.
        App::app().routerPush(this, routes::login.open(false), [this](const QVariant&) {
            if (!AppState::instance().tokenString.isEmpty()) getChargetItemList();
        });
        return;
    }
    CoinPurchase* purchase = CoinPurchase::installed();
    if (!purchase || !CoinPurchase::available()) {
        // Says why nothing happens; nothing is ordered.
        App::app().toast(CoinPurchase::unavailableText(this));
        return;
    }
    // Too few entries for the chosen tile: nothing to order.
    if (m_selectedIndex >= int(m_productEntries.size())) return;
    const Json& entry = m_productEntries[size_t(m_selectedIndex)];
    if (!entry.is_object() || !entry.contains("product") || !entry["product"].is_string()) return;
    purchase->buy(QString::fromStdString(entry["product"].get<std::string>()));
}
