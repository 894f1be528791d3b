/*
 * Checks the login screen as the user sees it: texts, pictures and visibility in Chinese and
 * English, and that typed keys and mouse clicks reach the state behind the widgets. Each screen is
 * made after its language code is set in AppState and then becomes the home of the fixture's
 * window, with settle() before anything is read. The help line depends on environment variables
 * and on the base address in DioManager, so these are set before the screen is made. The old
 * values of the variables come back when the ScopedEnv objects go out of scope.
 */
#include "AppTranslator.h"
#include "LoginFixture.h"
#include "QtPrinters.h"
#include "component/MirrorUtil.h"
#include "page/Login/QVLoginWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Sets an environment variable for one test.
class ScopedEnv
{
public:
    // Whether the variable existed is kept apart from its value, because qgetenv() returns an
    // empty array both for an unset variable and for an empty one.
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv()
    {
        // A variable that was not set before has to be removed again: set to an empty value, it
        // would still count as present.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; string literals do.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

using LoginWidget = LoginFixture;

TEST_F(LoginWidget, BothFormsShowTheirControlsAndTheHelpLineNamesTheServiceLog)
{
    const QString logPath = pathIn(QStringLiteral("service/morvane-service.log"));
    ScopedEnv localUrl("MORVANE_LOCAL_SERVICE_URL", fake.baseUrl());
    ScopedEnv localLog("MORVANE_LOCAL_SERVICE_LOG", logPath);
    fake.reply("POST", "/api/user/sendSms", FakeReply::envelope(1));

    AppState::instance().languageCode = QStringLiteral("zh");
    auto* zh = new QVLoginWidget(true);
    window->setHome(zh);
    settle();
    EXPECT_FALSE(zh->heading()->pixmap().isNull()) << "the Chinese heading is a picture";
    EXPECT_EQ(zh->accountField()->placeholderText(), "请输入手机号");
    EXPECT_EQ(zh->codeField()->placeholderText(), "请输入验证码");
    EXPECT_EQ(zh->codeButton()->text(), "获取验证码");
    EXPECT_EQ(zh->signInButton()->text(), "登录");
    EXPECT_EQ(zh->dividerLabel()->text(), "其他方式登录");
    EXPECT_TRUE(zh->weixinButton()->isVisible());
    EXPECT_FALSE(zh->weixinButton()->icon().isNull());
    EXPECT_TRUE(zh->consentLabel()->text().contains("《用户协议》"));
    EXPECT_TRUE(zh->consentLabel()->text().contains("《隐私协议》"));
    EXPECT_TRUE(zh->helpLabel()->isVisible());
    // The path is isolated as a left-to-right run, so that in a language read from the right it keeps its
    // leading slash in front.
    EXPECT_EQ(zh->helpLabel()->text(), QString::fromUtf8("本地服务不发送短信或邮件，验证码写在服务日志中：") +
                                           MirrorUtil::isolatedLeftToRight(logPath));
    EXPECT_TRUE(zh->helpLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);

    // Drawn before consent: the unticked picture.
    const QImage unticked = zh->tickButton()->icon().pixmap(22).toImage();
    EXPECT_FALSE(unticked.isNull());

    // Typed input and clicks reach the state: the code goes out and the button counts down.
    AppState::instance().privacyAgreed = true;
    QTest::keyClicks(zh->accountField(), QStringLiteral("13800138000"));
    QTest::mouseClick(zh->codeButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return requestsTo("/api/user/sendSms").size() == 1; }));
    timers.fire(1000);
    EXPECT_EQ(zh->codeButton()->text(), "59S");
    // Consent was set directly so that the code request could go out. It is taken back here so
    // that the click on the tick has something to change.
    AppState::instance().privacyAgreed = false;
    QTest::mouseClick(zh->tickButton(), Qt::LeftButton);
    EXPECT_TRUE(AppState::instance().privacyAgreed);
    EXPECT_NE(zh->tickButton()->icon().pixmap(22).toImage(), unticked) << "the ticked picture shows";

    // A tap beside the fields takes the focus away.
    window->activateWindow();
    // Focus needs an active window, which some platforms do not grant; there these checks are left
    // out instead of failing.
    if (QTest::qWaitForWindowActive(window.get())) {
        zh->codeField()->setFocus();
        EXPECT_TRUE(zh->codeField()->hasFocus());
        // Five pixels from the left edge at half height, a point of the screen itself and not of a
        // field.
        QTest::mouseClick(zh, Qt::LeftButton, {}, QPoint(5, zh->height() / 2));
        EXPECT_FALSE(zh->codeField()->hasFocus());
    }

    AppState::instance().languageCode = QStringLiteral("en");
    AppTranslator english(QStringLiteral("en"));
    // Installed before the screen is made, so that its texts are English from the start.
    QCoreApplication::installTranslator(&english);
    auto* en = new QVLoginWidget(true);
    window->setHome(en);
    settle();
    EXPECT_EQ(en->heading()->text(), "Email Sign-in");
    EXPECT_EQ(en->signInButton()->text(), "Log In");
    EXPECT_EQ(en->accountField()->placeholderText(), "Please enter your e-mail address");
    EXPECT_TRUE(en->weixinButton()->isVisible());
    EXPECT_TRUE(en->helpLabel()->isVisible());
}

TEST_F(LoginWidget, TheHelpLineShowsOnlyForTheLocalServiceOrNoService)
{
    // The base address is the fake's in both rows that set one, so the difference between them
    // comes from the variables: a chosen address other than the local one hides the line, and with
    // no base at all the line reports that.
    const struct
    {
        const char* name;
        const char* chosenUrl;
        const char* localUrl;
        bool baseSet;
        QVLoginWidgetState::ServiceHelp help;
    } cases[] = {
        {"localService", "", "http://127.0.0.1:1/", true, QVLoginWidgetState::ServiceHelp::LocalService},
        {"noAddress", "", "", false, QVLoginWidgetState::ServiceHelp::NoService},
        {"anotherService", "http://127.0.0.1:2/", "http://127.0.0.1:1/", true, QVLoginWidgetState::ServiceHelp::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv chosen("MORVANE_SERVICE_URL", QString::fromLatin1(c.chosenUrl));
        ScopedEnv local("MORVANE_LOCAL_SERVICE_URL", QString::fromLatin1(c.localUrl));
        ScopedEnv log("MORVANE_LOCAL_SERVICE_LOG", pathIn(QStringLiteral("service.log")));
        DioManager::getInstance().setBaseUrl(c.baseSet ? fake.baseUrl() : QString());
        AppState::instance().languageCode = QStringLiteral("zh");
        auto* screen = new QVLoginWidget(true);
        window->setHome(screen);
        settle();
        EXPECT_EQ(screen->state().serviceHelp(), c.help);
        // The line is hidden in just one of the three cases, when the help is None.
        EXPECT_EQ(screen->helpLabel()->isVisible(), c.help != QVLoginWidgetState::ServiceHelp::None);
    }
}

} // namespace
