/*
 * Runs a local sync service and checks its protocol over HTTP, through the replies, the stored
 * copy and the log. A sync takes a session key with getKey, posts a whole file or a change set,
 * pulls what the device lacks and commits; the key of the committed session is then the base of
 * that device's next sync. The Client helpers do the whole round and give back that key, empty on
 * failure. Tests share nothing with each other, since the service, its accounts and its scratch
 * folder are made anew inside each test.
 */
#include "LocalService.h"
#include "LocalServiceFixture.h"
#include "LocalServiceProcess.h"
#include "ServerTestUtil.h"
#include "ServiceContext.h"
#include "SyncTestUtil.h"
#include "common/ZipUtil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <sstream>

using namespace SyncTest;

namespace {

// The counts here are relied on by many tests: two notes, two cards (both in kDeck, none in deck
// 1), one remark, one review row and two decks. Adding a row changes expected sizes further down,
// the card_count values given to verify, and the sum of seven notes after the change set test.
Collection smallCollection()
{
    Collection c;
    c.addDeck(deck(1, 100, "Default"));
    c.addDeck(deck(kDeck, 100, "Words"));
    c.notes = {note(11, 100), note(12, 100)};
    c.cards = {card(21, 11, kDeck, 100), card(22, 12, kDeck, 100)};
    c.remarks = {remark(31, 21, 11, 100000)};
    c.revlog = {revlog(41, 21)};
    return c;
}

// The same account signed in on a second device (its own token).
Client secondDevice(LocalServiceFixture& service, const std::string& target)
{
    // Moves the service's clock on by 61 seconds before the same target signs in again. Whatever
    // the test does with the service after this call happens at the later time, for the first
    // device too.
    service.advanceClock(61 * 1000);
    const auto signedIn = service.signIn(target);
    return Client(service.port(), signedIn.token, signedIn.userId);
}

// Signs in without moving the clock, so it suits the first sign-in of a target. A second call with
// another target gives a separate account, not a second device.
Client firstDevice(LocalServiceFixture& service, const std::string& target = kPhone)
{
    const auto signedIn = service.signIn(target);
    return Client(service.port(), signedIn.token, signedIn.userId);
}

TEST(ServiceSyncProtocol, GetKeyAnswersEachKindOfKeyAndActionWithTheCodeAndTheFlags)
{
    QTemporaryDir scratch;
    // A new service for each state keeps the clearing in the first pass from reaching the second.
    // Within a pass the 16 pairs of key and action share one service: getKey only opens sessions
    // and nothing is committed, so the answer to one pair does not depend on the pairs before it.
    for (const bool hasData : {false, true}) {
        LocalServiceFixture service;
        const Client me = firstDevice(service);
        // "committed" is the latest accepted key; "old" one from before the copy was replaced (or cleared).
        const std::string old = me.wholeFileSync(scratch.path().toStdString(), smallCollection());
        // The upload replaces the copy, which is what makes `old` stale: it was an accepted key
        // until this second sync was committed.
        std::string committed = me.wholeFileSync(scratch.path().toStdString(), smallCollection(), old, "upload");
        ASSERT_FALSE(committed.empty());
        // Clearing leaves the account with no accepted key at all, so in the empty state
        // "committed" is answered just like "old" and "unknown".
        if (!hasData) {
            ASSERT_EQ(
                postJson(service.port(), "/api/sync/clearCloudSyncData", {{"user_id", me.userId()}}, me.token()).code(),
                1);
        }
        const std::map<std::string, std::string> keys = {
            {"zero", "0"}, {"committed", committed}, {"old", old}, {"unknown", std::string(32, 'a')}};
        for (const auto& [keyName, key] : keys) {
            for (const std::string action : {"", "upload", "download", "merge"}) {
                SCOPED_TRACE((hasData ? "data/" : "empty/") + keyName + "/" + (action.empty() ? "none" : action));
                const ServiceAnswer answer = me.getKey(key, action);
                // Success is assumed and the branches pick out the refusals. With an action the
                // key no longer matters, only whether there is data: "unknown" with "upload" gives
                // 1, while "download" on an empty copy gives 1501. Without an action the key
                // decides: "zero" passes only on an empty copy, "committed" only while the data is
                // there. So data/old/none expects 1501 with the text for an expired record.
                int code = 1;
                std::string info;
                if (!action.empty()) {
                    if (!hasData && action != "upload") {
                        code = 1501;
                        info = "请选择同步方式";
                    }
                } else if (keyName == "zero") {
                    if (hasData) {
                        code = 1501;
                        info = "云端已有数据，请选择同步方式";
                    }
                } else if (!(keyName == "committed" && hasData)) {
                    code = 1501;
                    info = "同步记录已失效，请选择同步方式";
                }
                ASSERT_EQ(answer.code(), code) << answer.body.dump();
                if (code == 1) {
                    EXPECT_EQ(answer.data()["session_key"].get<std::string>().size(), 32u);
                    EXPECT_EQ(answer.data()["page_size"], 100);
                } else {
                    EXPECT_EQ(answer.info(), info);
                    // The flags tell the device which actions it may offer next. Upload is
                    // possible in both states; download and merge need something in the copy, so
                    // they follow hasData.
                    EXPECT_EQ(answer.data(), (Json{{"upload", true}, {"download", hasData}, {"merge", hasData}}));
                }
            }
        }
    }
}

TEST(ServiceSyncProtocol, ACommitOrAnAccountOverTheQuotaIsRefusedAsCloudFull)
{
    QTemporaryDir scratch;
    LocalServiceFixture::Limits limits;
    // The limit has to sit between the two collections: smallCollection must fit in 2000 bytes,
    // and the 40 added notes, with 40 * 100 = 4000 bytes of text alone, must not.
    limits.quotaBytes = 2000;
    LocalServiceFixture service(limits);
    const Client me = firstDevice(service);
    const std::string first = me.wholeFileSync(scratch.path().toStdString(), smallCollection());
    ASSERT_FALSE(first.empty());
    const std::string before = service.inspect().copyDump(me.userId());

    Collection big = smallCollection();
    for (int i = 0; i < 40; ++i)
        big.notes.push_back(note(100 + i, 5, std::string(100, 'x')));
    // The quota is enforced at the commit and not earlier: the key, the file and the pull are all
    // accepted, and only then does the answer turn to 10001.
    const ServiceAnswer key = me.getKey(first, "upload");
    ASSERT_EQ(key.code(), 1);
    const std::string session = key.data()["session_key"];
    ASSERT_EQ(me.postWhole(session, zipCollection(scratch.path().toStdString(), big)).code(), 1);
    me.pullAll(session);
    const ServiceAnswer commit = me.commit(session);
    EXPECT_EQ(commit.code(), 10001);
    EXPECT_EQ(commit.info(), "云空间不足");
    // A refused commit must leave no trace, so the whole dump is compared with the one taken
    // before the session, not just a count of rows.
    EXPECT_EQ(service.inspect().copyDump(me.userId()), before);
    EXPECT_EQ(me.commit(session).code(), 400) << "the refused session is closed";

    // The account's files count too.
    ASSERT_EQ(uploadFile(service.port(), me.token(), "me.png", pngBytes(2500), "1").code(), 1);
    // `first` is still the accepted key, since the refused commit did not replace it, and the
    // small copy fits by itself. What turns the answer to 10001 is the file just stored, so the
    // account is refused here before a session is opened.
    const ServiceAnswer full = me.getKey(first);
    EXPECT_EQ(full.code(), 10001);
    EXPECT_EQ(full.info(), "云空间不足");
}

// A copy written whole (a first sync, an upload) is counted as it is written; a commit of changes counts the
// copy again from its rows. Both must come to one figure.
TEST(ServiceSyncProtocol, ACopyWrittenWholeIsCountedAsARecountOfItsRowsCountsIt)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client me = firstDevice(service);
    Collection c = smallCollection();
    // The two leading characters take three bytes each in UTF-8, six in all, so a count of
    // characters on one path and of bytes on the other would give two figures.
    c.notes.push_back(note(70, 100, "\xe8\xae\xb0\xe5\xbf\x86 " + std::string(300, 'x')));
    std::string last = me.wholeFileSync(scratch.path().toStdString(), c);
    // The first pass checks the copy left by the first sync, the second the copy left by an upload
    // of the same collection. `last` runs through both: the key returned by the change set is the
    // base the upload starts from.
    for (const std::string action : {"", "upload"}) {
        SCOPED_TRACE(action.empty() ? "first sync" : action);
        if (!action.empty()) last = me.wholeFileSync(scratch.path().toStdString(), c, last, action);
        ASSERT_FALSE(last.empty());
        // Read before the change set is sent, since its commit puts the recounted figure in place
        // of this one.
        const int64_t counted = service.inspect().copyBytes(me.userId());
        EXPECT_GT(counted, 300);
        // An older col and no rows: nothing changes, and the commit counts the rows again.
        last = me.changeSetSync(last, changeSet(1));
        ASSERT_FALSE(last.empty());
        EXPECT_EQ(service.inspect().copyBytes(me.userId()), counted);
    }
}

