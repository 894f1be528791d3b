/*
 * Runs a coin purchase in two halves joined by one stored preference. buy() creates an order on
 * the service, stores its product and order ids as JSON, and asks the host to pay. The host's
 * answer comes later through the payResultCallback slot to onPayResult(), which reads the stored
 * order back and gives it to verify() with the receipt. Nothing in memory links the halves, so the
 * order has to be stored before the host is called. A refusal by the service emits refused, an
 * accepted receipt purchased.
 */
#include "CoinPurchase.h"

#include "App.h"
#include "AppCallbacks.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "common/Notices.h"
#include "common/net/request.h"
#include "service/Preferences.h"

namespace {

CoinPurchase* g_installed = nullptr;

// An id may come as a string or a number: the JSON number 123 becomes "123". Null, booleans,
// arrays and objects give an empty text, which the callers treat as a missing id.
QString textOf(const Json& value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number()) return QString::fromStdString(value.dump());
    return QString();
}

} // namespace

CoinPurchase::CoinPurchase(QObject* parent) : QObject(parent) {}

CoinPurchase::~CoinPurchase()
{
    // Another instance may have been installed since; the pointer is then that one's and has to
    // stay.
    if (g_installed == this) g_installed = nullptr;
    AppCallbacks::instance().payResultCallback.clear(this);
}

void CoinPurchase::install()
{
    g_installed = this;
    AppCallbacks::instance().payResultCallback.set(this, [this](const EventFn::Map& message) { onPayResult(message); });
}

CoinPurchase* CoinPurchase::installed()
{
    return g_installed;
}

bool CoinPurchase::available()
{
    return App::channel().hasHost();
}

QString CoinPurchase::unavailableText(const QObject* context)
{
    return t(context, "此桌面版不支持应用内购买");
}

std::optional<CoinPurchase::PendingOrder> CoinPurchase::pendingOrder()
{
    // Being static, this can run without an application object or preferences; it then reports no
    // order, as it does for a stored text that is not a JSON object.
    Preferences* prefs = App::exists() ? App::app().sp() : nullptr;
    const std::optional<QString> text = prefs ? prefs->getString(QString::fromLatin1(kPendingKey)) : std::nullopt;
    if (!text) return std::nullopt;
    const Json stored = parseJson(text->toStdString());
    if (!stored.is_object()) return std::nullopt;
    PendingOrder order{textOf(stored.value("product_id", Json())), textOf(stored.value("orderId", Json()))};
    if (order.productId.isEmpty() || order.orderId.isEmpty()) return std::nullopt;
    return order;
}

void CoinPurchase::buy(const QString& productId)
{
    if (!available()) {
        Notices::current().toast(unavailableText(this));
        return;
    }
    Notices::current().loadingStatus(t(this, "正在获取订单信息"));
    const Json body{{"user_id", AppState::instance().userIdString.toStdString()},
                    {"product_id", productId.toStdString()},
                    {"payment_method", "apple_pay"}};
    request::postRequestResponse(
        this, QStringLiteral("api/pay/createOrder"), body,
        [this, productId](const Json& reply) {
            Notices::current().dismissLoading();
            // A reply without a result_code counts as 0 and so as a refusal.
            if (reply.value("result_code", 0) != 1) {
                // The request layer has shown the service's reason.
                Q_EMIT refused();
                return;
            }
            const auto data = reply.find("data");
            const QString orderId =
                data != reply.end() && data->is_object() ? textOf(data->value("orderId", Json())) : QString();
            if (orderId.isEmpty()) {
                Q_EMIT refused();
                return;
            }
            // Kept before the host is asked: its answer may come at once, or after a restart.
            if (Preferences* prefs = App::app().sp()) {
                // The preference holds one order: a second buy() overwrites one that is still
                // waiting.
                const Json pending{{"product_id", productId.toStdString()}, {"orderId", orderId.toStdString()}};
                (void)prefs->setString(QString::fromLatin1(kPendingKey), QString::fromStdString(pending.dump()));
            }
            // The host is given the product id alone, so its answer is matched to an order through
            // the preference.
            App::channel().invokeMethod(QStringLiteral("apple_pay"), productId);
        },
        [] { Notices::current().dismissLoading(); });
}

void CoinPurchase::onPayResult(const EventFn::Map& message)
{
    if (message.value(QStringLiteral("name")) != QStringLiteral("apple_pay_back")) return;
    const QString receipt = message.value(QStringLiteral("urlString"));
    // 14 characters are dropped and 15 go on; the pending order stays stored either way.
    if (receipt.size() < kMinReceiptLength) {
        qCInfo(lcApp) << "purchase answer without a receipt:" << receipt.size() << "characters";
        return;
    }
    const std::optional<PendingOrder> order = pendingOrder();
    if (!order) {
        qCInfo(lcApp) << "purchase answer without a pending order: not verified";
        return;
    }
    verify(receipt, *order);
}

void CoinPurchase::verify(const QString& receipt, const PendingOrder& order)
{
    const Json body{{"user_id", AppState::instance().userIdString.toStdString()},
                    {"sandbox", 0},
                    {"receipt_data", receipt.toStdString()},
                    {"product_id", order.productId.toStdString()},
                    {"orderId", order.orderId.toStdString()},
                    {"is_restore_purchase", 0}};
    // The callback keeps its own copy of `order`, because the preference may hold another order
    // when the reply comes. If the request fails, the stored order is left as it is.
    request::postRequestResponse(
        this, QStringLiteral("api/pay/applePay"), body,
        [this, order](const Json& reply) {
            Notices::current().dismissLoading();
            if (reply.value("result_code", 0) != 1) {
                // The order stays pending: the same receipt may be verified once the service can.
                Notices::current().error(QString::fromStdString(reply.value("result_info", std::string())));
                Q_EMIT refused();
                return;
            }
            // Only the order just verified leaves; a newer one started meanwhile stays.
            const std::optional<PendingOrder> still = pendingOrder();
            // pendingOrder() gives a value only when the preferences exist, so `still` also covers
            // the use of sp() below.
            if (still && still->orderId == order.orderId)
                (void)App::app().sp()->remove(QString::fromLatin1(kPendingKey));
            Notices::current().success(t(this, "购买成功"));
            Q_EMIT purchased();
        },
        [] { Notices::current().dismissLoading(); });
}
