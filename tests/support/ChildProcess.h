#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program run as a child of the test, its output into a file, signalled and reaped by its pid. The
// destructor kills and reaps it when still running, so no test leaves a process behind.
class ChildProcess
{
public:
    // `environment` entries are added to (or, with an empty value, removed from) the test's own.
    ChildProcess(std::vector<std::string> argv, std::string outputPath,
                 std::map<std::string, std::string> environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool running();
    void signal(int sig);
    // The exit status (128 + signal for a signal), or nullopt when still running after `timeoutMs`.
    std::optional<int> waitExit(int timeoutMs);
    std::string output() const;

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::string m_outputPath;
};

// Helpers for the service's observable state from outside.
namespace ProcessProbe {
// Whether something accepts connections on 127.0.0.1:port.
bool portOpen(int port);
// Whether a process holds the data folder's lock.
bool lockHeld(const std::string& dataDir);
bool processAlive(pid_t pid);
std::string readFile(const std::string& path);
// Polls `done` every 20 ms for at most `timeoutMs`.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
} // namespace ProcessProbe
