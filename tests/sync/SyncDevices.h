#pragma once

#include "LocalServiceProcess.h"
#include "SyncHome.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Two devices (homes A and B) signed in to one account of the service program, each with a token of
// its own, and one more account for another user. Every test gets its own folders and its own service.
class SyncDevices : public testing::Test
{
protected:
    // The service's page size: small, so that a few hundred notes make several note pages each way.
    static constexpr int kPageSize = 50;

    void SetUp() override;
    void TearDown() override;

    int port() const { return service->port(); }
    // Runs the driver; a run that does not succeed fails the test with its output.
    SyncHome::Run syncOk(SyncHome& home, const SyncAccount& account, const std::vector<std::string>& extra = {});
    // A's first sync (the whole file into an empty copy), then B's, which must choose: merge.
    void firstSyncs();
    // A, then B, then A: the syncs that bring every change to all three.
    void syncRound();
    // The four tables and the three documents are the same on A, on B and in the service's copy.
    void expectConverged();
    nlohmann::json copyContents(int64_t userId) const;
    // The service never found a device's counts differing from its copy.
    void expectVerifiedEachTime() const;

    QTemporaryDir root;
    ManualClock clock{0, 1};
    std::unique_ptr<LocalServiceProcess> service;
    SyncAccount onA, onB, other;
    std::unique_ptr<SyncHome> a, b;
    std::vector<std::string> outputs;

private:
    QByteArray m_previousHome;
    bool m_hadHome = false;
};

// Where two contents differ, briefly: the member and the ids on one side only or changed.
std::string differences(const nlohmann::json& left, const nlohmann::json& right);
