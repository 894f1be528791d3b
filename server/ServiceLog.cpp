#include "ServiceLog.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Appends to `path`, readable by this user only: the log holds the sign-in codes. The mode is set on an
// existing file too, wherever the log lies.
std::FILE* openPrivately(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    std::FILE* file = fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? fdopen(fd, "a") : nullptr;
    if (!file) close(fd);
    return file;
}

} // namespace

ServiceLog::ServiceLog(const std::string& path, bool console, std::function<int64_t()> nowMs)
    : m_console(console), m_nowMs(std::move(nowMs))
{
    if (!path.empty()) m_file = openPrivately(path);
}

ServiceLog::~ServiceLog()
{
    if (m_file) std::fclose(m_file);
}

void ServiceLog::write(const std::string& text)
{
    emit(text, false);
}

void ServiceLog::announce(const std::string& text)
{
    emit(text, true);
}

void ServiceLog::emit(const std::string& text, bool toConsole)
{
    const int64_t ms = m_nowMs();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, int(ms % 1000));
    std::lock_guard lock(m_mutex);
    if (m_file) {
        std::fprintf(m_file, "%s %s\n", stamp, text.c_str());
        std::fflush(m_file);
    }
    if (toConsole && m_console) {
        std::fprintf(stdout, "morvane-service: %s\n", text.c_str());
        std::fflush(stdout);
    }
}
