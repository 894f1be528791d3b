/*
 * Checks what a newly created collection contains: the col row with its JSON documents, the
 * packaged note types, three guide notes with their cards, and the column order of the tables. The
 * tests open a collection, which writes these rows, and read them back through DbService. A manual
 * clock makes time stamps predictable, and a marking translator shows which guide texts were
 * looked up. The guide rows get special care because two devices must create identical ones for a
 * later merge.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/FirstRows.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

namespace {

class FirstRowsTest : public TempHome
{
protected:
    // Milliseconds that are not a whole second, so a value stored in seconds, 1700000000, can be
    // told from one stored in milliseconds.
    static constexpr qint64 kNow = 1700000000123LL;

    Row colRow(DbService& db)
    {
        // The result has two layers: the query may fail, or succeed without finding a row. Either
        // one is reported here and gives an empty Row, so the caller's comparisons fail instead of
        // reading a missing value.
        auto row = db.queryOne("col", "id = 1");
        EXPECT_TRUE(row.ok() && row->has_value());
        return row.ok() && row->has_value() ? **row : Row();
    }
};

TEST_F(FirstRowsTest, ColRowHoldsTheDocumentsExactlyAsWritten)
{
    ManualClock clock(kNow);
    auto db = openCollection("en", &clock);
    ASSERT_TRUE(db);
    const Row col = colRow(*db);
    // Compared as text and not as parsed JSON, so the order of keys and the way numbers are
    // written count too.
    EXPECT_EQ(col.value("conf").toString(),
              QStringLiteral(
                  R"({"newSpread":0,"activeDecks":[1],"collapseTime":1200,"estTimes":true,)"
                  R"("sortType":"noteFld","sortBackwards":false,"curModel":"1615283942071","addToCur":true,)"
                  R"("dayLearnFirst":false,"newBury":true,"timeLim":0,"nextPos":1,"curDeck":1,"dueCounts":true})"));
    EXPECT_EQ(col.value("decks").toString(),
              QStringLiteral(R"({"1":{"id":1,"timeToday":[0,0],"newToday":[422,-40],"desc":"","collapsed":false,)"
                             R"("lrnToday":[0,0],"mod":1639127379710,"extendNew":10,"dyn":0,"usn":0,"extendRev":50,)"
                             R"("conf":1,"name":"Default","revToday":[422,-40]}})"));
    EXPECT_EQ(
        col.value("dconf").toString(),
        QStringLiteral(R"({"1":{"name":"Default","lapse":{"minInt":1,"delays":[10],"mult":0,"leechAction":0,)"
                       R"("leechFails":8},"rev":{"perDay":200,"ivlFct":1,"fuzz":0.05,"minSpace":1,"maxIvl":36500,)"
                       R"("hardFactor":1.2,"bury":false,"ease4":1.3},"usn":0,"id":1,"autoplay":true,"maxTaken":60,)"
                       R"("replayq":true,"mod":0,"timer":0,"new":{"delays":[1,10],"initialFactor":2500,)"
                       R"("perDay":20,"ints":[1,4,7],"order":1,"separate":true,"bury":false}}})"));
    // crt is in seconds, 1700000000123 / 1000 = 1700000000, while mod, scm and ls below keep the
    // milliseconds.
    EXPECT_EQ(col.value("crt").toLongLong(), kNow / 1000);
    for (const char* column : {"mod", "scm", "ls"})
        EXPECT_EQ(col.value(column).toLongLong(), kNow) << column;
    EXPECT_EQ(col.value("ver").toInt(), 11);
    EXPECT_EQ(col.value("dty").toInt(), 1);
    EXPECT_EQ(col.value("usn").toInt(), 0);
    EXPECT_EQ(db->count("col").valueOr(-1), 1);
}

TEST_F(FirstRowsTest, ModelsAreThePackagedNoteTypesInTheirOrder)
{
    // Chinese writes them as packaged; other languages change only texts of their templates and styles.
    auto db = openCollection("zh");
    ASSERT_TRUE(db);
    // Read from the source tree, so the test compares the stored text with the asset itself and
    // not with a copy of it.
    QFile asset(QStringLiteral(MORVANE_SOURCE_DIR "/assets/defaultModels.txt"));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    const Json packaged = Json::parse(asset.readAll().toStdString());
    const Json stored = Json::parse(colRow(*db).value("models").toString().toStdString());
    EXPECT_EQ(stored, packaged); // ordered_json equality includes key order
    std::vector<std::string> ids;
    for (const auto& [id, model] : stored.items()) {
        ids.push_back(id);
        // A note type carries its id twice, as the key in the document and inside its body, and
        // the two must agree.
        EXPECT_EQ(model["id"].get<qint64>(), std::stoll(id));
        for (const auto& field : model["flds"])
            EXPECT_TRUE(QString::fromStdString(field["name"].get<std::string>())
                            .contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$"))))
                << "conditional blocks only work on ASCII field names";
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1000000000000", "1000000000001", "1000000000002", "1000000000003",
                                             "1000000000004", "1000000000005", "1000000000006"}));
    // The guide notes use this note type and are written with two fields, so the counts have to
    // match.
    EXPECT_EQ(stored["1000000000000"]["flds"].size(), 2u);
}

// A table that marks each guide text it gives, so that a test sees which texts came from the table.
class MarkingGuideTable : public QTranslator
{
public:
    // Puts a guide line in brackets: "abc" becomes "[abc]". For other texts it returns a null
    // string, which Qt takes as no translation, so they keep their source text.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        if (qstrcmp(context, "Morvane") != 0 || qstrcmp(disambiguation, "card content: first-run guide") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    // A QTranslator that has loaded no file counts as empty, and Qt reports failure when an empty
    // one is installed.
    bool isEmpty() const override { return false; }
};

// Chinese writes the guide as it stands; every other language, English and languages not offered included,
// writes the interface table's text of each guide line.
TEST_F(FirstRowsTest, GuideNotesFollowTheLanguage)
{
    // The brackets stand inside the paragraph tags and around each line, which shows that lines
    // are looked up one by one and the markup is added around the results.
    const struct
    {
        const char* language;
        const char* firstQuestion;
    } cases[] = {
        {"zh", "<p>Morvane使用指南<br>1.Morvane可以做什么？</p>"},
        {"en", "<p>[Morvane使用指南]<br>[1.Morvane可以做什么？]</p>"},
        {"fr", "<p>[Morvane使用指南]<br>[1.Morvane可以做什么？]</p>"},
        {"pt", "<p>[Morvane使用指南]<br>[1.Morvane可以做什么？]</p>"},
        {"", "<p>[Morvane使用指南]<br>[1.Morvane可以做什么？]</p>"},
    };
    MarkingGuideTable table;
    QCoreApplication::installTranslator(&table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // One file per language, such as guide-zh.anki2, so that each pass creates a new
        // collection and writes its own first rows.
        auto db = openCollection(QString::fromUtf8(c.language), nullptr,
                                 pathIn(QStringLiteral("guide-%1.anki2").arg(QString::fromUtf8(c.language))));
        ASSERT_TRUE(db);
        // Sorted by id, so that first() is the opening note of the guide.
        auto notes = db->query("notes", {.orderBy = "id"});
        ASSERT_TRUE(notes.ok());
        ASSERT_EQ(notes->size(), 3);
        EXPECT_EQ(notes->first().value("sfld").toString(), QString::fromUtf8(c.firstQuestion));
        const bool chinese = QString::fromUtf8(c.language) == QLatin1String("zh");
        for (const Row& n : *notes) {
            // A note keeps its fields in one string, separated by the character 0x1f. The first
            // one is repeated in sfld.
            const QStringList fields = n.value("flds").toString().split(QChar(0x1f));
            ASSERT_EQ(fields.size(), 2);
            EXPECT_EQ(fields[0], n.value("sfld").toString());
            EXPECT_TRUE(fields[1].startsWith("<p>") && fields[1].endsWith("</p>"));
            // The same closing line in its two forms: untranslated it ends the paragraph directly,
            // translated it has a bracket before the closing tag. Exactly one check of the pair is
            // true for a language.
            EXPECT_EQ(fields[1].endsWith(QStringLiteral("（看完可以删除本卡）</p>")), chinese);
            EXPECT_EQ(fields[1].endsWith(QStringLiteral("（看完可以删除本卡）]</p>")), !chinese);
            EXPECT_EQ(n.value("mid").toLongLong(), 1000000000000LL);
            EXPECT_EQ(n.value("data").toString(), QStringLiteral("670'00"));
            EXPECT_EQ(n.value("tags").toString(), QString());
        }
    }
    // The table is a local object and the translator list belongs to the whole application, so it
    // is taken out again before later tests run.
    QCoreApplication::removeTranslator(&table);
}

// Card mod is in seconds, so the age check at the end works out as 1700000000 - 315360000 =
// 1384640000: a guide card must carry an earlier time than that, ten years before the test's
// clock.
TEST_F(FirstRowsTest, GuideNotesAndCardsAreTheSameRowsInEveryNewCollection)
{
    // Two devices' first collections, made at other times and in other languages.
    ManualClock early(kNow);
    // Forty days later, 3456000000 milliseconds, so an id or mod taken from the clock would differ
    // between the collections.
    ManualClock late(kNow + 86400000LL * 40, 1);
    auto first = openCollection("en", &early, pathIn("first.anki2"));
    auto second = openCollection("de", &late, pathIn("second.anki2"));
    // Turns each card and its note into one line, id/nid/guid/card mod/note mod. The cards are
    // sorted by id, so the lists of two collections can be compared position by position.
    const auto keys = [](DbService& db) {
        QStringList out;
        for (const Row& c : *db.query("cards", {.orderBy = "id"})) {
            const auto note = db.queryOne("notes", "id = ?", {.whereArgs = {c.value("nid")}});
            // The same old mod too, whenever and wherever they were written.
            out << QStringLiteral("%1/%2/%3/%4/%5")
                       .arg(c.value("id").toLongLong())
                       .arg(c.value("nid").toLongLong())
                       .arg((*note)->value("guid").toString())
                       .arg(c.value("mod").toLongLong())
                       .arg((*note)->value("mod").toLongLong());
        }
        return out;
    };
    const QStringList onFirst = keys(*first);
    ASSERT_EQ(onFirst.size(), 3);
    EXPECT_EQ(onFirst, keys(*second));
    // Rules out three equal lines, which the comparison of the collections alone would accept.
    EXPECT_EQ(QSet<QString>(onFirst.begin(), onFirst.end()).size(), 3);
    // Below any id the clock makes, so no note or card the user adds can take one.
    for (const Row& c : *first->query("cards"))
        EXPECT_LT(c.value("id").toLongLong(), 1000000000LL);
    // Ids from the clock are milliseconds, such as 1700000000123, far above this bound.
    for (const Row& n : *first->query("notes"))
        EXPECT_LT(n.value("id").toLongLong(), 1000000000LL);
    // Older than any change a device makes, so that a merge keeps the change.
    for (const Row& c : *first->query("cards"))
        EXPECT_LT(c.value("mod").toLongLong(), kNow / 1000 - 86400LL * 365 * 10);
}

TEST_F(FirstRowsTest, GuideCardsAreNewInTheDefaultDeck)
{
    auto db = openCollection();
    auto cards = db->query("cards");
    ASSERT_TRUE(cards.ok());
    ASSERT_EQ(cards->size(), 3);
    for (const Row& c : *cards) {
        // 1 is the id of the "Default" deck in the decks document.
        EXPECT_EQ(c.value("did").toLongLong(), 1);
        // Type and queue 0 make a card new; the other zeros show that it has no study history yet.
        for (const char* column : {"ord", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "flags"})
            EXPECT_EQ(c.value(column).toLongLong(), 0) << column;
        EXPECT_EQ(c.value("data").toString(), QString());
    }
}

// The calls follow each other within very little time, so a guid that depended on the clock alone
// would repeat.
TEST_F(FirstRowsTest, NewGuidsAreUniqueAcrossCalls)
{
    QSet<QString> guids;
    for (int i = 0; i < 10000; ++i) {
        const QString guid = FirstRows::newGuid();
        ASSERT_EQ(guid.size(), 10);
        guids.insert(guid);
    }
    // A set drops duplicates, so any repeated guid would make it smaller than the number of calls.
    EXPECT_EQ(guids.size(), 10000);
}

TEST_F(FirstRowsTest, ModelVersionIsRecordedAsText)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    // Opening the collection is enough to record the version, and it goes into the preferences,
    // not into the collection.
    EXPECT_EQ(preferences().getString("defaultModelVersion"), QStringLiteral("2025032908"));
}

TEST_F(FirstRowsTest, SchemaScriptSkipsCommentsAndBlankPiecesAndStopsAtAFailure)
{
    auto db = openCollection();
    // Holds the awkward pieces: a comment before a statement, a semicolon with nothing but blank
    // lines before it, a comment with another "--" inside, and one between a statement and its
    // semicolon.
    const QString script = QStringLiteral("-- the first table !!\n"
                                          "CREATE TABLE first_t (x integer);\n"
                                          "\n;\n"
                                          "  -- between, with a -- inside !!\n"
                                          "CREATE TABLE second_t (y text) -- trailing note !!\n;\n\n");
    ASSERT_TRUE(FirstRows::runSchemaScript(*db, script).ok());
    // sqlite_master lists the tables that exist, so 2 means that both statements ran despite the
    // pieces around them.
    EXPECT_EQ(db->count("sqlite_master", {.where = "name IN ('first_t', 'second_t')"}).valueOr(-1), 2);

    // third_t is created first, then first_t fails because it exists from the script above. SQLite
    // undoes table creation with the transaction, so third_t must be gone again.
    auto failed = db->transaction([&](Transaction& tx) {
        return FirstRows::runSchemaScript(tx.db(), "CREATE TABLE third_t (z);\nCREATE TABLE first_t (x);\n");
    });
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(db->count("sqlite_master", {.where = "name = 'third_t'"}).valueOr(-1), 0)
        << "a failing statement must roll the whole script back";
}

// Comparing the lists catches a column that was added, renamed or moved, not just one that is
// missing.
TEST_F(FirstRowsTest, ColumnOrdersAreFixed)
{
    auto db = openCollection();
    const struct
    {
        const char* table;
        QStringList columns;
    } tables[] = {
        {"cards",
         {"id", "nid", "did", "ord", "mod", "usn", "type", "queue", "due", "ivl", "factor", "reps", "lapses", "left",
          "odue", "odid", "flags", "data"}},
        {"notes", {"id", "guid", "mid", "mod", "usn", "tags", "flds", "sfld", "csum", "flags", "data"}},
        {"revlog", {"id", "cid", "usn", "ease", "ivl", "lastIvl", "factor", "time", "type"}},
        {"remarks", {"id", "cid", "nid", "marks", "voices", "data", "mod"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        auto info = db->rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromLatin1(t.table)));
        ASSERT_TRUE(info.ok());
        QStringList names;
        for (const Row& r : *info)
            names.append(r.value("name").toString());
        EXPECT_EQ(names, t.columns);
    }
}

} // namespace
