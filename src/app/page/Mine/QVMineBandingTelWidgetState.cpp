/*
 * Checks what was typed on the bind-phone page and sends the requests behind its two buttons.
 * sendCode asks for the SMS and starts the countdown; bandingTelPhone posts number and code and
 * asks the page to close on success. The countdown's changed signal is passed on as this object's
 * own, so the page can renew the button label.
 */
#include "QVMineBandingTelWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "account/SignInRules.h"
#include "common/AppState.h"
#include "common/net/request.h"
#include "component/CodeCountdown.h"

QVMineBandingTelWidgetState::QVMineBandingTelWidgetState(QObject* parent)
    : QObject(parent), m_countdown(new CodeCountdown(App::app().timers(), this))
{
    connect(m_countdown, &CodeCountdown::changed, this, &QVMineBandingTelWidgetState::changed);
}

int QVMineBandingTelWidgetState::codeTime() const
{
    return m_countdown->codeTime();
}

QString QVMineBandingTelWidgetState::codeButtonLabel() const
{
    return m_countdown->label();
}

void QVMineBandingTelWidgetState::sendCode()
{
    if (m_countdown->isRunning()) return;
    // The number is checked in every interface language.
    if (!SignInRules::isPhoneNumber(phone)) {
        App::app().toast(t(this, "请输入正确的手机号～"));
        return;
    }
    request::postRequestResponse(
        this, QStringLiteral("api/user/sendSms"), Json{{"mobile", phone.toStdString()}}, [](const Json&) {}, [] {});
    // The countdown does not wait for the reply.
    m_countdown->start();
    Q_EMIT changed();
}

void QVMineBandingTelWidgetState::bandingTelPhone()
{
    // Checked again here, because the number may have been edited since the code was requested.
    if (!SignInRules::isPhoneNumber(phone)) {
        App::app().toast(t(this, "请输入正确的手机号"));
        return;
    }
    if (code.isEmpty()) {
        App::app().toast(t(this, "请输入验证码"));
        return;
    }
    Json body{{"user_id", AppState::instance().userIdString.toStdString()},
              {"mobile", phone.toStdString()},
              {"captcha", SignInRules::codeToSend(code).toStdString()}};
    request::postRequestResponse(
        this, QStringLiteral("api/user/accountBindMobile"), body,
        [this](const Json& reply) {
            // A reply that is not an object is mapped to end(), so the test below handles it like
            // a missing key. The type is checked before the value is read: a result_code of "1" as
            // a string counts as a failure, only the integer 1 as success.
            const auto result = reply.is_object() ? reply.find("result_code") : reply.end();
            // A refusal's reason was shown by the request layer; the page stays for another try.
            if (result == reply.end() || !result->is_number_integer() || result->get<qint64>() != 1) return;
            App::app().toast(t(this, "绑定成功"));
            Q_EMIT closeRequested();
        },
        [] {});
}
