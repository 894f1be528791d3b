#include "CpuTime.h"
#include "DeckCardCounts.h"
#include "LocalServiceFixture.h"
#include "SyncTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace SyncTest;

namespace {

using Clock = std::chrono::steady_clock;

int64_t parseMsSince(Clock::time_point started)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
}

// `"m0":0,"m1":1,...` of about `bytes`, each member distinct.
std::string distinctMembersOf(size_t bytes)
{
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i)
        text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i % 10);
    return text;
}

// A change set of revlog rows only, as the text of a postData body, of about `bytes`; rows from `firstId`.
std::string revlogChangeSetBody(int64_t userId, const std::string& session, size_t bytes, int64_t firstId)
{
    std::string body = R"({"user_id":")" + std::to_string(userId) + R"(","session_key":")" + session +
                       R"(","data":"{\"revlog\":{\"replace\":[)";
    for (int64_t id = firstId; body.size() < bytes; ++id)
        body += (id == firstId ? "[" : ",[") + std::to_string(id) + ",1,0,3,1,0,2500,6000,1]";
    return body + R"(],\"delete\":[]}}"})";
}

struct SyncedPair
{
    std::unique_ptr<LocalServiceFixture> service;
    LocalServiceFixture::SignedIn mine, theirs;
    std::unique_ptr<Client> me, neighbour;
    std::string committedKey;
    QTemporaryDir scratch;

    explicit SyncedPair(LocalServiceFixture::Limits limits = {})
    {
        service = std::make_unique<LocalServiceFixture>(limits);
        mine = service->signIn(kPhone);
        theirs = service->signIn(kEmail);
        me = std::make_unique<Client>(service->port(), mine.token, mine.userId);
        neighbour = std::make_unique<Client>(service->port(), theirs.token, theirs.userId);
        committedKey = me->wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck, 11, 21));
    }
    std::string session(const std::string& action = {}) const
    {
        const ServiceAnswer key = me->getKey(committedKey, action);
        EXPECT_EQ(key.code(), 1) << key.body.dump();
        return key.code() == 1 ? key.data()["session_key"].get<std::string>() : std::string();
    }
};

struct WideBody
{
    const char* name;
    const char* path;
    bool changeSet; // a postData body that carries a change set beside the members
};

// A body of 2 MiB of distinct members is parsed (or refused) at once, on the change-set route and on a
// route of small bodies: the library's own builder took a minute for it. The bound is on the CPU time of the
// test and the service within it, which a busy machine does not stretch; the times are reported.
TEST(ServiceSyncParsing, ABodyOfManyDistinctMembersIsAnsweredQuickly)
{
    SyncedPair world;
    ASSERT_FALSE(world.committedKey.empty());
    const WideBody cases[] = {
        {"postData", "/api/sync/postData", true},
        {"getKey", "/api/sync/getKey", false},
        {"verification", "/api/sync/verification", false},
    };
    for (const WideBody& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body = R"({"user_id":")" + std::to_string(world.mine.userId) + "\",";
        if (c.changeSet) {
            body += R"("session_key":")" + world.session() + R"(","data":)" + Json(changeSet().dump()).dump() + ",";
        } else {
            body += R"("last_session_key":"0","terminal_decks":"{}",)";
        }
        body += distinctMembersOf(2 << 20) + "}";
        const auto started = Clock::now();
        const long long cpuBefore = CpuTime::processMs();
        const ServiceAnswer answer = postRaw(world.service->port(), c.path, body, world.mine.token);
        const int64_t took = parseMsSince(started);
        const long long cpu = CpuTime::processMs() - cpuBefore;
        std::cout << "[ time ] " << c.name << ", " << body.size() / 1024 << " KiB of distinct members: " << took
                  << " ms (" << cpu << " ms of CPU), HTTP " << answer.httpStatus << " code " << answer.code() << "\n";
        EXPECT_NE(answer.httpStatus, 0);
        if (c.changeSet) {
            EXPECT_EQ(answer.code(), 1) << answer.body.dump();
        }
        EXPECT_LT(cpu, 5000);
    }
}

struct RangeCase
{
    const char* name;
    std::function<void(Json& set)> edit;
    // The text put in place of the marker 7777777777777777777 once the set is dumped.
    const char* number;
    const char* refused; // the member the refusal names; empty: accepted
};

constexpr const char* kRangeMarker = "7777777777777777777";

