/*
 * Drives the application's start from the launch screen to the sign-in screen, the shell or the
 * error screen, and checks what reaches it from outside. Tests first write preferences or damage
 * the collection file, then start and fire the manual timers to move on step by step. Later tests
 * sign in and out, and send host calls through the channel, which come out as bus events or
 * callbacks. Much of this state lives in singletons, so the order of preparing, starting and
 * recording matters.
 */
#include "AppCallbacks.h"
#include "AppFixture.h"
#include "LogCapture.h"
#include "QVLuanchWidget.h"
#include "QVStartErrorWidget.h"
#include "QVTabBarView.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SingleInstance.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/MethodChannel.h"
#include "common/UserInfoSingleton.h"
#include "page/Login/QVLoginWidget.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QFile>
#include <QFuture>
#include <QLabel>
#include <QPushButton>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

namespace {

using Screen = MorvaneStartState::Screen;

// Works on a connection of its own, so callers close theirs first. SQLite creates a file that does
// not exist, which the "newerVersion" case relies on. A failed assertion leaves this helper and
// not the test.
void runSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class StartScreen : public AppFixture
{
protected:
    QString collectionPath() const { return DbService::getUserDatabasePath().value(); }

    // A file that cannot be opened gives the same empty result as an empty file.
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every event of the bus from now on, as "name" or "name=urlString".
    QStringList& recordEvents()
    {
        // Returns a reference to the live list, so events fired after the call appear in it. Text
        // events carry a name alone; the others are written with their urlString.
        EventBusUtils::getInstance().listen(&m_listener, [this](const EventFn& e) {
            m_events.append(e.isText() ? e.name()
                                       : e.name() + QStringLiteral("=") + e.value(QStringLiteral("urlString")));
        });
        return m_events;
    }

private:
    QObject m_listener;
    QStringList m_events;
};

// Three conditions before the start and the screen expected at two moments: after the start-up has
// run, and after the launch delay has passed.
struct FirstScreenCase
{
    const char* name;
    bool launchSeen;
    bool token;
    bool launcherBackBeforeStart;
    Screen afterStart;
    Screen afterLaunchDelay;
};

void PrintTo(const FirstScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstScreen : public StartScreen, public testing::WithParamInterface<FirstScreenCase>
{
};

TEST_P(FirstScreen, FollowsTheLaunchScreenAndTheStoredSession)
{
    const FirstScreenCase& c = GetParam();
    // Preferences are written before the start screen exists, because the start-up reads them to
    // pick the first screen.
    if (c.launchSeen) {
        ASSERT_TRUE(preferences().setBool(QStringLiteral("hasShowLuanch"), true).ok());
    }
    if (c.token) {
        ASSERT_TRUE(preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok")).ok());
    }

    auto* start = new MorvaneStart;
    window->setHome(start);
    EXPECT_EQ(start->currentKind(), Screen::Launch) << "the launch screen shows while the start-up runs";
    if (c.launcherBackBeforeStart) {
        // A start-up slower than the launch delay: the event arrives before the preferences are open.
        timers.fire(QVLuanchWidget::kDelayMs);
        settle();
    }
    // The start-up is waiting on a zero delay, so this is the step that opens the preferences and
    // the collection.
    timers.fire(0);
    settle();
    EXPECT_EQ(start->currentKind(), c.afterStart);
    // Kept to compare the widget itself: the same kind of screen built a second time would fail
    // the check below.
    QWidget* shown = start->currentScreen();

    timers.fire(QVLuanchWidget::kDelayMs);
    settle();
    EXPECT_EQ(start->currentKind(), c.afterLaunchDelay);
    if (c.afterStart == c.afterLaunchDelay) {
        EXPECT_EQ(start->currentScreen(), shown) << "the screen stays as it was";
    }
    // Holds in all six cases, whether the launch screen was shown now or had been seen before.
    EXPECT_EQ(app->sp()->getBool(QStringLiteral("hasShowLuanch")), true);
    if (c.afterLaunchDelay == Screen::SignIn) {
        auto* login = qobject_cast<QVLoginWidget*>(start->currentScreen());
        ASSERT_TRUE(login);
        EXPECT_TRUE(login->isRoot());
    }
    EXPECT_EQ(AppState::instance().tokenString, c.token ? QStringLiteral("tok") : QString());
}

// On a first run the launch screen stays after the start-up, and the delay then brings sign-in.
// Once it has been seen, the start-up goes straight to the shell or to sign-in, depending on the
// token. In the slow cases the delay ends first, so the start-up skips the launch screen as well.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstScreen,
    testing::Values(FirstScreenCase{"firstRun", false, false, false, Screen::Launch, Screen::SignIn},
                    FirstScreenCase{"tokenStored", true, true, false, Screen::Shell, Screen::Shell},
                    FirstScreenCase{"signedOut", true, false, false, Screen::SignIn, Screen::SignIn},
                    FirstScreenCase{"tokenBeforeTheLaunchWasSeen", false, true, false, Screen::Launch, Screen::Shell},
                    FirstScreenCase{"slowFirstStart", false, false, true, Screen::SignIn, Screen::SignIn},
                    FirstScreenCase{"slowStartWithToken", false, true, true, Screen::Shell, Screen::Shell}),
    [](const auto& info) { return std::string(info.param.name); });

// `title` and `causePart` are texts the error screen must show. `fileUnchanged` is false where the
// start moves the damaged file away, and it also decides whether the test must remove the file
// before retrying.
struct BrokenCase
{
    const char* name;
    std::function<void(const QString& path)> prepare;
    const char* title;
    const char* causePart;
    bool fileUnchanged;
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenCollection : public StartScreen, public testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenCollection, ShowsTheCauseWithRetryAndQuit)
{
    const BrokenCase& c = GetParam();
    c.prepare(collectionPath());
    // Taken after the damage is done, so the comparison covers what the start does and not the
    // preparation.
    const QByteArray before = bytesOf(collectionPath());
    bool quit = false;

    auto* start = new MorvaneStart;
    // Replaces the quit action with a flag, so the test can press the button and go on to the
    // retry.
    start->setQuitAction([&] { quit = true; });
    window->setHome(start);
    timers.fire(0);
    settle();
    ASSERT_EQ(start->currentKind(), Screen::Error);
    auto* error = qobject_cast<QVStartErrorWidget*>(start->currentScreen());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->titleText(), QString::fromUtf8(c.title));
    EXPECT_TRUE(error->causeText().contains(QString::fromUtf8(c.causePart))) << error->causeText().toStdString();
    if (c.fileUnchanged) {
        EXPECT_EQ(bytesOf(collectionPath()), before);
    }

    error->quitButton()->click();
    EXPECT_TRUE(quit);

    // Once the file is out of the way, retrying opens a new collection and the start goes on.
    if (c.fileUnchanged) QFile::remove(collectionPath());
    // Retrying on the same screen must run the start-up again. Wherever it leads, it must leave
    // the error screen and have a collection open.
    error->retryButton()->click();
    settle();
    EXPECT_NE(start->currentKind(), Screen::Error);
    EXPECT_TRUE(app->db());
}

// The first case sets user_version to 9, and the cause must name "schema 9". The second file is no
// database at all. The third is a valid database without its settings row, and it is set aside
// under a name containing ".broken.anki2".
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenCollection,
    testing::Values(BrokenCase{"newerVersion",
                               [](const QString& path) {
                                   runSql(path, "CREATE TABLE col (id INTEGER PRIMARY KEY); PRAGMA user_version = 9;");
                               },
                               "记忆库来自更新版本的 Morvane", "schema 9", true},
                    BrokenCase{"notADatabase",
                               [](const QString& path) {
                                   QFile file(path);
                                   ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                   file.write(QByteArray(4096, 'x'));
                               },
                               "记忆库无法打开", "not a database", true},
                    BrokenCase{"settingsRowMissing",
                               [](const QString& path) {
                                   {
                                       // The inner block closes the new collection before its row
                                       // is deleted through another connection.
                                       auto db = DbService::open(path, {});
                                       ASSERT_TRUE(db.ok());
                                   }
                                   runSql(path, "DELETE FROM col;");
                               },
                               "记忆库已损坏，已移到备份文件夹", ".broken.anki2", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreen, ACollectionSetAsideIsKeptWhereTheScreenSays)
{
    {
        // Creates a complete collection and closes it, so the deleted row is the one thing wrong
        // with it.
        auto db = DbService::open(collectionPath(), {});
        ASSERT_TRUE(db.ok());
    }
    runSql(collectionPath(), "DELETE FROM col;");
    startApp();
    ASSERT_TRUE(app->collectionProblem());
    const QString aside = app->collectionProblem()->setAsidePath;
    // The reported path must lie in the backup folder and exist, since it is where the user is
    // sent to look for the old collection.
    EXPECT_TRUE(aside.startsWith(FileService::getBackupPath().value()));
    EXPECT_TRUE(QFile::exists(aside));
}

// A damaged document of the settings row is named once at start, and nothing repairs it on a guess.
TEST_F(StartScreen, DamagedCollectionIsNamedOnceAndLeftAsItIs)
{
    // Each statement damages one or two JSON columns. Some values are valid JSON of the wrong
    // type, such as '[]' or '5' where an object belongs, so it is not enough for a document to
    // parse.
    const struct
    {
        const char* name;
        const char* sql;
        const char* damaged; // "" when start-up copes without a notice
    } cases[] = {
        {"dconfGroupNotAnObject", "UPDATE col SET dconf = '{\"1\": 5}'", ""},
        {"dconfAnArray", "UPDATE col SET dconf = '[]'", "dconf"},
        {"dconfAText", "UPDATE col SET dconf = '\"x\"'", "dconf"},
        {"decksNotJson", "UPDATE col SET decks = '{not json'", "decks"},
        {"modelsAnArray", "UPDATE col SET models = '[]'", "models"},
        {"confANumber", "UPDATE col SET conf = '5'", "conf"},
        {"twoDamaged", "UPDATE col SET decks = 'x', models = '[]'", "decks, models"},
    };
    // Reads through a read-only connection so that looking at the row cannot change it. A
    // collection that cannot be opened, or has no row, gives an empty Row.
    const auto colRow = [this] {
        auto db = DbService::openReadOnly(collectionPath());
        if (!db) return Row();
        return db.value()->queryOne(u("col"), QString(), {}).valueOr(std::nullopt).value_or(Row());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round begins with a new collection, so the damage of one case does not reach the
        // next.
        QFile::remove(collectionPath());
        {
            auto db = DbService::open(collectionPath(), {});
            ASSERT_TRUE(db.ok());
        }
        runSql(collectionPath(), c.sql);
        const Row before = colRow();
        RecordingNotices notices;
        app->init();
        settle();
        EXPECT_FALSE(app->collectionProblem());
        // Keeps the messages about damaged data alone, so another error at start would not disturb
        // the count. With two damaged columns, one message must name both as "decks, models".
        const QStringList named = notices.errors.filter(u("记忆库数据已损坏"));
        const QStringList expected = *c.damaged ? QStringList{u("记忆库数据已损坏：") + u(c.damaged)} : QStringList();
        EXPECT_EQ(named, expected);
        EXPECT_EQ(colRow(), before);
    }
}

TEST_F(StartScreen, SigningOutLeavesOnlyTheSignInScreen)
{
    ASSERT_TRUE(preferences().setBool(QStringLiteral("hasShowLuanch"), true).ok());
    ASSERT_TRUE(preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok")).ok());
    ASSERT_TRUE(preferences().setInt(QStringLiteral("userId"), 77).ok());
    UserInfoSingleton& profile = UserInfoSingleton::getInstance();
    // The profile is a singleton filled by hand here, because the test checks which of its fields
    // signing out clears.
    profile.username = QStringLiteral("learner");
    profile.avatar = QStringLiteral("https://example.invalid/a.png");
    MorvaneStart* start = startApp();
    ASSERT_EQ(start->currentKind(), Screen::Shell);
    EXPECT_EQ(AppState::instance().userIdString, QStringLiteral("77"));
    // A page and a sheet lie over the shell, to show that signing out closes what is open above it
    // too.
    app->routerPush(start, new QLabel(QStringLiteral("a page over the shell")));
    app->modalPage(start, new QLabel(QStringLiteral("and a sheet")));

    EventBusUtils::getInstance().fire(QStringLiteral("loginOut"));
    settle();

    EXPECT_TRUE(routes().routes().isEmpty());
    EXPECT_EQ(start->currentKind(), Screen::SignIn);
    EXPECT_TRUE(qobject_cast<QVLoginWidget*>(start->currentScreen()));
    EXPECT_FALSE(app->sp()->contains(QStringLiteral("authToken")));
    EXPECT_FALSE(app->sp()->contains(QStringLiteral("userId")));
    EXPECT_TRUE(AppState::instance().tokenString.isEmpty());
    EXPECT_TRUE(AppState::instance().userIdString.isEmpty());
    EXPECT_EQ(profile.username, QString());
    // Signing out clears the name but leaves the avatar, and the collection stays open as well.
    EXPECT_EQ(profile.avatar, QStringLiteral("https://example.invalid/a.png"));
    EXPECT_TRUE(app->db()) << "the collection stays";
}

TEST_F(StartScreen, ASignInAtTheRootBringsTheShell)
{
    ASSERT_TRUE(preferences().setBool(QStringLiteral("hasShowLuanch"), true).ok());
    MorvaneStart* start = startApp();
    auto* login = qobject_cast<QVLoginWidget*>(start->currentScreen());
    ASSERT_TRUE(login);
    // Skips the form and reports a finished sign-in with a token and a user id, both of which must
    // end up in the preferences.
    login->completeSignIn(QStringLiteral("fresh"), 12);
    settle();
    EXPECT_EQ(start->currentKind(), Screen::Shell);
    EXPECT_EQ(app->sp()->getString(QStringLiteral("authToken")), QStringLiteral("fresh"));
    EXPECT_EQ(app->sp()->getInt(QStringLiteral("userId")), 12);
    EXPECT_EQ(AppState::instance().appVersion, QStringLiteral(MORVANE_VERSION));
}

TEST_F(StartScreen, InitRunAgainKeepsOneGamepadSubscription)
{
    startApp();
    // The application was already initialized by the start. A second subscription would deliver
    // the one press below twice and make `received` 2.
    app->init();
    int received = 0;
    QObject studyScreen;
    AppCallbacks::instance().studyGamepadHandler.set(&studyScreen, [&](const GamepadEvent&) { ++received; });
    gamepad.press(QStringLiteral("a.circle"));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(gamepad.subscribers(), 1);
}

struct ChannelCase
{
    const char* name;
    const char* method;
    QVariant argument;
    // Null leaves the preference unset, while "" stores an empty id. The two are different cases,
    // and both must match nothing.
    const char* wechatAppId;
    const char* event; // "" when nothing is fired
};

void PrintTo(const ChannelCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostChannel : public StartScreen, public testing::WithParamInterface<ChannelCase>
{
};

TEST_P(HostChannel, RoutesTheHostsCalls)
{
    const ChannelCase& c = GetParam();
    if (c.wechatAppId) {
        ASSERT_TRUE(preferences().setString(QStringLiteral("wechatAppId"), QString::fromLatin1(c.wechatAppId)).ok());
    }
    // Started before the recording begins, so events from the start itself do not mix with those
    // of the call.
    startApp();
    QStringList& events = recordEvents();
    LogCapture log("morvane.app");
    App::channel().receive(QString::fromLatin1(c.method), c.argument);
    settle();
    const QString expected = QString::fromUtf8(c.event);
    EXPECT_EQ(events, expected.isEmpty() ? QStringList() : QStringList{expected});
    // A sign-in link carries a one-time code, so the whole argument must stay out of the log even
    // though the event passes it on.
    if (expected.startsWith(QStringLiteral("wxlogin"))) {
        EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(c.argument.toString()))
            << "its code stays out of the log";
    }
}

// A link counts as a sign-in when it has the wechat_sdk text or the stored app id, here wx1234;
// other texts are files to open. Every string contains the empty string, so an empty id has to be
// treated as unset, or /tmp/a.apkg would be taken for a sign-in. An absent argument or another
// method fires no event.
INSTANTIATE_TEST_SUITE_P(
    Table, HostChannel,
    testing::Values(ChannelCase{"fileOpened", "openUrl", QStringLiteral("/home/u/deck.apkg"), "wx1234",
                                "openUrl=/home/u/deck.apkg"},
                    ChannelCase{"wechatSdkText", "openUrl", QStringLiteral("app://wechat_sdk/oauth?code=1"), nullptr,
                                "wxlogin=app://wechat_sdk/oauth?code=1"},
                    ChannelCase{"wechatAppId", "openUrl", QStringLiteral("wx1234://oauth?code=9"), "wx1234",
                                "wxlogin=wx1234://oauth?code=9"},
                    ChannelCase{"unsetAppIdMatchesNothing", "openUrl", QStringLiteral("/tmp/a.apkg"), "",
                                "openUrl=/tmp/a.apkg"},
                    ChannelCase{"absentArgument", "openUrl", QVariant(), nullptr, ""},
                    ChannelCase{"recognizeBack", "apple_recognize_back", QStringLiteral("x"), nullptr, ""},
                    ChannelCase{"otherMethod", "somethingElse", QStringLiteral("x"), nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartScreen, APurchaseAnswerReachesTheTopUpPageWhileItIsOpen)
{
    startApp();
    // Nobody has registered yet, so this answer is dropped and is not kept for the page that opens
    // later.
    App::channel().receive(QStringLiteral("apple_pay_back"), QStringLiteral("nobody listens"));
    QList<EventFn::Map> answers;
    {
        // The callback is tied to this object. When the block ends the object is destroyed, so the
        // third answer finds no receiver and the list stays at one entry.
        QObject topUpPage;
        AppCallbacks::instance().payResultCallback.set(&topUpPage, [&](const EventFn::Map& m) { answers.append(m); });
        App::channel().receive(QStringLiteral("apple_pay_back"), QStringLiteral("receipt-1"));
    }
    App::channel().receive(QStringLiteral("apple_pay_back"), QStringLiteral("after the page closed"));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.first(), (EventFn::Map{{QStringLiteral("name"), QStringLiteral("apple_pay_back")},
                                             {QStringLiteral("urlString"), QStringLiteral("receipt-1")}}));
}

TEST_F(StartScreen, FilesHandedOverBeforeAndAfterTheStartArrive)
{
    // Recording begins before the start here, because the first file is handed over early and its
    // event must not be missed.
    QStringList& events = recordEvents();
    // The application has not started, so the path has to be held until the start is ready to pass
    // it on.
    App::channel().receive(QStringLiteral("openUrl"), QStringLiteral("/from/the/command/line.apkg"));
    startApp();
    // A random part makes the server name unique, so an instance that is really running, or a
    // parallel test run, is not reached by mistake.
    const QString name = SingleInstance::serverName(homePath() + QUuid::createUuid().toString(QUuid::Id128));
    SingleInstance running;
    ASSERT_TRUE(running.listen(name, [](const QStringList& arguments) {
        for (const QString& text : arguments)
            App::channel().receive(QStringLiteral("openUrl"), text);
        return true;
    }));
    // The later start blocks for the answer, so it hands over from a thread of its own.
    QFuture<SingleInstance::Handover> handover = QtConcurrent::run([name] {
        return SingleInstance::handToRunningInstance(name, {QStringLiteral("/from/a/second/start.colpkg")});
    });
    // Waits for both the event and the end of the call. Asking for the result earlier would block
    // this thread, which has to answer the other one.
    ASSERT_TRUE(waitFor([&] { return events.size() == 2 && handover.isFinished(); }));
    EXPECT_EQ(handover.result(), SingleInstance::Handover::Shown);
    EXPECT_EQ(events, (QStringList{QStringLiteral("openUrl=/from/the/command/line.apkg"),
                                   QStringLiteral("openUrl=/from/a/second/start.colpkg")}));
    // No server listens under this name, so the call returns by itself and needs no second thread.
    EXPECT_EQ(SingleInstance::handToRunningInstance(name + QStringLiteral("-none"), {QStringLiteral("x")}),
              SingleInstance::Handover::NoneRunning);
}

} // namespace
