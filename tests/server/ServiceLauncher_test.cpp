/*
 * Runs with-local-service.sh around a small shell command and checks what is left running once the
 * command ends or the launcher is stopped. launch() builds the environment and the command, which
 * writes its pid and environment into a temporary home; seen(), servicePort() and commandPid()
 * read them back from there. Those files have to be complete first, so a test waits for the
 * launcher's exit or for commandStarted() before it reads them. The service is judged from
 * outside, by the lock in its data directory and by its port.
 */
#include "ChildProcess.h"
#include "LocalServiceProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The launcher around a small command that records its pid and environment, then exits with 7 or
// (mode "wait") sleeps until it is stopped: far longer than the waits below, so that only a stop ends it
// within them.
class ServiceLauncher : public testing::Test
{
protected:
    std::string home() const { return m_dir.path().toStdString(); }
    std::string dataDir() const { return home() + "/service"; }
    std::string recorded(const char* name) const { return home() + "/" + name; }

    // emplace leaves a key that is already there alone, so what a test passes in env wins over the
    // defaults below.
    std::unique_ptr<ChildProcess> launch(const std::string& mode, std::map<std::string, std::string> env = {})
    {
        env.emplace("MORVANE_HOME", home());
        env.emplace("MORVANE_SERVICE_BIN", LocalServiceProcess::binaryPath());
        // With these three empty the launcher is expected to start a service of its own; a test
        // that wants another address fills one of them in.
        env.emplace("MORVANE_SERVICE_URL", "");
        env.emplace("MORVANE_LOCAL_SERVICE", "");
        env.emplace("MORVANE_LOCAL_SERVICE_URL", "");
        // The pid goes to a temporary name and is renamed only after the environment is written,
        // so once cmd.pid exists both files are complete. exec puts sleep into the shell's own
        // process, so the recorded $$ stays the right pid in "wait" mode.
        const std::string command = "echo $$ > \"$1/cmd.pid.tmp\"; env > \"$1/cmd.env\"; "
                                    "mv \"$1/cmd.pid.tmp\" \"$1/cmd.pid\"; "
                                    "[ \"$2\" = wait ] && exec sleep 600; exit 7";
        // The words after the -c text become $0, $1 and $2 of the command: "sh", the home and the
        // mode.
        return std::make_unique<ChildProcess>(std::vector<std::string>{MORVANE_SOURCE_DIR
                                                                       "/scripts/with-local-service.sh",
                                                                       "/bin/sh", "-c", command, "sh", home(), mode},
                                              recorded("launcher.txt"), env);
    }

    bool commandStarted() const { return std::filesystem::exists(recorded("cmd.pid")); }
    // Call this only once commandStarted() is true: stol throws on text without a number.
    pid_t commandPid() const { return pid_t(std::stol(ProcessProbe::readFile(recorded("cmd.pid")))); }
    // The environment value the command saw, or nullopt.
    std::optional<std::string> seen(const std::string& name) const
    {
        std::istringstream lines(ProcessProbe::readFile(recorded("cmd.env")));
        for (std::string line; std::getline(lines, line);) {
            // The "=" keeps a name from matching a longer one: MORVANE_LOCAL_SERVICE does not
            // match MORVANE_LOCAL_SERVICE_URL. A variable set to nothing gives an empty string,
            // not nullopt.
            if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
        }
        return std::nullopt;
    }
    int servicePort() const
    {
        const std::string url = seen("MORVANE_LOCAL_SERVICE_URL").value_or("");
        const std::string prefix = "http://127.0.0.1:";
        EXPECT_EQ(url.rfind(prefix, 0), 0u) << url;
        return url.size() > prefix.size() ? std::stoi(url.substr(prefix.size())) : 0;
    }
    // Both must hold, since a service halfway through its stop may have given up only one of them.
    bool serviceGone(int port) const { return !ProcessProbe::lockHeld(dataDir()) && !ProcessProbe::portOpen(port); }

private:
    QTemporaryDir m_dir;
};

