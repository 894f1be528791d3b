#pragma once

#include "BodyBudget.h"
#include "ServiceConfig.h"
#include "ServiceLog.h"
#include "ServiceStore.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class ReceiptVerifier;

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
    // The request bodies held in memory at once.
    BodyBudget bodies;

    explicit ServiceContext(ServiceConfig c);
    int64_t nowMs() const { return config.nowMs(); }

    // The verifier of top-up receipts; none in the shipped program, so no top-up is ever credited there.
    std::shared_ptr<ReceiptVerifier> receiptVerifier() const;
    void setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier);

private:
    mutable std::mutex m_verifierMutex;
    std::shared_ptr<ReceiptVerifier> m_verifier;
};
