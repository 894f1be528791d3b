/*
 * Runs the start-up once and keeps the flags from which build() derives the screen. Texts from the
 * event bus (launch screen ended, signed in, signed out) and the error screen's retry change what
 * build() sees, then emit changed() so that the view asks again. Calls from the native host arrive
 * in onMethodCall(), which passes them on as bus events or to the payment callback.
 */
#include "MorvaneStartState.h"
#include "AppCallbacks.h"

#include "App.h"
#include "WebEnvironment.h"
#include "WxSdk.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/MethodChannel.h"
#include "common/QVConst.h"
#include "common/UserInfoSingleton.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"
#include "service/StartupPreferences.h"

MorvaneStartState::MorvaneStartState(QObject* parent) : QObject(parent) {}

void MorvaneStartState::initState()
{
    EventBusUtils::getInstance().listen(this, [this](const EventFn& event) { onEvent(event); });
}

void MorvaneStartState::onCreate()
{
    App& app = App::app();
    AppState& state = AppState::instance();
    // Comes first, because the steps below read app.sp() and app.device().
    app.init();

    auto documents = FileService::getDocumentsPath();
    // A missing documents folder becomes this step's own error, so one check reports both
    // failures. Neither stops the start-up.
    auto web = documents ? WebEnvironment::instance().create(*documents) : Expected<void>(documents.error());
    if (!web) app.i(web.error().message);
    if (auto userFiles = FileService::getUserFilePath())
        state.userFilePath = *userFiles;
    else
        app.i(userFiles.error().message);

    StartupPreferences::Session session;
    // Without preferences the defaults of Session decide whether to sign in and whether the launch
    // screen is over.
    if (Preferences* prefs = app.sp()) session = StartupPreferences::load(*prefs, state);
    m_needLogin = session.needLogin;
    if (!m_needLogin) {
        if (!state.wxSdkInited) WxSdk::initWxSdk(state);
        QVConst::getDevicePackageInfo(state, app.device());
    }
    // The launch screen may have ended while the start-up ran: it never starts again.
    m_launchDone = m_launchDone || session.launchDone;
    // Must be set before the pending launch end is replayed: with it still false, onLauncherBack()
    // would only mark itself pending again and record nothing.
    m_started = true;
    if (m_launcherBackPending) {
        m_launcherBackPending = false;
        onLauncherBack();
    }
    Q_EMIT changed();

    // Installed last, so that a host call handled here finds the preferences and the session
    // already loaded.
    App::channel().setMethodCallHandler(
        [this](const QString& method, const QVariant& argument) { onMethodCall(method, argument); });
}

MorvaneStartState::Screen MorvaneStartState::build() const
{
    // The launch screen stays while the start-up runs, whatever arrives meanwhile.
    if (!m_started) return Screen::Launch;
    // The order of these checks is the priority. A collection problem hides everything else; next
    // comes the launch screen, even for a user who must sign in. With no problem, m_launchDone
    // false and m_needLogin true the answer is Launch, and after "luancherBack" it is SignIn.
    if (App::app().collectionProblem()) return Screen::Error;
    if (!m_launchDone) return Screen::Launch;
    return m_needLogin ? Screen::SignIn : Screen::Shell;
}

// Repeats only the application's init(), not the web environment or the session. It emits even
// when the problem remains, so that the error screen is rebuilt with the present cause.
void MorvaneStartState::retry()
{
    App::app().init();
    Q_EMIT changed();
}

// The names are compared exactly, so the spelling "luancherBack" must stay the same as the
// sender's. Any other text is ignored.
void MorvaneStartState::onEvent(const EventFn& event)
{
    if (!event.isText()) return;
    const QString name = event.name();
    if (name == QStringLiteral("luancherBack")) {
        onLauncherBack();
    } else if (name == QStringLiteral("loginBack")) {
        m_needLogin = false;
        Q_EMIT changed();
    } else if (name == QStringLiteral("loginOut")) {
        loginOut();
    }
}

void MorvaneStartState::onLauncherBack()
{
    if (!m_started) {
        // The start-up has not read the preferences yet: it finishes this once it has.
        m_launcherBackPending = true;
        // build() still answers Launch until m_started is set; onCreate() later keeps this true
        // whatever the stored session says.
        m_launchDone = true;
        return;
    }
    // Without preferences nothing is recorded and m_needLogin keeps its value. A failed write is
    // only reported, and the launch screen still ends for this run.
    if (Preferences* prefs = App::app().sp()) {
        if (auto written = prefs->setBool(QStringLiteral("hasShowLuanch"), true); !written)
            App::app().i(written.error().message);
        readSession();
    }
    m_launchDone = true;
    Q_EMIT changed();
}

// The caller must have checked that preferences exist. Only the presence of "authToken" decides
// about signing in: with no token but a stored user id of 42, userIdString becomes "42" and
// m_needLogin is still true. A missing entry leaves the string in AppState as it was.
void MorvaneStartState::readSession()
{
    AppState& state = AppState::instance();
    Preferences* prefs = App::app().sp();
    const auto token = prefs->getString(QStringLiteral("authToken"));
    if (token) state.tokenString = *token;
    if (const auto userId = prefs->getInt(QStringLiteral("userId"))) state.userIdString = QString::number(*userId);
    m_needLogin = !token.has_value();
}

void MorvaneStartState::loginOut()
{
    AppState& state = AppState::instance();
    if (Preferences* prefs = App::app().sp()) {
        (void)prefs->remove(QStringLiteral("authToken"));
        (void)prefs->remove(QStringLiteral("userId"));
    }
    // The strings are emptied before onLoginOut(), so whatever that call sets off finds the
    // session already gone. The results of the removals above are dropped, so a failed one does
    // not hold up signing out.
    state.tokenString.clear();
    state.userIdString.clear();
    UserInfoSingleton::getInstance().onLoginOut();
    m_needLogin = true;
    // Pages opened over the shell belong to the session that ended.
    App::app().popToRoot();
    Q_EMIT changed();
}

void MorvaneStartState::onMethodCall(const QString& method, const QVariant& argument)
{
    if (method == QStringLiteral("openUrl")) {
        if (argument.typeId() != QMetaType::QString) return;
        const QString text = argument.toString();
        // Loaded anew for each call, so a changed id applies without a restart.
        const QString wechatId = ServiceSettings::load(App::app().sp()).wechatAppId;
        // An unset id must not turn every handed-over file into a WeChat answer.
        const bool wechat =
            (!wechatId.isEmpty() && text.contains(wechatId)) || text.contains(QStringLiteral("wechat_sdk"));
        // A WeChat answer carries an authorisation code: it stays out of the log.
        qCInfo(lcApp) << "openUrl:" << (wechat ? QStringLiteral("(WeChat answer)") : text);
        EventBusUtils::getInstance().fire(
            EventFn::Map{{QStringLiteral("name"), wechat ? QStringLiteral("wxlogin") : QStringLiteral("openUrl")},
                         {QStringLiteral("urlString"), text}});
    } else if (method == QStringLiteral("apple_pay_back")) {
        // A payment's result goes straight to the registered callback, not over the event bus.
        AppCallbacks::instance().payResultCallback.call(
            EventFn::Map{{QStringLiteral("name"), QStringLiteral("apple_pay_back")},
                         {QStringLiteral("urlString"), argument.toString()}});
    }
    // "apple_recognize_back" is accepted and needs nothing; other methods are not ours.
}
