/*
 * Checks what a sync leaves behind for the next one: JSON cache files, shadow tables in the
 * database and preferences. Tests follow one path: a tracker builds a change set, a pull may be
 * applied, then the store's recordCommitted() takes what was sent and pulled along with the
 * session key and user. A further change set then shows whether the records match the collection,
 * since rows already recorded must not go out again. The order matters, because tracker.sent()
 * describes the change set built before it. Later tests cover when a first sync is needed, what
 * clearing removes, and the order of entries with hundreds of decks.
 */
#include "QtPrinters.h"
#include "SyncFixture.h"

namespace {

// Adds readers for two of the places a sync is recorded in, so that tests compare the stored
// records themselves and not the store's own account of them.
class SyncRecords : public SyncFixture
{
protected:
    // Parsing with exceptions off turns a missing or malformed file into a discarded value, so the
    // comparison in the test fails instead of the parse throwing.
    Json cacheFile(const char* key)
    {
        QFile file(store->cacheFilePath(key));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << key;
        return Json::parse(file.readAll().toStdString(), nullptr, false);
    }
    // Maps row id to recorded mod. The table name is put into the SQL text because an identifier
    // can't be bound as a parameter. Values stay QVariant, so a null mod is not mistaken for 0.
    std::map<qint64, QVariant> shadow(const char* table)
    {
        std::map<qint64, QVariant> out;
        for (const Row& row : db->rawQuery(QStringLiteral("SELECT id, mod FROM %1").arg(QLatin1String(table))).value())
            out[row["id"].toLongLong()] = row["mod"];
        return out;
    }
};

TEST_F(SyncRecords, ARecordedSyncWritesWhatItSentAndPulled)
{
    const qint64 card = addCard({});
    addReview(card, 1715738400100LL);
    ASSERT_TRUE(
        db->insert(QStringLiteral("remarks"), Row{{"id", 5}, {"cid", card}, {"nid", 1}, {"mod", QVariant()}}).ok());
    syncOnce(QStringLiteral("key-1"));

    // The deck cache holds id to mod, not whole decks, so the expected object is reduced from the
    // document in the same way.
    Json decks = Json::object();
    const Json decksDoc = decksDocument();
    for (const auto& [id, deck] : decksDoc.items())
        decks[id] = deck["mod"];
    EXPECT_EQ(cacheFile(SyncCacheKeys::syncDecksCacheKey), decks);
    EXPECT_EQ(cacheFile(SyncCacheKeys::syncDconfCacheKey).size(), dconfDocument().size());
    // A remark whose mod is null still gets an entry, with a JSON null as its value. Dropping it
    // would lose the fact that the row was recorded.
    EXPECT_EQ(cacheFile(SyncCacheKeys::syncRemarksCacheKey), Json({{"5", nullptr}}));
    EXPECT_EQ(cacheFile(SyncCacheKeys::syncModelsCacheKey).size(),
              ColRowOwner::decode(owner->reload().value(), QStringLiteral("models")).value().size());

    const auto cards = shadow("card_sync_shadow");
    EXPECT_EQ(qint64(cards.size()), db->count("cards").value());
    EXPECT_EQ(cards.at(card).toLongLong(), stored(card)["mod"].toLongLong());
    // For a review the recorded mod is its own id: review 1715738400100 has the shadow value
    // 1715738400100.
    EXPECT_EQ(shadow("revlog_sync_shadow").at(1715738400100LL).toLongLong(), 1715738400100LL);
    EXPECT_EQ(qint64(shadow("note_sync_shadow").size()), db->count("notes").value());

    EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncKey), QStringLiteral("key-1"));
    EXPECT_EQ(preferences().getString(SyncPrefs::lastSyncUserId), QStringLiteral("u1"));
    EXPECT_EQ(preferences().getBool(SyncPrefs::newSyncCache), true);
    EXPECT_EQ(preferences().getBool(SyncPrefs::syncStates), false);

    // Rows the pull wrote are recorded too, and not sent back.
    SyncTracker tracker(*store);
    // A fresh tracker has to build its change set before sent() is handed to recordCommitted()
    // below.
    ASSERT_TRUE(tracker.buildChangeSet(100).ok());
    Json pull = emptyPull();
    pull["cards"]["replace"] = Json::array({cardRow(1715738500001LL, stored(card)["nid"].toLongLong(), 9)});
    pull["decks"]["replace"] = {{"1715738477777", {{"id", 1715738477777LL}, {"name", "Pulled"}, {"mod", 12}}}};
    auto pulled = applyPull(pull, QStringLiteral("merge"));
    ASSERT_TRUE(pulled.ok());
    ASSERT_TRUE(store->recordCommitted(tracker.sent(), *pulled, QStringLiteral("key-2"), QStringLiteral("u1")).ok());
    EXPECT_EQ(shadow("card_sync_shadow").at(1715738500001LL).toLongLong(), 9);
    EXPECT_EQ(cacheFile(SyncCacheKeys::syncDecksCacheKey)["1715738477777"], Json(12));
    // The pulled card with mod 9 and the pulled deck with mod 12 now match their records. Without
    // those records both would look like local changes and be sent straight back.
    const Json next = changeSet();
    EXPECT_TRUE(replacedIds(next, "cards").isEmpty());
    EXPECT_TRUE(next["decks"]["replace"].empty());
}

