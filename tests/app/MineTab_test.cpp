// The Mine tab: the profile header from the user centre, the creator row, the automatic-sync switch,
// the menu's pages, the contact sheet and the QR picture's save.

#include "AppTranslator.h"
#include "MinePagesFixture.h"
#include "PngBytes.h"
#include "QVWebViewWidget.h"
#include "QtPrinters.h"
#include "RealClick.h"
#include "common/UserInfoSingleton.h"
#include "common/net/request.h"
#include "page/Mine/QVAboutUsWidget.h"
#include "page/Mine/QVAuthenWriterWidget.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/Mine/QVMineSalesDataWidget.h"
#include "page/Mine/QVMineWidget.h"
#include "page/Mine/QVMineWidgetState.h"
#include "page/resource/QVMineResourceListPage.h"
#include "service/Preferences.h"
#include "service/ServiceSettings.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <functional>

namespace {

const std::string kMineUserCentre = "/api/user/userCenter";

class MineTab : public MinePagesFixture
{
protected:
    // Runs even when an assert ended the test early. The saver and the two environment variables
    // belong to the whole process, so a value left behind would reach the next test.
    void TearDown() override
    {
        QVMineWidgetState::gallerySaver() = savedSaver;
        qunsetenv("MORVANE_CONTACT_EMAIL");
        qunsetenv("MORVANE_CONTACT_WECHAT");
        MinePagesFixture::TearDown();
    }

    // Scripts the reply before the page is built and returns without waiting for it. A test that
    // needs the loaded profile uses openLoaded.
    QVMineWidget* openTab(const Json& data = Json::object())
    {
        fake.reply("GET", kMineUserCentre, FakeReply::envelope(1, "ok", data));
        return open(new QVMineWidget);
    }

    // Opens the tab and waits for its two loads: the user centre's reply and the streak.
    QVMineWidget* openLoaded(const Json& data)
    {
        int changes = 0;
        fake.reply("GET", kMineUserCentre, FakeReply::envelope(1, "ok", data));
        auto* tab = new QVMineWidget;
        // Connected before the page is pushed, so neither of the two changes can be missed.
        const auto connection =
            QObject::connect(&tab->state(), &QVMineWidgetState::changed, tab, [&changes] { ++changes; });
        open(tab);
        EXPECT_TRUE(waitFor([&] { return changes >= 2; }));
        // The lambda refers to a local counter, so it must be gone before this method returns; a
        // later change would otherwise write to a dead variable.
        QObject::disconnect(connection);
        settle();
        return tab;
    }