TEST(ServiceSyncProtocol, AFirstSyncStoresTheFileAndAChangeSetWithNotePagesFollows)
{
    QTemporaryDir scratch;
    LocalServiceFixture::Limits limits;
    // Two notes to a page make the five notes sent below span three posts: 51 and 52 inside the
    // change set, then 53 and 54, then 55.
    limits.pageSize = 2;
    LocalServiceFixture service(limits);
    const Client me = firstDevice(service);

    Json pulled;
    const std::string first = me.wholeFileSync(scratch.path().toStdString(), smallCollection(), "0", "", &pulled);
    ASSERT_FALSE(first.empty());
    // Every member is present, null where empty: the copy had nothing the upload lacked.
    EXPECT_EQ(pulled.dump(), R"({"col":{"replace":null},"decks":{"replace":null,"delete":null},)"
                             R"("models":{"replace":null,"delete":null},"dconf":{"replace":null,"delete":null},)"
                             R"("cards":{"delete":null,"replace":null},)"
                             R"("notes":{"delete":null,"replace":null,"last_id":null},)"
                             R"("remarks":{"delete":null,"replace":null},"revlog":{"delete":null,"replace":null}})");
    Json copy = service.inspect().syncCopy(me.userId());
    EXPECT_EQ(copy["cards"].size(), 2u);
    EXPECT_EQ(copy["notes"].size(), 2u);
    EXPECT_EQ(copy["remarks"].size(), 1u);
    EXPECT_EQ(copy["revlog"].size(), 1u);
    EXPECT_EQ(copy["decks"].size(), 2u);
    EXPECT_EQ(copy["models"].size(), 1u);
    EXPECT_EQ(copy["col"]["crt"], 1600000000);
    // The whole-file staging is gone once committed.
    EXPECT_TRUE(QDir(QString::fromStdString(service.dataDir() + "/tmp/sync")).isEmpty());

    const ServiceAnswer key = me.getKey(first);
    ASSERT_EQ(key.code(), 1);
    const std::string session = key.data()["session_key"];
    // Touches each kind of change at once: new notes, a new card on one of them, the deletion of
    // card 22 from the first sync, and a newer version of a deck that already exists.
    Json set = changeSet();
    set["notes"]["replace"] = Json::array({note(51, 200), note(52, 200)});
    set["cards"]["replace"] = Json::array({card(61, 51, kDeck, 200)});
    set["cards"]["delete"] = Json::array({22});
    set["decks"]["replace"][std::to_string(kDeck)] = deck(kDeck, 200, "Words renamed");
    // Note pages continue a change set, so one that comes first is refused. The refusal does not
    // end the session: the change set is accepted right after it, and note 53 is sent again in its
    // proper place.
    EXPECT_EQ(me.postData(session, Json::array({note(53, 200)})).code(), 400) << "a note page before the change set";
    ASSERT_EQ(me.postData(session, set).code(), 1);
    ASSERT_EQ(me.postData(session, Json::array({note(53, 200), note(54, 200)})).code(), 1);
    ASSERT_EQ(me.postData(session, Json::array({note(55, 200)})).code(), 1);
    // No other device has committed since this one's base, so there is nothing to hand back, and
    // the device's own new rows are not echoed to it.
    const Json nothing = me.pullAll(session);
    EXPECT_TRUE(nothing["notes"]["replace"].is_null());
    EXPECT_TRUE(nothing["col"]["replace"].is_null());
    // The pull closes the posting stage. Note 56 must therefore be missing from the copy, which
    // the count below confirms.
    EXPECT_EQ(me.postData(session, Json::array({note(56, 200)})).code(), 400) << "a page after the pull";
    ASSERT_EQ(me.commit(session).code(), 1);
    // A device that lost the first answer may ask again: a session that was committed answers 1
    // once more, unlike one whose commit was refused, which answers 400.
    EXPECT_EQ(me.commit(session).code(), 1) << "a repeated commit";

    copy = service.inspect().syncCopy(me.userId());
    // Two notes from the first sync and 51 to 55 make seven. In the rows of notes and cards below,
    // element 0 is the modification time, element 1 the number of the commit that wrote the row,
    // and element 2 is 1 for a deleted row.
    EXPECT_EQ(copy["notes"].size(), 7u);
    EXPECT_EQ(copy["notes"]["55"][1], 2) << "changed at the second commit";
    EXPECT_EQ(copy["cards"]["22"][2], 1) << "a tombstone";
    EXPECT_EQ(copy["cards"]["61"][2], 0);
    EXPECT_EQ(copy["decks"][std::to_string(kDeck)][0], 200);
    EXPECT_EQ(copy["decks"].begin().key(), "1") << "entries keep their order";
}

