#pragma once

#include "account/SignInRules.h"
#include "common/Json.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CodeCountdown;
class Route;
class QWidget;

// The data and operations of the sign-in screen: the two fields, the code countdown, the consent gate,
// the code and sign-in requests, the WeChat QR-code sign-in and the completion of a sign-in.
class QVLoginWidgetState : public QObject
{
    Q_OBJECT
public:
    // What the help line under the form says.
    enum class ServiceHelp { None, LocalService, NoService };

    // A QR code is polled this many times after its first poll (121 polls in all).
    static constexpr int kQrPollLimit = 120;

    explicit QVLoginWidgetState(bool isRoot, QObject* parent = nullptr);
    ~QVLoginWidgetState() override;

    bool isRoot() const { return m_isRoot; }
    // The phone-and-SMS form ("zh"); otherwise the e-mail form.
    bool isChineseForm() const { return m_chinese; }

    const QString& account() const { return m_account; }
    void setAccount(const QString& text);
    const QString& code() const { return m_code; }
    void setCode(const QString& text);

    CodeCountdown& countdown() const { return *m_countdown; }
    int codeTime() const;
    QString codeButtonLabel() const;
    bool privacyAgreed() const;

    ServiceHelp serviceHelp() const { return m_help; }
    // The help line's text; empty for ServiceHelp::None.
    QString helpText() const;

    const QString& qrState() const { return m_qrState; }
    int qrPollCount() const { return m_qrPollCount; }
    bool isQrPolling() const { return m_qrPolling; }
    Route* qrRoute() const { return m_qrRoute; }

    // The controls.
    void sendCode();
    // The sign-in button: the consent gate, then loginBtnDidClicked.
    void signInPressed();
    void loginBtnDidClicked();
    // The WeChat icon: the consent gate, then wxQRLogin.
    void weixinPressed();
    // The tick picture.
    void togglePrivacy();
    void openUserAgreement();
    void openPrivacyPolicy();

    // The QR-code sign-in: fetch a code, show it, poll once a second.
    void wxQRLogin();
    void checkQRLogin();
    // WeChat SDK responses never arrive on this desktop: there is nothing to subscribe to.
    void addWeiXinSubscribe() {}

    // The agreement dialog; `onAgree` runs after "同意" has closed it.
    Route* RKLoginShowAgreeMentDialog(const QString& notice, std::function<void()> onAgree);
    // The notice that the agreement dialog shows: eight lines.
    static QString agreementNotice();

    // What a successful sign-in does, in order: the session values, the stored user id and token, the
    // device information, then "loginBack" (root screen) or closing. Once per screen: a second accepted
    // reply does nothing.
    void completeSignIn(const SignInRules::SignedInUser& user);

    // Seams for tests: how a web page is opened, and what the QR dialog shows for an address.
    void setWebPageOpener(std::function<void(const QString& url)> open) { m_openWebPage = std::move(open); }
    void setQrViewFactory(std::function<QWidget*(const QString& url)> make) { m_makeQrView = std::move(make); }

    static QString noServiceText();

Q_SIGNALS:
    void changed();
    // Both fields lose the keyboard focus.
    void focusCleared();
    // A pushed screen closes itself after its sign-in.
    void closeRequested();

private:
    // What outlives the screen: a sign-in reply that comes after it closed still completes.
    struct Session
    {
        bool isRoot = false;
        bool completed = false;
        QPointer<QVLoginWidgetState> screen;
    };

    static void complete(const std::shared_ptr<Session>& session, const SignInRules::SignedInUser& user);
    bool consentGiven();
    void runConsentSteps();
    bool serviceMissing();
    void openAgreementPage(const char* name);
    void startQrPolling(const QString& state);
    void stopQrPolling();
    void scheduleQrTick();
    static ServiceHelp helpFor();

    bool m_isRoot;
    bool m_chinese;
    QString m_account;
    QString m_code;
    CodeCountdown* m_countdown;
    ServiceHelp m_help;
    std::shared_ptr<Session> m_session;

    QString m_qrState;
    int m_qrPollCount = 0;
    bool m_qrPolling = false;
    // Which QR code is on show (replies to polls of an older one change nothing) and which run of the
    // poll timer is current (a stopped run's pending tick does nothing).
    quint64 m_qrCode = 0;
    quint64 m_qrRun = 0;
    QPointer<Route> m_qrRoute;

    std::function<void(const QString&)> m_openWebPage;
    std::function<QWidget*(const QString&)> m_makeQrView;
};
