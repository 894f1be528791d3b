#include "QVAuthenWriterWidgetState.h"

#include "App.h"
#include "account/SignInRules.h"
#include "common/AppState.h"
#include "common/Notices.h"
#include "common/Translate.h"
#include "common/net/request.h"
#include "component/CodeCountdown.h"
#include "service/ServiceSettings.h"

#include <QPointer>

namespace {

QString applicationText(const QObject* context, const char* text)
{
    return App::changeLangeString(context, QString::fromUtf8(text));
}

bool accepted(const Json& reply)
{
    const auto code = reply.is_object() ? reply.find("result_code") : reply.end();
    return code != reply.end() && code->is_number_integer() && code->get<qint64>() == 1;
}

} // namespace

QVAuthenWriterWidgetState::QVAuthenWriterWidgetState(OnSubmitted onSubmitted, QObject* parent)
    : QObject(parent), m_countdown(new CodeCountdown(App::app().timers(), this)), m_session(std::make_shared<Session>())
{
    m_session->onSubmitted = std::move(onSubmitted);
    m_session->screen = this;
    connect(m_countdown, &CodeCountdown::changed, this, &QVAuthenWriterWidgetState::changed);
}

void QVAuthenWriterWidgetState::setText(Field field, const QString& text)
{
    m_texts[field] = text.left(kFieldLimit);
}

int QVAuthenWriterWidgetState::codeTime() const
{
    return m_countdown->codeTime();
}

QString QVAuthenWriterWidgetState::codeButtonLabel() const
{
    return m_countdown->label();
}

QString QVAuthenWriterWidgetState::noticeText() const
{
    const QString site = ServiceSettings::load(App::app().sp()).webSiteHost;
    const QString welcome =
        applicationText(this, "欢迎有原创能力的作者入驻平台，提供高质量知识卡片，平台不收取任何抽成！") +
        QLatin1Char('\n');
    // The site's line only with a site to name.
    if (site.isEmpty()) return welcome;
    return welcome + applicationText(this, "平台资源发布网站：") + site + QLatin1Char('\n');
}

void QVAuthenWriterWidgetState::sendCode()
{
    if (m_countdown->isRunning()) return;
    const bool chinese = AppState::instance().languageCode == QLatin1String("zh");
    const QString& phone = m_texts[Phone];
    if (chinese && !SignInRules::isPhoneNumber(phone)) {
        App::app().toast(applicationText(this, "请输入正确的手机号～"));
        return;
    }
    Json body = Json::object();
    body["mobile"] = phone.toStdString();
    body["smsType"] = "smsCreator";
    // The countdown starts with the request, so a second press sends nothing, and stops when the service
    // refuses the number or never hears it: no code is on its way, so the user may send again at once.
    QPointer<CodeCountdown> countdown(m_countdown);
    const auto noCodeSent = [countdown] {
        if (countdown) countdown->stop();
    };
    request::postRequestResponse(
        this, QStringLiteral("api/user/sendSms"), body,
        [chinese, noCodeSent](const Json& reply) {
            if (!accepted(reply)) {
                noCodeSent();
                return;
            }
            if (!chinese) Notices::current().success(translated("验证码已发送，请查收邮件"));
        },
        noCodeSent);
    m_countdown->start();
    Q_EMIT changed();
}

void QVAuthenWriterWidgetState::submit()
{
    Json body = Json::object();
    body["user_id"] = AppState::instance().userIdString.toStdString();
    body["name"] = m_texts[Name].toStdString();
    body["introduction"] = m_texts[Introduction].toStdString();
    body["phone"] = m_texts[Phone].toStdString();
    body["identity_card"] = m_texts[IdentityCard].toStdString();
    body["captcha"] = SignInRules::codeToSend(m_texts[Code]).toStdString();
    body["card_front_img"] = "2";
    body["card_reverse_img"] = "s";
    body["previous_works_link"] = m_texts[WorksLink].toStdString();
    // The application is the reply's context: an accepted application still counts after the page closed.
    std::shared_ptr<Session> session = m_session;
    request::postRequestResponse(
        &App::app(), QStringLiteral("api/resource/newApplyForResourceCreator"), body,
        [session](const Json& reply) {
            // A refusal's result_info was shown by the request layer; the form keeps what was typed.
            if (!accepted(reply) || session->submitted) return;
            session->submitted = true;
            App::app().toast(applicationText(session->screen, "提交成功，请等待审核"));
            if (session->onSubmitted) session->onSubmitted();
            if (session->screen) Q_EMIT session->screen->closeRequested();
        },
        [] {});
}
