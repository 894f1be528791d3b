#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "SyncTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace SyncTest;

namespace {

constexpr size_t kMiB = 1 << 20;
constexpr int64_t kFirstDeck = 1700000000000;

// A deck as the application writes it: some 250 bytes of text, so that the counts below carry the sizes a
// real collection of that many decks does.
Json appDeck(int64_t id, int64_t mod, const std::string& name)
{
    Json deck = Json::object();
    deck["id"] = id;
    deck["timeToday"] = Json::array({0, 0});
    deck["newToday"] = Json::array({422, -40});
    deck["desc"] = "";
    deck["collapsed"] = false;
    deck["lrnToday"] = Json::array({0, 0});
    deck["mod"] = mod;
    deck["extendNew"] = 10;
    deck["dyn"] = 0;
    deck["usn"] = 0;
    deck["extendRev"] = 50;
    deck["conf"] = 1;
    deck["name"] = name;
    deck["revToday"] = Json::array({422, -40});
    return deck;
}

// Appends a member whose key is known to be new: the library's own insertion looks every key up, which
// makes a document of a hundred thousand members take minutes to build.
void appendMember(Json& object, std::string key, Json value)
{
    object.get_ref<Json::object_t&>().Container::emplace_back(std::move(key), std::move(value));
}

// `count` decks under one root, keyed by id as a change set and a pull carry them.
Json decksUnder(const std::string& root, int count, int64_t mod)
{
    Json decks = Json::object();
    for (int i = 0; i < count; ++i)
        appendMember(decks, std::to_string(kFirstDeck + i),
                     appDeck(kFirstDeck + i, mod, root + "::Topic " + std::to_string(i)));
    return decks;
}

// The program on a folder of its own, one account signed in.
struct Program
{
    LocalServiceProcess process;
    ProcessAccount me;

