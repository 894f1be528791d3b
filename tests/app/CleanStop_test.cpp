// SIGTERM and SIGINT stop the application as its quit does: the collection is closed and checkpointed,
// with no journal left beside it.

#include "QtPrinters.h"
#include "TempHome.h"
#include "Wait.h"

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

INSTANTIATE_TEST_SUITE_P(Signals, CleanStop, testing::Values(StopCase{"sigterm", SIGTERM}, StopCase{"sigint", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
