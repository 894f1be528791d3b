/*
 * Turns outside text into note fields, stores them as notes with cards in a test collection, and
 * reads the rows back with SQL. Raw text goes through paragraphForm and then join, and the
 * resulting Fields are what ImporterRowWriter stores. The writer and deck tests share a database
 * and a clock that moves when a test advances it, so expected ids and names follow from the clock.
 * The last test needs no database: it feeds deck and model documents to ImporterTargets and
 * follows what is chosen.
 */
#include "CollectionFixture.h"
#include "QtPrinters.h"

#include "service/DbService.h"
#include "service/import/ImporterRowWriter.h"
#include "service/import/ImporterRows.h"
#include "service/import/ImporterTargets.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QChar kSep(0x1F);

struct FieldCase
{
    const char* name;
    QStringList values;
    QString flds;
    QString sfld;
};

// GoogleTest finds this overload by argument lookup and shows the case name on a failure; without
// it the struct would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImporterRowsFields : public testing::TestWithParam<FieldCase>
{
};

TEST_P(ImporterRowsFields, ParagraphFormThenJoinRule)
{
    QStringList formed;
    for (const QString& value : GetParam().values)
        formed.append(ImporterRows::paragraphForm(value));
    const ImporterRows::Fields fields = ImporterRows::join(formed);
    EXPECT_EQ(fields.flds, GetParam().flds);
    EXPECT_EQ(fields.sfld, GetParam().sfld);
}

