#include "QtPrinters.h"
#include "SyncFixture.h"
#include "service/BackupService.h"

#include <sqlite3.h>

namespace {

class SyncApply : public SyncFixture
{
protected:
    Row colRow() { return db->queryOne("col", "id = 1")->value(); }
    // Nothing left locked: a write on the application's connection goes through at once.
    void expectNoTransaction()
    {
        EXPECT_EQ(sqlite3_get_autocommit(db->database()), 1);
        EXPECT_TRUE(db->execute(QStringLiteral("BEGIN IMMEDIATE")).ok());
        EXPECT_TRUE(db->execute(QStringLiteral("ROLLBACK")).ok());
    }
};

TEST_F(SyncApply, NullColReplaceKeepsTheColumnsAndStampsMod)
{
    const Row before = colRow();
    clock.advance(5000);
    ASSERT_TRUE(applyPull(emptyPull()).ok());
    const Row after = colRow();
    for (const char* column : {"crt", "scm", "ver", "dty", "usn", "ls", "conf", "tags", "decks", "dconf", "models"})
        EXPECT_EQ(after[column], before[column]) << column;
    EXPECT_EQ(after["mod"].toLongLong(), clock.nowMilliseconds());
}

TEST_F(SyncApply, DownloadLeavesExactlyTheServersRowsAndACopyOfTheOldCollection)
{
    addDeck(QStringLiteral("Local only"));
    const qint64 localCard = addCard({});
    addReview(localCard, 1715738400100LL);

    Json pull = emptyPull();
    const Json deck = {{"id", 1715738411111LL}, {"name", "Server deck"}, {"mod", 1715738411}};
    pull["decks"]["replace"] = {{"1715738411111", deck}};
    pull["dconf"]["replace"] = {{"1", {{"id", 1}, {"name", "Default"}, {"mod", 0}}}};
    pull["models"]["replace"] = {{"1000000000000", {{"id", 1000000000000LL}, {"name", "Basic"}, {"mod", 3}}}};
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
        ASSERT_EQ(rows->size(), 1) << table;
        EXPECT_EQ(rows->at(0)["id"].toLongLong(), id) << table;
    }
    const Json decks = decksDocument();
    EXPECT_EQ(decks, Json({{"1715738411111", deck}}));
    EXPECT_EQ(BackupService::backupNames(QDir(homePath()).filePath(QStringLiteral("backup"))).size(), 1);
    expectNoTransaction();
}

TEST_F(SyncApply, MergeLeavesAnUntouchedLocalDeckByteIdentical)
{
    const qint64 local = addDeck(QStringLiteral("Untouched"));
    const std::string before = deckEntry(local).dump();
    Json pull = emptyPull();
    pull["decks"]["replace"] = {{"1715738422222", {{"id", 1715738422222LL}, {"name", "Pulled"}, {"mod", 1}}}};
    ASSERT_TRUE(applyPull(pull, QStringLiteral("merge")).ok());
    EXPECT_EQ(deckEntry(local).dump(), before);
    EXPECT_EQ(deckEntry(1715738422222LL)["name"], "Pulled");
}

TEST_F(SyncApply, DeletesOfDocumentEntries)
{
    editDocument(QStringLiteral("dconf"), [](Json& dconf) { dconf["1715738433333"] = {{"id", 1715738433333LL}}; });
    const Json modelsBefore = ColRowOwner::decode(colRow(), QStringLiteral("models")).value();
    Json pull = emptyPull();
    pull["dconf"]["delete"] = Json::array({1715738433333LL});
    pull["models"]["delete"] = Json::array({42});
    ASSERT_TRUE(applyPull(pull).ok());
    EXPECT_FALSE(dconfDocument().contains("1715738433333"));
    EXPECT_TRUE(dconfDocument().contains("1"));
    EXPECT_EQ(ColRowOwner::decode(colRow(), QStringLiteral("models")).value(), modelsBefore);
}

TEST_F(SyncApply, NullNoteTextsAreStoredEmpty)
{
    Json pull = emptyPull();
    pull["notes"]["replace"] = Json::array(
        {Json::array({1715738500000LL, nullptr, 1000000000000LL, 5, 0, nullptr, nullptr, nullptr, 0, 0, nullptr})});
    ASSERT_TRUE(applyPull(pull).ok());
    const Row note = db->queryOne("notes", "id = ?", {.whereArgs = {1715738500000LL}})->value();
    for (const char* column : {"guid", "tags", "flds", "sfld", "data"}) {
        EXPECT_FALSE(note[column].isNull()) << column;
        EXPECT_EQ(note[column].toString(), QString()) << column;
    }
}

TEST_F(SyncApply, ColReplaceWritesOnlyItsOwnColumns)
{
    Json pull = emptyPull();
    pull["col"]["replace"] = {{"id", 9}, {"crt", 1600000000}, {"id); DROP TABLE cards; --", 1}, {"decks", "{}"}};
    ASSERT_TRUE(applyPull(pull).ok());
    auto rows = db->rawQuery(QStringLiteral("SELECT id, crt FROM col"));
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->at(0)["id"].toLongLong(), 1);
    EXPECT_EQ(rows->at(0)["crt"].toLongLong(), 1600000000);
    EXPECT_TRUE(db->count("cards").ok());
    EXPECT_FALSE(decksDocument().empty());
}

struct MalformedCase
{
    const char* name;
    std::function<void(Json& first, QList<Json>& pages)> spoil;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SyncApplyMalformed : public SyncApply, public testing::WithParamInterface<MalformedCase>
{
};

TEST_P(SyncApplyMalformed, LeavesTheCollectionAsItWas)
{
    addCard({});
    Json first = emptyPull();
    first["cards"]["replace"] = Json::array({cardRow(1715738500001LL, 1715738500000LL)});
    first["notes"]["replace"] = Json::array({noteRow(1715738500000LL)});
    first["notes"]["last_id"] = 1715738500000LL;
    QList<Json> pages = {Json{{"replace", Json::array({noteRow(1715738500010LL)})}, {"last_id", 1715738500010LL}},
                         Json{{"replace", Json::array({noteRow(1715738500020LL)})}, {"last_id", nullptr}}};
    GetParam().spoil(first, pages);

    const QStringList before = dump();
    auto applied = applyPull(first, QStringLiteral("merge"), pages);
    EXPECT_FALSE(applied.ok());
    EXPECT_FALSE(applied.ok() ? false : applied.error().message.isEmpty());
    EXPECT_EQ(dump(), before);
    expectNoTransaction();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SyncApplyMalformed,
    testing::Values(
        MalformedCase{"cardRowOf17Values", [](Json& first, QList<Json>&) { first["cards"]["replace"][0].erase(17); }},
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
