// The personal centre and the bind-phone page against the real local service: a rename, a new photo, a
// phone binding with the code the service sent, a number another account holds, and the account's
// deletion.

#include "AppFixture.h"
#include "LocalServiceFixture.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/UserInfoSingleton.h"
#include "common/net/DioManager.h"
#include "component/ConfirmRoute.h"
#include "component/RouteStack.h"
#include "page/Mine/QVAboutUsWidget.h"
#include "page/Mine/QVMineAccountCenterWidget.h"
#include "page/Mine/QVMineAccountCenterWidgetState.h"
#include "page/Mine/QVMineBandingTelWidget.h"
#include "page/Mine/QVMinePersonWidget.h"
#include "page/Mine/QVMinePersonWidgetState.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

class MineEndToEnd : public AppFixture
{
protected:
    static constexpr const char* kEmail = "lin@morvane.test";

    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(service.baseUrl());
        AppState::instance().languageCode = QStringLiteral("zh");
        signInAs(kEmail);
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        EventBusUtils::getInstance().listen(root, [this](const EventFn& event) {
            if (event.name() == QLatin1String("loginOut")) ++loginOuts;
        });
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
    }

    int64_t signInAs(const std::string& target)
    {
        const LocalServiceFixture::SignedIn user = service.signIn(target);
        AppState::instance().tokenString = QString::fromStdString(user.token);
        AppState::instance().userIdString = QString::number(user.userId);
        return user.userId;
    }

    // Waits for the next toast and returns it.
    QString nextToast()
    {
        const qsizetype seen = notices->toasts.size();
        EXPECT_TRUE(waitFor([&] { return notices->toasts.size() > seen; }, 10000))
            << "errors: " << notices->errors.join(QLatin1Char('|')).toStdString();
        return notices->toasts.value(seen);
    }

    // Types the number, asks for its code, types the code the service sent and binds.
    QString bindPhone(const std::string& phone)
    {
        auto* page = new QVMineBandingTelWidget;
        app->routerPush(root, page);
        page->phoneField()->setText(QString::fromStdString(phone));
        page->codeButton()->click();
        EXPECT_TRUE(waitFor([&] { return !service.lastCode(phone).empty(); }, 10000));
        page->codeField()->setText(QString::fromStdString(service.lastCode(phone)));
        page->bindButton()->click();
        return nextToast();
    }

    LocalServiceFixture service;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    int loginOuts = 0;
};

TEST_F(MineEndToEnd, RenameNewPhotoPhoneBindingAndDeletion)
{
    auto* centre = new QVMinePersonWidget;
    app->routerPush(root, centre);
    UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    ASSERT_TRUE(waitFor([&] { return profile.userNumber.has_value(); }, 10000));

    centre->state().changeNickname(QStringLiteral("Neo"));
    EXPECT_EQ(nextToast(), QStringLiteral("更新昵称成功"));
    ASSERT_TRUE(waitFor([&] { return profile.username == QStringLiteral("Neo"); }, 10000));

    const QString photo = QDir(homePath()).filePath(QStringLiteral("me.png"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngOf(16, 16, Qt::red));
    file.close();
    centre->state().changePhoto(photo);
    EXPECT_EQ(nextToast(), QStringLiteral("更新头像成功"));
    ASSERT_TRUE(waitFor([&] { return profile.avatar && !profile.avatar->isEmpty(); }, 10000));
    EXPECT_EQ(profile.username, QStringLiteral("Neo")) << "the photo keeps the name";

    EXPECT_EQ(bindPhone("13900139000"), QStringLiteral("绑定成功"));
    settle();
    auto* accounts = new QVMineAccountCenterWidget;
    app->routerPush(root, accounts);
    ASSERT_TRUE(waitFor([&] { return accounts->state().bindInfo().has_value(); }, 10000));
    EXPECT_TRUE(accounts->state().isBound(QVMineAccountCenterWidgetState::Kind::Mobile));
    app->pop();
    settle();

    // A number that signs in another account is refused with the service's reason, and the page stays.
    const int64_t first = AppState::instance().userIdString.toLongLong();
    const LocalServiceFixture::SignedIn other = service.signIn("13700137000");
    ASSERT_NE(other.userId, first);
    service.advanceClock(120000); // past the resend limit of the other account's sign-in code
    EXPECT_EQ(bindPhone("13700137000"), QStringLiteral("该手机号已绑定其他账号"));
    spin(100);
    EXPECT_EQ(notices->toasts.count(QStringLiteral("绑定成功")), 1);
    app->popToRoot();
    settle();

    centre = new QVMinePersonWidget;
    QSignalSpy profileRead(&centre->state(), &QVMinePersonWidgetState::changed);
    app->routerPush(root, centre);
    // The page reads the profile as it opens; deleting the account under that read would answer it with
    // an ended session.
    ASSERT_TRUE(waitFor([&] { return profileRead.count() > 0; }, 10000));
    centre->state().cancelAccount();
    EXPECT_EQ(nextToast(), QStringLiteral("注销成功～"));
    ASSERT_TRUE(waitFor([&] { return loginOuts == 1; }));
    settle();
    EXPECT_TRUE(window->routeStack()->routes().isEmpty());

    // The address signs in afresh, to a new account.
    EXPECT_NE(signInAs(kEmail), first);
}

// The local service never asks for an update, and the About page says so.
TEST_F(MineEndToEnd, TheAboutPagesUpdateCheckSaysThereIsNone)
{
    auto* page = new QVAboutUsWidget;
    app->routerPush(root, page);
    page->checkUpdateRow()->click();
    EXPECT_EQ(nextToast(), QStringLiteral("暂无版本更新"));
}

} // namespace
