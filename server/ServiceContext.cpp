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
    : config(withClock(std::move(c))), log(config.logFile, config.console, config.nowMs, config.logMaxBytes),
      store(config.dataDir + "/service.db", [this](const std::string& line) { log.write(line); }),
      filesDir(config.dataDir + "/files"), tempDir(config.dataDir + "/tmp")
{
}