    // Read when the fixture is constructed, before a test body can put its own saver in place.
    QVMineWidgetState::GallerySaver savedSaver = QVMineWidgetState::gallerySaver();
};

TEST_F(MineTab, SignedOutItAsksNothingAndShowsTheGuest)
{
    AppState::instance().tokenString.clear();
    // The reply carries a name on purpose: if the tab asked while signed out, that name would show
    // in place of the guest's.
    QVMineWidget* tab = openTab(Json{{"username", "someone"}});
    // Leaves time for an unwanted request to arrive, since its absence cannot be waited for.
    spin(100);
    EXPECT_TRUE(requestsTo(kMineUserCentre).empty());
    EXPECT_EQ(tab->state().displayName(), QStringLiteral("游客用户"));
    EXPECT_TRUE(tab->header()->findChild<QLabel*>()) << "the header is drawn";
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    // Kept in a variable so that the translator is removed before the check. The guest's name is
    // looked up at each call, not stored: the same tab gives the Chinese and then the English
    // word.
    const QString guest = tab->state().displayName();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(guest, QStringLiteral("Guest"));
}

TEST_F(MineTab, TheUserCentreFillsTheProfileAndKeepsAnEarlierHelpAddress)
{
    // The profile is one object shared by the whole app; the tab fills it, and the test reads it
    // directly.
    UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    QVMineWidget* tab = openLoaded(Json{{"username", "Lin"},
                                        {"avatar", ""},
                                        {"is_resource_creator", 1},
                                        {"audit_status", 0},
                                        {"wechat_qr_code", "http://127.0.0.1:9/qr.png"},
                                        {"service_manual", "http://127.0.0.1:9/manual"},
                                        {"user_number", "U-7"}});
    EXPECT_EQ(tab->state().displayName(), QStringLiteral("Lin"));
    EXPECT_EQ(profile.isResourceCreator, 1);
    EXPECT_EQ(tab->state().helpUrl(), QUrl(QStringLiteral("http://127.0.0.1:9/manual")));
    // The base address ends in a slash, so the page's path is appended without one.
    EXPECT_EQ(tab->state().privacyUrl(), QUrl(fake.baseUrl() + QStringLiteral("privacy_policy")));

    // A reply without the five keys clears them, and one without the manual keeps it.
    fake.reply("GET", kMineUserCentre, FakeReply::envelope(1, "ok", Json{{"user_number", "U-8"}}));
    bool again = false;
    QObject::connect(&tab->state(), &QVMineWidgetState::changed, tab, [&] { again = true; });
    tab->state().getUserInfo();
    ASSERT_TRUE(waitFor([&] { return again; }));
    // These values were filled or sent by the first reply, so finding them empty shows that a
    // missing key resets its field instead of leaving the old value.
    EXPECT_EQ(profile.username, std::nullopt);
    EXPECT_EQ(profile.avatar, std::nullopt);
    EXPECT_EQ(profile.isResourceCreator, std::nullopt);
    EXPECT_EQ(profile.auditStatus, std::nullopt);
    EXPECT_EQ(profile.wechatQrCode, std::nullopt);
    EXPECT_EQ(profile.serviceManual, QStringLiteral("http://127.0.0.1:9/manual"));
    EXPECT_EQ(tab->state().displayName(), QStringLiteral("游客用户"));

    // Without any manual the service's own page is the help.
    profile.serviceManual.reset();
    EXPECT_EQ(tab->state().helpUrl(), QUrl(fake.baseUrl() + QStringLiteral("service/service_manual")));
    // The last request is the second read. Its user_id is the signed-in user set by the fixture.
    const auto sent = requestsTo(kMineUserCentre).back();
    EXPECT_EQ(sent.queryValue("user_id"), "31");
}

// A page opened from the tab changes the shared profile (the personal centre's nickname): the tab shows
// the new name when it is shown again, without asking the user centre itself.
TEST_F(MineTab, ShownAgainItDrawsTheProfileAsItNowStands)
{
    QVMineWidget* tab = openLoaded(Json{{"username", "Lin"}});
    // Takes the first label found in the header; the assert on its text below makes sure that it
    // is the one with the name. The same pointer is read after the tab is shown again, so the
    // header has to update this label rather than build a new one.
    const auto* name = tab->header()->findChild<QLabel*>();
    ASSERT_TRUE(name);
    ASSERT_EQ(name->text(), QStringLiteral("Lin"));
    // Counted before hiding, so the last check fails if showing the tab sends even one more
    // request.
    const size_t asked = requestsTo(kMineUserCentre).size();
    tab->hide();
    UserInfoSingleton::getInstance().username = QStringLiteral("Lin Wei");
    tab->show();
    EXPECT_EQ(name->text(), QStringLiteral("Lin Wei"));
    EXPECT_EQ(requestsTo(kMineUserCentre).size(), asked);
}

TEST_F(MineTab, TheCreatorRowFollowsTheLanguageAndTheProfile)
{
    enum Action { Nothing, Sales, UnderReview, Apply };
    const struct
    {
        const char* name;
        const char* language;
        // A null here, as in zhNoKeys, means that the key is left out of the reply altogether; it
        // is not sent as null.
        Json creator;
        Json audit;
        QVMineWidgetState::CreatorRow row;
        Action action;
    } cases[] = {
        {"zhCreator", "zh", 1, 0, QVMineWidgetState::CreatorRow::SalesData, Sales},
        {"zhCreatorUnderReview", "zh", 1, 1, QVMineWidgetState::CreatorRow::SalesData, Sales},
        {"zhUnderReview", "zh", 0, 1, QVMineWidgetState::CreatorRow::BecomeCreator, UnderReview},
        {"zhNeither", "zh", 0, 0, QVMineWidgetState::CreatorRow::BecomeCreator, Apply},
        {"zhNoKeys", "zh", nullptr, nullptr, QVMineWidgetState::CreatorRow::BecomeCreator, Apply},
        {"enCreator", "en", 1, 0, QVMineWidgetState::CreatorRow::Hidden, Nothing},
        {"enNeither", "en", 0, 0, QVMineWidgetState::CreatorRow::Hidden, Nothing},
    };
    // Being a creator wins over a review: with 1 and 1 the row still leads to the sales data. In
    // English the row is hidden and opening it does nothing, whatever the two values are.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        notices->toasts.clear();
        Json data{{"username", "Lin"}};
        if (!c.creator.is_null()) data["is_resource_creator"] = c.creator;
        if (!c.audit.is_null()) data["audit_status"] = c.audit;
        QVMineWidget* tab = openLoaded(data);
        EXPECT_EQ(tab->state().creatorRow(), c.row);
        // isVisibleTo asks whether the button would show if the tab did, so the answer does not
        // depend on the window's own state.
        EXPECT_EQ(tab->creatorButton()->isVisibleTo(tab), c.row != QVMineWidgetState::CreatorRow::Hidden);
        // Taken with the tab already open, so an unchanged depth means that the row opened no
        // page.
        const qsizetype depth = routes().routes().size();
        tab->state().openCreatorRow();
        settle();
        switch (c.action) {
        case Nothing:
        case UnderReview:
            EXPECT_EQ(routes().routes().size(), depth);
            // The two cases that open nothing differ only here: a review under way is told in a
            // toast, a hidden row says nothing.
            EXPECT_EQ(notices->toasts,
                      c.action == UnderReview ? QStringList{"您的作者身份正在审核中～"} : QStringList());
            break;
        case Sales:
            EXPECT_TRUE(top<QVMineSalesDataWidget>());
            break;
        case Apply:
            EXPECT_TRUE(top<QVAuthenWriterWidget>());
            break;
        }
        // Removes the tab together with the page it opened, so the next case starts from the root
        // with a fresh tab.
        app->popToRoot();
        settle();
    }
}