TEST_F(ServiceLauncher, StartsTheServiceForTheCommandAndStopsItWhenTheCommandEnds)
{
    auto launcher = launch("exit");
    // 7 is the command's own exit code, so the launcher has to pass it on.
    EXPECT_EQ(launcher->waitExit(60000), 7) << launcher->output();
    EXPECT_EQ(seen("MORVANE_LOCAL_SERVICE_LOG"), dataDir() + "/service.log");
    const int port = servicePort();
    EXPECT_GT(port, 0);
    EXPECT_TRUE(serviceGone(port));
    EXPECT_NE(ProcessProbe::readFile(dataDir() + "/service.log").find("listening on"), std::string::npos);
}

TEST_F(ServiceLauncher, StoppedBySignalEndsTheCommandAndTheService)
{
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        // Both rounds share one home: the first round's pid file would make commandStarted() true
        // before the second command has run.
        std::filesystem::remove(recorded("cmd.pid"));
        auto launcher = launch("wait");
        ASSERT_TRUE(ProcessProbe::waitUntil([&] { return commandStarted(); }, 60000)) << launcher->output();
        const int port = servicePort();
        const pid_t command = commandPid();
        EXPECT_TRUE(ProcessProbe::portOpen(port));

        launcher->signal(sig);
        // Which code comes back is left open; the launcher only has to end in time.
        ASSERT_TRUE(launcher->waitExit(60000).has_value()) << launcher->output();
        EXPECT_FALSE(ProcessProbe::processAlive(command));
        EXPECT_TRUE(serviceGone(port));
    }
}

TEST_F(ServiceLauncher, AKilledLauncherLeavesNoServiceBehind)
{
    auto launcher = launch("wait");
    ASSERT_TRUE(ProcessProbe::waitUntil([&] { return commandStarted(); }, 60000)) << launcher->output();
    const int port = servicePort();
    const pid_t command = commandPid();

    // SIGKILL cannot be caught, so the launcher cleans up nothing and the service has to end
    // without its help, hence the polling below instead of a single check.
    launcher->signal(SIGKILL);
    launcher->waitExit(5000);
    EXPECT_TRUE(ProcessProbe::waitUntil([&] { return serviceGone(port); }, 30000));
    ::kill(command, SIGKILL); // the command outlives a killed launcher; it is not the service's to stop
}

TEST_F(ServiceLauncher, UsesARunningServiceAndLeavesItRunning)
{
    // This is the data directory the launcher would use, so it has to find this service there and
    // not start a second one.
    LocalServiceProcess running(dataDir());
    ASSERT_EQ(running.start(), std::nullopt) << running.console();

    auto launcher = launch("exit");
    EXPECT_EQ(launcher->waitExit(60000), 7) << launcher->output();
    EXPECT_EQ(servicePort(), running.port());
    EXPECT_TRUE(running.running());
    EXPECT_TRUE(ProcessProbe::portOpen(running.port()));
}

TEST_F(ServiceLauncher, StartsNothingWhenAnotherAddressIsChosen)
{
    const std::map<std::string, std::string> cases[] = {{{"MORVANE_SERVICE_URL", "http://127.0.0.1:9/"}},
                                                        {{"MORVANE_LOCAL_SERVICE", "0"}}};
    for (const auto& env : cases) {
        SCOPED_TRACE(env.begin()->first);
        auto launcher = launch("exit", env);
        EXPECT_EQ(launcher->waitExit(60000), 7) << launcher->output();
        // launch() passes this variable as empty, so the command must not see it at all, not even
        // with an empty value.
        EXPECT_FALSE(seen("MORVANE_LOCAL_SERVICE_URL").has_value());
        EXPECT_FALSE(std::filesystem::exists(dataDir() + "/service.lock"));
    }

    // The application's preference names another service as much as the variable does.
    std::filesystem::create_directories(home() + "/config");
    std::ofstream(home() + "/config/preferences.json")
        << R"({"serviceBaseUrl":{"type":"String","value":"http://127.0.0.1:9/"}})";
    // No variable is filled in this time, so only the preferences file can keep the launcher from
    // starting a service.
    auto launcher = launch("exit");
    EXPECT_EQ(launcher->waitExit(60000), 7) << launcher->output();
    EXPECT_FALSE(seen("MORVANE_LOCAL_SERVICE_URL").has_value());
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/service.lock"));
}

} // namespace
