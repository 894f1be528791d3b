#include "LocalServiceFixture.h"
#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "ServiceUtil.h"
#include "SyncTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace SyncTest;

namespace {

// Everything the service holds in its sync staging folders, in bytes, and how many folders there are.
struct Staging
{
    int64_t bytes = 0;
    int folders = 0;
};

Staging stagingOf(const std::string& dataDir)
{
    Staging staging;
    std::error_code ec;
    for (const auto& folder : fs::directory_iterator(dataDir + "/tmp/sync", ec)) {
        ++staging.folders;
        for (const auto& file : fs::recursive_directory_iterator(folder.path(), ec)) {
            if (file.is_regular_file(ec)) staging.bytes += int64_t(file.file_size(ec));
        }
    }
    return staging;
}

// A change set whose notes carry `bytes` of text, under ids from `firstId` on.
Json changeSetOfNotes(int64_t firstId, int64_t bytes)
{
    Json set = changeSet(1);
    set["notes"]["replace"] = Json::array();
    for (int64_t id = firstId; bytes > 0; ++id, bytes -= 100 << 10)
        set["notes"]["replace"].push_back(note(id, 200, std::string(100 << 10, 'x')));
    return set;
}

// A collection file of `bytes` zeros, deflated as any writer would.
std::string deflatedCollection(const std::string& folder, int64_t bytes)
{
    const std::string zeros(size_t(bytes), '\0');
    const std::string path = folder + "/zeros.zip";
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    zip_source_t* source = zip_source_buffer(archive, zeros.data(), zeros.size(), 0);
    EXPECT_GE(zip_file_add(archive, "collection.anki2", source, 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string sessionOf(const ServiceAnswer& key)
{
    EXPECT_EQ(key.code(), 1) << key.body.dump();
    return key.code() == 1 ? key.data()["session_key"].get<std::string>() : std::string();
}

// One account opens session after session and posts a change set of 700 KiB to each, as a client that means
// to fill the disk would: its staging stays within its share of 2 MiB, and the posts that would pass it are
// refused as "cloud full". Meanwhile another account's syncs pass, and the first account's own honest sync
// still does afterwards.
TEST(ServiceStagingShare, AnAccountStagingPastItsShareIsRefusedWhileAnotherSyncs)
{
    constexpr int64_t kShare = 2 << 20;
    LocalServiceProcess service(std::string(), {"--quota-mb", "2"});
    ASSERT_EQ(service.start(), std::nullopt) << service.console();
    const ProcessAccount mine = signInTo(service);
    const ProcessAccount theirs = signInTo(service, "13900139000");
    const Client me(service.port(), mine.token, mine.userId);
    const Client them(service.port(), theirs.token, theirs.userId);
    QTemporaryDir scratch;
    const std::string first = me.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck));
    std::string theirLast = them.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(theirLast.empty());

    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string session = sessionOf(me.getKey(first));
        const ServiceAnswer posted = me.postData(session, changeSetOfNotes(1000 + round * 100, 700 << 10));
        if (posted.code() == 1) {
            ++accepted;
        } else {
            EXPECT_EQ(posted.code(), 10001) << posted.body.dump();
            EXPECT_EQ(posted.info(), "云空间不足");
            ++refused;
        }
        const Staging staging = stagingOf(service.dataDir());
        EXPECT_LE(staging.bytes, kShare);
        EXPECT_LE(staging.folders, 3) << "a new session ends the oldest";

        Json set = changeSet(1700000000000 + round);
        set["notes"]["replace"] = Json::array({note(500 + round, 300)});
        theirLast = them.changeSetSync(theirLast, set);
        ASSERT_FALSE(theirLast.empty()) << "the other account syncs meanwhile";
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(service.inspect().liveRows(them.userId(), "notes").size(), 9u);

    // The account's own honest sync still fits beside what it left staged.
    Json set = changeSet(1700000000001);
    set["notes"]["replace"] = Json::array({note(900, 300)});
    EXPECT_FALSE(me.changeSetSync(first, set).empty());
}

// A whole file counts what the account's other sessions have staged: a file the share leaves room for alone
// goes on to be judged for the way it is packed, and once two sessions have staged change sets it is "cloud
// full" before it is unpacked.
TEST(ServiceStagingShare, AWholeFileCountsWhatTheOtherSessionsStaged)
{
    LocalServiceFixture::Limits limits;
    limits.quotaBytes = 1 << 20;
    LocalServiceFixture service(limits);
    const auto signedIn = service.signIn(kPhone);
    const Client me(service.port(), signedIn.token, signedIn.userId);
    QTemporaryDir scratch;
    const std::string first = me.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck));
    ASSERT_FALSE(first.empty());
    // Past its entry's floor of 64 MiB at a thousandfold, within what the share leaves a whole file.
    const std::string file = deflatedCollection(scratch.path().toStdString(), (64 << 20) + (512 << 10));

