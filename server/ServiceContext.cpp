#include "ServiceContext.h"

#include <chrono>

namespace {

ServiceConfig withClock(ServiceConfig config)
{
    if (!config.nowMs) {
        config.nowMs = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
    }
    return config;
}

} // namespace

ServiceContext::ServiceContext(ServiceConfig c)
    : config(withClock(std::move(c))), store(config.dataDir + "/service.db"),
      log(config.logFile, config.console, config.nowMs), filesDir(config.dataDir + "/files"),
      tempDir(config.dataDir + "/tmp")
{
}
