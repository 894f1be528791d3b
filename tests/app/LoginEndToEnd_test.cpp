#include "AppFixture.h"
#include "LocalServiceFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "common/net/request.h"
#include "component/MirrorUtil.h"
#include "page/Login/QVLoginWidget.h"
#include "service/Preferences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Screen = MorvaneStartState::Screen;

// The start screen's sign-in gate against the real local service, driven through the screen's own
// controls: the code is taken from the service as a user would take it from its log.
class LoginEndToEnd : public AppFixture
{
protected:
    static constexpr const char* kPhone = "13800138000";

    void SetUp() override
    {
        AppFixture::SetUp();
        // As scripts/run.sh starts the application: the local service's address and log in the environment.
        qputenv("MORVANE_LOCAL_SERVICE_URL", service.baseUrl().toUtf8());
        qputenv("MORVANE_LOCAL_SERVICE_LOG", QByteArray::fromStdString(service.logPath()));
        ASSERT_TRUE(preferences().setBool(QStringLiteral("hasShowLuanch"), true).ok());
        AppState::instance().languageCode = QStringLiteral("zh");
        AppState::instance().privacyAgreed = false;
        start = startApp();
        login = qobject_cast<QVLoginWidget*>(start->currentScreen());
        // The window's overlay is installed by now; the notices are recorded from here on.
        notices = std::make_unique<RecordingNotices>();
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        qunsetenv("MORVANE_LOCAL_SERVICE_URL");
        qunsetenv("MORVANE_LOCAL_SERVICE_LOG");
        DioManager::getInstance().setBaseUrl(QString());
        AppState::instance().tokenString.clear();
        AppState::instance().userIdString.clear();
        AppState::instance().privacyAgreed = false;
    }

    // Ticks the consent, types the number and asks for a code; returns the code the service sent.
    std::string requestCode()
    {
        QTest::mouseClick(login->tickButton(), Qt::LeftButton);
        QTest::keyClicks(login->accountField(), QString::fromLatin1(kPhone));
        QTest::mouseClick(login->codeButton(), Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !service.lastCode(kPhone).empty(); }, 10000))
            << notices->toasts.join(',').toStdString() << " account=" << login->accountField()->text().toStdString();
        return service.lastCode(kPhone);
    }

    LocalServiceFixture service;
    MorvaneStart* start = nullptr;
    QVLoginWidget* login = nullptr;
    std::unique_ptr<RecordingNotices> notices;
};

TEST_F(LoginEndToEnd, TheCodeFromTheServiceAndReturnSignInAndTheShellReplacesTheGate)
{
    ASSERT_TRUE(login);
    EXPECT_EQ(login->helpLabel()->text(),
              QString::fromUtf8("本地服务不发送短信或邮件，验证码写在服务日志中：") +
                  MirrorUtil::isolatedLeftToRight(QString::fromStdString(service.logPath())));
    const std::string code = requestCode();
    ASSERT_FALSE(code.empty());
    QTest::keyClicks(login->codeField(), QString::fromStdString(code));
    // Return in the code field signs in as the button does.
    QTest::keyClick(login->codeField(), Qt::Key_Return);

    ASSERT_TRUE(waitFor([&] { return start->currentKind() == Screen::Shell; }, 10000))
        << notices->toasts.join(',').toStdString();
    const QString token = app->sp()->getString(QStringLiteral("authToken")).value_or(QString());
    EXPECT_FALSE(token.isEmpty());
    EXPECT_EQ(AppState::instance().tokenString, token);
    EXPECT_EQ(QString::number(app->sp()->getInt(QStringLiteral("userId")).value_or(-1)),
              AppState::instance().userIdString);

    // The stored session is the service's own: its user centre answers with it.
    QObject context;
    std::optional<Json> centre;
    request::getRequestResponse(
        &context, QStringLiteral("api/user/userCenter"),
        Json{{"user_id", AppState::instance().userIdString.toStdString()}}, [&](const Json& reply) { centre = reply; },
        [&] { centre = Json(); });
    ASSERT_TRUE(waitFor([&] { return centre.has_value(); }, 10000));
    ASSERT_TRUE(centre->is_object()) << "the user centre refused the stored token";
    EXPECT_EQ((*centre)["data"]["username"], "138****8000");
}

TEST_F(LoginEndToEnd, AWrongCodeLeavesTheGateUpWithTheServicesText)
{
    ASSERT_TRUE(login);
    std::string code = requestCode();
    ASSERT_FALSE(code.empty());
    code.back() = code.back() == '0' ? '1' : '0';
    QTest::keyClicks(login->codeField(), QString::fromStdString(code));
    QTest::mouseClick(login->signInButton(), Qt::LeftButton);

    // The service's refusal carries a null `data`: its text shows as the toast alone.
    ASSERT_TRUE(waitFor([&] { return !notices->toasts.isEmpty(); }, 10000));
    EXPECT_EQ(notices->toasts, QStringList{QStringLiteral("验证码错误")});
    EXPECT_TRUE(notices->errors.isEmpty());
    settle();
    EXPECT_EQ(start->currentKind(), Screen::SignIn);
    EXPECT_EQ(start->currentScreen(), login);
    EXPECT_TRUE(AppState::instance().tokenString.isEmpty());
    EXPECT_FALSE(app->sp()->contains(QStringLiteral("authToken")));
}

} // namespace
