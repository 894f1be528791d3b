/*
 * Runs change-set syncs against one local service from several clients and then reads the stored
 * copy to see which rows survived. The first test steps two devices of one account through key,
 * post, pull and commit on a single thread, so each order of their steps is exact and repeatable.
 * The second gives eight accounts a real thread each, with ids that show whose row is whose. In
 * both, the check is made on the service's own copy of the account, not on what a client was told.
 */
#include "LocalServiceFixture.h"
#include "SyncTestUtil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <thread>

using namespace SyncTest;

namespace {

// One device's change-set sync, taken one step at a time.
struct Device
{
    const Client& client;
    std::string lastKey;
    std::string session;
    int64_t cardId = 0;
    int result = 0; // the commit's code

    // Steps must run from 0 to 3, since each later one uses the session opened by step 0. A failed
    // ASSERT leaves only this call, so the test goes on to the next step with whatever session is
    // held.
    void step(int index)
    {
        switch (index) {
        case 0: {
            const ServiceAnswer key = client.getKey(lastKey);
            ASSERT_EQ(key.code(), 1) << key.body.dump();
            session = key.data()["session_key"];
            break;
        }
        case 1: {
            Json set = changeSet();
            set["cards"]["replace"] = Json::array({card(cardId, 1, kDeck, 100)});
            ASSERT_EQ(client.postData(session, set).code(), 1);
            break;
        }
        case 2:
            client.pullAll(session);
            break;
        case 3: {
            result = client.commit(session).code();
            // A refused commit keeps the old key, so a retry starts again from the last state this
            // device did commit.
            if (result == 1) lastKey = session;
            break;
        }
        }
    }
};

TEST(ServiceSyncConcurrent, TwoDevicesInEveryOrderOfTheirStepsGetAtMostOneOvertakenAndLoseNoRow)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const auto phoneIn = service.signIn("13800138000");
    service.advanceClock(61 * 1000);
    const auto laptopIn = service.signIn("13800138000");
    const Client phone(service.port(), phoneIn.token, phoneIn.userId);
    const Client laptop(service.port(), laptopIn.token, laptopIn.userId);
    const std::string first = phone.wholeFileSync(scratch.path().toStdString(), oneCardCollection(kDeck));
    ASSERT_FALSE(first.empty());
    // Both devices start from the phone's key, so the laptop needs no whole-file sync of its own.
    Device a{phone, first};
    Device b{laptop, first};

    int orders = 0;
    int overtaken = 0;
    // Every interleaving of the two sequences of four steps: the masks with four of eight bits set.
    for (int mask = 0; mask < 256; ++mask) {
        if (__builtin_popcount(mask) != 4) continue;
        ++orders;
        SCOPED_TRACE("order " + std::to_string(mask));
        // Each order gets two unused ids, 10002 and 10003 in the first, so a row lost in one order
        // cannot be hidden by a row from another.
        a.cardId = 10000 + orders * 2;
        b.cardId = 10001 + orders * 2;
        int ia = 0;
        int ib = 0;
        // Bits are read from the lowest: mask 15 runs all of a before b, mask 85 alternates them
        // starting with a. Four set bits give each device exactly its steps 0 to 3.
        for (int bit = 0; bit < 8; ++bit) {
            if (mask & (1 << bit))
                a.step(ia++);
            else
                b.step(ib++);
        }
        const int refused = (a.result == 1502) + (b.result == 1502);
        EXPECT_LE(refused, 1);
        EXPECT_TRUE((a.result == 1 || a.result == 1502) && (b.result == 1 || b.result == 1502));
        overtaken += refused;
        // The overtaken device syncs again and lands.
        for (Device* device : {&a, &b}) {
            // The retry posts the same card under a new session, which is why the refused device's
            // card is expected below as well.
            if (device->result != 1502) continue;
            for (int s = 0; s < 4; ++s)
                device->step(s);
            EXPECT_EQ(device->result, 1);
        }
        const Json copy = service.inspect().syncCopy(phone.userId());
        EXPECT_EQ(copy["cards"][std::to_string(a.cardId)][2], 0);
        EXPECT_EQ(copy["cards"][std::to_string(b.cardId)][2], 0);
    }
    EXPECT_EQ(orders, 70);
    // Without at least one refusal the orders would not have exercised the overtaken path at all.
    EXPECT_GT(overtaken, 0);
    // The card of the first whole-file sync plus two for each order: 1 + 2 * 70 = 141.
    EXPECT_EQ(service.inspect().syncCopy(phone.userId())["cards"].size(), size_t(1 + 2 * orders));
}

TEST(ServiceSyncConcurrent, EightAccountsSyncingAtOnceStayApart)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    std::vector<Client> clients;
    for (int i = 0; i < 8; ++i) {
        const auto signedIn = service.signIn("1380013800" + std::to_string(i));
        clients.emplace_back(service.port(), signedIn.token, signedIn.userId);
    }
    // The clients are all in place before a thread starts, so the vector no longer moves them
    // while threads hold references to it.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            const std::string folder = scratch.path().toStdString() + "/" + std::to_string(i);
            std::filesystem::create_directories(folder);
            Collection mine;
            mine.addDeck(deck(kDeck + i, 100, "deck " + std::to_string(i)));
            for (int n = 0; n < 20; ++n) {
                mine.notes.push_back(note(i * 1000 + n, 100));
                mine.cards.push_back(card(i * 1000 + n, i * 1000 + n, kDeck + i, 100));
            }
            std::string key = clients[i].wholeFileSync(folder, mine);
            for (int round = 0; round < 3 && !key.empty(); ++round) {
                Json set = changeSet();
                // Each round adds one new card and deletes one of the first twenty: for account 3,
                // round 0 adds 3500 and deletes 3000.
                set["cards"]["replace"] = Json::array({card(i * 1000 + 500 + round, i * 1000, kDeck + i, 200)});
                set["cards"]["delete"] = Json::array({i * 1000 + round});
                key = clients[i].changeSetSync(key, set);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("account " + std::to_string(i));
        const Json copy = service.inspect().syncCopy(clients[i].userId());
        // A deleted card stays in the copy with its third value set to 1, so 20 first cards and 3
        // added ones make 23 entries, 3 of them gone. A round that was skipped leaves fewer.
        ASSERT_EQ(copy["cards"].size(), 23u);
        int gone = 0;
        for (const auto& [id, entry] : copy["cards"].items()) {
            // Ids stay below 1000 within an account, so dividing by 1000 gives back its index:
            // 3502 / 1000 is 3.
            EXPECT_EQ(std::stoll(id) / 1000, i);
            gone += entry[2].get<int>();
        }
        EXPECT_EQ(gone, 3);
        EXPECT_EQ(copy["decks"].begin().key(), std::to_string(kDeck + i));
    }
}

} // namespace
