#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How one instance of the local service runs. The executable fills it from its options; tests build it
// directly (a temporary folder, small limits, a clock they move).
struct ServiceConfig
{
    std::string dataDir;
    // 0: the previous start's port when it is free, else one the system picks.
    int port = 0;
    // The address devices reach the service at, when a proxy stands between ("https://host[:port]/");
    // empty: the one each request came in on.
    std::string publicUrl;
    // Empty: no log file (lines still reach the console when `console` is set).
    std::string logFile;
    bool console = true;
    // The log file is moved aside past this size, and two old ones are kept.
    int64_t logMaxBytes = 4LL << 20;

    // The largest change set (--max-body-mb).
    int64_t maxBodyBytes = 256LL << 20;
    // The request bodies held in memory at once, with what their parsing makes of them, charged as their
    // bytes arrive; past it a call is answered busy and read no further. 0: scaled with maxBodyBytes (one
    // account may hold twice the largest change set, 512 MiB by default, and all bodies twice that),
    // see BodyBudget::sizesFor.
    int64_t bodyBudgetBytes = 0;
    // How long a body that holds part of the budget (a JSON call's, a change set's) may take to arrive,
    // whatever its rate: at 256 MiB, 1.5 MB/s. Whole-file uploads go to disk and are not held to it.
    int bodyDeadlineMs = 180000;
    int64_t maxUploadBytes = 1024LL << 20;
    // Archives the service unpacks or checks (media batches, whole-file uploads, publishes) are refused
    // when their entries together inflate past this to more than the ratio cap times the archive's size:
    // every account's uploads share the service's disk and workers, so it keeps a lower floor than the
    // application's.
    int64_t archiveWholeRatioFloorBytes = 64LL << 20;
    int64_t quotaBytes = 2048LL << 20;
    int pageSize = 100;
    // Slow clients: the connections one account may hold, and all calls without a valid token together
    // (a quarter of the workers); the time a request's head may take, the time the whole request may take
    // before its body's share at the minimum rate, and that rate, which holds once a request has taken the
    // grace.
    int connectionShare = 16;
    int headDeadlineMs = 10000;
    int requestDeadlineMs = 30000;
    int minBytesPerSecond = 16 * 1024;
    int rateGraceMs = 3000;

    // The token the speech route asks for; empty: the data folder's own (made on first start).
    std::string speechToken;

    // Milliseconds since the epoch; the system clock when empty.
    std::function<int64_t()> nowMs;
    // Called with every code the service sends, beside its log line.
    std::function<void(const std::string& target, const std::string& code)> onCode;
};
