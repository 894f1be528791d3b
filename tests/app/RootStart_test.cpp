// A start as root: the web engine refuses its sandbox to the superuser and would end the process at the
// first web page, so the program turns the sandbox off itself and says so once.

#include "CollectionFixture.h"
#include "WebEngineSandbox.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

// One row of the decision table: the four inputs handed to mustTurnOff, and in turnOff the answer
// expected for them. The user id is passed in as a number, so the root rows run under an ordinary
// account too.
struct SandboxCase
{
    const char* name;
    unsigned euid;
    bool switchSet;
    const char* engineFlags;
    QStringList arguments;
    bool turnOff;
};

void PrintTo(const SandboxCase& c, std::ostream* os)
{
    *os << c.name;
}

class RootStartSandbox : public testing::TestWithParam<SandboxCase>
{
};

TEST_P(RootStartSandbox, TurnsTheSandboxOffOnlyForRootWithoutASwitch)
{
    const SandboxCase& c = GetParam();
    EXPECT_EQ(WebEngineSandbox::mustTurnOff(c.euid, c.switchSet, c.engineFlags, c.arguments), c.turnOff);
}

// As root, the switch, the engine flag or the program argument is each enough to make the answer
// false. A flag counts only as a whole word: "--no-sandboxes" and "--no-sandbox=1" leave it true.
INSTANTIATE_TEST_SUITE_P(
    Table, RootStartSandbox,
    testing::Values(SandboxCase{"rootWithNothingSet", 0, false, "", {}, true},
                    SandboxCase{"rootWithOtherEngineFlags", 0, false, "--disable-gpu  --lang=en", {}, true},
                    SandboxCase{"rootWithTheSwitch", 0, true, "", {}, false},
                    SandboxCase{"rootWithTheEngineFlag", 0, false, "--disable-gpu --no-sandbox", {}, false},
                    SandboxCase{"rootWithTheArgument", 0, false, "", {"--no-sandbox"}, false},
                    SandboxCase{"rootWithALookAlikeFlag", 0, false, "--no-sandboxes", {"--no-sandbox=1"}, true},
                    SandboxCase{"ordinaryUser", 1000, false, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class RootStart : public CollectionFixture
{
};

TEST_F(RootStart, AStudyScreenAsRootWithTheSwitchUnsetShowsItsCardAndLogsOneLine)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only a start as root shows it";
    const qint64 deck = addDeck(QStringLiteral("Words"));
    addCard({.did = deck});
    // The fixture's hold on the collection is given up before the program is started on a deck
    // from it.
    decks.reset();
    owner.reset();
    db.reset();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Either variable could be inherited from the shell running the tests and settle the matter
    // beforehand; the start has to find both unset.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("MORVANE_LOCAL_SERVICE"), QStringLiteral("0"));
    QProcess app;
    app.setProcessEnvironment(environment);
    // Both output streams arrive as one, so the searches below find a log line whichever stream it
    // was written to.
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(MORVANE_APP_BIN), {QStringLiteral("--study-deck"), QString::number(deck)});
    ASSERT_TRUE(app.waitForStarted(10000));
    QByteArray output;
    const QDeadlineTimer deadline(90000);
    // Output is gathered across reads because a line can arrive in pieces. The short wait lets the
    // loop notice the deadline or an early exit within about 100 ms.
    while (!output.contains("first card shown") && !deadline.hasExpired() && app.state() == QProcess::Running)
        if (app.waitForReadyRead(100)) output += app.readAll();
    ASSERT_TRUE(output.contains("first card shown")) << output.right(3000).toStdString();
    // The page is up and the program still runs; a moment later too, when the renderer would have gone.
    EXPECT_FALSE(app.waitForFinished(1500)) << output.right(3000).toStdString();
    // Adds what was written during the wait above, so a repeated notice would raise the count to
    // 2.
    output += app.readAll();
    EXPECT_EQ(output.count("the web engine starts without its sandbox"), 1) << output.right(3000).toStdString();
    // A process that SIGTERM kills outright is reported as CrashExit, so the checks below pass
    // only if the program catches the signal and leaves with code 0.
    ASSERT_EQ(::kill(pid_t(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0) << app.readAll().right(2000).toStdString();
}

} // namespace
