/*
 * Sets up the state that handlers share, in the members' declared order: the config gets its clock
 * first, because the log takes it, and the store's callback writes to that log.
 */
#include "ServiceContext.h"

#include "ReceiptVerifier.h"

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
      filesDir(config.dataDir + "/files"), tempDir(config.dataDir + "/tmp"), bodies(BodyBudget::sizesFor(config))
{
}

std::shared_ptr<ReceiptVerifier> ServiceContext::receiptVerifier() const
{
    // The lock covers only the copy of the pointer; a caller's copy keeps its verifier alive even
    // if another is set meanwhile.
    std::lock_guard lock(m_verifierMutex);
    return m_verifier;
}

void ServiceContext::setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier)
{
    std::lock_guard lock(m_verifierMutex);
    m_verifier = std::move(verifier);
}