TEST_F(MineTab, TheSwitchWritesTheFlagAndThePreference)
{
    // The switch starts off. Each click must change both the running flag and the stored
    // preference, and the second click checks that off is written as well as on.
    QVMineWidget* tab = openLoaded(Json::object());
    EXPECT_FALSE(tab->autoSyncSwitch()->isChecked());
    tab->autoSyncSwitch()->click();
    EXPECT_EQ(AppState::instance().autoSyncEnabled, true);
    EXPECT_EQ(app->sp()->getBool(QStringLiteral("autoSync")), true);
    tab->autoSyncSwitch()->click();
    EXPECT_EQ(AppState::instance().autoSyncEnabled, false);
    EXPECT_EQ(app->sp()->getBool(QStringLiteral("autoSync")), false);
}

TEST_F(MineTab, TheMenuOpensItsPagesInOrder)
{
    QVMineWidget* tab = openLoaded(Json::object());
    // The rows are reached by position, 0 to 10, here and in the contact sheet's test, so moving a
    // row means changing the numbers in both.
    ASSERT_EQ(QVMineWidgetState::menuRows().size(), 11);
    EXPECT_EQ(tab->menuButton(0)->accessibleName(), QStringLiteral("我的收藏"));
    EXPECT_EQ(tab->menuButton(10)->accessibleName(), QStringLiteral("音频缓存"));
    // Favourites, orders, the media files and the speech cache open their own pages.
    const std::function<bool()> opened[] = {
        [this] { return top<QVMineResourceCollectionWidget>() != nullptr; },
        [this] { return top<QVMineResourceOrderListWidget>() != nullptr; },
        [this] { return top<QVMineMediaManagerWidget>() != nullptr; },
        [this] { return top<QVMineAudioManagerWidget>() != nullptr; },
    };
    const int rows[] = {0, 1, 9, 10};
    // Each page is popped before the next click, as the following button belongs to the tab
    // underneath.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i]);
        tab->menuButton(rows[i])->click();
        settle();
        EXPECT_TRUE(opened[i]());
        app->pop();
        settle();
    }
    tab->menuButton(5)->click();
    settle();
    EXPECT_TRUE(top<QVAboutUsWidget>());
    app->pop();
    settle();
    // A market that cannot open shows nothing. The pages opened above asked the fake service, which answers
    // none of their calls; a failed call's notice may come late, and says nothing of the market.
    const qsizetype depth = routes().routes().size();
    tab->menuButton(6)->click();
    settle();
    EXPECT_EQ(routes().routes().size(), depth);
    // A copy, so the filtering leaves the recorded toasts as they are.
    QStringList shown = notices->toasts;
    shown.removeAll(QString::fromUtf8(request::kGetFailure));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// The sheet as a pointer meets it: every element of its language on screen, and Copy puts the address on
