// morvane-service: the local service as a program. One instance per data folder, held by an OS lock
// that dies with the process; stopped by SIGTERM, SIGINT, SIGHUP or the end of the --exit-with process.
#include "LocalService.h"
#include "ServiceContext.h"
#include "ServiceFiles.h"
#include "ServiceOptions.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kAlreadyRunning = 3;
// A stop that cut off requests still running: a supervisor tells it from a clean stop (0).
constexpr int kStoppedWithoutWaiting = 4;
// How long a stop waits for running requests: the launcher allows 5 s.
constexpr auto kStopGrace = std::chrono::seconds(3);

// A process that has ended, also one that is only waiting to be reaped.
bool processGone(pid_t pid)
{
    if (kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool writeAtomically(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Connections waiting for their heads each hold a descriptor (up to a thousand while clients flood the
// service); the system's usual soft limit of 1024 would leave none for the database and the workers.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= 8192) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? 8192 : std::min<rlim_t>(limit.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::string portInLock(int fd)
{
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text = n > 0 ? std::string(buffer, size_t(n)) : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? "unknown" : text;
}

// stop() waits for every worker, and one may be deep in a long request (a slow body, a large parse). The store
// keeps each request's writes in one transaction, so ending the process mid-request loses only what was
// never answered; the lock dies with the process.
void stopWithinGrace(LocalService& service, const std::string& portFile)
{
    struct Watch
    {
        std::mutex mutex;
        std::condition_variable done;
        bool stopped = false;
    };
    auto watch = std::make_shared<Watch>();
    std::thread([watch, &service, portFile] {
        std::unique_lock lock(watch->mutex);
        if (watch->done.wait_for(lock, kStopGrace, [&] { return watch->stopped; })) return;
        service.context().log.announce("stopping without waiting for the requests still running");
        if (!portFile.empty()) unlink(portFile.c_str());
        _exit(kStoppedWithoutWaiting);
    }).detach();
    service.stop();
    std::lock_guard lock(watch->mutex);
    watch->stopped = true;
    watch->done.notify_all();
}

} // namespace

int main(int argc, char** argv)
{
    // Bodies of tens of MB (deck lists, change sets) are read on whichever worker a request lands on. With the
    // allocator's adaptive threshold each worker's arena kept what its largest body took, and the process grew
    // with every worker such a call reached: blocks from 1 MiB on are mapped on their own instead, and given
    // back to the system when released.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Before the first file: the folder, the database, the log and the port file are the user's alone.
    ServiceFiles::createPrivately();
    std::string error;
    const auto options = ServiceOptions::parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        if (!error.empty()) std::fprintf(stderr, "morvane-service: %s\n", error.c_str());
        std::fputs(ServiceOptions::usage(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    const std::string dataDir = options->config.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    const std::string lockPath = dataDir + "/service.lock";
    const int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        std::fprintf(stderr, "morvane-service: cannot open %s\n", lockPath.c_str());
        return 1;
    }
    if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        std::printf("morvane-service: already running for %s on port %s\n", dataDir.c_str(),
                    portInLock(lockFd).c_str());
        return kAlreadyRunning;
    }

    // Signals are taken by the main loop below; an inherited "ignore" (a background job of a shell)
    // would hide them from it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(s, SIG_DFL);
        sigaddset(&stopSignals, s);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();

    std::unique_ptr<LocalService> service;
    try {
        service = std::make_unique<LocalService>(options->config);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane-service: %s\n", e.what());
        return 1;
    }
    if (!service->start(&error)) {
        std::fprintf(stderr, "morvane-service: %s\n", error.c_str());
        return 1;
    }
    const std::string port = std::to_string(service->port());
    if (ftruncate(lockFd, 0) != 0 || pwrite(lockFd, port.data(), port.size(), 0) < 0)
        service->context().log.write("cannot record the port in the lock file");
    if (!options->portFile.empty() && !writeAtomically(options->portFile, port + "\n")) {
        std::fprintf(stderr, "morvane-service: cannot write %s\n", options->portFile.c_str());
        return 1;
    }

    for (;;) {
        const timespec second{1, 0};
        const int got = sigtimedwait(&stopSignals, nullptr, &second);
        if (got > 0) {
            service->context().log.announce("stopping on signal " + std::to_string(got));
            break;
        }
        if (options->exitWith > 0 && processGone(options->exitWith)) {
            service->context().log.announce("stopping: process " + std::to_string(options->exitWith) + " ended");
            break;
        }
    }
    stopWithinGrace(*service, options->portFile);
    if (!options->portFile.empty()) std::filesystem::remove(options->portFile, ec);
    return 0;
}
