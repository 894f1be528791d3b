#include "QVLoginWidgetState.h"

#include "App.h"
#include "QVLoginAgreementDialog.h"
#include "QVLoginQrDialog.h"
#include "QVWebViewWidget.h"
#include "ShownText.h"
#include "WxSdk.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/QVConst.h"
#include "common/Timers.h"
#include "common/Translate.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "component/CodeCountdown.h"
#include "component/MirrorUtil.h"
#include "component/Route.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"

namespace {

QString lookUp(const QObject* context, const char* chinese)
{
    return App::changeLangeString(context, QString::fromUtf8(chinese));
}

QString textOf(const Json& reply, const char* key)
{
    const auto it = reply.is_object() ? reply.find(key) : reply.end();
    return it != reply.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

const Json* mapOf(const Json& reply, const char* key)
{
    if (!reply.is_object()) return nullptr;
    const auto it = reply.find(key);
    return it != reply.end() && it->is_object() ? &*it : nullptr;
}

} // namespace

QVLoginWidgetState::QVLoginWidgetState(bool isRoot, QObject* parent)
    : QObject(parent), m_isRoot(isRoot), m_chinese(AppState::instance().languageCode == QLatin1String("zh")),
      m_countdown(new CodeCountdown(App::app().timers(), this)), m_help(helpFor()),
      m_session(std::make_shared<Session>())
{
    m_session->isRoot = isRoot;
    m_session->screen = this;
    connect(m_countdown, &CodeCountdown::changed, this, &QVLoginWidgetState::changed);
    m_openWebPage = [this](const QString& url) { App::app().routerPush(this, new QVWebViewWidget(url)); };
    m_makeQrView = [](const QString& url) -> QWidget* { return new QVLoginQrDialog(url); };

    AppState& state = AppState::instance();
    if (!m_chinese) {
        state.privacyAgreed = true;
        QVConst::getDevicePackageInfo(state, App::app().device());
    }
    if (state.privacyAgreed) {
        WxSdk::initWxSdk(state);
        addWeiXinSubscribe();
    }
}

// The countdown (a child) and the poll ticks (run with this as their context) end with the screen.
QVLoginWidgetState::~QVLoginWidgetState() = default;

void QVLoginWidgetState::setAccount(const QString& text)
{
    if (text == m_account) return;
    m_account = text;
    Q_EMIT changed();
}

void QVLoginWidgetState::setCode(const QString& text)
{
    if (text == m_code) return;
    m_code = text;
    Q_EMIT changed();
}

int QVLoginWidgetState::codeTime() const
{
    return m_countdown->codeTime();
}

QString QVLoginWidgetState::codeButtonLabel() const
{
    return m_countdown->label();
}

bool QVLoginWidgetState::privacyAgreed() const
{
    return AppState::instance().privacyAgreed;
}

QVLoginWidgetState::ServiceHelp QVLoginWidgetState::helpFor()
{
    if (DioManager::getInstance().baseUrl().isEmpty()) return ServiceHelp::NoService;
    const Preferences* prefs = App::app().sp();
    const bool chosenService =
        !qEnvironmentVariable("MORVANE_SERVICE_URL").isEmpty() ||
        (prefs && !prefs->getString(QStringLiteral("serviceBaseUrl")).value_or(QString()).isEmpty());
    const bool localService = !qEnvironmentVariable("MORVANE_LOCAL_SERVICE_URL").isEmpty();
    if (!chosenService && localService && !ServiceSettings::localServiceLogFromEnvironment().isEmpty())
        return ServiceHelp::LocalService;
    return ServiceHelp::None;
}

QString QVLoginWidgetState::helpText() const
{
    switch (m_help) {
    case ServiceHelp::LocalService:
        return lookUp(this, "本地服务不发送短信或邮件，验证码写在服务日志中：") +
               MirrorUtil::isolatedLeftToRight(ServiceSettings::localServiceLogFromEnvironment());
    case ServiceHelp::NoService:
        return noServiceText();
    case ServiceHelp::None:
        break;
    }
    return QString();
}

QString QVLoginWidgetState::noServiceText()
{
    return lookUp(nullptr, "未设置服务地址：请用 scripts/run.sh 启动，或设置 MORVANE_SERVICE_URL");
}

bool QVLoginWidgetState::serviceMissing()
{
    if (!DioManager::getInstance().baseUrl().isEmpty()) return false;
    App::app().toast(noServiceText());
    return true;
}

void QVLoginWidgetState::sendCode()
{
    if (m_countdown->isRunning()) return;
    if (serviceMissing()) return;
    if (m_chinese && !SignInRules::isPhoneNumber(m_account)) {
        App::app().toast(lookUp(this, "请输入正确的手机号～"));
        return;
    }
    Json body = Json::object();
    if (m_chinese) {
        body["mobile"] = m_account.toStdString();
        request::postRequestResponse(
            this, QStringLiteral("api/user/sendSms"), body, [](const Json&) {}, [] {});
    } else {
        body["email"] = m_account.toStdString();
        request::postRequestResponse(
            this, QStringLiteral("api/user/sendVerificationCode"), body,
            [](const Json& reply) {
                const auto code = reply.find("result_code");
                if (code != reply.end() && code->is_number_integer() && code->get<qint64>() == 1)
                    Notices::current().success(translated("验证码已发送，请查收邮件"));
            },
            [] {});
    }
    // The countdown does not wait for the reply: it runs whatever the service answers.
    m_countdown->start();
    Q_EMIT changed();
}

void QVLoginWidgetState::signInPressed()
{
    if (consentGiven()) loginBtnDidClicked();
}

void QVLoginWidgetState::loginBtnDidClicked()
{
    Q_EMIT focusCleared();
    if (serviceMissing()) return;
    if (m_chinese && !SignInRules::isPhoneNumber(m_account)) {
        App::app().toast(lookUp(this, "请输入正确的手机号"));
        return;
    }
    if (m_code.isEmpty()) {
        App::app().toast(lookUp(this, "请输入验证码"));
        return;
    }
    Json body = Json::object();
    body[m_chinese ? "mobile" : "email"] = m_account.toStdString();
    body["captcha"] = SignInRules::codeToSend(m_code).toStdString();
    const QString path = m_chinese ? QStringLiteral("api/user/smsLogin") : QStringLiteral("api/user/emailLogin");
    // The application is the context: a reply that comes after a pushed screen closed still signs in.
    std::shared_ptr<Session> session = m_session;
    request::postRequestResponse(
        &App::app(), path, body,
        [session](const Json& reply) {
            const auto data = reply.find("data");
            if (data == reply.end()) {
                Notices::current().error(textOf(reply, "result_info"));
                return;
            }
            if (const auto user = SignInRules::signedInUser(*data)) complete(session, *user);
        },
        [] {});
}

void QVLoginWidgetState::completeSignIn(const SignInRules::SignedInUser& user)
{
    complete(m_session, user);
}

void QVLoginWidgetState::complete(const std::shared_ptr<Session>& session, const SignInRules::SignedInUser& user)
{
    if (session->completed) return;
    session->completed = true;
    AppState& state = AppState::instance();
    state.tokenString = user.token;
    state.userIdString = QString::number(user.userId);
    if (Preferences* prefs = App::app().sp()) {
        if (auto written = prefs->setInt(QStringLiteral("userId"), user.userId); !written)
            qCWarning(lcApp) << "the user id was not stored:" << written.error().message;
        if (auto written = prefs->setString(QStringLiteral("authToken"), user.token); !written)
            qCWarning(lcApp) << "the session was not stored:" << written.error().message;
    }
    QVConst::getDevicePackageInfo(state, App::app().device());
    QVLoginWidgetState* screen = session->screen;
    if (screen) {
        screen->stopQrPolling();
        if (screen->m_qrRoute && screen->m_qrRoute->isOpen()) screen->m_qrRoute->close();
    }
    if (session->isRoot)
        EventBusUtils::getInstance().fire(QStringLiteral("loginBack"));
    else if (screen)
        Q_EMIT screen->closeRequested();
}

bool QVLoginWidgetState::consentGiven()
{
    if (AppState::instance().privacyAgreed) return true;
    App::app().toast(lookUp(this, "请同意用户协议和隐私协议"));
    RKLoginShowAgreeMentDialog(agreementNotice(), [this] {
        runConsentSteps();
        AppState::instance().privacyAgreed = true;
        Q_EMIT changed();
    });
    return false;
}

void QVLoginWidgetState::runConsentSteps()
{
    AppState& state = AppState::instance();
    QVConst::getDevicePackageInfo(state, App::app().device());
    if (!state.wxSdkInited) {
        WxSdk::initWxSdk(state);
        addWeiXinSubscribe();
    }
}

void QVLoginWidgetState::togglePrivacy()
{
    AppState& state = AppState::instance();
    if (!state.privacyAgreed) runConsentSteps();
    state.privacyAgreed = !state.privacyAgreed;
    Q_EMIT changed();
}

void QVLoginWidgetState::openAgreementPage(const char* name)
{
    const QUrl& base = DioManager::getInstance().baseUrl();
    if (base.isEmpty()) {
        App::app().toast(noServiceText());
        return;
    }
    QString address = base.toString();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (m_openWebPage) m_openWebPage(address + QLatin1Char('/') + QString::fromLatin1(name));
}

void QVLoginWidgetState::openUserAgreement()
{
    openAgreementPage("user_agreement");
}

void QVLoginWidgetState::openPrivacyPolicy()
{
    openAgreementPage("privacy_policy");
}

Route* QVLoginWidgetState::RKLoginShowAgreeMentDialog(const QString& notice, std::function<void()> onAgree)
{
    auto* dialog = new QVLoginAgreementDialog(notice);
    connect(dialog, &QVLoginAgreementDialog::privacyTapped, this, &QVLoginWidgetState::openPrivacyPolicy);
    connect(dialog, &QVLoginAgreementDialog::agreementTapped, this, &QVLoginWidgetState::openUserAgreement);
    QPointer<QVLoginWidgetState> self(this);
    connect(dialog, &QVLoginAgreementDialog::agreed, this, [self, onAgree] {
        if (self && onAgree) onAgree();
    });
    // A tap beside the card closes it like "拒绝".
    return App::app().dialog(this, dialog, true);
}

QString QVLoginWidgetState::agreementNotice()
{
    static const char* const lines[] = {
        "欢迎来到 Morvane App",
        "我们依据最新的法律要求制作了用户协议和隐私政策，请您仔细阅读并充分理解相关条款。您在使用我们的产品或服务"
        "时，将会提供与使用功能相关的个人信息和内容（可能涉及设备信息、发布内容、第三方SDK服务等信息）。",
        " 主要包含如下内容： ",
        " 1、为给您提供内容发布服务，我们可能会申请手机存储、录音权限、相机、相册权限； ",
        " 2、为了手机Bug，我们会申请系统设备权限收集设备信息、日志信息； ",
        " 3、为了您正常访问网络服务，我们会申请WLAN网络和数据网络权限；",
        " 4、对于个人信息您可以访问、更正、删除个人信息，我们也将提供注销、投诉的方式； ",
        "  5、我们会努力采取安全技术保护您的个人信息，未经您同意，我们不会从第三方获取、共享或对外提供您的信息，您"
        "点击同意，即代表您已阅读并同意我们的《用户协议》和《隐私政策》",
    };
    QStringList out;
    for (const char* line : lines)
        out.append(t(nullptr, line));
    return out.join(QLatin1Char('\n'));
}

void QVLoginWidgetState::weixinPressed()
{
    if (consentGiven()) wxQRLogin();
}

void QVLoginWidgetState::wxQRLogin()
{
    Notices::current().loadingStatus(t(this, "获取登录二维码"));
    request::getRequestResponse(
        this, QStringLiteral("api/wechat/loginQrcode"), Json::object(),
        [this](const Json& reply) {
            Notices::current().dismiss();
            const Json* data = mapOf(reply, "data");
            if (!data || !mapOf(*data, "data")) return;
            const QString url = textOf(*data, "qrcode_url");
            const auto state = data->find("state");
            if (url.isEmpty() || state == data->end() || !state->is_string()) return;
            startQrPolling(QString::fromStdString(state->get<std::string>()));
            if (m_makeQrView) m_qrRoute = App::app().dialog(this, m_makeQrView(url), true);
        },
        [] { Notices::current().dismiss(); });
}

void QVLoginWidgetState::startQrPolling(const QString& state)
{
    m_qrState = state;
    ++m_qrCode;
    stopQrPolling();
    m_qrPollCount = 0;
    m_qrPolling = true;
    scheduleQrTick();
}

void QVLoginWidgetState::stopQrPolling()
{
    m_qrPolling = false;
    ++m_qrRun;
}

void QVLoginWidgetState::scheduleQrTick()
{
    const quint64 run = m_qrRun;
    App::app().timers().singleShot(1000, this, [this, run] {
        if (run != m_qrRun || !m_qrPolling) return;
        ++m_qrPollCount;
        const bool last = m_qrPollCount > kQrPollLimit;
        if (last) stopQrPolling();
        checkQRLogin();
        if (!last) scheduleQrTick();
    });
}

void QVLoginWidgetState::checkQRLogin()
{
    Json body = Json::object();
    body["state"] = m_qrState.toStdString();
    const quint64 qrCode = m_qrCode;
    request::postRequestResponse(
        this, QStringLiteral("api/wechat/check"), body,
        [this, qrCode](const Json& reply) {
            // A reply for a replaced QR code, or one after the sign-in, changes nothing.
            if (qrCode != m_qrCode || m_session->completed) return;
            const auto code = reply.find("result_code");
            if (code == reply.end() || !code->is_number_integer() || code->get<qint64>() != 1) return;
            const Json* data = mapOf(reply, "data");
            const Json* user = data ? mapOf(*data, "user") : nullptr;
            if (!user || user->empty()) return;
            stopQrPolling();
            if (const auto signedIn = SignInRules::signedInUser(*user)) complete(m_session, *signedIn);
        },
        [] {});
}
