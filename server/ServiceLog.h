#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>

// The service's log: one line per request, start and stop, and the verification codes. Lines go to
// the log file and, for those meant for a person at the console, to standard output. Never a token,
// a header or a body. The file is capped: past `maxBytes` it becomes FILE.1 (the old FILE.1 becomes
// FILE.2, the old FILE.2 goes), and the new file starts with the codes that can still be used.
class ServiceLog
{
public:
    ServiceLog(const std::string& path, bool console, std::function<int64_t()> nowMs, int64_t maxBytes);
    ~ServiceLog();
    ServiceLog(const ServiceLog&) = delete;
    ServiceLog& operator=(const ServiceLog&) = delete;

    // A line for the file only.
    void write(const std::string& text);
    // A line for the file and the console.
    void announce(const std::string& text);
    // The code sent to `target` (in place of an SMS or e-mail), for the file and the console; it replaces
    // the target's earlier code, and a new file repeats it until `validUntilMs`.
    void announceCode(const std::string& target, const std::string& code, int64_t validUntilMs);
    // The target's code was used or can no longer be: it is never written again.
    void forgetCode(const std::string& target);

private:
    struct LiveCode
    {
        std::string code;
        int64_t validUntilMs = 0;
    };

    void emit(const std::string& text, bool toConsole);
    void writeLocked(const std::string& text, int64_t ms);
    void rotateLocked(int64_t ms);

    std::mutex m_mutex;
    std::string m_path;
    std::FILE* m_file = nullptr;
    int64_t m_size = 0;
    int64_t m_maxBytes;
    bool m_console = true;
    std::function<int64_t()> m_nowMs;
    std::map<std::string, LiveCode> m_codes;
};