TEST_F(SyncRecords, TheOptionsOfTheLastCommittedSyncAreTheServicesAndBelongToItsKeyAndUser)
{
    // The ASSERT inside returns from the lambda alone, so a failed update is reported but the test
    // carries on.
    const auto setConf = [&](const Json& conf) {
        ASSERT_TRUE(db->update(QStringLiteral("col"),
                               Row{{QStringLiteral("conf"), QString::fromStdString(conf.dump())}},
                               QStringLiteral("id = 1"))
                        .ok());
    };
    const Json sent = {{"a", 1}, {"b", 2}};
    setConf(sent);
    syncOnce(QStringLiteral("key-1"));
    EXPECT_EQ(store->confBase(QStringLiteral("u1")), sent) << "the service took the options this sync sent";
    EXPECT_TRUE(store->confBase(QStringLiteral("u2")).is_null()) << "another user's sync has no base here";

    // A pull that carried the service's options: those are what the service holds now.
    setConf({{"a", 10}, {"b", 2}});
    SyncTracker tracker(*store);
    ASSERT_TRUE(tracker.buildChangeSet(100).ok());
    // Three versions meet here: the base {a:1, b:2} from the last sync, the local {a:10, b:2} and
    // the service's {a:1, b:20}. Only a changed locally and only b changed on the service, so both
    // changes can be kept.
    const Json service = {{"a", 1}, {"b", 20}};
    Json pull = emptyPull();
    pull["col"]["replace"] = {{"conf", service.dump()}, {"mod", clock.nowMilliseconds() + 1000}};
    auto pulled = applyPull(pull, QString(), {}, store->confBase(QStringLiteral("u1")));
    ASSERT_TRUE(pulled.ok());
    EXPECT_TRUE(pulled->confKeptLocal);
    ASSERT_TRUE(store->recordCommitted(tracker.sent(), *pulled, QStringLiteral("key-2"), QStringLiteral("u1")).ok());
    // The new base is what the service sent, not the merged result. Recording a as 10 would hide
    // that the service still holds 1.
    EXPECT_EQ(store->confBase(QStringLiteral("u1")), service);
    EXPECT_EQ(preferences().getBool(SyncPrefs::syncStates), true) << "the kept option still has to go up";
    const Json next = changeSet();
    // The conf travels as a JSON string inside the row, so it has to be parsed before comparing.
    // The merge gives a:10 from here and b:20 from the service.
    EXPECT_EQ(Json::parse(next["col"]["replace"]["conf"].get<std::string>()), (Json{{"a", 10}, {"b", 20}}));

    // A key written without its record is not this sync's base; nor is anything after a clearing.
    ASSERT_TRUE(preferences().setString(SyncPrefs::lastSyncKey, QStringLiteral("key-3")).ok());
    EXPECT_TRUE(store->confBase(QStringLiteral("u1")).is_null());
    ASSERT_TRUE(preferences().setString(SyncPrefs::lastSyncKey, QStringLiteral("key-2")).ok());
    ASSERT_FALSE(store->confBase(QStringLiteral("u1")).is_null());
    ASSERT_TRUE(store->clearForFirstSync().ok());
    EXPECT_FALSE(QFile::exists(store->cacheFilePath(SyncCacheKeys::syncConfCacheKey)));
    EXPECT_TRUE(store->confBase(QStringLiteral("u1")).is_null());
}