// the clipboard.
TEST_F(MineTab, RealClickTheContactSheetShowsEveryElementAndCopyTakesTheAddress)
{
    fake.reply("GET", "/qr.png", FakeReply::raw(pngOf(8, 8, Qt::black).toStdString(), 200, "image/png"));
    QVMineWidget* tab = openLoaded(Json{{"wechat_qr_code", fake.baseUrl().toStdString() + "qr.png"}});
    // Scrolls to the row, clicks it and returns the new sheet, or null if the row stays covered or
    // nothing opens; the caller asserts on the result, since a lambda with a return value cannot.
    const auto openSheet = [&]() -> QWidget* {
        const qsizetype depth = routes().routes().size();
        QAbstractButton* row = tab->menuButton(4);
        tab->findChild<QScrollArea*>()->ensureWidgetVisible(row);
        settle();
        // isAncestorOf is false for the widget itself, so the second condition accepts a row that
        // has no child at its centre.
        if (!waitFor([&] { return widgetAtCentreOf(row) && row->isAncestorOf(widgetAtCentreOf(row)); }) &&
            widgetAtCentreOf(row) != row)
            return nullptr;
        realClick(row);
        if (!waitFor([&] { return routes().routes().size() == depth + 1; })) return nullptr;
        settle();
        return routes().routes().last();
    };
    // Being present is not enough: an element that is hidden or laid out with no width or height
    // counts as not shown.
    const auto shown = [](QWidget* sheet, const char* name) {
        auto* element = sheet->findChild<QWidget*>(QString::fromLatin1(name));
        return element && element->isVisible() && element->width() > 0 && element->height() > 0;
    };
    // A missing label gives an empty text, so the comparison fails with a readable message instead
    // of reading through a null pointer.
    const auto textOf = [](QWidget* sheet, const char* name) {
        auto* label = sheet->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    };

    // Chinese, with nothing set: our own account, the WeChat prompt, the QR picture and the hint.
    QWidget* sheet = openSheet();
    ASSERT_TRUE(sheet) << "a click on the row opened no sheet";
    for (const char* element : {"contactTips", "contactWechat", "contactQr", "contactHint"})
        EXPECT_TRUE(shown(sheet, element)) << element;
    EXPECT_EQ(textOf(sheet, "contactWechat"), QStringLiteral("微信号：") + ServiceSettings::kDefaultContactWechat);
    EXPECT_FALSE(sheet->findChild<QPushButton*>(QStringLiteral("copyEmail")));
    app->pop();
    settle();

    // Another language: the e-mail lines with Copy; a set address wins over ours.
    qputenv("MORVANE_CONTACT_EMAIL", "help@morvane.test");
    // The language code and the translator are switched together, so that the sheet's choice of
    // lines and their wording agree.
    AppState::instance().languageCode = QStringLiteral("en");
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    for (const char* element : {"contactEmail", "copyEmail", "contactQr", "contactHint"})
        EXPECT_TRUE(shown(sheet, element)) << element;
    EXPECT_FALSE(sheet->findChild<QWidget*>(QStringLiteral("contactTips")));
    EXPECT_EQ(textOf(sheet, "contactEmail"), QStringLiteral("Email: help@morvane.test"));
    // Emptied first, so that text already on the clipboard cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    auto* copy = sheet->findChild<QPushButton*>(QStringLiteral("copyEmail"));
    // A real click goes to whatever lies on top at that point, so the button itself has to be
    // there before it is clicked.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(copy) == copy; })) << "something lies over Copy";
    realClick(copy);
    EXPECT_TRUE(waitFor([] { return QGuiApplication::clipboard()->text() == QStringLiteral("help@morvane.test"); }));
    EXPECT_EQ(notices->toasts, QStringList{"Copied"});
    app->pop();
    settle();

    // The sheet opened next must show the default again, so the address has to be read at each
    // opening and not kept from the one before.
    qunsetenv("MORVANE_CONTACT_EMAIL");
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(textOf(sheet, "contactEmail"), QStringLiteral("Email: ") + ServiceSettings::kDefaultContactEmail);
}