TEST(ServiceSyncProtocol, APullIsPagedByAscendingNoteIdAndADownloadSendsTheWholeCopy)
{
    QTemporaryDir scratch;
    LocalServiceFixture::Limits limits;
    limits.pageSize = 2;
    LocalServiceFixture service(limits);
    const Client me = firstDevice(service);
    Collection five = smallCollection();
    // The ids are out of order on purpose. With pages of two they must come back as 11, 12, then
    // 13, 14, then 15, so the order has to come from the ids and not from the order of arrival.
    five.notes = {note(15, 100), note(13, 100), note(11, 100), note(14, 100), note(12, 100)};
    ASSERT_FALSE(me.wholeFileSync(scratch.path().toStdString(), five).empty());

    const Client laptop = secondDevice(service, kPhone);
    // A device with no key of its own cannot sync with a filled copy until it names an action.
    EXPECT_EQ(laptop.getKey("0").code(), 1501);
    const ServiceAnswer key = laptop.getKey("0", "download");
    ASSERT_EQ(key.code(), 1);
    const std::string session = key.data()["session_key"];
    // The pull from "0" carries everything except the later note pages: col, decks, cards, remarks
    // and review rows come whole next to the first two notes.
    const ServiceAnswer first = laptop.pull(session, "0");
    ASSERT_EQ(first.code(), 1);
    EXPECT_EQ(idsOf(first.data()["notes"]["replace"]), (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(first.data()["notes"]["last_id"], 12);
    // 13 is the id of a stored note, but the last page ended at 12, and only a last_id the service
    // gave out may be sent back. The session goes on after the refusal.
    EXPECT_EQ(laptop.pull(session, 13).code(), 400) << "a last_id not handed out";
    const ServiceAnswer second = laptop.pull(session, 12);
    // Later pages hold notes only, so `replace` and `last_id` stand at the top of the data and not
    // under "notes". A null last_id marks the final page.
    EXPECT_EQ(idsOf(second.data()["replace"]), (std::vector<int64_t>{13, 14}));
    EXPECT_EQ(second.data()["last_id"], 14);
    const ServiceAnswer third = laptop.pull(session, 14);
    EXPECT_EQ(idsOf(third.data()["replace"]), (std::vector<int64_t>{15}));
    EXPECT_TRUE(third.data()["last_id"].is_null());
    // The reply was computed once: asking again gives the same text.
    EXPECT_EQ(laptop.pull(session, "0").body, first.body);

    const Json& data = first.data();
    EXPECT_EQ(data["col"]["replace"]["crt"], 1600000000);
    EXPECT_EQ(data["col"]["replace"].size(), 9u);
    EXPECT_EQ(data["decks"]["replace"].size(), 2u);
    EXPECT_EQ(data["decks"]["replace"][std::to_string(kDeck)]["name"], "Words");
    // Comparing the dumped text shows that the id is sent as a plain integer; a quoted string or a
    // number with a fraction would dump differently.
    EXPECT_EQ(data["decks"]["replace"][std::to_string(kDeck)]["id"].dump(), std::to_string(kDeck));
    EXPECT_EQ(idsOf(data["cards"]["replace"]), (std::vector<int64_t>{21, 22}));
    EXPECT_EQ(data["cards"]["replace"][0], card(21, 11, kDeck, 100));
    EXPECT_EQ(data["remarks"]["replace"][0], remark(31, 21, 11, 100000));
    EXPECT_EQ(data["revlog"]["replace"][0], revlog(41, 21));
    EXPECT_TRUE(data["cards"]["delete"].is_null());
    EXPECT_EQ(laptop.commit(session).code(), 1);
}

// The pull writes its text itself: every character must come back as stored, and bytes that are not
// UTF-8 as the replacement character, as the JSON encoder gives them.
TEST(ServiceSyncProtocol, ADownloadSendsFieldTextAsStoredAndBytesThatAreNotUtf8AsReplacements)
{
    struct TextCase
    {
        const char* name;
        std::string text;
    };
    // The last three cases are not valid UTF-8: bytes that never occur in it, a three-byte
    // character missing its last byte, then an overlong form, a surrogate and a value above
    // U+10FFFF. Keep the space after an escape when the next letter is a hex digit, as in "\x1f
    // end": C++ takes as many hex digits as follow, so without it the "e" would become part of the
    // escape.
    const std::vector<TextCase> cases = {
        {"quotesAndBackslashes", "say \"hi\" \\ C:\\dir\\"},
        {"controlCharacters", std::string("tab\tline\nret\rbell\x07 \x01\x1f end\b\f")},
        {"deleteAndBeyondAscii", "\x7f \xe8\xae\xb0\xe5\xbf\x86 \xc3\xa9 \xf0\x9f\x98\x80"},
        {"strayBytes", "bad \xff\xfe byte"},
        {"cutSequence", "cut \xe8\xae"},
        {"overlongAndSurrogate", "\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80"},
    };
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client me = firstDevice(service);
    Collection c = smallCollection();
    // Case i becomes note 100 + i, clear of notes 11 and 12, and is looked up by that id after the
    // download.
    for (size_t i = 0; i < cases.size(); ++i)
        c.notes.push_back(note(int64_t(100 + i), 100, cases[i].text));
    ASSERT_FALSE(me.wholeFileSync(scratch.path().toStdString(), c).empty());

    const Client laptop = secondDevice(service, kPhone);
    const ServiceAnswer key = laptop.getKey("0", "download");
    ASSERT_EQ(key.code(), 1);
    const std::string session = key.data()["session_key"];
    const Json pulled = laptop.pullAll(session);
    // Element 0 of a pulled note row is its id and element 6 its field text. A note missing from
    // the pull reads as null from this map and so fails its comparison.
    std::map<int64_t, Json> fields;
    for (const Json& row : pulled["notes"]["replace"])
        fields[row[0].get<int64_t>()] = row[6];
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The expected text goes through the JSON encoder and back, with bad bytes replaced; the
        // encoder's default mode would throw on them instead. Valid text passes through unchanged.
        const Json expected = Json::parse(Json(cases[i].text).dump(-1, ' ', false, Json::error_handler_t::replace));
        EXPECT_EQ(fields[int64_t(100 + i)], expected);
    }
    EXPECT_EQ(fields[100], Json(cases[0].text)) << "valid text is unchanged";
    EXPECT_EQ(laptop.commit(session).code(), 1);
}

TEST(ServiceSyncProtocol, MergeKeepsTheNewerSideOfEachConflictAndEachSideItsOwnOnATie)
{
    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    LocalServiceFixture service;
    const Client me = firstDevice(service);
    Collection cloud;
    // This time is in seconds and the laptop's for the same deck is in milliseconds. 1700000200000
    // ms is 1700000200 s, 100 seconds older than the cloud's 1700000300, so the cloud must win;
    // comparing the bare numbers would pick the laptop's.
    cloud.addDeck(deck(kDeck, 1700000300, "cloud newer"));
    cloud.addDeck(deck(kDeck + 1, 100, "cloud older"));
    cloud.notes = {note(11, 100)};
    // One card for each case, cloud time against laptop time: card 1 is older in the cloud (100
    // against 200), card 2 newer (200 against 100), card 3 equal at 150, card 4 deleted in the
    // cloud and changed on the laptop, card 5 only on the laptop and card 6 only in the cloud.
    cloud.cards = {card(1, 11, kDeck, 100), card(2, 11, kDeck, 200), card(3, 11, kDeck, 150), card(4, 11, kDeck, 100),
                   card(6, 11, kDeck, 100)};
    std::string key = me.wholeFileSync(folder, cloud);
    Json set = changeSet();
    set["cards"]["delete"] = Json::array({4});
    // The deletion is the copy's second commit and the first sync its first, which is why rows
    // written by the merge below carry 3.
    key = me.changeSetSync(key, set);
    ASSERT_FALSE(key.empty());

    const Client laptop = secondDevice(service, kPhone);
    Collection local;
    local.addDeck(deck(kDeck, 1700000200000, "local older, in ms"));
    local.addDeck(deck(kDeck + 1, 200, "local newer"));
    local.notes = {note(11, 100)};
    local.cards = {card(1, 11, kDeck, 200), card(2, 11, kDeck, 100), card(3, 11, kDeck, 150), card(4, 11, kDeck, 300),
                   card(5, 11, kDeck, 100)};
    // Makes the laptop's col older than the copy's, so the merge has to send the copy's col back.
    local.colMod = 1;
    Json pulled;
    ASSERT_FALSE(laptop.wholeFileSync(folder, local, "0", "merge", &pulled).empty());

    // The laptop receives only what it lacks or holds in an older form: card 2 as the newer
    // version and card 6 as a new row. Cards 1 and 5 were its own to give, and card 3 is a tie.
    EXPECT_EQ(idsOf(pulled["cards"]["replace"]), (std::vector<int64_t>{2, 6})) << pulled.dump();
    // The laptop's card 4 has time 300, later than any other card here, yet the deletion still
    // wins: a merge does not weigh the change time against the tombstone.
    EXPECT_EQ(idsOf(pulled["cards"]["delete"]), (std::vector<int64_t>{4}));
    EXPECT_EQ(pulled["decks"]["replace"].size(), 1u);
    EXPECT_EQ(pulled["decks"]["replace"][std::to_string(kDeck)]["name"], "cloud newer");
    EXPECT_EQ(pulled["col"]["replace"]["mod"], 1700000000000) << "the copy's col is newer";
    EXPECT_TRUE(pulled["notes"]["replace"].is_null()) << "a tie: the device keeps its own";

    const Json copy = service.inspect().syncCopy(me.userId());
    EXPECT_EQ(copy["cards"]["1"][0], 200);
    EXPECT_EQ(copy["cards"]["2"][0], 200);
    EXPECT_EQ(copy["cards"]["3"][1], 1) << "a tie: the copy keeps its own, written by the first sync";
    EXPECT_EQ(copy["notes"]["11"][1], 1);
    EXPECT_EQ(copy["cards"]["5"][1], 3) << "written by the merge";
    EXPECT_EQ(copy["cards"]["4"][2], 1) << "still deleted";
    EXPECT_EQ(copy["cards"]["5"][2], 0);
    EXPECT_EQ(copy["cards"]["6"][2], 0);
    EXPECT_EQ(copy["decks"][std::to_string(kDeck + 1)][0], 200);
    EXPECT_EQ(copy["decks"][std::to_string(kDeck)][0], 1700000300);
}

TEST(ServiceSyncProtocol, ADeleteAfterTheBaseWinsOverAChangeAndARowOverAnOlderTombstoneComesBack)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client phone = firstDevice(service);
    Collection c;
    c.addDeck(deck(kDeck, 100, "Words"));
    c.notes = {note(11, 100)};
    c.cards = {card(1, 11, kDeck, 100), card(2, 11, kDeck, 100), card(3, 11, kDeck, 100)};
    std::string phoneKey = phone.wholeFileSync(scratch.path().toStdString(), c);
    Json set = changeSet();
    set["cards"]["delete"] = Json::array({3});
    phoneKey = phone.changeSetSync(phoneKey, set);

    // The laptop's base is after card 3 was deleted.
    const Client laptop = secondDevice(service, kPhone);
    const ServiceAnswer download = laptop.getKey("0", "download");
    // The key of a download session serves as the laptop's base once the session is committed.
    // What counts as "since the base" is measured from that point.
    const std::string laptopKey = download.data()["session_key"];
    laptop.pullAll(laptopKey);
    ASSERT_EQ(laptop.commit(laptopKey).code(), 1);

    // After both bases: the phone deletes card 1 and changes card 2.
    set = changeSet();
    set["cards"]["delete"] = Json::array({1});
    set["cards"]["replace"] = Json::array({card(2, 11, kDeck, 500)});
    // The phone's key is still good although the laptop has committed in between; a commit by
    // another device does not end it.
    ASSERT_FALSE(phone.changeSetSync(phoneKey, set).empty());

    // The laptop changes card 1, deletes card 2 and brings back card 3.
    set = changeSet(1);
    // The times are set against the outcome. Card 1 has the newest time, 900, but was deleted
    // after the laptop's base and stays deleted. Card 3 has time 50, older than its first version,
    // but its tombstone is already part of the laptop's base, so sending the card again brings it
    // back.
    set["cards"]["replace"] = Json::array({card(1, 11, kDeck, 900), card(3, 11, kDeck, 50)});
    set["cards"]["delete"] = Json::array({2});
    Json pulled;
    ASSERT_FALSE(laptop.changeSetSync(laptopKey, set, &pulled).empty());
    EXPECT_EQ(idsOf(pulled["cards"]["delete"]), (std::vector<int64_t>{1})) << pulled.dump();
    EXPECT_TRUE(pulled["cards"]["replace"].is_null()) << "card 2's change lost to the delete";
    EXPECT_FALSE(pulled["col"]["replace"].is_null()) << "the copy's col is newer than mod 1";

    const Json copy = service.inspect().syncCopy(phone.userId());
    EXPECT_EQ(copy["cards"]["1"][2], 1);
    EXPECT_EQ(copy["cards"]["2"][2], 1);
    EXPECT_EQ(copy["cards"]["3"][2], 0);
    EXPECT_EQ(copy["cards"]["3"][0], 50);
}

