/*
 * Loads which outside identities are bound to the account and runs their binding and unbinding.
 * The row methods read m_bindInfo to decide between asking to unbind and starting a binding, and
 * do nothing while it is empty. An accepted bind or unbind does not edit m_bindInfo; it calls
 * getBanningInfo() again, so what is shown comes from the server's answer. The dialog and sign-in
 * callbacks hold the object through a QPointer, since it may be destroyed while they wait.
 */
#include "QVMineAccountCenterWidgetState.h"

#include "App.h"
#include "AppleSignIn.h"
#include "ShownText.h"
#include "WxSdk.h"
#include "common/AppState.h"
#include "common/net/request.h"

#include <QPointer>

namespace {

// Accepts only an object whose result_code is the integer 1; a missing code, another number or the
// string "1" counts as a refusal.
bool replyAccepted(const Json& reply)
{
    const auto code = reply.is_object() ? reply.find("result_code") : reply.end();
    return code != reply.end() && code->is_number_integer() && code->get<qint64>() == 1;
}

// Gives the key of a kind's entry in the binding data. Mobile takes the default branch, as would a
// kind added without its own case.
const char* keyOf(QVMineAccountCenterWidgetState::Kind kind)
{
    using enum QVMineAccountCenterWidgetState::Kind;
    switch (kind) {
    case Wechat:
        return "wechat";
    case Apple:
        return "apple";
    default:
        return "mobile";
    }
}

Json userBody()
{
    return Json{{"user_id", AppState::instance().userIdString.toStdString()}};
}

} // namespace

QVMineAccountCenterWidgetState::QVMineAccountCenterWidgetState(QObject* parent) : QObject(parent) {}

// Reads is_bind from the kind's entry, for example {"wechat": {"is_bind": 1}}. Missing entries,
// other types and other numbers all count as not bound, so a malformed reply cannot lead to the
// unbind question.
bool QVMineAccountCenterWidgetState::isBound(Kind kind) const
{
    if (!m_bindInfo || !m_bindInfo->is_object()) return false;
    const auto entry = m_bindInfo->find(keyOf(kind));
    if (entry == m_bindInfo->end() || !entry->is_object()) return false;
    const auto bound = entry->find("is_bind");
    return bound != entry->end() && bound->is_number_integer() && bound->get<qint64>() == 1;
}

QString QVMineAccountCenterWidgetState::status(Kind kind) const
{
    if (!m_bindInfo) return QString();
    return isBound(kind) ? QStringLiteral("(已绑定)") : QStringLiteral("(未绑定)");
}

void QVMineAccountCenterWidgetState::getBanningInfo()
{
    request::getRequestResponse(
        this, QStringLiteral("api/user/accountBindManagement"), userBody(),
        [this](const Json& reply) {
            const auto data = reply.find("data");
            // A reply without a data object is stored as an empty object, not as nullopt: the rows
            // then read "(未绑定)" and begin to react to taps.
            m_bindInfo = data != reply.end() && data->is_object() ? *data : Json::object();
            Q_EMIT changed();
        },
        [] {});
}

void QVMineAccountCenterWidgetState::wechatRow()
{
    // Before the first reply the binding is unknown, and isBound() would answer false for a bound
    // account.
    if (!m_bindInfo) return;
    if (isBound(Kind::Wechat)) {
        askToUnbind("wechat", t(this, "解绑微信登录"), t(this, "解绑后不能再使用微信登录此账号"));
        return;
    }
    // Without the WeChat SDK there is no authorisation to start.
    if (!WxSdk::wxIsInstalled()) App::app().toast(t(this, "您还没有安装微信"));
}

void QVMineAccountCenterWidgetState::appleRow()
{
    if (!m_bindInfo) return;
    if (isBound(Kind::Apple)) {
        askToUnbind("apple", t(this, "解绑Apple登录"), t(this, "解绑后不能再使用Apple登录此账号"));
        return;
    }
    banningApple();
}

void QVMineAccountCenterWidgetState::banningApple()
{
    if (!AppleSignIn::isAvailable()) {
        App::app().toast(t(this, "此设备不支持Apple账号登录"));
        return;
    }
    QPointer<QVMineAccountCenterWidgetState> self(this);
    AppleSignIn::requestCredential(
        this,
        [self](const QString& code) {
            // The same binding request serves any provider: the path and the name of the code
            // field are passed in.
            if (self) self->bindWithCode(QStringLiteral("api/user/accountBindApple"), "authorization_code", code);
        },
        [] {});
}

void QVMineAccountCenterWidgetState::askToUnbind(const char* type, const QString& title, const QString& message)
{
    // The question may be answered after this object has gone; the pointer is then null and
    // nothing is sent. type is captured as a bare pointer, so callers must pass a string that
    // outlives the dialog, as the literals here do.
    QPointer<QVMineAccountCenterWidgetState> self(this);
    App::app().confirm(
        this,
        [self, type] {
            if (self) self->unbind(type);
        },
        message, title);
}

void QVMineAccountCenterWidgetState::unbind(const char* type)
{
    // The body holds the user id and the identity to release, for example "type": "apple".
    Json body = userBody();
    body["type"] = type;
    request::postRequestResponse(
        this, QStringLiteral("api/user/accountAuthorizationUnbind"), body,
        [this](const Json& reply) {
            if (!replyAccepted(reply)) {
                App::app().toast(t(this, "解绑失败"));
                return;
            }
            App::app().toast(t(this, "解绑成功"));
            // Reloading turns the row to its new status; after a refusal the old data stays.
            getBanningInfo();
        },
        [] {});
}

void QVMineAccountCenterWidgetState::bindWithCode(const QString& path, const char* codeKey, const QString& code)
{
    Json body = userBody();
    body[codeKey] = code.toStdString();
    request::postRequestResponse(
        this, path, body,
        [this](const Json& reply) {
            // A refusal's reason was shown by the request layer.
            if (!replyAccepted(reply)) return;
            App::app().toast(t(this, "绑定成功"));
            getBanningInfo();
        },
        [] {});
}
