/*
 * Serves the withdraw page: reads the first entry of a payout list held through a shared pointer,
 * and sends the withdrawal and binding requests. Reads go through one lookup that yields an empty
 * string when nothing is bound. A successful binding writes into that same list before changed()
 * is emitted, so a slot that reads the account again gets the new values.
 */
#include "QVWithDrawCenterWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/net/request.h"

// A null pointer is swapped for a list holding JSON null, so field() and bind() can dereference it
// without a check.
QVWithDrawCenterWidgetState::QVWithDrawCenterWidgetState(CreatorAmounts::PayoutAccounts payoutAccounts, QObject* parent)
    : QObject(parent), m_payoutAccounts(payoutAccounts ? std::move(payoutAccounts) : std::make_shared<Json>(nullptr))
{
}

QString QVWithDrawCenterWidgetState::field(const char* key) const
{
    const Json& list = *m_payoutAccounts;
    // The order matters, as list[0] needs a non-empty array; null, [] and [5] all count as
    // unbound.
    if (!list.is_array() || list.empty() || !list[0].is_object()) return QString();
    return CreatorAmounts::textOf(list[0], key, QString());
}

QString QVWithDrawCenterWidgetState::account() const
{
    return field("account");
}

QString QVWithDrawCenterWidgetState::realName() const
{
    return field("real_name");
}

QString QVWithDrawCenterWidgetState::accountLine() const
{
    const QString bound = account();
    return bound.isEmpty() ? t(this, " (未绑定)") : bound;
}

void QVWithDrawCenterWidgetState::withdraw(const QString& amountText)
{
    // The amount travels as a string exactly as typed, so an empty field is sent too.
    request::postRequestResponse(
        this, QStringLiteral("api/user/userWithdrawSubmit"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()},
             {"withdraw_amount", amountText.toStdString()}},
        [this](const Json& reply) {
            // A refusal's result_info was shown by the request layer.
            if (reply.value("result_code", 0) == 1) App::app().toast(t(this, "提现请求已经发送"));
        },
        [] {});
}

void QVWithDrawCenterWidgetState::bind(const QString& name, const QString& account)
{
    // Only an empty text is empty: blanks are sent as typed, and the service judges them.
    if (name.isEmpty()) {
        App::app().toast(t(this, "请输入用户名"));
        return;
    }
    if (account.isEmpty()) {
        App::app().toast(t(this, "请输入账号"));
        return;
    }
    // Written into the shared list, so the earnings centre holds the new account too.
    CreatorAmounts::PayoutAccounts accounts = m_payoutAccounts;
    // The reply arrives after this call has returned, so the lambda holds copies of the texts and
    // its own share of the list.
    request::postRequestResponse(
        this, QStringLiteral("api/user/bindUserWithdrawAccount"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()},
             {"alipay_account", account.toStdString()},
             {"alipay_real_name", name.toStdString()}},
        [this, accounts, name, account](const Json& reply) {
            if (reply.value("result_code", 0) != 1) return;
            App::app().toast(t(this, "绑定成功！"));
            Json& list = *accounts;
            if (!list.is_array()) list = Json::array();
            // Null has become [] by now and turns into [{}]; a first entry that is no object moves
            // to index 1 instead of being overwritten.
            if (list.empty() || !list[0].is_object()) list.insert(list.begin(), Json::object());
            list[0]["account"] = account.toStdString();
            list[0]["real_name"] = name.toStdString();
            Q_EMIT changed();
        },
        [] {});
}
