#pragma once

#include "common/EventBus.h"

#include <QObject>
#include <QString>

#include <optional>

// A coin top-up, from the order to the credit. One instance owns the purchase-result slot for the whole
// run, so that a receipt that arrives after the wallet closed, or after a restart, is still verified;
// the order it belongs to is kept in the preference "pendingCoinOrder" until the service accepts it.
class CoinPurchase : public QObject
{
    Q_OBJECT
public:
    // Shorter receipts are no receipts and are never sent.
    static constexpr int kMinReceiptLength = 15;
    static constexpr const char* kPendingKey = "pendingCoinOrder";

    struct PendingOrder
    {
        QString productId;
        QString orderId;
    };

    explicit CoinPurchase(QObject* parent = nullptr);
    ~CoinPurchase() override;

    // Takes the purchase-result slot; the instance the wallet reaches from then on.
    void install();
    static CoinPurchase* installed();

    // Whether a host is attached that can take a payment (none on this desktop).
    static bool available();
    // What the wallet says when no purchase is available.
    static QString unavailableText(const QObject* context);
    // Orders `productId` on the service, then asks the host to pay it. Without a host nothing is ordered.
    void buy(const QString& productId);
    // A host's answer, as the start screen's channel handler passes it on.
    void onPayResult(const EventFn::Map& message);

    static std::optional<PendingOrder> pendingOrder();

Q_SIGNALS:
    // The service credited a top-up.
    void purchased();
    // An order or a verification was refused (the notice is shown).
    void refused();

private:
    void verify(const QString& receipt, const PendingOrder& order);
};
