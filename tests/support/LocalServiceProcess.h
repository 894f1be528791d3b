#pragma once

#include "ChildProcess.h"
#include "ServiceInspector.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The built morvane-service as a child of the test, on a temporary data folder (or a given one): start,
// its port, the codes from its log, SIGTERM or SIGKILL by pid, and a restart on the same folder.
class LocalServiceProcess
{
public:
    // `dataDir` empty: a temporary folder owned by this object.
    explicit LocalServiceProcess(std::string dataDir = std::string(), std::vector<std::string> extraArgs = {});
    ~LocalServiceProcess();

    static std::string binaryPath();

    // Starts the program and waits (at most 10 s) until its port file appears or it exits. Returns
    // nullopt once it listens, else its exit status.
    std::optional<int> start();
    bool running() const { return m_child && m_child->running(); }
    pid_t pid() const { return m_child ? m_child->pid() : -1; }
    int port() const { return m_port; }
    // SIGTERM (or `sig`) and wait for the exit; its status, nullopt when it outlived `timeoutMs`.
    std::optional<int> stop(int sig = 15, int timeoutMs = 30000);
    // SIGKILL and reap.
    void kill();
    std::optional<int> waitExit(int timeoutMs) { return m_child ? m_child->waitExit(timeoutMs) : std::nullopt; }

    std::string dataDir() const { return m_dataDir; }
    std::string portFile() const { return m_dataDir + "/port"; }
    std::string logPath() const { return m_dataDir + "/service.log"; }
    std::string console() const { return m_child ? m_child->output() : std::string(); }
    // The last code the log shows for `target`, or "".
    std::string codeFor(const std::string& target) const;

    ServiceInspector inspect() const { return ServiceInspector(m_dataDir); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::string m_dataDir;
    std::vector<std::string> m_extraArgs;
    std::unique_ptr<ChildProcess> m_child;
    int m_port = 0;
    int m_runs = 0;
};
