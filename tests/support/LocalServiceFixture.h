#pragma once

#include "ServiceInspector.h"
#include "common/Json.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class LocalService;
class QTemporaryDir;
class ReceiptVerifier;
struct ServiceRoute;

// The service's limits, as its options set them (in bytes here, so that tests can keep them small).
struct LocalServiceLimits
{
    int64_t maxBodyBytes = 256LL << 20;
    // 0: scaled with maxBodyBytes, as the program does.
    int64_t bodyBudgetBytes = 0;
    // How long a body that holds part of the budget may take to arrive.
    int bodyDeadlineMs = 180000;
    int64_t maxUploadBytes = 1024LL << 20;
    int64_t quotaBytes = 2048LL << 20;
    int pageSize = 100;
    int connectionShare = 16;
    int headDeadlineMs = 10000;
    int64_t logMaxBytes = 4LL << 20;
    // How long a request may come slower than the minimum rate.
    int rateGraceMs = 3000;
};

// The local service in-process on 127.0.0.1, on a free port and a temporary data folder, for one test:
// started by the constructor, stopped (and its folder removed) by the destructor. Every code it sends
// is handed to the test; its clock can be moved forward.
class LocalServiceFixture
{
public:
    using Limits = LocalServiceLimits;
    struct SignedIn
    {
        std::string token;
        int64_t userId = 0;
    };

    // `extraRoutes` are added before the service starts (a handler a test needs to misbehave). `dataDir`
    // empty: a temporary folder of the fixture's own; else that folder, which stays (so that the
    // program can run on it afterwards, with the accounts signed in here).
    explicit LocalServiceFixture(Limits limits = {}, const std::function<void(LocalService&)>& extraRoutes = {},
                                 std::string dataDir = {});
    ~LocalServiceFixture();
    LocalServiceFixture(const LocalServiceFixture&) = delete;
    LocalServiceFixture& operator=(const LocalServiceFixture&) = delete;

    int port() const;
    // Connections the service now serves without a valid token (the sign-in's, until it sees them end).
    int connectionsWithoutToken() const;
    // "http://127.0.0.1:<port>/"
    QString baseUrl() const;
    std::string dataDir() const;
    std::string logPath() const;

    // The last code sent to `target`, or "" when none was.
    std::string lastCode(const std::string& target) const;
    // Called on the service's thread with each code as it is sent.
    void onCode(std::function<void(const std::string& target, const std::string& code)> hook);
    // Top-up receipts go to `verifier` from now on (the shipped program has none).
    void setReceiptVerifier(std::shared_ptr<ReceiptVerifier> verifier);
    // The service's clock runs this much ahead of the real one from now on.
    void advanceClock(int64_t ms) { m_offsetMs += ms; }

    // Asks for a code and signs in with it over HTTP (phone when all digits, else e-mail); fails the
    // test when either is refused.
    SignedIn signIn(const std::string& target);

    ServiceInspector inspect() const { return ServiceInspector(dataDir()); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::string m_dataDir;
    std::unique_ptr<LocalService> m_service;
    std::atomic<int64_t> m_offsetMs{0};
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_codes;
    std::function<void(const std::string&, const std::string&)> m_hook;
};