TEST(ServiceSyncProtocol, VerificationComparesCountsUnlessAnotherDeviceCommittedSince)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client phone = firstDevice(service);
    const std::string key = phone.wholeFileSync(scratch.path().toStdString(), smallCollection());
    // The figures match smallCollection: deck 1 has no cards and kDeck has two. An entry may come
    // with or without its id, since the deck is found by the key.
    const Json decks = {{"1", {{"id", 1}, {"card_count", 0}}}, {std::to_string(kDeck), {{"card_count", 2}}}};
    EXPECT_EQ(phone.verify(2, 1, decks).code(), 1);

    Json wrong = decks;
    wrong[std::to_string(kDeck)]["card_count"] = 1;
    const ServiceAnswer differs = phone.verify(2, 1, wrong);
    EXPECT_EQ(differs.code(), 1501);
    EXPECT_EQ(differs.info(), "数据校验不一致，请选择同步方式");
    EXPECT_EQ(differs.data(), (Json{{"upload", true}, {"download", true}, {"merge", true}}));
    EXPECT_EQ(phone.verify(3, 1, decks).code(), 1501);
    // The log gives the device's count first and the copy's second: 3 was sent and 2 are stored.
    EXPECT_NE(ProcessProbe::readFile(service.logPath()).find("notes 3/2"), std::string::npos);

    const Client laptop = secondDevice(service, kPhone);
    EXPECT_EQ(laptop.verify(2, 1, decks).code(), 400) << "no commit with this token yet";
    const std::string laptopKey = laptop.getKey("0", "download").data()["session_key"];
    laptop.pullAll(laptopKey);
    ASSERT_EQ(laptop.commit(laptopKey).code(), 1);
    // Counts that are plainly wrong pass here, since the phone cannot be expected to match a copy
    // that moved on after its own commit. The laptop made the latest commit, so the same figures
    // are compared and refused for it.
    EXPECT_EQ(phone.verify(99, 99, wrong).code(), 1) << "another commit landed since the phone's";
    EXPECT_EQ(laptop.verify(99, 99, wrong).code(), 1501);
}