TEST_F(SyncRecords, AWriteBetweenTheChangeSetAndTheRecordingGoesOutNextTime)
{
    const qint64 card = addCard({});
    SyncTracker tracker(*store);
    ASSERT_TRUE(tracker.buildChangeSet(100).ok());
    // Moving the clock gives the card a mod different from the one in the change set, so the later
    // write can be told apart from what was sent.
    clock.advance(120000);
    ASSERT_TRUE(
        db->rawUpdate(QStringLiteral("UPDATE cards SET mod = %1 WHERE id = %2").arg(nowSeconds()).arg(card)).ok());
    addReview(card, 1715738600000LL);
    // The record must come from tracker.sent(), not from the tables as they stand now. Rereading
    // them would mark the later card edit and review as sent, and neither would go out.
    ASSERT_TRUE(store->recordCommitted(tracker.sent(), {}, QStringLiteral("k"), QStringLiteral("u1")).ok());

    const Json next = changeSet();
    EXPECT_EQ(replacedIds(next, "cards"), QList<qint64>{card});
    EXPECT_EQ(replacedIds(next, "revlog"), QList<qint64>{1715738600000LL});
}

TEST_F(SyncRecords, FirstSyncIsNeededForAnotherUser)
{
    struct Case
    {
        const char* name;
        // No value means the preference is absent. The loop removes it in that case, because the
        // previous case may have left one behind.
        std::optional<QString> key;
        std::optional<QString> recordedUser;
        QString asking;
        bool first;
    };
    const Case cases[] = {
        {"noKey", std::nullopt, QStringLiteral("u1"), QStringLiteral("u1"), true},
        {"sameUser", QStringLiteral("k"), QStringLiteral("u1"), QStringLiteral("u1"), false},
        {"anotherUser", QStringLiteral("k"), QStringLiteral("u1"), QStringLiteral("u2"), true},
        {"keyOfNoUser", QStringLiteral("k"), std::nullopt, QStringLiteral("u1"), true},
        {"emptyKey", QString(), QStringLiteral("u1"), QStringLiteral("u1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences& prefs = preferences();
        // Both branches are cast to void because the conditional operator needs matching types and
        // the results are not used.
        c.key ? (void)prefs.setString(SyncPrefs::lastSyncKey, *c.key) : (void)prefs.remove(SyncPrefs::lastSyncKey);
        c.recordedUser ? (void)prefs.setString(SyncPrefs::lastSyncUserId, *c.recordedUser)
                       : (void)prefs.remove(SyncPrefs::lastSyncUserId);
        EXPECT_EQ(store->needsFirstSync(c.asking), c.first);
        // When a first sync is needed the session key is "0". The optional key is dereferenced
        // just for the other case, where it is set.
        EXPECT_EQ(store->lastSessionKey(c.asking), c.first ? QStringLiteral("0") : *c.key);
    }
}

TEST_F(SyncRecords, ClearingForAFirstSyncKeepsTheShadowTables)
{
    // The pass without files has to come first, since syncOnce() in the second creates them. It
    // shows that clearing succeeds with nothing to delete.
    for (bool withFiles : {false, true}) {
        SCOPED_TRACE(withFiles ? "with files" : "no files");
        if (withFiles) syncOnce();
        ASSERT_TRUE(preferences().setBool(SyncPrefs::syncStates, true).ok());
        ASSERT_TRUE(preferences().setString(SyncPrefs::lastSyncKey, QStringLiteral("k")).ok());
        ASSERT_TRUE(store->clearForFirstSync().ok());
        EXPECT_FALSE(preferences().contains(SyncPrefs::lastSyncKey));
        EXPECT_EQ(preferences().getBool(SyncPrefs::syncStates), false);
        for (const QString& name : SyncCacheKeys::all())
            EXPECT_FALSE(QFile::exists(store->cacheFilePath(name.toLatin1().constData()))) << name.toStdString();
        if (withFiles) {
            EXPECT_EQ(preferences().getBool(SyncPrefs::newSyncCache), true);
            EXPECT_FALSE(shadow("card_sync_shadow").empty());
        }
    }
}

TEST_F(SyncRecords, ARestoredCollectionWithoutShadowTablesIsCompared)
{
    syncOnce();
    for (const char* table : {"card_sync_shadow", "note_sync_shadow", "revlog_sync_shadow"})
        ASSERT_TRUE(db->execute(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))).ok());
    // With no shadow rows to compare with, the cards count as unrecorded, so as many are sent as
    // the table holds.
    const Json cs = changeSet();
    EXPECT_EQ(replacedIds(cs, "cards").size(), db->count("cards").value());
}

