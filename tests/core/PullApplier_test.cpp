/*
 * Applies hand-built sync replies to an SQLite collection and compares the database before and
 * after. A case takes the neutral reply of emptyPull(), fills in the sections it is about and
 * hands it to applyPull(), with an action, further note pages or the last recorded options where
 * needed. The checks then read single rows, the JSON documents held in the col row, or a dump of
 * the whole collection. Accepted replies must change just what they name, while malformed ones
 * must change nothing and leave no transaction open. Time comes from the fixture's clock, so
 * stamps can be compared exactly.
 */
#include "QtPrinters.h"
#include "SyncFixture.h"
#include "service/BackupService.h"

#include <sqlite3.h>

namespace {

class SyncApply : public SyncFixture
{
protected:
    // Queries afresh on each call, so a copy taken before a pull can be set against one taken
    // after it.
    Row colRow() { return db->queryOne("col", "id = 1")->value(); }
    // Nothing left locked: a write on the application's connection goes through at once.
    void expectNoTransaction()
    {
        // SQLite reports 1 here only while the connection has no open transaction. BEGIN IMMEDIATE
        // then asks for the write lock at once instead of at the first write, so a lock held by
        // another connection shows up as well.
        EXPECT_EQ(sqlite3_get_autocommit(db->database()), 1);
        EXPECT_TRUE(db->execute(QStringLiteral("BEGIN IMMEDIATE")).ok());
        EXPECT_TRUE(db->execute(QStringLiteral("ROLLBACK")).ok());
    }
};

TEST_F(SyncApply, NullColReplaceKeepsTheColumnsAndStampsMod)
{
    const Row before = colRow();
    // Moves the time on, so that a new stamp cannot equal the old one by chance.
    clock.advance(5000);
    ASSERT_TRUE(applyPull(emptyPull()).ok());
    const Row after = colRow();
    // mod is missing from this list because it is the column that must change: it takes the
    // clock's time even though the reply brings no col row.
    for (const char* column : {"crt", "scm", "ver", "dty", "usn", "ls", "conf", "tags", "decks", "dconf", "models"})
        EXPECT_EQ(after[column], before[column]) << column;
    EXPECT_EQ(after["mod"].toLongLong(), clock.nowMilliseconds());
}

// A pulled col row's options against the ones of the last committed sync.
TEST_F(SyncApply, PulledOptionsKeepTheKeysChangedHereAndTakeTheServicesForTheRest)
{
    // The common ancestor of the merge: a key counts as changed here when its local value differs
    // from this one, and that includes keys added or removed.
    const Json base = {{"a", 1}, {"b", 2}, {"c", {1, 2}}};
    struct Case
    {
        const char* name;
        Json local;
        Json service; // a text that is no JSON object is written as it came
        // With nullptr there is no ancestor to tell local changes by, so the service's options are
        // taken whole.
        Json recorded;
        // Passed on to applyPull(); "download" switches the merge off even when a record exists.
        const char* action;
        Json expected; // null: the service's as it came
    };
    // In aKeyChangedHereIsKept, a was recorded as 1 and is 10 here, so 10 stays; b is still the
    // recorded 2 here, so the service's 20 wins. In aKeyRemovedHereStaysRemoved, c is recorded and
    // sent by the service but gone here, so it stays out. In aKeyTheServiceRemovedGoes, c is
    // unchanged here and no longer sent, so it disappears.
    const Case cases[] = {
        {"noRecordTakesTheService", {{"a", 10}, {"b", 2}, {"c", {1, 2}}}, {{"a", 1}, {"b", 20}}, nullptr, "", nullptr},
        {"nothingChangedHereTakesTheService", base, {{"a", 1}, {"b", 20}, {"d", 4}}, base, "", nullptr},
        {"aKeyChangedHereIsKept",
         {{"a", 10}, {"b", 2}, {"c", {1, 2}}},
         {{"a", 1}, {"b", 20}, {"c", {1, 2}}},
         base,
         "",
         {{"a", 10}, {"b", 20}, {"c", {1, 2}}}},
        {"aKeyChangedOnBothSidesKeepsThisOne",
         {{"a", 10}, {"b", 2}, {"c", {1, 3}}},
         {{"a", 11}, {"b", 2}, {"c", {1, 4}}},
         base,
         "",
         {{"a", 10}, {"b", 2}, {"c", {1, 3}}}},
        {"aKeyAddedHereIsKept",
         {{"a", 1}, {"b", 2}, {"c", {1, 2}}, {"x", "here"}},
         {{"a", 1}, {"b", 20}, {"c", {1, 2}}},
         base,
         "",
         {{"a", 1}, {"b", 20}, {"c", {1, 2}}, {"x", "here"}}},
        {"aKeyRemovedHereStaysRemoved",
         {{"a", 1}, {"b", 2}},
         {{"a", 1}, {"b", 20}, {"c", {1, 2}}},
         base,
         "",
         {{"a", 1}, {"b", 20}}},
        {"aKeyTheServiceRemovedGoes", base, {{"a", 1}, {"b", 2}}, base, "", nullptr},
        {"aDownloadTakesTheServiceWhole", {{"a", 10}, {"b", 2}, {"c", {1, 2}}}, {{"a", 1}}, base, "download", nullptr},
        {"aServiceTextThatIsNoObject", {{"a", 10}, {"b", 2}, {"c", {1, 2}}}, "not json", base, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows run on one database, so the local options are set anew over whatever the row
        // before left behind.
        ASSERT_TRUE(db->update(QStringLiteral("col"),
                               Row{{QStringLiteral("conf"), QString::fromStdString(c.local.dump())}},
                               QStringLiteral("id = 1"))
                        .ok());
        clock.advance(1000);
        // Ten minutes ahead of the local clock, so a merged row stamped merely with the current
        // time would look older than the service's.
        const qint64 serviceMod = clock.nowMilliseconds() + 600000;
        // A string goes in as it is, since dump() would wrap it in quotes. The options travel as
        // JSON text inside the reply, not as a nested object.
        const std::string serviceText = c.service.is_string() ? c.service.get<std::string>() : c.service.dump();
        Json pull = emptyPull();
        pull["col"]["replace"] = {{"conf", serviceText}, {"mod", serviceMod}};

        auto applied = applyPull(pull, QString::fromLatin1(c.action), {}, c.recorded);
        ASSERT_TRUE(applied.ok()) << applied.error().message.toStdString();
        const Row after = colRow();
        const bool kept = !c.expected.is_null();
        if (kept) {
            EXPECT_EQ(Json::parse(after["conf"].toString().toStdString()), c.expected);
            EXPECT_GT(after["mod"].toLongLong(), serviceMod) << "the merged row is the newer one at the next sync";
        } else {
            // Compared as text and not as parsed JSON, so options that were parsed and written out
            // again with another spacing or key order fail too.
            EXPECT_EQ(after["conf"].toString().toStdString(), serviceText);
            // Where nothing local was kept, the row gets the local time and not the stamp sent by
            // the service.
            EXPECT_EQ(after["mod"].toLongLong(), clock.nowMilliseconds());
        }
        EXPECT_EQ(applied->confKeptLocal, kept);
        // The record stays the service's even after a merge. In aKeyChangedHereIsKept it says a is
        // 1 while the row holds 10, so a merge against this record still sees a as changed here. A
        // text that is no object leaves a null record.
        EXPECT_EQ(applied->conf, c.service.is_object() ? c.service : Json()) << "the record is the service's";
        expectNoTransaction();
    }
}

TEST_F(SyncApply, DownloadLeavesExactlyTheServersRowsAndACopyOfTheOldCollection)
{
    // A local deck, card and review that must all be gone after the download.
    addDeck(QStringLiteral("Local only"));
    const qint64 localCard = addCard({});
    addReview(localCard, 1715738400100LL);

    Json pull = emptyPull();
    const Json deck = {{"id", 1715738411111LL}, {"name", "Server deck"}, {"mod", 1715738411}};
    pull["decks"]["replace"] = {{"1715738411111", deck}};
    pull["dconf"]["replace"] = {{"1", {{"id", 1}, {"name", "Default"}, {"mod", 0}}}};
    pull["models"]["replace"] = {{"1000000000000", {{"id", 1000000000000LL}, {"name", "Basic"}, {"mod", 3}}}};
    // The pulled rows refer to one another: the card belongs to the note, the review to the card,
    // and the remark names both.
    pull["cards"]["replace"] = Json::array({cardRow(1715738500001LL, 1715738500000LL)});
    pull["notes"]["replace"] = Json::array({noteRow(1715738500000LL)});
    pull["revlog"]["replace"] = Json::array({revlogRow(1715738500002LL, 1715738500001LL)});
    pull["remarks"]["replace"] =
        Json::array({Json::array({1715738500003LL, 1715738500001LL, 1715738500000LL, "m", "", "", nullptr})});

    auto applied = applyPull(pull, QStringLiteral("download"));
    ASSERT_TRUE(applied.ok()) << applied.error().message.toStdString();

    for (const auto& [table, id] : {std::pair{"cards", 1715738500001LL}, std::pair{"notes", 1715738500000LL},
                                    std::pair{"revlog", 1715738500002LL}, std::pair{"remarks", 1715738500003LL}}) {
        auto rows = db->rawQuery(QStringLiteral("SELECT id FROM %1").arg(QLatin1String(table)));
        ASSERT_TRUE(rows.ok());
        // One row with the pulled id shows two things at once: the local rows are gone and the
        // pulled one arrived. The size is asserted first because the next line reads the first
        // row.
        ASSERT_EQ(rows->size(), 1) << table;
        EXPECT_EQ(rows->at(0)["id"].toLongLong(), id) << table;
    }
    const Json decks = decksDocument();
    EXPECT_EQ(decks, Json({{"1715738411111", deck}}));
    // Named as a copy before a download, so that the start-up copies' pruning never takes it.
    const QString backups = QDir(homePath()).filePath(QStringLiteral("backup"));
    EXPECT_EQ(BackupService::namesOf(backups, BackupService::BackupKind::BeforeDownload).size(), 1);
    EXPECT_TRUE(BackupService::backupNames(backups).isEmpty());
    expectNoTransaction();
}

TEST_F(SyncApply, MergeLeavesAnUntouchedLocalDeckByteIdentical)
{
    const qint64 local = addDeck(QStringLiteral("Untouched"));
    // Kept as text, so that a reordered or reformatted entry shows up even if its values are
    // equal.
    const std::string before = deckEntry(local).dump();
    Json pull = emptyPull();
    pull["decks"]["replace"] = {{"1715738422222", {{"id", 1715738422222LL}, {"name", "Pulled"}, {"mod", 1}}}};
    ASSERT_TRUE(applyPull(pull, QStringLiteral("merge")).ok());
    EXPECT_EQ(deckEntry(local).dump(), before);
    // The pulled deck did arrive, so the local one is not unchanged merely because nothing was
    // applied.
    EXPECT_EQ(deckEntry(1715738422222LL)["name"], "Pulled");
}

TEST_F(SyncApply, DeletesOfDocumentEntries)
{
    // Puts an entry into the document directly, so that the delete has something to find. The
    // reply names ids as numbers while the document's keys are texts: 1715738433333 has to match
    // "1715738433333".
    editDocument(QStringLiteral("dconf"), [](Json& dconf) { dconf["1715738433333"] = {{"id", 1715738433333LL}}; });
    const Json modelsBefore = ColRowOwner::decode(colRow(), QStringLiteral("models")).value();
    Json pull = emptyPull();
    pull["dconf"]["delete"] = Json::array({1715738433333LL});
    // No model has this id. Such a delete is no error and leaves the models as they were.
    pull["models"]["delete"] = Json::array({42});
    ASSERT_TRUE(applyPull(pull).ok());
    EXPECT_FALSE(dconfDocument().contains("1715738433333"));
    EXPECT_TRUE(dconfDocument().contains("1"));
    EXPECT_EQ(ColRowOwner::decode(colRow(), QStringLiteral("models")).value(), modelsBefore);
}

TEST_F(SyncApply, NullNoteTextsAreStoredEmpty)
{
    Json pull = emptyPull();
    // Rows are arrays whose values are matched to columns by position. The nulls at 1, 5, 6, 7 and
    // 10, counted from 0, are guid, tags, flds, sfld and data.
    pull["notes"]["replace"] = Json::array(
        {Json::array({1715738500000LL, nullptr, 1000000000000LL, 5, 0, nullptr, nullptr, nullptr, 0, 0, nullptr})});
    ASSERT_TRUE(applyPull(pull).ok());
    const Row note = db->queryOne("notes", "id = ?", {.whereArgs = {1715738500000LL}})->value();
    for (const char* column : {"guid", "tags", "flds", "sfld", "data"}) {
        // Asked separately, because a null value would also turn into an empty QString and pass
        // the next line.
        EXPECT_FALSE(note[column].isNull()) << column;
        EXPECT_EQ(note[column].toString(), QString()) << column;
    }
}

// Rows are bound as the reply is read: each value keeps the type and the exact value it travelled with.
TEST_F(SyncApply, PulledValuesKeepTheirTypesAndTexts)
{
    Json pull = emptyPull();
    // Quotes, a backslash, a control character, non-ASCII letters and a line break: the characters
    // that are escaped in JSON or take several bytes in UTF-8.
    const std::string fields = "\"quoted\" \\ back\x1f\u00e9t\u00e9 \u8bb0\u5fc6\n";
    Json note = noteRow(1715738500000LL);
    note[6] = fields;
    note[8] = 4294967296LL * 1000;
    pull["notes"]["replace"] = Json::array({note});
    Json card = cardRow(1715738500001LL, 1715738500000LL);
    card[10] = 2500.25;
    card[11] = -3;
    // 2^64 - 1 is beyond SQLite's largest integer, 2^63 - 1, so it can be kept only as a real
    // number.
    card[16] = Json(std::uint64_t(18446744073709551615ULL));
    pull["cards"]["replace"] = Json::array({card});
    ASSERT_TRUE(applyPull(pull).ok());

    // typeof() names the storage class SQLite really used, which a conversion on the Qt side could
    // hide.
    auto rows = db->rawQuery(QStringLiteral("SELECT typeof(n.flds) AS ft, n.flds AS flds, n.csum AS csum,"
                                            " typeof(c.factor) AS factorType, c.factor AS factor, c.reps AS reps,"
                                            " typeof(c.flags) AS flagsType FROM notes n JOIN cards c ON c.nid = n.id"
                                            " WHERE n.id = 1715738500000"));
    ASSERT_TRUE(rows && rows->size() == 1);
    const Row& row = rows->first();
    EXPECT_EQ(row["ft"].toString(), QStringLiteral("text"));
    EXPECT_EQ(row["flds"].toString().toStdString(), "\"quoted\" \\ back\x1f"
                                                    "\u00e9t\u00e9 \u8bb0\u5fc6\n");
    EXPECT_EQ(row["csum"].toLongLong(), 4294967296LL * 1000) << "an integer beyond 32 bits stays exact";
    EXPECT_EQ(row["factorType"].toString(), QStringLiteral("real"));
    EXPECT_DOUBLE_EQ(row["factor"].toDouble(), 2500.25);
    EXPECT_EQ(row["reps"].toLongLong(), -3);
    EXPECT_EQ(row["flagsType"].toString(), QStringLiteral("real")) << "beyond 64-bit integers, a real number";
}

TEST_F(SyncApply, ColReplaceWritesOnlyItsOwnColumns)
{
    Json pull = emptyPull();
    // SQL cannot bind a column name as a parameter, so a key may enter the statement only if it is
    // a known column. Here crt is taken; id, the made-up key and decks are ignored, and the row
    // keeps its id 1 and its decks.
    pull["col"]["replace"] = {{"id", 9}, {"crt", 1600000000}, {"id); DROP TABLE cards; --", 1}, {"decks", "{}"}};
    ASSERT_TRUE(applyPull(pull).ok());
    auto rows = db->rawQuery(QStringLiteral("SELECT id, crt FROM col"));
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->at(0)["id"].toLongLong(), 1);
    EXPECT_EQ(rows->at(0)["crt"].toLongLong(), 1600000000);
    // The count succeeds only if the cards table still exists.
    EXPECT_TRUE(db->count("cards").ok());
    EXPECT_FALSE(decksDocument().empty());
}

struct MalformedCase
{
    // Also becomes part of the test's name, for which gtest accepts only letters, digits and
    // underscores, without repeats.
    const char* name;
    // Gets both the first reply and the later pages, so a case can damage either or make the two
    // disagree.
    std::function<void(Json& first, QList<Json>& pages)> spoil;
};

// gtest finds this by argument-dependent lookup and prints the case by name; otherwise it would
// print the object's raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SyncApplyMalformed : public SyncApply, public testing::WithParamInterface<MalformedCase>
{
};

// Starts from a well-formed reply with two further note pages, lets the case break one thing and
// expects the pull to be refused as a whole, including what earlier pages may already have
// written.
TEST_P(SyncApplyMalformed, LeavesTheCollectionAsItWas)
{
    addCard({});
    Json first = emptyPull();
    first["cards"]["replace"] = Json::array({cardRow(1715738500001LL, 1715738500000LL)});
    first["notes"]["replace"] = Json::array({noteRow(1715738500000LL)});
    // Announces that more notes follow; the first page then ends at ...010, and the null last_id
    // of the second closes the chain.
    first["notes"]["last_id"] = 1715738500000LL;
    QList<Json> pages = {Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", 1715738500010LL}},
                         Json{{"replace", Json::array({noteRow(1715738500020LL)})}, {"last_id", nullptr}}};
    GetParam().spoil(first, pages);

    const QStringList before = dump();
    auto applied = applyPull(first, QStringLiteral("merge"), pages);
    EXPECT_FALSE(applied.ok());
    // The error is read only after a failure. If the pull succeeded, this line passes and the one
    // above reports it.
    EXPECT_FALSE(applied.ok() ? false : applied.error().message.isEmpty());
    EXPECT_EQ(dump(), before);
    expectNoTransaction();
}

// A card row has 18 values, so erasing index 17 leaves 17 and appending one gives 19. A repeated
// last_id means the paging made no progress. Cases that spoil pages[1] fail last, after the first
// reply and a good page, and so test the rollback rather than an early refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, SyncApplyMalformed,
    testing::Values(
        MalformedCase{"cardRowOf17Values", [](Json& first, QList<Json>&) { first["cards"]["replace"][0].erase(17); }},
        MalformedCase{"cardRowOf19Values",
                      [](Json& first, QList<Json>&) { first["cards"]["replace"][0].push_back(0); }},
        MalformedCase{"valueBesideTheRows", [](Json& first, QList<Json>&) { first["cards"]["replace"].push_back(7); }},
        MalformedCase{"booleanAsAColumnValue",
                      [](Json& first, QList<Json>&) { first["cards"]["replace"][0][9] = true; }},
        MalformedCase{"arrayAsAColumnValue",
                      [](Json& first, QList<Json>&) { first["cards"]["replace"][0][9] = Json::array({1}); }},
        MalformedCase{"realId", [](Json& first, QList<Json>&) { first["cards"]["replace"][0][0] = 1715738500001.5; }},
        MalformedCase{"stringWhereAnArrayBelongs",
                      [](Json& first, QList<Json>&) { first["revlog"]["replace"] = "rows"; }},
        MalformedCase{"objectAsAColumnValue",
                      [](Json& first, QList<Json>&) {
                          first["cards"]["replace"][0][9] = Json{{"x", 1}};
                      }},
        MalformedCase{"notePageWithATextId",
                      [](Json&, QList<Json>& pages) { pages[1]["replace"][0][0] = "1715738500020"; }},
        MalformedCase{"repeatedLastId", [](Json&, QList<Json>& pages) { pages[0]["last_id"] = 1715738500000LL; }},
        MalformedCase{"failingStatementAfterWrites",
                      [](Json&, QList<Json>& pages) { pages[1]["replace"][0][2] = nullptr; }},
        MalformedCase{"pagesTheFirstReplyDidNotAnnounce",
                      [](Json& first, QList<Json>&) { first["notes"]["last_id"] = nullptr; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