Json rangeMarkedCard()
{
    Json row = card(99, 11, kDeck, 500);
    row[8] = Json::number_integer_t(7777777777777777777);
    return row;
}

const RangeCase kIntegerRanges[] = {
    {"cardIdPastUnsigned",
     [](Json& set) {
         Json row = card(1, 11, kDeck, 500);
         row[0] = Json::number_integer_t(7777777777777777777);
         set["cards"]["replace"] = Json::array({row});
     },
     "18446744073709551615", "cards.replace"},
    {"cardDuePastSigned", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); },
     "9223372036854775808", "cards.replace"},
    {"cardDueBelowSigned", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); },
     "-9223372036854775809", "cards.replace"},
    {"cardDuePastAnyInteger", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); },
     "123456789012345678901234567890", "cards.replace"},
    {"noteModPastSigned",
     [](Json& set) {
         Json row = note(12, 500);
         row[3] = Json::number_integer_t(7777777777777777777);
         set["notes"]["replace"] = Json::array({row});
     },
     "18446744073709551615", "notes.replace"},
    {"cardDeletePastSigned",
     [](Json& set) { set["cards"]["delete"] = Json::array({Json::number_integer_t(7777777777777777777)}); },
     "18446744073709551615", "cards.delete"},
    {"deckDeletePastSigned",
     [](Json& set) { set["decks"]["delete"] = Json::array({Json::number_integer_t(7777777777777777777)}); },
     "18446744073709551615", "decks.delete"},
    {"colModPastSigned", [](Json& set) { set["col"]["replace"]["mod"] = Json::number_integer_t(7777777777777777777); },
     "18446744073709551615", "col"},
    {"deckModPastSigned",
     [](Json& set) {
         Json d = deck(kDeck, 900, "Words");
         d["mod"] = Json::number_integer_t(7777777777777777777);
         set["decks"]["replace"] = Json{{std::to_string(kDeck), d}};
     },
     "18446744073709551615", "decks.replace"},
    {"cardDueAtTheLargestSigned", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); },
     "9223372036854775807", ""},
    {"cardDueAtTheSmallestSigned", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); },
     "-9223372036854775808", ""},
    {"cardFactorAsAFraction", [](Json& set) { set["cards"]["replace"] = Json::array({rangeMarkedCard()}); }, "2.5e3",
     ""},
};

// An integer is stored as a signed 64-bit one: any outside that range, in any column or list of ids, refuses
// the change set (18446744073709551615 was stored as -1, and deleting it deleted -1); the bounds themselves
// are taken.
TEST(ServiceSyncParsing, IntegersOutsideSigned64BitsAreRefusedEverywhere)
{
    SyncedPair world;
    ASSERT_FALSE(world.committedKey.empty());
    for (const RangeCase& c : kIntegerRanges) {
        SCOPED_TRACE(c.name);
        Json set = changeSet();
        c.edit(set);
        std::string data = set.dump();
        const size_t at = data.find(kRangeMarker);
        ASSERT_NE(at, std::string::npos);
        data.replace(at, std::string(kRangeMarker).size(), c.number);
        const std::string before = world.service->inspect().copyDump(world.mine.userId);
        const Json body = {
            {"user_id", std::to_string(world.mine.userId)}, {"session_key", world.session()}, {"data", data}};
        const ServiceAnswer answer = postJson(world.service->port(), "/api/sync/postData", body, world.mine.token);
        if (*c.refused) {
            EXPECT_EQ(answer.code(), 400) << answer.body.dump();
            EXPECT_EQ(answer.info(), std::string("同步数据格式错误：") + c.refused);
        } else {
            EXPECT_EQ(answer.code(), 1) << answer.body.dump();
        }
        EXPECT_EQ(world.service->inspect().copyDump(world.mine.userId), before);
    }
}