// One side's changes to the decks recorded at the last sync, by each deck's place among them.
struct DeckChanges
{
    int added = 0;
    int renameEvery = 0; // decks whose place % renameEvery == renameAt get a new name and mod; 0: none
    int renameAt = 0;
    int removeEvery = 0; // decks whose place % removeEvery == removeAt go; 0: none
    int removeAt = 0;

    // The leading test for 0 also prevents a modulo by zero. With removeEvery 5 and removeAt 2,
    // places 2, 7, 12 and so on go, 120 of 600. A place may satisfy both functions, and callers
    // ask removes() first.
    bool removes(size_t place) const { return removeEvery && int(place % size_t(removeEvery)) == removeAt; }
    bool renames(size_t place) const { return renameEvery && int(place % size_t(renameEvery)) == renameAt; }
};

struct ManyDecksCase
{
    const char* name;
    DeckChanges here;
    DeckChanges pulled;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ManyDecksCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives the keys in iteration order, so order is checked by itself and a failure lists keys rather
// than whole decks.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// A sync over enough decks that the records and documents are changed through their key indexes: what
// it sends, writes and records must be what the ordered objects' own lookups made of the same changes,
// in the same order.
class SyncRecordsOfManyDecks : public SyncRecords, public testing::WithParamInterface<ManyDecksCase>
{
protected:
    static constexpr int kDecks = 600;
    // The id ranges must not overlap. Initial decks end at 1715738500599, local additions start at
    // 1715738500600, and pulled additions start 100000 above kFirstId.
    static constexpr qint64 kFirstId = 1715738500000LL;
    static constexpr qint64 kPulledFirstId = 1715738600000LL;

    // Starts from a copy of deck 1's entry so that the remaining fields have the shape of a deck
    // in the collection.
    Json entry(qint64 id, const std::string& name, qint64 mod)
    {
        Json deck = m_template;
        deck["id"] = id;
        deck["name"] = name;
        deck["mod"] = mod;
        return deck;
    }

    void SetUp() override
    {
        SyncRecords::SetUp();
        m_template = deckEntry(1);
        editDocument(QStringLiteral("decks"), [&](Json& decks) {
            for (int i = 0; i < kDecks; ++i) {
                const qint64 id = kFirstId + i;
                decks[std::to_string(id)] = entry(id, "Deck " + std::to_string(i), 100);
                // Ids are stored in the order the decks are added, so an index in m_ids is the
                // place that DeckChanges works with.
                m_ids.push_back(id);
            }
        });
    }