    const ServiceAnswer alone = me.postWhole(sessionOf(me.getKey(first, "upload")), file);
    EXPECT_EQ(alone.code(), 400) << alone.body.dump();
    EXPECT_EQ(alone.info(), "压缩包解压后体积异常");
    for (int session = 0; session < 2; ++session) {
        const ServiceAnswer staged =
            me.postData(sessionOf(me.getKey(first)), changeSetOfNotes(1000 + session * 100, 300 << 10));
        ASSERT_EQ(staged.code(), 1) << staged.body.dump();
    }
    const ServiceAnswer besideThem = me.postWhole(sessionOf(me.getKey(first, "upload")), file);
    EXPECT_EQ(besideThem.code(), 10001) << besideThem.body.dump();
    EXPECT_EQ(besideThem.info(), "云空间不足");
    EXPECT_LE(stagingOf(service.dataDir()).bytes, limits.quotaBytes);
}

// A fourth session ends the account's oldest session that has not pulled; one that has pulled commits still.
// Once every other session has pulled, the oldest of them goes.
TEST(ServiceStagingShare, AFourthSessionEndsTheOldestThatHasNotPulled)
{
    LocalServiceFixture service;
    const auto signedIn = service.signIn(kPhone);
    const Client me(service.port(), signedIn.token, signedIn.userId);
    QTemporaryDir scratch;
    const std::string first = me.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck));
    ASSERT_FALSE(first.empty());

    auto open = [&](int64_t noteId) {
        const std::string session = sessionOf(me.getKey(first));
        Json set = changeSet(1);
        set["notes"]["replace"] = Json::array({note(noteId, 200)});
        EXPECT_EQ(me.postData(session, set).code(), 1);
        return session;
    };
    // Looked up in the store, so that the look changes nothing of the session.
    auto ended = [&](const std::string& session) {
        const Json rows = service.inspect().select("SELECT 1 FROM sync_sessions WHERE key_hash='" +
                                                   ServiceUtil::sha256Hex(session) + "'");
        return rows.empty();
    };
    const std::string pulledFirst = open(11);
    me.pullAll(pulledFirst);
    const std::string second = open(12);
    const std::string third = open(13);
    const std::string fourth = open(14);
    EXPECT_TRUE(ended(second)) << "the oldest that had not pulled";
    EXPECT_EQ(me.pull(second, "0").info(), "同步会话无效，请重新同步");
    EXPECT_FALSE(ended(third));
    EXPECT_FALSE(ended(fourth));
    EXPECT_EQ(stagingOf(service.dataDir()).folders, 3);
    EXPECT_EQ(me.commit(pulledFirst).code(), 1);

    // Once the third, fourth and fifth have pulled, a sixth session finds only pulled ones to end.
    me.pullAll(third);
    me.pullAll(fourth);
    const std::string fifth = open(15);
    EXPECT_FALSE(ended(third));
    me.pullAll(fifth);
    const std::string sixth = open(16);
    EXPECT_TRUE(ended(third)) << "every one had pulled: the oldest goes";
    EXPECT_FALSE(ended(fourth));
    EXPECT_FALSE(ended(sixth));
    EXPECT_EQ(stagingOf(service.dataDir()).folders, 3);
}

} // namespace
