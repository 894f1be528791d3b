// One instance per user files folder: a second start hands its arguments to the first and ends; the
// first comes to the front and acts on them.

#include "AppFixture.h"
#include "EntryPoints.h"
#include "QtPrinters.h"
#include "SingleInstance.h"
#include "Wait.h"
#include "common/EventBus.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>

#include <QProcess>
#include <algorithm>

namespace {

// Runs the built program as a second process against a listener held by the test. Both sides have
// to arrive at the same server name, which comes from the user files folder of the test's home.
class SingleInstanceTest : public AppFixture
{
protected:
    // The built program, started in the home's folder with the test's environment (MORVANE_HOME).
    void startProgram(QProcess& process, const QStringList& arguments)
    {
        // A relative file name among the arguments is resolved against this folder, which the
        // first test relies on.
        process.setWorkingDirectory(homePath());
        process.start(QStringLiteral(MORVANE_APP_BIN), arguments);
        // A failed assertion leaves this helper but not the test that called it; the test's own
        // waits fail after that.
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    static QString instanceName()
    {
        auto folder = FileService::getUserFilePath();
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(folder.ok());
        return SingleInstance::serverName(folder ? *folder : QString());
    }
};

// The test plays the first instance and the started program the second. The file is passed by its
// bare name and expected back as a full path, while the options stay as they were. The space in
// its name also shows that it arrives as one argument.
TEST_F(SingleInstanceTest, ASecondProcessHandsItsArgumentsToTheFirstAndExitsZero)
{
    QFile package(pathIn(QStringLiteral("handed over.apkg")));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.close();
    // Optional, so that "nothing received yet" differs from the empty list a bare start sends.
    std::optional<QStringList> received;
    SingleInstance first;
    ASSERT_TRUE(first.listen(instanceName(), [&](const QStringList& arguments) {
        received = arguments;
        // True tells the second process that the first has come to the front; the next test
        // answers false.
        return true;
    }));

    QProcess second;
    startProgram(second, {QStringLiteral("--study-deck"), QStringLiteral("42"), QStringLiteral("handed over.apkg")});
    // The listener is called in this process, so the hand-over is awaited before
    // waitForFinished(), which blocks without running the event loop.
    ASSERT_TRUE(waitFor([&] { return received.has_value(); }, 20000)) << second.readAllStandardError().toStdString();
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(*received, (QStringList{QStringLiteral("--study-deck"), QStringLiteral("42"),
                                      pathIn(QStringLiteral("handed over.apkg"))}))
        << "options as given, the file as an absolute path";

    // A bare start still reaches the first, which comes to the front.
    received.reset();
    QProcess bare;
    startProgram(bare, {});
    ASSERT_TRUE(waitFor([&] { return received.has_value(); }, 20000));
    ASSERT_TRUE(bare.waitForFinished(20000));
    EXPECT_EQ(bare.exitCode(), 0);
    EXPECT_TRUE(received->isEmpty());
    EXPECT_TRUE(bare.readAllStandardError().contains("its window is in front"));
}

// In both cases the second process has to end with exit code 1, but with different words on its
// error output.
TEST_F(SingleInstanceTest, ASecondStartSaysWhyWhenTheFirstCannotComeToTheFront)
{
    // One that has no window to show answers so; one that holds the name but never answers is named too.
    SingleInstance windowless;
    ASSERT_TRUE(windowless.listen(instanceName(), [](const QStringList&) { return false; }));
    QProcess second;
    startProgram(second, {});
    // Waits on the state instead of calling waitForFinished(), as the listener in this process has
    // to answer in the meantime.
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError()).contains(QLatin1String("cannot be shown here")));

    QLocalServer silent;
    // The listener above still holds the name. On Unix this removes its socket file, without which
    // listen() would fail because the address is in use.
    QLocalServer::removeServer(instanceName());
    // Connections are accepted by the system, but nothing here reads or answers them, so the
    // program has to give up by itself within the 30 seconds below.
    ASSERT_TRUE(silent.listen(instanceName()));
    QProcess third;
    startProgram(third, {});
    ASSERT_TRUE(waitFor([&] { return third.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(third.exitCode(), 1);
    // Kept in a variable because reading empties the buffer, and two checks need the text.
    const QString said = QString::fromUtf8(third.readAllStandardError());
    EXPECT_TRUE(said.contains(QLatin1String("does not answer"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir(homePath()).absolutePath().left(8))) << "names the home";
}

// Calls EntryPoints::receive() directly on the window of a started app, without a second process.
// The file has to come out as one openUrl event and the deck as one page.
TEST_F(SingleInstanceTest, TheFirstComesToTheFrontKeepsTheFileAndOpensTheDeckNamed)
{
    QStringList events;
    QObject listener;
    // Records events as "name=url", so that one comparison checks both the event and its path.
    EventBusUtils::getInstance().listen(&listener, [&](const EventFn& e) {
        if (!e.isText()) events.append(e.name() + QStringLiteral("=") + e.value(QStringLiteral("urlString")));
    });
    (void)preferences().setBool(QStringLiteral("hasShowLuanch"), true);
    (void)preferences().setString(QStringLiteral("authToken"), QStringLiteral("tok"));
    startApp();
    // With no page open at the start, the pages counted below come from receive().
    ASSERT_TRUE(routes().routes().isEmpty());

    EntryPoints::receive(
        *window, {QStringLiteral("/from/a/second/start.apkg"), QStringLiteral("--deck-page"), QStringLiteral("1")});
    settle();
    EXPECT_EQ(events, QStringList{QStringLiteral("openUrl=/from/a/second/start.apkg")});
    // Counts by the type of the page's content and not by its place, since other routes may lie
    // above it. It is a lambda so that it can be counted again after the second call.
    const auto deckPages = [this] {
        return std::count_if(routes().routes().begin(), routes().routes().end(),
                             [](Route* r) { return qobject_cast<QVDeckDetailWidget*>(r->content()) != nullptr; });
    };
    EXPECT_EQ(deckPages(), 1) << "the deck page opened (the file's import sheet may lie over it)";

    // A deck this collection does not have opens nothing.
    const qsizetype open = routes().routes().size();
    EntryPoints::receive(*window, {QStringLiteral("--deck-page"), QStringLiteral("999999")});
    settle();
    EXPECT_EQ(routes().routes().size(), open);
    EXPECT_EQ(deckPages(), 1);
    EXPECT_TRUE(window->isVisible());
}

// No listener is set up here, so the program acts on the option itself and fails on the unknown
// deck.
TEST_F(SingleInstanceTest, AFailingEntryPointSaysWhyOnTheTerminalAndExitsNonZero)
{
    QProcess process;
    startProgram(process, {QStringLiteral("--browse-deck"), QStringLiteral("999999")});
    // Blocking is fine in this test, as the process waits for no answer from this one.
    ASSERT_TRUE(process.waitForFinished(30000));
    // Checked apart from the exit code to tell an orderly failure from a crash.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("morvane: no such deck to open: 999999"));
}

} // namespace
