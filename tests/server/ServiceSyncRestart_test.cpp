/*
 * Kills a real service process in the middle of a sync, starts it again on the same data folder
 * and checks what the account's server copy has become. A first whole-file sync gives a session
 * key and a baseline dump; a second sync is then cut short, and the dump after the restart is
 * compared with that baseline. The key of the last sync known to be committed must be tracked
 * throughout, because the closing sync of each test starts from it. That sync shows that the
 * restarted service still takes changes.
 */
#include "LocalServiceProcess.h"
#include "SyncTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace SyncTest;

namespace {

Client signIn(LocalServiceProcess& service)
{
    // The code must be requested before the login, which passes on what codeFor gives for this
    // phone.
    EXPECT_EQ(postJson(service.port(), "/api/user/sendSms", {{"mobile", kPhone}}).code(), 1);
    const ServiceAnswer reply =
        postJson(service.port(), "/api/user/smsLogin", {{"mobile", kPhone}, {"captcha", service.codeFor(kPhone)}});
    EXPECT_EQ(reply.code(), 1) << reply.body.dump();
    return Client(service.port(), reply.data()["token"].get<std::string>(), reply.data()["user_id"].get<int64_t>());
}

bool noStaging(const std::string& dataDir)
{
    const std::string sync = dataDir + "/tmp/sync";
    // A missing folder counts as no staging too. It is tested first because is_empty throws on a
    // path that does not exist.
    return !std::filesystem::exists(sync) || std::filesystem::is_empty(sync);
}

std::string logText(const std::string& path)
{
    // A file that cannot be opened yields an empty string, so a caller polling a log that is not
    // there yet simply finds no match.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The steps of one change-set sync; the service is killed after `killAfter` of them.
TEST(ServiceSyncRestart, AKillBetweenAnyTwoStepsLeavesTheCopyBeforeOrAfterAndNoStaging)
{
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    // The number counts finished steps: 0 kills before a key is asked for, 2 after the key and the
    // upload, 4 after the commit was answered.
    for (int killAfter = 0; killAfter <= 4; ++killAfter) {
        SCOPED_TRACE("killed after step " + std::to_string(killAfter));
        // Each round has its own data folder, so no copy or session of an earlier round is left in
        // it.
        QTemporaryDir data;
        LocalServiceProcess service(data.path().toStdString());
        ASSERT_EQ(service.start(), std::nullopt) << service.console();
        Client phone = signIn(service);
        const std::string first = phone.wholeFileSync(folder, oneCardCollection(kDeck));
        ASSERT_FALSE(first.empty());
        const std::string before = service.inspect().copyDump(phone.userId());

        Json set = changeSet();
        set["cards"]["replace"] = Json::array({card(2, 1, kDeck, 100)});
        set["notes"]["replace"] = Json::array({note(2, 100)});
        std::string session;
        std::string lastKey = first;
        for (int step = 0; step < killAfter; ++step) {
            if (step == 0) session = phone.getKey(first).data()["session_key"];
            if (step == 1) {
                ASSERT_EQ(phone.postData(session, set).code(), 1);
            }
            if (step == 2) phone.pullAll(session);
            if (step == 3) {
                ASSERT_EQ(phone.commit(session).code(), 1);
                // The key moves on only once the commit has answered 1; in the earlier rounds the
                // retry still starts from the first sync's key.
                lastKey = session;
            }
        }
        service.kill();
        ASSERT_EQ(service.start(), std::nullopt) << service.console();
        EXPECT_TRUE(noStaging(service.dataDir()));
        const std::string after = service.inspect().copyDump(phone.userId());
        if (killAfter < 4) {
            EXPECT_EQ(after, before);
        } else {
            // The first sync's one card plus card 2 of the change set.
            EXPECT_EQ(service.inspect().syncCopy(phone.userId())["cards"].size(), 2u);
        }

        // The device syncs again, on the port the restarted service took.
        phone = Client(service.port(), phone.token(), phone.userId());
        // Round 0 never got a session key, and in round 4 the session was already committed, so
        // only the rounds between have an open session to lose.
        if (killAfter > 0 && killAfter < 4) {
            EXPECT_EQ(phone.commit(session).code(), 400) << "the session is gone";
        }
        // In round 4 this sends card 2 and note 2 a second time; they replace themselves by id, so
        // the count below is 2 and not 3.
        ASSERT_FALSE(phone.changeSetSync(lastKey, set).empty());
        EXPECT_EQ(service.inspect().syncCopy(phone.userId())["notes"].size(), 2u);
        service.stop();
    }
}

TEST(ServiceSyncRestart, AKillWhileALargeCommitIsWrittenKeepsTheCopyWhole)
{
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    QTemporaryDir data;
    LocalServiceProcess service(data.path().toStdString());
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    Client phone = signIn(service);
    const std::string first = phone.wholeFileSync(folder, oneCardCollection(kDeck));
    ASSERT_FALSE(first.empty());
    const std::string before = service.inspect().copyDump(phone.userId());

    constexpr int kCount = 60000;
    const ServiceAnswer key = phone.getKey(first, "upload");
    const std::string session = key.data()["session_key"];
    ASSERT_EQ(phone.postWhole(session, zipLargeCollection(folder, kCount)).code(), 1);
    phone.pullAll(session);
    std::atomic<bool> done{false};
    // The commit blocks until it is answered or its connection breaks, so it runs on its own
    // thread while this one watches the log for the moment to kill.
    std::thread commit([&] {
        phone.commit(session); // no reply: the service dies under it
        done = true;
    });
    // Bounds the wait, so that a log line that never comes cannot hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (logText(service.logPath()).find(" writing change ") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    service.kill();
    // The thread uses phone, so it must end before phone is assigned anew below; destroying a
    // thread that is still joinable would also end the test program.
    commit.join();

    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    EXPECT_TRUE(noStaging(service.dataDir()));
    const Json copy = service.inspect().syncCopy(phone.userId());
    const size_t cards = copy["cards"].size();
    // The kill may land on either side of the commit, so both the old copy and the full 60000
    // cards pass, but nothing between. Comparing inside EXPECT_TRUE prints the card count on
    // failure instead of two large dumps.
    EXPECT_TRUE(service.inspect().copyDump(phone.userId()) == before || cards == size_t(kCount)) << cards;

    phone = Client(service.port(), phone.token(), phone.userId());
    // The copy itself tells which sync was the last: with all 60000 cards the killed session was
    // committed, otherwise the first one still stands.
    const std::string lastKey = cards == size_t(kCount) ? session : first;
    Json set = changeSet();
    // Card 60001 is expected to be new to either copy, so the count grows by exactly one: 60000 to
    // 60001, or 1 to 2.
    set["cards"]["replace"] = Json::array({card(kCount + 1, 1, kDeck, 100)});
    ASSERT_FALSE(phone.changeSetSync(lastKey, set).empty());
    EXPECT_EQ(service.inspect().syncCopy(phone.userId())["cards"].size(), cards + 1);
    service.stop();
}

} // namespace
