/*
 * Starts a program with posix_spawn, its input from /dev/null and its output and errors in one
 * file, then polls waitpid for its end. waitExit() is the one place that reaps: it keeps the
 * result in m_status, and running(), signal() and the destructor go by that, since a reaped pid
 * may be given to another process. The ProcessProbe functions share no state with the class and
 * look at ports, locks, pids and files from outside.
 */
#include "ChildProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(std::vector<std::string> argv, std::string outputPath,
                           std::map<std::string, std::string> environment)
    : m_outputPath(std::move(outputPath))
{
    // Keyed by name so that `environment` can override or erase inherited entries. An inherited
    // variable with an empty value stays: empty means removal only in `environment`.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : environment) {
        if (value.empty())
            env.erase(name);
        else
            env[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : env)
        envText.push_back(name + "=" + value);
    // Both arrays point into the strings of envText and argv, so those must be complete beforehand
    // and stay untouched until posix_spawn returns.
    std::vector<char*> envp, args;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, m_outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Must come after the open of descriptor 1, as the actions run in the order they were added.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // A signal mask or ignored signal of the test's threads must not reach the child.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The program's path is used as given, without a search of PATH. The error comes back as the
    // return value, not in errno.
    const int rc = posix_spawn(&m_pid, args[0], &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
}

ChildProcess::~ChildProcess()
{
    if (running()) {
        ::kill(m_pid, SIGKILL);
        waitExit(5000);
    }
}

bool ChildProcess::running()
{
    return !waitExit(0).has_value();
}

void ChildProcess::signal(int sig)
{
    // Without a stored status the child is still unreaped, so its pid cannot have passed to
    // another process.
    if (!m_status) ::kill(m_pid, sig);
}

std::optional<int> ChildProcess::waitExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Asks waitpid before looking at the clock, so a timeout of 0 still polls once, which
    // running() relies on.
    while (!m_status) {
        int status = 0;
        const pid_t got = waitpid(m_pid, &status, WNOHANG);
        if (got == m_pid) {
            // Exit code 3 gives 3; death by SIGKILL (9) gives 128 + 9 = 137.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (got < 0 && errno != EINTR) {
            m_status = -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_status;
}

std::string ChildProcess::output() const
{
    return ProcessProbe::readFile(m_outputPath);
}

namespace ProcessProbe {

bool portOpen(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool open = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return open;
}

bool lockHeld(const std::string& dataDir)
{
    const int fd = open((dataDir + "/service.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes a held lock fail at once instead of blocking the test.
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd); // also drops the lock this probe may just have taken
    return held;
}

bool processAlive(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace ProcessProbe
