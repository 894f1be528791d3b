#include "ServiceLog.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

std::string stamp(int64_t ms)
{
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, int(ms % 1000));
    return text;
}

} // namespace

ServiceLog::ServiceLog(const std::string& path, bool console, std::function<int64_t()> nowMs, int64_t maxBytes)
    : m_path(path), m_maxBytes(maxBytes), m_console(console), m_nowMs(std::move(nowMs))
{
    if (path.empty()) return;
    m_file = openPrivately(path);
    if (m_file) m_size = int64_t(std::ftell(m_file));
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

void ServiceLog::announceCode(const std::string& target, const std::string& code, int64_t validUntilMs)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_path.empty()) m_codes[target] = LiveCode{code, validUntilMs};
    }
    const int64_t minutes = (validUntilMs - m_nowMs() + 59999) / 60000;
    announce("verification code for " + target + ": " + code + " (valid " + std::to_string(minutes) + " min)");
}

void ServiceLog::forgetCode(const std::string& target)
{
    std::lock_guard lock(m_mutex);
    m_codes.erase(target);
}

void ServiceLog::emit(const std::string& text, bool toConsole)
{
    const int64_t ms = m_nowMs();
    std::lock_guard lock(m_mutex);
    writeLocked(text, ms);
    if (m_size >= m_maxBytes) rotateLocked(ms);
    if (toConsole && m_console) {
        std::fprintf(stdout, "morvane-service: %s\n", text.c_str());
        std::fflush(stdout);
    }
}

void ServiceLog::writeLocked(const std::string& text, int64_t ms)
{
    // A file that could not be opened again after a move is tried again with each line.
    if (!m_file && !m_path.empty()) m_file = openPrivately(m_path);
    if (!m_file) return;
    const int written = std::fprintf(m_file, "%s %s\n", stamp(ms).c_str(), text.c_str());
    std::fflush(m_file);
    if (written > 0) m_size += written;
}

void ServiceLog::rotateLocked(int64_t ms)
{
    if (m_file) std::fclose(m_file);
    // A missing FILE.1 is no failure; a file that cannot be moved is written on, and tried again a cap later.
    std::rename((m_path + ".1").c_str(), (m_path + ".2").c_str());
    const bool moved = std::rename(m_path.c_str(), (m_path + ".1").c_str()) == 0;
    m_file = openPrivately(m_path);
    m_size = 0;
    if (!moved) writeLocked("cannot move the log aside; it grows past its cap", ms);
    std::erase_if(m_codes, [ms](const auto& entry) { return entry.second.validUntilMs <= ms; });
    // The newest first, and within half the cap: a flood of code requests must not fill each new file.
    std::vector<const std::pair<const std::string, LiveCode>*> live;
    for (const auto& entry : m_codes)
        live.push_back(&entry);
    std::sort(live.begin(), live.end(),
              [](const auto* a, const auto* b) { return a->second.validUntilMs > b->second.validUntilMs; });
    for (const auto* entry : live) {
        if (m_size >= m_maxBytes / 2) break;
        writeLocked("verification code for " + entry->first + ": " + entry->second.code + " (valid until " +
                        stamp(entry->second.validUntilMs) + ")",
                    ms);
    }
}