    std::vector<qint64> m_ids;

private:
    Json m_template;
};

// The library's own ordered-object operations, one lookup per key: the order every step must keep.
void foldAsTheObjectWould(Json& record, const SyncManifest::Entries& entries)
{
    // Assigning to an existing key keeps its position, while a new key goes to the end. Deletions
    // come second, so a key in both lists ends up removed.
    for (const auto& [key, mod] : entries.mods.items())
        record[key] = mod;
    for (const std::string& key : entries.deleted)
        record.erase(key);
}

TEST_P(SyncRecordsOfManyDecks, TheChangeSetThePullAndTheRecordsKeepTheOrderAndTheEntries)
{
    const ManyDecksCase& c = GetParam();
    syncOnce(QStringLiteral("k1"));
    const Json recorded = cacheFile(SyncCacheKeys::syncDecksCacheKey);
    // The extra one is the deck the collection had before SetUp() added its 600.
    ASSERT_EQ(recorded.size(), size_t(kDecks) + 1);

    editDocument(QStringLiteral("decks"), [&](Json& decks) {
        for (size_t i = 0; i < m_ids.size(); ++i) {
            const std::string key = std::to_string(m_ids[i]);
            if (c.here.removes(i)) {
                decks.erase(key);
            } else if (c.here.renames(i)) {
                decks[key]["name"] = "Renamed " + key;
                // The mod has to change with the name, from 100 to 200, because the expected
                // change set below is worked out from mods alone.
                decks[key]["mod"] = 200;
            }
        }
        for (int i = 0; i < c.here.added; ++i) {
            const qint64 id = kFirstId + kDecks + i;
            decks[std::to_string(id)] = entry(id, "Added here " + std::to_string(i), 200);
        }
    });
    const Json here = decksDocument();

    SyncTracker tracker(*store);
    auto built = tracker.buildChangeSet(100);
    ASSERT_TRUE(built.ok()) << built.error().message.toStdString();
    Json sentReplace = Json::object();
    Json sentDelete = Json::array();
    // The expected order has two parts: changed decks in the order of the records, then new decks
    // in document order. Deleted ids follow the records too, and are sent as numbers although the
    // keys are strings.
    for (const auto& [key, mod] : recorded.items()) {
        if (!here.contains(key))
            sentDelete.push_back(std::stoll(key));
        else if (here[key]["mod"] != mod)
            sentReplace[key] = here[key];
    }
    for (const auto& [key, deck] : here.items()) {
        if (!recorded.contains(key)) sentReplace[key] = deck;
    }
    const Json& sentDecks = built->body["decks"];
    EXPECT_EQ(keysOf(sentDecks["replace"]), keysOf(sentReplace));
    EXPECT_EQ(sentDecks["replace"], sentReplace);
    EXPECT_EQ(sentDecks["delete"], sentDelete);

    Json pulledReplace = Json::object();
    Json pulledDelete = Json::array();
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (c.pulled.removes(i))
            pulledDelete.push_back(m_ids[i]);
        else if (c.pulled.renames(i))
            pulledReplace[std::to_string(m_ids[i])] = entry(m_ids[i], "Theirs " + std::to_string(i), 300);
    }
    for (int i = 0; i < c.pulled.added; ++i) {
        const qint64 id = kPulledFirstId + i;
        pulledReplace[std::to_string(id)] = entry(id, "Added there " + std::to_string(i), 300);
    }
    Json pull = emptyPull();
    if (!pulledReplace.empty()) pull["decks"]["replace"] = pulledReplace;
    if (!pulledDelete.empty()) pull["decks"]["delete"] = pulledDelete;
    auto pulled = applyPull(pull, QStringLiteral("merge"));
    ASSERT_TRUE(pulled.ok()) << pulled.error().message.toStdString();
    // In the mixed case, place 6 is removed here but renamed by the pull, so it returns at the end
    // of the document. Place 7 is renamed here and removed by the pull, so it goes. Place 12 is
    // removed on both sides, and erasing its missing key does nothing.
    Json merged = here;
    for (const Json& id : pulledDelete)
        merged.erase(std::to_string(id.get<qint64>()));
    for (const auto& [key, deck] : pulledReplace.items())
        merged[key] = deck;
    const Json written = decksDocument();
    EXPECT_EQ(keysOf(written), keysOf(merged));
    EXPECT_EQ(written, merged);

    ASSERT_TRUE(store->recordCommitted(tracker.sent(), *pulled, QStringLiteral("k2"), QStringLiteral("u1")).ok());
    Json records = recorded;
    // What was sent is folded before what was pulled. In the rename case, place 9 is changed on
    // both sides: its record becomes 200, then 300, as in the document. The other order would
    // leave 200 and send the deck again.
    foldAsTheObjectWould(records, tracker.sent().decks);
    foldAsTheObjectWould(records, pulled->decks);
    const Json folded = cacheFile(SyncCacheKeys::syncDecksCacheKey);
    EXPECT_EQ(keysOf(folded), keysOf(records));
    EXPECT_EQ(folded, records);
    // There is one record per deck in the document. The add case ends with 601 + 300 + 200 = 1101
    // of each.
    EXPECT_EQ(folded.size(), written.size());

    // The records now say what the document holds: the next sync sends no deck.
    const Json next = changeSet();
    EXPECT_TRUE(next["decks"]["replace"].empty()) << next["decks"]["replace"].size();
    EXPECT_TRUE(next["decks"]["delete"].empty()) << next["decks"]["delete"].size();
}

// The last argument names each instance after its case, so case names must be unique and use
// characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, SyncRecordsOfManyDecks,
    testing::Values(ManyDecksCase{"add", {.added = 300}, {.added = 200}},
                    ManyDecksCase{"rename", {.renameEvery = 2, .renameAt = 1}, {.renameEvery = 3, .renameAt = 0}},
                    ManyDecksCase{"remove", {.removeEvery = 3, .removeAt = 0}, {.removeEvery = 5, .removeAt = 2}},
                    // The pull renames decks removed here, removes decks renamed here and adds its own.
                    ManyDecksCase{"mixed",
                                  {.added = 100, .renameEvery = 2, .renameAt = 1, .removeEvery = 3, .removeAt = 0},
                                  {.added = 100, .renameEvery = 3, .renameAt = 0, .removeEvery = 5, .removeAt = 2}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
