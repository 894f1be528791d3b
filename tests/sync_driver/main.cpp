// morvane_sync_driver: runs one sync of the collection in a home, as the sync dialog would, without
// widgets. Tests run it as a child process so that it can be killed at any checkpoint.
//
//   morvane_sync_driver --home DIR --service URL --token T --user ID [--choose DIRECTION]
//                       [--die-at CHECKPOINT] [--stop-at CHECKPOINT]
//   morvane_sync_driver --list
//
// Prints "checkpoint <name>" as each one passes, "toast <text>" for each notice, and one
// "outcome ..." line. Exit status: 0 succeeded, 1 failed, 2 cloud full, 3 a direction was asked for
// and none was given, 64 a wrong command line.

#include "common/AppState.h"
#include "common/Notices.h"
#include "common/net/DioManager.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "sync/SyncSession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

enum Exit { Succeeded = 0, Failed = 1, CloudFull = 2, NoDirection = 3, Usage = 64 };

// One line on stdout at once, so that a test reading the output sees whole lines before a kill.
void say(const QString& line)
{
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

class PrintedNotices : public Notices
{
public:
    void toast(const QString& text) override { say(QStringLiteral("toast ") + text); }
    void loadingStatus(const QString&) override {}
    void progress(const QString&, double) override {}
    void success(const QString& text) override { say(QStringLiteral("toast ") + text); }
    void error(const QString& text) override { say(QStringLiteral("toast ") + text); }
    void dismiss() override {}
};

// Answers every direction choice with the one named on the command line, a few times at most, so
// that a service asking again and again cannot keep the driver running.
class ChoosingHost : public SyncHost
{
public:
    explicit ChoosingHost(QString direction) : m_direction(std::move(direction)) {}

    void chooseDirection(const QString& info, const SyncDirectionFlags&, const QList<SyncDirectionOption>& options,
                         std::function<void(std::optional<int>)> answer) override
    {
        say(QStringLiteral("choice ") + info);
        std::optional<int> pick;
        for (qsizetype i = 0; i < options.size(); ++i) {
            if (options[i].direction == m_direction) pick = int(i);
        }
        if (!pick || ++m_asked > 3) {
            say(QStringLiteral("outcome no direction"));
            QCoreApplication::exit(NoDirection);
            return;
        }
        QTimer::singleShot(0, [answer, pick] { answer(pick); });
    }

private:
    QString m_direction;
    int m_asked = 0;
};

int run(const QCommandLineParser& options)
{
    // Every folder of the home comes from here, so it is set before anything asks for one.
    qputenv(FileService::kHomeVariable, options.value(QStringLiteral("home")).toUtf8());
    DioManager::getInstance().setBaseUrl(options.value(QStringLiteral("service")));
    AppState::instance().tokenString = options.value(QStringLiteral("token"));

    const auto prefsPath = FileService::getPreferencesFilePath();
    const auto dbPath = DbService::getUserDatabasePath();
    const auto documents = FileService::getDocumentsPath();
    const auto temp = FileService::getTempPath();
    const auto backup = FileService::getBackupPath();
    if (!prefsPath || !dbPath || !documents || !temp || !backup) {
        say(QStringLiteral("outcome failed the home's folders cannot be made"));
        return Failed;
    }
    auto preferences = Preferences::open(*prefsPath);
    if (!preferences) {
        say(QStringLiteral("outcome failed the preferences cannot be read: ") + preferences.error().message);
        return Failed;
    }
    // A Chinese device: the service answers it in Chinese too.
    AppState::instance().languageCode = QStringLiteral("zh");
    auto db = DbService::open(*dbPath, {.preferences = preferences->get(), .languageCode = QStringLiteral("zh")});
    if (!db) {
        say(QStringLiteral("outcome failed the collection cannot be opened: ") + db.error().message);
        return Failed;
    }
    ColRowOwner owner(**db);
    PrintedNotices notices;
    Notices::install(&notices);
    ChoosingHost host(options.value(QStringLiteral("choose")));

    SyncSession::Config config;
    config.userId = options.value(QStringLiteral("user"));
    config.languageCode = QStringLiteral("zh");
    config.documentsFolder = *documents;
    config.tempFolder = *temp;
    config.backupFolder = *backup;
    SyncSession session(**db, owner, **preferences, host, config);

    const QString dieAt = options.value(QStringLiteral("die-at"));
    const QString stopAt = options.value(QStringLiteral("stop-at"));
    // Direct: the apply's halfway mark comes from its own thread, and the kill must land there.
    QObject::connect(
        &session, &SyncSession::checkpoint, &session,
        [dieAt, stopAt](const QString& name) {
            say(QStringLiteral("checkpoint ") + name);
            if (name == dieAt) std::raise(SIGKILL); // nothing is cleaned up, as when the power goes
            if (name == stopAt) std::raise(SIGSTOP);
        },
        Qt::DirectConnection);
    QObject::connect(&session, &SyncSession::succeeded, [] {
        say(QStringLiteral("outcome succeeded"));
        QCoreApplication::exit(Succeeded);
    });
    QObject::connect(&session, &SyncSession::failed, [](const QString& message) {
        say(QStringLiteral("outcome failed ") + message);
        QCoreApplication::exit(Failed);
    });
    QObject::connect(&session, &SyncSession::cloudFull, [] {
        say(QStringLiteral("outcome cloudFull"));
        QCoreApplication::exit(CloudFull);
    });
    QTimer::singleShot(0, &session, [&session] { session.start(); });
    const int status = QCoreApplication::exec();
    Notices::install(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=true"));

    QCommandLineParser options;
    options.addOptions({
        {QStringLiteral("home"), QStringLiteral("The home folder (as MORVANE_HOME)."), QStringLiteral("dir")},
        {QStringLiteral("service"), QStringLiteral("The service's base URL."), QStringLiteral("url")},
        {QStringLiteral("token"), QStringLiteral("The sign-in token."), QStringLiteral("token")},
        {QStringLiteral("user"), QStringLiteral("The signed-in user's id."), QStringLiteral("id")},
        {QStringLiteral("choose"), QStringLiteral("The answer to a direction choice: upload, download or merge."),
         QStringLiteral("direction")},
        {QStringLiteral("die-at"), QStringLiteral("End with SIGKILL at this checkpoint."), QStringLiteral("name")},
        {QStringLiteral("stop-at"), QStringLiteral("Stop (SIGSTOP) at this checkpoint until continued."),
         QStringLiteral("name")},
        {QStringLiteral("list"), QStringLiteral("Print the checkpoint names and exit.")},
    });
    options.addHelpOption();
    options.process(app);

    if (options.isSet(QStringLiteral("list"))) {
        for (const QString& name : SyncSession::checkpointNames())
            say(name);
        return Succeeded;
    }
    for (const char* required : {"home", "service", "token", "user"}) {
        if (options.value(QString::fromLatin1(required)).isEmpty()) {
            std::fprintf(stderr, "--%s is required\n", required);
            return Usage;
        }
    }
    for (const char* named : {"die-at", "stop-at"}) {
        const QString name = options.value(QString::fromLatin1(named));
        if (!name.isEmpty() && !SyncSession::checkpointNames().contains(name)) {
            std::fprintf(stderr, "--%s: no checkpoint is called %s\n", named, qPrintable(name));
            return Usage;
        }
    }
    return run(options);
}