// A separator goes in only when some text already stands before it: {"a", "", "b"} gives two
// separators in a row, {"a", ""} ends with one, and {"", "b"} starts straight with b, which then
// also becomes sfld. Lines are cut at line feeds alone, so the carriage return of "x\r\n" stays
// inside its paragraph.
INSTANTIATE_TEST_SUITE_P(
    Table, ImporterRowsFields,
    testing::Values(
        FieldCase{"emptyBetween", {"a", "", "b"}, "<p>a</p>" + QString(kSep) + kSep + "<p>b</p>", "<p>a</p>"},
        FieldCase{"emptyFirstMovesUp", {"", "b"}, "<p>b</p>", "<p>b</p>"},
        FieldCase{"emptyLastLeavesASeparator", {"a", ""}, "<p>a</p>" + QString(kSep), "<p>a</p>"},
        FieldCase{"blankLinesDropped", {"x\n\ny"}, "<p>x</p><p>y</p>", "<p>x</p><p>y</p>"},
        FieldCase{"lineFeedsOnly", {"\n\n"}, "", ""},
        FieldCase{"carriageReturnStays", {"x\r\n"}, "<p>x\r</p>", "<p>x\r</p>"},
        FieldCase{
            "nothingEscaped", {"a<b & c>", "<i>"}, "<p>a<b & c></p>" + QString(kSep) + "<p><i></p>", "<p>a<b & c></p>"},
        FieldCase{"allEmpty", {"", ""}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class ImporterRowsRun : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // Past the first rows' ids, so the ids below follow the clock.
        clock.advance(60000);
    }

    static constexpr qint64 kModel = 4242;

    ImporterRows::Fields fields(const QString& text) { return ImporterRows::join({ImporterRows::paragraphForm(text)}); }

    // A failed query is recorded as a test failure and yields an empty list, so callers can go on
    // without a second check.
    RowList all(const QString& sql)
    {
        auto rows = db->rawQuery(sql);
        EXPECT_TRUE(rows.ok());
        return rows ? *rows : RowList();
    }

    QVariant colMod() { return all(QStringLiteral("SELECT mod FROM col")).value(0).value(QStringLiteral("mod")); }
};

TEST_F(ImporterRowsRun, AFailedItemLeavesNoNoteAndTheRunGoesOn)
{
    // The trigger looks the note up by NEW.nid, so it fires only if the note row is already there
    // when its card is inserted. The failure thus comes halfway through the second item, and the
    // note just written has to be undone with it.
    ASSERT_TRUE(db->execute(QStringLiteral(
        "CREATE TRIGGER refuse_card BEFORE INSERT ON cards WHEN (SELECT flds FROM notes WHERE id = NEW.nid) = "
        "'<p>second</p>' BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    const qint64 deck = addDeck(QStringLiteral("Target"));
    // Read after addDeck, which may write the col row itself, so the comparison at the end covers
    // the three writes alone.
    const QVariant modAfterDeck = colMod();
    ImporterRowWriter writer(*db, &clock);
    QList<ImporterRowWriter::Written> written;
    int failed = 0;
    for (const char* text : {"first", "second", "third"}) {
        auto item = writer.write(kModel, deck, fields(QString::fromUtf8(text)));
        if (item)
            written.append(*item);
        else
            ++failed;
    }
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(written.size(), 2);

    // The join gives one row per card, so a note without a card would not show up here. That is
    // why the refused text is also looked up in notes by itself below.
    const RowList notes = all(QStringLiteral("SELECT n.id, n.guid, n.flds, n.usn, n.tags, c.id AS cid, c.did, c.ord, "
                                             "c.type, c.queue, c.due FROM notes n JOIN cards c ON c.nid = n.id "
                                             "WHERE n.mid = 4242 ORDER BY n.id"));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].value("flds"), QVariant("<p>first</p>"));
    EXPECT_EQ(notes[1].value("flds"), QVariant("<p>third</p>"));
    EXPECT_TRUE(all(QStringLiteral("SELECT id FROM notes WHERE flds = '<p>second</p>'")).isEmpty());
    QSet<QString> guids;
    for (int i = 0; i < 2; ++i) {
        const Row& row = notes[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.value("id").toLongLong(), written[i].noteId);
        EXPECT_EQ(row.value("cid").toLongLong(), written[i].cardId);
        EXPECT_EQ(row.value("cid").toLongLong(), row.value("id").toLongLong() + 34);
        EXPECT_EQ(row.value("did").toLongLong(), deck);
        for (const char* zero : {"usn", "ord", "type", "queue", "due"})
            EXPECT_EQ(row.value(zero).toInt(), 0) << zero;
        EXPECT_EQ(row.value("tags").toString(), QString());
        const QString guid = row.value("guid").toString();
        EXPECT_FALSE(QRegularExpression(QStringLiteral("^[0-9]$")).match(guid).hasMatch()) << guid.toStdString();
        guids.insert(guid);
    }
    EXPECT_EQ(guids.size(), 2);
    EXPECT_GT(written[1].noteId, written[0].noteId);
    EXPECT_GT(written[1].cardId, written[0].cardId);
    EXPECT_EQ(colMod(), modAfterDeck) << "the rows never write the col row";
}

TEST_F(ImporterRowsRun, TwoRunsInOneMillisecondNeverCollide)
{
    const qint64 now = clock.nowMilliseconds();
    QList<qint64> notes, cards;
    for (int run = 0; run < 2; ++run) {
        // A new writer is given just the database and the clock, and the clock stands still. Going
        // by the clock alone, the second run would start again at now and clash with the ids of
        // the first, so it has to step past the ids already taken.
        ImporterRowWriter writer(*db, &clock);
        for (int k = 0; k < 3; ++k) {
            auto item = writer.write(kModel, 1, fields(QStringLiteral("run %1 item %2").arg(run).arg(k)));
            ASSERT_TRUE(item.ok()) << item.error().message.toStdString();
            notes.append(item->noteId);
            cards.append(item->cardId);
        }
    }
    EXPECT_EQ(clock.nowMilliseconds(), now);
    for (int i = 1; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(notes[i], notes[i - 1]);
        EXPECT_GT(cards[i], cards[i - 1]);
        // The distance of 34 is a lower bound here, while the first pair below must meet it
        // exactly.
        EXPECT_GE(cards[i], notes[i] + 34);
    }
    EXPECT_EQ(notes.first(), now);
    EXPECT_EQ(cards.first(), now + 34);
    EXPECT_EQ(
        all(QStringLiteral("SELECT count(*) AS n FROM cards WHERE nid IN (SELECT id FROM notes WHERE mid = 4242)"))
            .value(0)
            .value("n")
            .toInt(),
        6);
}

TEST_F(ImporterRowsRun, FallbackDeckTakesTheNameOrAddsTheSeconds)
{
    auto first = ImporterRows::fallbackDeck(*decks, QStringLiteral("Notes"), clock);
    ASSERT_TRUE(first.ok()) << first.error().message.toStdString();
    EXPECT_EQ((*first)["name"], "Notes");
    clock.advance(1);
    auto second = ImporterRows::fallbackDeck(*decks, QStringLiteral("Notes"), clock);
    ASSERT_TRUE(second.ok()) << second.error().message.toStdString();
    // A taken name gets the clock's whole seconds appended, cut down by integer division: at
    // 1700000000123 ms the deck would be Notes1700000000.
    EXPECT_EQ(QString::fromStdString((*second)["name"].get<std::string>()),
              QStringLiteral("Notes") + QString::number(clock.nowMilliseconds() / 1000));
    EXPECT_NE((*first)["id"], (*second)["id"]);
    EXPECT_EQ(decksDocument()[std::to_string((*second)["id"].get<qint64>())]["name"], (*second)["name"]);
}

TEST(ImporterRowsTargets, DeckRowKeepsTheFirstDeckAndTemplateRowListsTheFields)
{
    Json decks = Json::object();
    // Deck 5 goes in before deck 1, so a choice by lowest id or by sorted key would give Default
    // instead of Verbs.
    decks["5"] = Json{{"id", 5}, {"name", "Lang::Verbs"}};
    decks["1"] = Json{{"id", 1}, {"name", "Default"}};
    Json models = Json::object();
    models["9"] = Json{{"id", 9}, {"name", "Basic"}, {"flds", Json::array({{{"name", "Front"}}, {{"name", "Back"}}})}};
    models["3"] = Json{{"id", 3}, {"name", "Cloze"}, {"flds", Json::array({{{"name", "Text"}}})}};

    ImporterTargets targets(decks, models);
    // No deck is chosen until the row is tapped, while the first stored model is chosen from the
    // start.
    EXPECT_FALSE(targets.deck().has_value());
    EXPECT_EQ(targets.deckText(), QString());
    EXPECT_EQ(targets.modelName(), QStringLiteral("Basic"));
    EXPECT_EQ(targets.fieldsText(QStringLiteral("字段有")), QStringLiteral("字段有：Front, Back"));

    // The picker is left without a choice: the first deck in stored order stays chosen.
    EXPECT_EQ(targets.deckRowTapped(), 5);
    EXPECT_EQ(targets.deckText(), QStringLiteral("Verbs"));
    EXPECT_EQ(targets.deckRowTapped(), 5);
    targets.chooseDeck(decks["1"]);
    EXPECT_EQ(targets.deckRowTapped(), 1);
    EXPECT_EQ(targets.deckText(), QStringLiteral("Default"));
    EXPECT_EQ(targets.deckList().size(), 2u);

    targets.chooseModel(models["3"]);
    EXPECT_EQ(targets.modelRowTapped(), 3);
    EXPECT_EQ(targets.fieldsText(QStringLiteral("Fields")), QStringLiteral("Fields：Text"));

    // Without decks the tap yields 0 in place of an id, and without models the label stands with
    // nothing after its colon.
    ImporterTargets empty(Json::object(), Json::object());
    EXPECT_EQ(empty.deckRowTapped(), 0);
    EXPECT_EQ(empty.fieldsText(QStringLiteral("字段有")), QStringLiteral("字段有："));
}

} // namespace
