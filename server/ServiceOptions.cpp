/*
 * Turns the command line into a ServiceOptions, reading it as name and value pairs from left to
 * right. Each value goes straight into the options object, so a repeated option keeps its last
 * value. Numbers pass through one range check, which also writes the error text. The first problem
 * ends the parse with nullopt and a message, and what was read so far is dropped.
 */
#include "ServiceOptions.h"

#include "ServiceUtil.h"

#include <charconv>

namespace {

// The whole text must be the number: "80x" is refused because parsing stops before its end, and so
// are an empty text, a leading space or plus sign, and a value too large for long long. `out` is
// written only on success.
bool toNumber(const std::string& text, long long min, long long max, long long* out)
{
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}

} // namespace

const char* ServiceOptions::usage()
{
    return "usage: morvane-service --data DIR [--port N] [--port-file FILE] [--log FILE] [--exit-with PID]\n"
           "                       [--public-url URL] [--max-body-mb 256] [--max-upload-mb 1024] [--quota-mb 2048] "
           "[--page-size 100]\n"
           "Serves on 127.0.0.1 only. --port 0 (the default) takes the previous start's port when it is free.\n"
           "--public-url: the http(s) address devices reach the service at through a proxy; file and archive\n"
           "addresses are built from it instead of from each request's Host.\n"
           "--max-body-mb: the largest change set (the sync's key and check take 32 MiB, or that when smaller).\n"
           "Bodies in memory are counted as they arrive: one account at most 512 MiB by default (twice the\n"
           "option, or eight times the key's cap when more), all callers twice that; a body that has not\n"
           "arrived within 3 minutes is ended.\n";
}

std::optional<ServiceOptions> ServiceOptions::parse(const std::vector<std::string>& args, std::string* error)
{
    ServiceOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            // An empty error with nullopt is how the caller tells a request for help from a bad
            // command line.
            error->clear();
            return std::nullopt;
        }
        // Past --help every option takes a value. This runs before the name is looked at, so an
        // unknown option in last place is reported as missing its value.
        if (i + 1 >= args.size()) {
            *error = "missing value for " + name;
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--data --port" makes "--port" the
        // directory.
        const std::string& value = args[++i];
        long long number = 0;
        auto numberIn = [&](long long min, long long max) {
            if (toNumber(value, min, max, &number)) return true;
            *error = "bad value for " + name + ": " + value;
            return false;
        };
        if (name == "--data") {
            options.config.dataDir = value;
        } else if (name == "--port") {
            if (!numberIn(0, 65535)) return std::nullopt;
            options.config.port = int(number);
        } else if (name == "--port-file") {
            options.portFile = value;
        } else if (name == "--public-url") {
            const auto base = ServiceUtil::publicBaseUrl(value);
            if (!base) {
                *error = "bad value for " + name + ": " + value;
                return std::nullopt;
            }
            // What publicBaseUrl returned is kept, not the text as typed.
            options.config.publicUrl = *base;
        } else if (name == "--log") {
            options.config.logFile = value;
        } else if (name == "--exit-with") {
            if (!numberIn(1, 1LL << 31)) return std::nullopt;
            options.exitWith = pid_t(number);
        } else if (name == "--max-body-mb") {
            if (!numberIn(1, 1 << 20)) return std::nullopt;
            // MiB to bytes: 256 becomes 268435456. The largest value let through, 2^20 MiB, is
            // 2^40 bytes, so the field needs 64 bits.
            options.config.maxBodyBytes = number << 20;
        } else if (name == "--max-upload-mb") {
            if (!numberIn(1, 1 << 20)) return std::nullopt;
            options.config.maxUploadBytes = number << 20;
        } else if (name == "--quota-mb") {
            if (!numberIn(1, 1 << 30)) return std::nullopt;
            options.config.quotaBytes = number << 20;
        } else if (name == "--page-size") {
            if (!numberIn(1, 1 << 20)) return std::nullopt;
            options.config.pageSize = int(number);
        } else {
            *error = "unknown option " + name;
            return std::nullopt;
        }
    }
    // Checked after the loop, so --data may stand anywhere; an empty value for it counts as none.
    if (options.config.dataDir.empty()) {
        *error = "--data DIR is required";
        return std::nullopt;
    }
    return options;
}
