// SIGTERM stops the study screen cleanly at any moment of its life, also while every core is busy: the
// process exits with 0 and the collection is left checkpointed, without its journal.

#include "CollectionFixture.h"
#include "QtPrinters.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Busy loops on every core, in a process group of their own so that they all end with it.
class CoreLoad
{
public:
    CoreLoad()
    {
        // A little below the program's priority, so that the loops take every idle moment of every core
        // without starving the stops into minutes.
        m_load.setChildProcessModifier([] {
            ::setpgid(0, 0);
            [[maybe_unused]] const int niced = ::nice(5);
        });
        const QString loops = QStringLiteral("for i in $(seq %1); do (while :; do :; done) & done; wait")
                                  .arg(std::max(1, QThread::idealThreadCount()));
        m_load.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), loops});
        m_load.waitForStarted(5000);
    }
    ~CoreLoad()
    {
        if (m_load.processId() > 0) ::kill(-pid_t(m_load.processId()), SIGKILL);
        m_load.waitForFinished(5000);
    }
    bool running() const { return m_load.state() == QProcess::Running; }

private:
    QProcess m_load;
};

class StopUnderLoad : public CollectionFixture
{
};

TEST_F(StopUnderLoad, EachSigtermOfTheStudyScreenExitsWithZeroAndLeavesNoJournal)
{
    const qint64 deck = addDeck(QStringLiteral("Words"));
    for (int i = 0; i < 30; ++i)
        addCard({.did = deck});
    decks.reset();
    owner.reset();
    db.reset();
    const QString collection = pathIn(QStringLiteral("documents/collection.anki2"));
    ASSERT_FALSE(QFile::exists(collection + QStringLiteral("-wal")));

    CoreLoad load;
    ASSERT_TRUE(load.running());
    // Fixed seed: a failing moment can be tried again.
    std::mt19937 random(60);
    std::uniform_int_distribution<int> moment(0, 1000);
    constexpr int kStops = 50;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    int failures = 0;
    for (int stop = 0; stop < kStops && failures < 3; ++stop) {
        const int afterMs = moment(random);
        SCOPED_TRACE(testing::Message() << "stop " << stop << " after " << afterMs << " ms");
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(QStringLiteral(MORVANE_APP_BIN), {QStringLiteral("--study-deck"), QString::number(deck)});
        ASSERT_TRUE(app.waitForStarted(10000));
        // From its first line the program takes the signal (before that the loader is still mapping its
        // libraries). The moment is the point of the test: anywhere from the screen's start to its cards.
        QByteArray output;
        const QDeadlineTimer started(30000);
        while (!output.contains("locale:") && !started.hasExpired() && app.state() == QProcess::Running)
            if (app.waitForReadyRead(100)) output += app.readAll();
        ASSERT_TRUE(output.contains("locale:")) << output.toStdString();
        QThread::msleep(afterMs);
        ASSERT_EQ(::kill(pid_t(app.processId()), SIGTERM), 0);
        const bool finished = app.waitForFinished(60000);
        output = (output + app.readAll()).right(2000);
        const bool clean = finished && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0 &&
                           !QFile::exists(collection + QStringLiteral("-wal"));
        if (!clean) {
            ++failures;
            ADD_FAILURE() << "finished " << finished << ", status " << int(app.exitStatus()) << ", code "
                          << app.exitCode() << ", journal left " << QFile::exists(collection + QStringLiteral("-wal"))
                          << "\n"
                          << output.toStdString();
            if (!finished) app.kill();
            QFile::remove(collection + QStringLiteral("-wal"));
            QFile::remove(collection + QStringLiteral("-shm"));
        }
    }
}

} // namespace
