/*
 * Drives the service program as a separate process and learns about it only through files and its
 * exit status. start launches it and polls the port file, codeFor searches the log, and stop
 * signals and reaps. The data folder outlives each run, so start can follow stop or kill on the
 * same data.
 */
#include "LocalServiceProcess.h"

#include <csignal>
#include <filesystem>

#ifndef MORVANE_SERVICE_BIN
#error "MORVANE_SERVICE_BIN names the built morvane-service"
#endif

LocalServiceProcess::LocalServiceProcess(std::string dataDir, std::vector<std::string> extraArgs)
    : m_dataDir(std::move(dataDir)), m_extraArgs(std::move(extraArgs))
{
    if (m_dataDir.empty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_dir->filePath(QStringLiteral("service")).toStdString();
    }
    std::filesystem::create_directories(m_dataDir);
}

LocalServiceProcess::~LocalServiceProcess()
{
    if (running()) stop(SIGTERM, 5000);
    m_child.reset();
}

std::string LocalServiceProcess::binaryPath()
{
    return MORVANE_SERVICE_BIN;
}

std::optional<int> LocalServiceProcess::start()
{
    // Port 0 lets the system pick a free port, which is why it has to be read back from the port
    // file.
    std::vector<std::string> args{binaryPath(),  "--data",   m_dataDir, "--port", "0",
                                  "--port-file", portFile(), "--log",   logPath()};
    args.insert(args.end(), m_extraArgs.begin(), m_extraArgs.end());
    // A port file left by a killed run is replaced by the new one: wait for a fresh write.
    const auto before = std::filesystem::exists(portFile()) ? std::filesystem::last_write_time(portFile())
                                                            : std::filesystem::file_time_type::min();
    // Beside the data folder, which the program may be about to create.
    const std::string console = (std::filesystem::path(m_dataDir).parent_path() / "console-").string();
    // Each run gets its own console file: for data in /tmp/x/service, the second writes
    // /tmp/x/console-2.txt.
    m_child = std::make_unique<ChildProcess>(args, console + std::to_string(++m_runs) + ".txt");
    std::optional<int> exited;
    const bool up = ProcessProbe::waitUntil(
        [&] {
            // Checked first, so a program that exits early ends the wait at once.
            if ((exited = m_child->waitExit(0))) return true;
            std::error_code ec;
            if (!std::filesystem::exists(portFile(), ec)) return false;
            if (std::filesystem::last_write_time(portFile(), ec) == before) return false;
            const std::string text = ProcessProbe::readFile(portFile());
            // The final newline marks a complete write; without it, a half-written 54321 could be
            // read as port 54.
            return !text.empty() && text.back() == '\n';
        },
        60000);
    if (exited) return exited;
    // Neither exited nor ready in time: the child is still running and is left to stop or the
    // destructor.
    if (!up) return -1;
    m_port = std::stoi(ProcessProbe::readFile(portFile()));
    return std::nullopt;
}

std::optional<int> LocalServiceProcess::stop(int sig, int timeoutMs)
{
    if (!m_child) return std::nullopt;
    m_child->signal(sig);
    return m_child->waitExit(timeoutMs);
}

void LocalServiceProcess::kill()
{
    stop(SIGKILL, 5000);
}

std::string LocalServiceProcess::codeFor(const std::string& target) const
{
    const std::string log = ProcessProbe::readFile(logPath());
    const std::string marker = "verification code for " + target + ": ";
    // The search runs from the end, so a repeated request yields the newest code.
    const auto at = log.rfind(marker);
    return at == std::string::npos ? std::string() : log.substr(at + marker.size(), 6);
}
