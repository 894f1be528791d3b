#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

// The service's log: one line per request, start and stop, and the verification codes. Lines go to
// the log file and, for those meant for a person at the console, to standard output. Never a token,
// a header or a body.
class ServiceLog
{
public:
    ServiceLog(const std::string& path, bool console, std::function<int64_t()> nowMs);
    ~ServiceLog();
    ServiceLog(const ServiceLog&) = delete;
    ServiceLog& operator=(const ServiceLog&) = delete;

    // A line for the file only.
    void write(const std::string& text);
    // A line for the file and the console.
    void announce(const std::string& text);

private:
    void emit(const std::string& text, bool toConsole);

    std::mutex m_mutex;
    std::FILE* m_file = nullptr;
    bool m_console = true;
    std::function<int64_t()> m_nowMs;
};