TEST(ServiceSyncProtocol, ColReplaceKeysOutsideTheColumnsAreIgnoredAndLogged)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client me = firstDevice(service);
    const std::string key = me.wholeFileSync(scratch.path().toStdString(), smallCollection());
    // The time is far ahead so that the device's col wins and its replacement is really applied;
    // otherwise the extra keys would be dropped with the rest and the test would show nothing.
    Json set = changeSet(1800000000000);
    set["col"]["replace"]["id); DROP TABLE x; --"] = 1;
    // "decks" is a section of the change set but not a column that col may replace. The two decks
    // counted below show that the empty object did not overwrite them.
    set["col"]["replace"]["decks"] = "{}";
    ASSERT_FALSE(me.changeSetSync(key, set).empty());
    const Json copy = service.inspect().syncCopy(me.userId());
    EXPECT_EQ(copy["col"]["mod"], 1800000000000);
    EXPECT_EQ(copy["decks"].size(), 2u);
    EXPECT_NE(ProcessProbe::readFile(service.logPath()).find("change set col key ignored: id); DROP TABLE x; --"),
              std::string::npos);
}

TEST(ServiceSyncProtocol, ClearingTheCopyEmptiesItAndCancellingTheAccountRemovesIt)
{
    QTemporaryDir scratch;
    LocalServiceFixture service;
    const Client me = firstDevice(service);
    const Client neighbour = firstDevice(service, kEmail);
    ASSERT_FALSE(me.wholeFileSync(scratch.path().toStdString(), smallCollection()).empty());
    ASSERT_FALSE(neighbour.wholeFileSync(scratch.path().toStdString(), smallCollection()).empty());
    // Leaves a session open across the clearing, which must close it as well as empty the copy:
    // the session count falls to 0 and a pull with this key gets 400. The count is read before the
    // next getKey, which opens a session again.
    const std::string open = me.getKey("0", "merge").data()["session_key"];
    ASSERT_EQ(postJson(service.port(), "/api/sync/clearCloudSyncData", {{"user_id", me.userId()}}, me.token()).code(),
              1);
    EXPECT_EQ(service.inspect().syncCopy(me.userId())["cards"].size(), 0u);
    EXPECT_EQ(service.inspect().sessionCount(me.userId()), 0);
    EXPECT_EQ(me.pull(open, "0").code(), 400);
    EXPECT_EQ(me.getKey("0").code(), 1) << "an empty copy takes a first sync";
    // The other account, filled with the same ids, must keep its rows, so the clearing has to go
    // by user and not by row id.
    EXPECT_EQ(service.inspect().syncCopy(neighbour.userId())["cards"].size(), 2u);

    ASSERT_EQ(postJson(service.port(), "/api/user/cancelAccount", {{"user_id", neighbour.userId()}}, neighbour.token())
                  .code(),
              1);
    EXPECT_EQ(service.inspect().syncCopy(neighbour.userId())["cards"].size(), 0u);
    EXPECT_EQ(service.inspect().sessionCount(neighbour.userId()), 0);
}

