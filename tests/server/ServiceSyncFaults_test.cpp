/*
 * Sends a table of faulty or repeated sync requests to one service and checks both the answer and
 * what is stored afterwards. Each case builds its request from a shared world of two signed-in
 * accounts, usually opening a session of its own first. The test's loop dumps both accounts'
 * copies before the request and compares them after it, so a refusal with the right message still
 * fails if it changed a row. The cases share one service and run in table order.
 */
#include "LocalServiceFixture.h"
#include "SyncTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

using namespace SyncTest;

namespace {

// What a case may use. It holds references to the service and clients, so it must not outlive
// them.
struct World
{
    LocalServiceFixture& service;
    const Client& me;
    const Client& neighbour;
    std::string folder;
    std::string committedKey;

    // Without an action the session continues from the committed key and takes change sets; with
    // "merge" or "download" the key sent is "0". On failure it records the error and returns an
    // empty string, so the case still sends its request and fails there too.
    std::string session(const std::string& action = {}) const
    {
        const ServiceAnswer key = me.getKey(action.empty() ? committedKey : "0", action);
        EXPECT_EQ(key.code(), 1) << key.body.dump();
        return key.code() == 1 ? key.data()["session_key"].get<std::string>() : std::string();
    }
};

// One request and the answer expected for it. The code is the one in the JSON body and is separate
// from the HTTP status: most refusals here come with status 200, and only the two size limits
// expect 413 in both.
struct FaultCase
{
    const char* name;
    std::function<ServiceAnswer(const World&)> request;
    int code;
    const char* info;
    int httpStatus = 200;
};

// Bytes that begin with SQLite's signature but hold only filler after the first 24, 12288 in all.
// A look at the signature alone would accept them, so the refusal has to come from reading
// further.
std::string corruptSqlite()
{
    // The explicit lengths keep the zero bytes; built from the bare literal, the string would stop
    // at the first one.
    std::string bytes("SQLite format 3\0", 16);
    bytes += std::string("\x10\x00\x01\x01\x00\x40\x20\x20", 8);
    bytes += std::string(4096 * 3 - bytes.size(), '\x5a');
    return bytes;
}

// A case returns the answer of its last call; calls made on the way there are checked inside the
// case. The refusal of a malformed row or id names the member and list at fault, so that text is
// compared too.
const FaultCase kFaults[] = {
    {"zipWithoutTheEntry",
     [](const World& w) {
         return w.me.postWhole(w.session("merge"), zipEntries(w.folder, {{"other.anki2", "x"}}));
     },
     400, "上传的文件不是有效的记忆库"},
    {"textFileNamedCollection",
     [](const World& w) {
         return w.me.postWhole(w.session("merge"), zipEntries(w.folder, {{"collection.anki2", "just text\n"}}));
     },
     400, "上传的文件不是有效的记忆库"},
    {"corruptSqliteFile",
     [](const World& w) {
         return w.me.postWhole(w.session("merge"), zipEntries(w.folder, {{"collection.anki2", corruptSqlite()}}));
     },
     400, "上传的文件不是有效的记忆库"},
    {"notAZipAtAll", [](const World& w) { return w.me.postWhole(w.session("merge"), "PK but not really"); }, 400,
     "上传的文件不是有效的记忆库"},
    {"cardRowOf17Values",
     [](const World& w) {
         Json set = changeSet();
         Json row = card(99, 11, kDeck, 500);
         // Dropping the last value leaves every other column well formed, so only the length of
         // the row can be the cause.
         row.erase(row.size() - 1);
         set["cards"]["replace"] = Json::array({row});
         return w.me.postData(w.session(), set);
     },
     400, "同步数据格式错误：cards.replace"},
    {"noteIdNotAnInteger",
     [](const World& w) {
         Json set = changeSet();
         Json row = note(12, 500);
         row[0] = "12";
         set["notes"]["replace"] = Json::array({row});
         return w.me.postData(w.session(), set);
     },
     400, "同步数据格式错误：notes.replace"},
    {"deckDeleteNotANumber",
     [](const World& w) {
         Json set = changeSet();
         set["decks"]["delete"] = Json::array({"1"});
         return w.me.postData(w.session(), set);
     },
     400, "同步数据格式错误：decks.delete"},
    {"dataThatIsAString", [](const World& w) { return w.me.postData(w.session(), Json("a change set")); }, 400,
     "同步数据格式错误：data"},
    {"changeSetInADownloadSession",
     [](const World& w) {
         Json set = changeSet();
         set["cards"]["replace"] = Json::array({card(99, 11, kDeck, 500)});
         return w.me.postData(w.session("download"), set);
     },
     400, "该同步会话不接受此数据"},
    {"changeSetInAWholeFileSession", [](const World& w) { return w.me.postData(w.session("merge"), changeSet()); }, 400,
     "该同步会话不接受此数据"},
    {"aSecondWholeFile",
     [](const World& w) {
         const std::string session = w.session("merge");
         // The first file is accepted but not committed, so the account's copy must still be
         // unchanged when the second is refused.
         const ServiceAnswer first = w.me.postWhole(session, zipCollection(w.folder, oneCardCollection(kDeck, 11, 21)));
         EXPECT_EQ(first.code(), 1);
         return w.me.postWhole(session, zipCollection(w.folder, oneCardCollection(kDeck, 11, 21)));
     },
     400, "该同步会话不接受此数据"},
    {"anotherAccountsSessionKey",
     [](const World& w) {
         // The key belongs to a real, open session of the neighbour; only the account sending it
         // is wrong.
         const std::string theirs = w.neighbour.getKey("0").data()["session_key"];
         Json set = changeSet();
         set["cards"]["replace"] = Json::array({card(99, 11, kDeck, 500)});
         return w.me.postData(theirs, set);
     },
     400, "同步会话无效，请重新同步"},
    {"anotherAccountsUserId",
     [](const World& w) {
         // Posted by hand so that the user id can differ from the owner of the token, while the
         // session is the sender's own.
         return postJson(w.service.port(), "/api/sync/postData",
                         {{"user_id", std::to_string(w.neighbour.userId())},
                          {"session_key", w.session()},
                          {"data", changeSet().dump()}},
                         w.me.token());
     },
     403, "无权操作此账号"},
    {"commitBeforeThePull",
     [](const World& w) {
         const std::string session = w.session();
         Json set = changeSet();
         set["cards"]["replace"] = Json::array({card(99, 11, kDeck, 500)});
         // The change set is accepted here, so the refusal that follows is due to the missing
         // pull, and the staged card must not reach the copy.
         EXPECT_EQ(w.me.postData(session, set).code(), 1);
         return w.me.commit(session);
     },
     400, "请先拉取数据再提交"},
    {"repeatedCommit",
     [](const World& w) {
         const std::string session = w.session();
         w.me.pullAll(session);
         EXPECT_EQ(w.me.commit(session).code(), 1);
         // The loop skips its own comparison for an accepted request, so this case compares the
         // copy around the second commit itself.
         const std::string after = w.service.inspect().copyDump(w.me.userId());
         const ServiceAnswer again = w.me.commit(session);
         EXPECT_EQ(w.service.inspect().copyDump(w.me.userId()), after);
         return again;
     },
     1, "成功"},
    {"bodyOverTheLimit",
     [](const World& w) {
         Json set = changeSet();
         // 70000 characters in one field pass the 65536-byte body limit the test sets.
         set["notes"]["replace"] = Json::array({note(12, 500, std::string(70000, 'x'))});
         return w.me.postData(w.session(), set);
     },
     413, "请求内容过大", 413},
    {"zipOverTheUploadLimit",
     [](const World& w) {
         // The entry may shrink to almost nothing when packed, so 300000 loose bytes are added
         // after the archive to pass the 262144-byte upload limit whatever the packing does.
         return w.me.postWhole(w.session("merge"),
                               zipEntries(w.folder, {{"collection.anki2", std::string(300000, 'q')}}) +
                                   std::string(300000, 'z'));
     },
     413, "请求内容过大", 413},
};

TEST(ServiceSyncFaults, BadRequestsAreRefusedAndLeaveTheCopyAsItWas)
{
    QTemporaryDir scratch;
    // Small limits let the two oversize cases stay small, yet they must leave room for the
    // ordinary requests and collections of the others.
    LocalServiceFixture::Limits limits;
    limits.maxBodyBytes = 64 << 10;
    limits.maxUploadBytes = 256 << 10;
    LocalServiceFixture service(limits);
    const auto mine = service.signIn("13800138000");
    const auto theirs = service.signIn("ada@example.org");
    const Client me(service.port(), mine.token, mine.userId);
    const Client neighbour(service.port(), theirs.token, theirs.userId);
    // The whole-file sync runs while the world is being built, so the account has a stored copy
    // before the first case.
    const World world{service, me, neighbour, scratch.path().toStdString(),
                      me.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck, 11, 21))};
    ASSERT_FALSE(world.committedKey.empty());

    for (const FaultCase& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        // Taken afresh for each case, so a change made by one case is not reported again by those
        // after it.
        const std::string before = service.inspect().copyDump(me.userId());
        const std::string neighbourBefore = service.inspect().copyDump(neighbour.userId());
        const ServiceAnswer answer = fault.request(world);
        EXPECT_EQ(answer.httpStatus, fault.httpStatus);
        EXPECT_EQ(answer.code(), fault.code) << answer.body.dump();
        EXPECT_EQ(answer.info(), fault.info);
        // An accepted request may change its own account's copy, but the neighbour's is compared
        // in either case.
        if (fault.code != 1) {
            EXPECT_EQ(service.inspect().copyDump(me.userId()), before);
        }
        EXPECT_EQ(service.inspect().copyDump(neighbour.userId()), neighbourBefore);
    }
    // Nothing refused was left staged in the service's temporary folder but the sessions' own folders.
    for (const auto& entry : std::filesystem::directory_iterator(service.dataDir() + "/tmp"))
        EXPECT_EQ(entry.path().filename(), "sync");
}

} // namespace
