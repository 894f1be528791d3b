// SIGTERM and SIGINT stop the application as its quit does: the collection is closed and checkpointed,
// with no journal left beside it, and no empty working folder stays behind.

#include "CollectionFixture.h"
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Wait.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <sqlite3.h>

namespace {

struct StopCase
{
    const char* name;
    int signal;
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class CleanStop : public TempHome, public testing::WithParamInterface<StopCase>
{
};

TEST_P(CleanStop, LeavesNoJournalAndAnIntactCollection)
{
    (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
    (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
    const QString collection = pathIn(QStringLiteral("documents/collection.anki2"));

    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&app, &QProcess::readyRead, [&] { output += app.readAll(); });
    app.start(QStringLiteral(MORVANE_APP_BIN), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    // Idle: the tab shell is on screen and the collection is open in its journal mode.
    ASSERT_TRUE(waitFor([&] { return output.contains("shell first painted"); }, 30000)) << output.toStdString();
    ASSERT_TRUE(QFile::exists(collection + QStringLiteral("-wal"))) << "the collection is open";

    ASSERT_EQ(::kill(pid_t(app.processId()), GetParam().signal), 0);
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "a quit, not a death by the signal";
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(collection + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(collection + QStringLiteral("-shm")));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(collection.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

// The screens that hold the collection in other ways (a card page with its worker connections, a
// package import with its journal and working folders), each started on a fresh home and stopped by
// SIGTERM once it has done its work.
struct StopAfterCase
{
    const char* name;
    // The program's arguments for the home (the deck with cards, the package).
    QStringList (*arguments)(qint64 deck, const QString& package);
    // The line the program prints once the screen has done what it opened for.
    const char* done;
};

void PrintTo(const StopAfterCase& c, std::ostream* os)
{
    *os << c.name;
}

class CleanStopAfter : public CollectionFixture, public testing::WithParamInterface<StopAfterCase>
{
protected:
    // Every folder under the home that holds nothing.
    QStringList emptyFolders() const
    {
        QStringList empty;
        QDirIterator it(pathIn(QString()), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString folder = it.next();
            if (QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                empty.append(QDir(pathIn(QString())).relativeFilePath(folder));
        }
        return empty;
    }
};

TEST_P(CleanStopAfter, LeavesOnlyTheCollectionAndNoEmptyWorkingFolder)
{
    const qint64 deck = addDeck(QStringLiteral("Words"));
    for (int i = 0; i < 5; ++i)
        addCard({.did = deck});
    decks.reset();
    owner.reset();
    db.reset();
    const QString package = pathIn(QStringLiteral("picked/words.apkg"));
    QDir().mkpath(QFileInfo(package).absolutePath());
    ASSERT_TRUE(PackageWriter::writeSamplePackage(package, PackageWriter::Generation::Legacy2, {}).ok());
    const QString collection = pathIn(QStringLiteral("documents/collection.anki2"));

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QObject::connect(&app, &QProcess::readyRead, [&] { output += app.readAll(); });
    app.start(QStringLiteral(MORVANE_APP_BIN), GetParam().arguments(deck, package));
    ASSERT_TRUE(app.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] { return output.contains(GetParam().done); }, 60000)) << output.toStdString();
    ASSERT_TRUE(QFile::exists(collection + QStringLiteral("-wal"))) << "the collection is open";

    ASSERT_EQ(::kill(pid_t(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(QFile::exists(collection + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(collection + QStringLiteral("-shm")));
    for (const char* working : {"support/import_journal", "tmp/Morvane/import", "tmp/Morvane/photos"}) {
        SCOPED_TRACE(working);
        EXPECT_FALSE(QFileInfo::exists(pathIn(QLatin1String(working))));
    }
    EXPECT_EQ(emptyFolders().filter(QStringLiteral("tmp/")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CleanStopAfter,
    testing::Values(StopAfterCase{"studyScreen",
                                  [](qint64 deck, const QString&) {
                                      return QStringList{QStringLiteral("--study-deck"), QString::number(deck)};
                                  },
                                  "first card shown"},
                    StopAfterCase{"packageImport",
                                  [](qint64, const QString& package) {
                                      return QStringList{QStringLiteral("--import-file"), package};
                                  },
                                  "package import ended"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Signals, CleanStop, testing::Values(StopCase{"sigterm", SIGTERM}, StopCase{"sigint", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