// A signed-in POST that arrives with `host` as its Host header, as through a proxy.
ServiceAnswer postWithHost(int port, const std::string& host, const std::string& path, const Json& body,
                           const std::string& token)
{
    // The connection goes to the local port whatever `host` says; only the header differs, as it
    // would behind a proxy.
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    const httplib::Result r =
        client.Post(path.c_str(), {{"Host", host}, {"token", token}}, body.dump(), "application/json");
    ServiceAnswer answer;
    if (!r) return answer;
    answer.httpStatus = r->status;
    // With exceptions turned off, a body that is not JSON gives a discarded value, so the caller's
    // check fails with the body at hand and nothing is thrown.
    answer.body = Json::parse(r->body, nullptr, false);
    return answer;
}

// One media file stored for the account, so that every file list offers one archive.
void storeOneMediaFile(int port, const LocalServiceFixture::SignedIn& who)
{
    // An ASSERT in this helper returns from the helper only, and the calling test runs on. That
    // form of return is also why the function has to be void.
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("a.png"));
    QFile out(media);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("png bytes");
    // Closed before zipping so that the buffered bytes are on disk when the archive is built from
    // the file.
    out.close();
    const auto zipped = ZipUtil::createZipArchive({media}, dir.filePath(QStringLiteral("batch.zip")));
    ASSERT_TRUE(zipped.ok());
    QFile zip(*zipped);
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(60, 0); // the batch is unpacked before the answer: past 5 s on a busy machine
    const httplib::MultipartFormDataItems items = {
        {"file", zip.readAll().toStdString(), "tempMedia.zip", "application/octet-stream"},
        {"user_id", std::to_string(who.userId), "", ""}};
    const httplib::Result r = client.Post("/api/sync/uploadFile", {{"token", who.token}}, items);
    ASSERT_TRUE(r);
    ASSERT_EQ(Json::parse(r->body, nullptr, false).value("result_code", 0), 1) << r->body;
}