TEST_F(MineTab, TheQrPictureIsSavedIntoThePictureFolderAndTheScratchFileGoes)
{
    const QByteArray png = pngOf(8, 8, Qt::black);
    fake.reply("GET", "/qr.png", FakeReply::raw(png.toStdString(), 200, "image/png"));
    fake.reply("GET", "/missing.png", FakeReply::raw("no", 404));
    fake.reply("GET", "/slow.png", FakeReply::stall());
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString scratchFolder = QDir::temp().filePath(QStringLiteral("Morvane"));
    QVMineWidget* tab = openLoaded(Json::object());
    UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    // The saved name comes from the fixed time kNow, so all three cases use the same file name.
    const QString expectedName = QString::number(kNow) + QStringLiteral(".png");

    const struct
    {
        const char* name;
        const char* path;
        bool saves; // the saver succeeds
        bool succeeded;
    } cases[] = {
        {"saved", "/qr.png", true, true},
        {"downloadFails", "/missing.png", true, false},
        {"saveFails", "/qr.png", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices->successes.clear();
        notices->statuses.clear();
        notices->dismissals = 0;
        bool done = false;
        // Captures this round's locals by reference, so it may only be called within the round;
        // each round puts in a new one and TearDown restores the first. The flag records that the
        // saver was reached, not that it succeeded.
        QVMineWidgetState::gallerySaver() = [&](const QByteArray& bytes, const QString& name) -> Expected<void> {
            done = true;
            if (!c.saves) return Error{1, QStringLiteral("disk full")};
            return QVMineWidgetState::savePictureInto(pictures.path(), bytes, name);
        };
        // Drops the leading slash, as the base address already ends in one: /qr.png becomes
        // qr.png.
        profile.wechatQrCode = fake.baseUrl() + QString::fromLatin1(c.path).mid(1);
        tab->state().downloadCodeWithUrl();
        EXPECT_EQ(notices->statuses, QStringList{"下载中～"});
        // The loading notice is closed in all three cases, so its dismissal marks the end whether
        // or not a picture was saved.
        ASSERT_TRUE(waitFor([&] { return notices->dismissals > 0; }));
        settle();
        // True for saved and saveFails, false for downloadFails: without a picture the saver is
        // not called. Using std::string compares the characters rather than the two pointers.
        EXPECT_EQ(done, c.path == std::string("/qr.png"));
        EXPECT_EQ(notices->successes, c.succeeded ? QStringList{"已经保存到系统相册"} : QStringList());
        QFile saved(QDir(pictures.path()).filePath(expectedName));
        EXPECT_EQ(saved.exists(), c.succeeded);
        if (c.succeeded && saved.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(saved.readAll(), png);
        }
        // The next round expects a file of the same name, or none, so this one must not be left
        // behind.
        saved.remove();
        EXPECT_FALSE(QFile::exists(QDir(scratchFolder).filePath(expectedName))) << "the scratch file goes";
    }

    // A download that hangs: the loading notice closes after five seconds all the same.
    notices->dismissals = 0;
    profile.wechatQrCode = fake.baseUrl() + QStringLiteral("slow.png");
    tab->state().downloadCodeWithUrl();
    spin(50);
    // Still open after 50 ms, which shows that the dismissal counted below comes from the time
    // limit and not from an early answer.
    EXPECT_EQ(notices->dismissals, 0);
    timers.fire(QVMineWidgetState::kLoadingLimitMs);
    EXPECT_EQ(notices->dismissals, 1);
    EXPECT_TRUE(notices->successes.isEmpty());
}

} // namespace