// Two posts of a change set on one session at once: one is staged, the other refused, and the pull and the
// commit carry exactly the rows of the one taken, never a mixture.
TEST(ServiceSyncParsing, TwoPostsOnOneSessionNeverStageAtOnce)
{
    SyncedPair world;
    ASSERT_FALSE(world.committedKey.empty());
    const std::string session = world.session();
    const int64_t firstIds[] = {1000000, 5000000};
    ServiceAnswer answers[2];
    std::thread posts[2];
    for (int i = 0; i < 2; ++i) {
        posts[i] = std::thread([&, i] {
            answers[i] =
                postRaw(world.service->port(), "/api/sync/postData",
                        revlogChangeSetBody(world.mine.userId, session, 8 << 20, firstIds[i]), world.mine.token);
        });
    }
    for (std::thread& post : posts)
        post.join();
    ASSERT_TRUE(answers[0].code() == 1 || answers[1].code() == 1) << answers[0].body.dump() << answers[1].body.dump();
    EXPECT_NE(answers[0].code(), answers[1].code()) << "only one of the two is staged";
    const int taken = answers[0].code() == 1 ? 0 : 1;
    EXPECT_EQ(answers[1 - taken].code(), 400) << answers[1 - taken].body.dump();

    const Json pulled = world.me->pullAll(session);
    ASSERT_EQ(world.me->commit(session).code(), 1);
    const std::vector<int64_t> ids = idsOf(world.service->inspect().liveRows(world.mine.userId, "revlog"));
    ASSERT_FALSE(ids.empty());
    for (const int64_t id : ids) {
        if (id < 1000) continue; // the copy's own review rows
        EXPECT_GE(id, firstIds[taken]);
        EXPECT_LT(id, firstIds[taken] + 4000000);
    }
}

struct KeyDeckListCase
{
    const char* name;
    const char* member; // the deck list's member as the body carries it
    int code;
};

// A key's deck list is never kept, yet it is checked with the rest of the body: any value is taken and the
// members after it are read, while a list that is malformed or named twice refuses the body.
TEST(ServiceSyncParsing, AKeysDeckListIsCheckedButNotKept)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    const KeyDeckListCase cases[] = {
        {"asText", R"("terminal_decks":"{\"1\":{\"name\":\"x\"}}")", 1},
        {"asAnObject", R"("terminal_decks":{"1":{"name":"x","newToday":[1,2]},"2":{}})", 1},
        {"nestedArrays", R"("terminal_decks":[[[]],{"a":[null,true,1.5,"b"]}])", 1},
        {"namedTwice", R"("terminal_decks":"{}","terminal_decks":"{}")", 400},
        {"unclosed", R"("terminal_decks":{"1":[})", 400},
        {"badText", R"("terminal_decks":"\x")", 400},
    };
    for (const KeyDeckListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The key's own member comes after the list: a list read past wrongly would lose it.
        const std::string body =
            R"({"user_id":")" + std::to_string(me.userId) + R"(",)" + c.member + R"(,"last_session_key":"0"})";
        const ServiceAnswer answer = postRaw(service.port(), "/api/sync/getKey", body, me.token);
        EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
    }
}

struct DeckCountCase
{
    const char* name;
    Json terminalDecks;
    std::optional<std::map<std::string, int64_t>> counts;
};

// Verification reads only each deck's card count from the device's deck list, as text or as an object: a
// description of any size costs nothing, and a deck named twice leaves the list unread.
TEST(ServiceSyncParsing, VerificationReadsEachDecksCardCount)
{
    using Counts = std::map<std::string, int64_t>;
    const std::string longDescription(1 << 20, 'd');
    const DeckCountCase cases[] = {
        {"countsAsNumbersAndText", R"({"1":{"card_count":3},"2":{"name":"x","card_count":"4"}})",
         Counts{{"1", 3}, {"2", 4}}},
        {"noCountOrNoObject", R"({"1":{"name":"x"},"2":5,"3":{"card_count":[7]},"4":{"card_count":{"card_count":7}}})",
         Counts{{"1", -1}, {"2", -1}, {"3", -1}, {"4", -1}}},
        {"largeDescription", Json(Json{{"9", {{"desc", longDescription}, {"card_count", 2}}}}.dump()),
         Counts{{"9", 2}}},
        {"asAnObject", Json{{"5", {{"card_count", 1}}}}, Counts{{"5", 1}}},
        {"deckNamedTwice", R"({"1":{"card_count":3},"1":{"card_count":4}})", std::nullopt},
        {"notAnObject", R"([{"card_count":3}])", std::nullopt},
        {"notJson", R"({"1":)", std::nullopt},
    };
    for (const DeckCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeckCardCounts::read(c.terminalDecks), c.counts);
    }
}