TEST(ServiceSyncProtocol, ArchiveAddressesFollowTheHostTheDeviceReachedAndIgnoreAnyOtherHost)
{
    LocalServiceFixture service;
    const auto me = service.signIn(kPhone);
    storeOneMediaFile(service.port(), me);
    const std::string own = "http://127.0.0.1:" + std::to_string(service.port()) + "/";
    struct Case
    {
        const char* name;
        std::string host;
        std::string base; // empty: our own address
    };
    // A name or address, optionally with a port from 1 to 65535, is taken over; 70000 and 0 fall
    // outside that range. With anything more or less in the header the service falls back to its
    // own address.
    const Case cases[] = {
        {"anotherPort", "127.0.0.1:8443", "http://127.0.0.1:8443/"},
        {"aProxyName", "sync.example.org", "http://sync.example.org/"},
        {"aProxyNameAndPort", "sync.example.org:8080", "http://sync.example.org:8080/"},
        {"anAddressInBrackets", "[::1]:9000", "http://[::1]:9000/"},
        {"aPath", "sync.example.org/evil", ""},
        {"aScheme", "https://sync.example.org", ""},
        {"spaces", "sync example.org:80", ""},
        {"userInfo", "me@sync.example.org", ""},
        {"aQuery", "sync.example.org?x=1", ""},
        {"anEmptyPort", "sync.example.org:", ""},
        {"aPortTooLarge", "sync.example.org:70000", ""},
        {"portZero", "sync.example.org:0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServiceAnswer listed =
            postWithHost(service.port(), c.host, "/api/sync/postFileInfo",
                         {{"user_id", std::to_string(me.userId)}, {"file_list", "[]"}}, me.token);
        // An unusable Host does not fail the request: the list is answered as usual and only the
        // address in it changes.
        ASSERT_EQ(listed.code(), 1) << listed.body.dump();
        ASSERT_EQ(listed.data()["download_url"].size(), 1u);
        const std::string address = listed.data()["download_url"][0];
        const std::string base = c.base.empty() ? own : c.base;
        // rfind with position 0 looks at the start of the text only, so a result of 0 means
        // "begins with".
        EXPECT_EQ(address.rfind(base + "archives/", 0), 0u) << address;
        // The address leads to the archive whatever host it names.
        const auto [status, bytes] = [&] {
            httplib::Client client("127.0.0.1", service.port());
            httplib::Result r = client.Get(address.substr(base.size() - 1).c_str(), {{"token", me.token}});
            return r ? std::make_pair(r->status, r->body) : std::make_pair(0, std::string());
        }();
        EXPECT_EQ(status, 200);
        EXPECT_FALSE(bytes.empty());
    }

    // A profile photo keeps the address it was handed out on, and no other host's.
    const ServiceAnswer photo = [&] {
        httplib::Client client("127.0.0.1", service.port());
        const httplib::MultipartFormDataItems items = {{"file", pngBytes(), "me.png", "image/png"},
                                                       {"uploaded_type", "1", "", ""}};
        const httplib::Result r =
            client.Post("/api/element/uploadedFile", {{"Host", "sync.example.org:8080"}, {"token", me.token}}, items);
        ServiceAnswer answer;
        if (r) answer.body = Json::parse(r->body, nullptr, false);
        return answer;
    }();
    ASSERT_EQ(photo.code(), 1) << photo.body.dump();
    const std::string path = photo.data()["filePath"];
    ASSERT_EQ(path.rfind("http://sync.example.org:8080/files/", 0), 0u) << path;
    // Host header and photo address vary separately. An address is accepted when it names the host
    // the request came in on, so the same stored file passes under the proxy name and under the
    // service's own address, each with its matching header, and a third host gets 400.
    const auto setPhoto = [&](const std::string& host, const std::string& address) {
        return postWithHost(service.port(), host, "/api/user/updateUserInfo",
                            {{"user_id", std::to_string(me.userId)}, {"username", "Ada"}, {"avatar", address}},
                            me.token)
            .code();
    };
    EXPECT_EQ(setPhoto("sync.example.org:8080", path), 1);
    EXPECT_EQ(
        setPhoto("127.0.0.1:" + std::to_string(service.port()), own + "files/" + path.substr(path.rfind('/') + 1)), 1);
    EXPECT_EQ(
        setPhoto("sync.example.org:8080", "http://elsewhere.example:8080/files/" + path.substr(path.rfind('/') + 1)),
        400);
}

TEST(ServiceSyncProtocol, AConfiguredPublicAddressWinsOverTheHost)
{
    // The configured address has a path and no trailing slash; the service must keep "/sync" and
    // put the slash in before "archives/". The Host sent below is one that the service would
    // follow if nothing were configured.
    LocalServiceFixture service(
        {}, [](LocalService& s) { s.context().config.publicUrl = "https://cards.example.org/sync"; });
    const auto me = service.signIn(kPhone);
    storeOneMediaFile(service.port(), me);
    const ServiceAnswer listed = postWithHost(service.port(), "127.0.0.1:8443", "/api/sync/postFileInfo",
                                              {{"user_id", std::to_string(me.userId)}, {"file_list", "[]"}}, me.token);
    ASSERT_EQ(listed.code(), 1) << listed.body.dump();
    const std::string address = listed.data()["download_url"][0];
    EXPECT_EQ(address.rfind("https://cards.example.org/sync/archives/", 0), 0u) << address;

    // The program takes an http(s) address of a host and port, with a path at most, and nothing else.
    const std::pair<const char*, bool> options[] = {{"https://cards.example.org:8443/sync", true},
                                                    {"http://127.0.0.1:9000", true},
                                                    {"ftp://cards.example.org/", false},
                                                    {"https://me@cards.example.org/", false},
                                                    {"https://cards.example.org/a b", false},
                                                    {"https://cards.example.org/?x=1", false},
                                                    {"cards.example.org", false}};
    for (const auto& [given, taken] : options) {
        SCOPED_TRACE(given);
        LocalServiceProcess program({}, {"--public-url", given});
        const std::optional<int> exited = program.start();
        // start() gives no value while the program keeps running and the exit code if it stopped,
        // so a refused option must end it with 2. The optional is spelled out because nullopt and
        // a plain int have no common type in a conditional expression.
        EXPECT_EQ(exited, taken ? std::nullopt : std::optional<int>(2)) << program.console();
    }
}

} // namespace
