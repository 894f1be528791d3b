#pragma once

#include "ServiceConfig.h"
#include "ServiceLog.h"
#include "ServiceStore.h"

#include <atomic>
#include <string>

// What every handler reaches: the settings, the database, the log and the folders.
struct ServiceContext
{
    ServiceConfig config;
    // Before the store, which logs what an upgrade of its schema found.
    ServiceLog log;
    ServiceStore store;
    std::string filesDir;
    std::string tempDir;
    std::atomic<int> port{0};

    explicit ServiceContext(ServiceConfig c);
    int64_t nowMs() const { return config.nowMs(); }
};