    bool start()
    {
        if (process.start() != std::nullopt) return false;
        me = signInTo(process);
        return !me.token.empty();
    }
    Client client() const { return Client(process.port(), me.token, me.userId); }
    // A first sync of one deck and card, committed; its key.
    std::string firstSync() const
    {
        QTemporaryDir folder;
        return client().wholeFileSync(folder.path().toStdString(), oneCardCollection(kDeck));
    }
    // Starts a new high-water mark at what the process holds now, so that the next peak is one call's.
    bool resetPeak() const
    {
        std::ofstream clear("/proc/" + std::to_string(process.pid()) + "/clear_refs");
        clear << "5";
        clear.close();
        return bool(clear);
    }
};

struct Scale
{
    const char* name;
    int decks;
};
void PrintTo(const Scale& scale, std::ostream* out)
{
    *out << scale.name;
}

class RenamingEveryDeck : public testing::TestWithParam<Scale>
{
};

// A collection whose decks all change at once (a root renamed, every deck moved under a new parent) syncs as
// one change set, whatever the number of decks the deck list admits: the copy takes every renamed deck, and
// another device's download gets exactly them. The download's peak stays within a few times what it sends.
TEST_P(RenamingEveryDeck, CommitsAndAnotherDeviceDownloadsExactlyTheRenamedDecks)
{
    const int count = GetParam().decks;
    Program program;
    ASSERT_TRUE(program.start()) << program.process.console();
    const Client me = program.client();
    const std::string first = program.firstSync();
    ASSERT_FALSE(first.empty());

    Json set = changeSet();
    set["decks"]["replace"] = decksUnder("Root", count, 1700000000000);
    const std::string added = me.changeSetSync(first, set);
    ASSERT_FALSE(added.empty());

    set = changeSet(1700000001000);
    set["decks"]["replace"] = decksUnder("Renamed", count, 1700000001000);
    Json pulled;
    const std::string renamed = me.changeSetSync(added, set, &pulled);
    ASSERT_FALSE(renamed.empty());
    EXPECT_TRUE(pulled["decks"]["replace"].is_null()) << "the device's own newer decks do not come back";

    const ServiceAnswer key = me.getKey(renamed, "download");
    ASSERT_EQ(key.code(), 1) << key.body.dump();
    const std::string session = key.data()["session_key"].get<std::string>();
    ASSERT_TRUE(program.resetPeak());
    const size_t before = residentOf(program.process.pid());
    const Json downloaded = me.pullAll(session);
    const size_t gain = residentOf(program.process.pid(), "VmHWM:") - before;
    const size_t sent = downloaded.dump().size();
    std::cout << "[ peak ] download of " << count << " decks: +" << gain / kMiB << " MiB for " << sent / kMiB
              << " MiB sent\n";
    EXPECT_LT(gain, 8 * sent);

    // The first sync's deck shares its id with a renamed deck, which takes its place.
    const std::string firstDeck = std::to_string(kDeck);
    Json expected = Json::object();
    appendMember(expected, firstDeck, set["decks"]["replace"][firstDeck]);
    for (auto& [id, entry] : set["decks"]["replace"].items())
        if (id != firstDeck) appendMember(expected, id, std::move(entry));
    EXPECT_TRUE(downloaded["decks"]["replace"] == expected) << "the copy holds every renamed deck, in order";
}

INSTANTIATE_TEST_SUITE_P(Counts, RenamingEveryDeck,
                         testing::Values(Scale{"twentyThousand", 20000}, Scale{"aHundredThousand", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeckListRoute
{
    const char* name;
    const char* path;
    int calls; // what the parse of such a list takes makes each call slow
};
void PrintTo(const DeckListRoute& route, std::ostream* out)
{
    *out << route.name;
}

class RepeatedDeckLists : public testing::TestWithParam<DeckListRoute>
{
};

// The calls that carry the whole deck list, each at the size of a hundred thousand decks, give back what they
// took: after many of them the program holds what it held after the first, though each lands on whichever
// worker is free (the key's list is checked but never built; the check's is read for its counts).
TEST_P(RepeatedDeckLists, GiveTheirMemoryBack)
{
    Program program;
    ASSERT_TRUE(program.start()) << program.process.console();
    Json decks = decksUnder("Root", 100000, 1700000000000);
    for (auto& [id, entry] : decks.items())
        entry["card_count"] = 12;
    Json request = Json::object();
    request["user_id"] = std::to_string(program.me.userId);
    request["last_session_key"] = "0";
    request["terminal_time"] = 1700000000;
    request["terminal_crt"] = 1600000000;
    request["terminal_decks"] = decks.dump();
    request["terminal_note_count"] = 0;
    request["terminal_remarks_count"] = 0;
    const std::string body = request.dump();
    Json().swap(request);
    Json().swap(decks);
    ASSERT_GT(body.size(), 24 * kMiB);
    ASSERT_LT(body.size(), 32 * kMiB) << "within the deck list's cap";

    const int calls = GetParam().calls;
    std::vector<size_t> after(size_t(calls) + 1, 0);
    for (int call = 1; call <= calls; ++call) {
        const ServiceAnswer answer = postRaw(program.process.port(), GetParam().path, body, program.me.token);
        // A check before any commit is refused, once its body has been read.
        ASSERT_TRUE(answer.code() == 1 || answer.code() == 400) << answer.body.dump();
        after[call] = residentOf(program.process.pid());
    }
    std::cout << "[ resident ] " << GetParam().name << " after call 1: " << after[1] / kMiB
              << " MiB, 10: " << after[10] / kMiB << " MiB, " << calls << ": " << after[calls] / kMiB << " MiB; peak "
              << residentOf(program.process.pid(), "VmHWM:") / kMiB << " MiB for a body of " << body.size() / kMiB
              << " MiB\n";
    EXPECT_LT(after[calls], after[1] + 256 * kMiB);
}

INSTANTIATE_TEST_SUITE_P(Routes, RepeatedDeckLists,
                         testing::Values(DeckListRoute{"getKey", "/api/sync/getKey", 12},
                                         DeckListRoute{"verification", "/api/sync/verification", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// An entry of a document is still bounded on its own: one deck past the cap refuses the change set.
TEST(ServiceSyncScale, ADeckLargerThanTheCapRefusesTheChangeSet)
{
    Program program;
    ASSERT_TRUE(program.start()) << program.process.console();
    const Client me = program.client();
    const std::string first = program.firstSync();
    ASSERT_FALSE(first.empty());
    const ServiceAnswer key = me.getKey(first);
    ASSERT_EQ(key.code(), 1) << key.body.dump();
    Json set = changeSet();
    Json huge = appDeck(kFirstDeck, 1700000000000, "Huge");
    huge["desc"] = std::string(33 * kMiB, 'd');
    set["decks"]["replace"] = Json{{std::to_string(kFirstDeck), std::move(huge)}};
    const ServiceAnswer answer = me.postData(key.data()["session_key"].get<std::string>(), set);
    EXPECT_EQ(answer.code(), 400) << answer.body.dump().substr(0, 200);
    EXPECT_EQ(answer.info(), "同步数据格式错误：decks.replace");
}

} // namespace