// A collection entry of `bytes` deflated whatever its ratio, by a writer of its own: this program's writer
// stores an entry that would inflate past the ratio.
std::string deflatedZip(const std::string& folder, const std::string& bytes)
{
    const std::string path = folder + "/deflated.zip";
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(archive, "collection.anki2", source, 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct BombCase
{
    const char* name;
    std::function<std::string(const std::string& folder)> zip;
    int code;
    const char* info;
};

// A whole-file upload refused for the way it is packed says so; "cloud full" (10001) stays for a collection
// that is itself larger than the quota allows. Nothing is stored either way.
TEST(ServiceSyncParsing, AWholeFileBombSaysWhatWasRefused)
{
    LocalServiceFixture::Limits limits;
    limits.quotaBytes = 1 << 20;
    SyncedPair world(limits);
    ASSERT_FALSE(world.committedKey.empty());
    const BombCase cases[] = {
        // Past the entry's floor of 64 MiB at a thousandfold, yet within what the quota lets through.
        {"ratioBomb",
         [](const std::string& folder) { return deflatedZip(folder, std::string((64 << 20) + (512 << 10), '\0')); },
         400, "压缩包解压后体积异常"},
        {"tenThousandAndOneEntries",
         [](const std::string& folder) {
             std::vector<std::pair<std::string, std::string>> entries;
             for (int i = 0; i < 10001; ++i)
                 entries.emplace_back("e" + std::to_string(i), "x");
             return zipEntries(folder, entries);
         },
         400, "上传的压缩文件压缩比异常或条目过多"},
        {"collectionPastTheQuota",
         [](const std::string& folder) { return deflatedZip(folder, std::string(66 << 20, '\0')); }, 10001,
         "云空间不足"},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = world.service->inspect().copyDump(world.mine.userId);
        const ServiceAnswer answer =
            world.me->postWhole(world.session("merge"), c.zip(world.scratch.path().toStdString()));
        EXPECT_EQ(answer.code(), c.code) << answer.body.dump();
        EXPECT_EQ(answer.info(), c.info);
        EXPECT_EQ(world.service->inspect().copyDump(world.mine.userId), before);
    }
}

// The bytes of the sessions' stages (their journals included): they grow while a change set is staged.
uintmax_t stageBytes(const LocalServiceFixture& service)
{
    uintmax_t bytes = 0;
    std::error_code ec;
    for (const auto& folder : std::filesystem::directory_iterator(service.dataDir() + "/tmp/sync", ec)) {
        for (const auto& file : std::filesystem::directory_iterator(folder.path(), ec)) {
            if (file.path().filename().string().rfind("stage.db", 0) == 0) bytes += file.file_size(ec);
        }
    }
    return bytes;
}

// Another account's calls are answered while a 32 MiB change set is parsed and staged: the staging holds
// no lock the others need (a call waited 4.8 s when it did). Rather than race a bound on a busy machine, a
// call must be answered while the stage still grows after it, which a call waiting for the staging never
// is; the slowest answer is reported.
TEST(ServiceSyncParsing, AnotherAccountIsAnsweredWhileAChangeSetIsStaged)
{
    SyncedPair world;
    ASSERT_FALSE(world.committedKey.empty());
    const std::string body = revlogChangeSetBody(world.mine.userId, world.session(), 32 << 20, 1000000);
    std::atomic<bool> posted{false};
    ServiceAnswer staged;
    std::thread post([&] {
        staged = postRaw(world.service->port(), "/api/sync/postData", body, world.mine.token);
        posted = true;
    });
    int64_t slowest = 0;
    int answeredMeanwhile = 0;
    int answeredWhileStaging = 0;
    std::optional<uintmax_t> stageWhenAnswered;
    while (!posted) {
        const uintmax_t stage = stageBytes(*world.service);
        if (stageWhenAnswered && stage > *stageWhenAnswered) ++answeredWhileStaging;
        const auto started = Clock::now();
        const ServiceAnswer answer = getJson(world.service->port(), "/api/user/userCenter", {}, world.theirs.token);
        const int64_t took = parseMsSince(started);
        EXPECT_EQ(answer.code(), 1);
        slowest = std::max(slowest, took);
        stageWhenAnswered = stageBytes(*world.service);
        if (!posted) ++answeredMeanwhile;
    }
    post.join();
    EXPECT_EQ(staged.code(), 1) << "HTTP " << staged.httpStatus << " " << staged.body.dump();
    std::cout << "[ time ] another account during a 32 MiB change set: " << answeredMeanwhile << " calls, "
              << answeredWhileStaging << " while the stage grew, the slowest " << slowest << " ms\n";
    EXPECT_GT(answeredMeanwhile, 0);
    EXPECT_GT(answeredWhileStaging, 0) << "every call waited for the staging";
}

} // namespace
