/*
 * Runs the collection-making tool as a separate process and checks the files it leaves behind.
 * runTool returns the exit code and output; the tests then open the result read-only and query it
 * with SQL, or use PackageReader for packages. The MakeCollection fixture makes a new collection
 * before each of its tests, and the counts expected there follow from the size constants. The
 * refusal table hands over bad arguments and checks that the folder is left as it was.
 */
#include "QtPrinters.h"
#include "TempHome.h"

#include "common/Json.h"
#include "service/DbService.h"
#include "service/FirstRows.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kCards = 2000;
constexpr int kDecks = 20;
constexpr int kRevlog = 5000;
// The tool's promises for these sizes: three guide notes besides the generated ones, "Default",
// "Bench" and "Bench::Big" besides the subject decks, and Bench::Big at 20000 per 150000 cards.
constexpr int kTotalCards = kCards + 3;
constexpr int kDeckEntries = kDecks + 3;
// Multiplied before dividing, since 2000 / 150000 would be 0 in whole numbers: 2000 * 20000 /
// 150000 = 266. Above 107374 cards the product no longer fits a 32-bit int, and the constexpr
// stops compiling.
constexpr int kBigDeckCards = kCards * 20000 / 150000;

// The exit code stays -1 unless the tool ends normally, so a timeout, a crash or a failed start
// cannot pass for success.
struct ToolRun
{
    int exitCode = -1;
    QString output;
};

ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    // Starts from the test's own environment, because setProcessEnvironment replaces the whole set
    // and the tool would otherwise lose variables such as PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The due day is checked below with SQLite's UTC dates.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MAKE_COLLECTION_PATH), arguments);
    ToolRun run;
    // Also false when the process could not start. After the kill a second wait lets the process
    // end before its QProcess is destroyed. The early return leaves the output empty.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    return run;
}

// Returns the first value of the first row, so it is meant for queries of one column. A failed
// query is recorded as a test failure and gives an invalid QVariant, which reads as 0 or as empty
// text.
QVariant scalar(DbService& db, const QString& sql)
{
    auto rows = db.rawQuery(sql);
    EXPECT_TRUE(rows.ok()) << sql.toStdString() << ": " << (rows ? "" : rows.error().message.toStdString());
    if (!rows || rows->isEmpty()) return {};
    return rows->first().first();
}

Json parsed(const QVariant& text)
{
    return Json::parse(text.toString().toStdString(), nullptr, false);
}

const QString kBigDeck = QStringLiteral("(SELECT json_extract(value, '$.id') FROM json_each((SELECT decks FROM col)) "
                                        "WHERE json_extract(value, '$.name') = 'Bench::Big')");

// A collection made by the tool for each test, opened read-only.
class MakeCollection : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        const QString out = pathIn(QStringLiteral("bench.anki2"));
        const ToolRun run = runTool({out, QStringLiteral("--cards"), QString::number(kCards), QStringLiteral("--decks"),
                                     QString::number(kDecks), QStringLiteral("--revlog"), QString::number(kRevlog)});
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so db() is not
        // reached with m_db still null.
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        auto opened = DbService::openReadOnly(out);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        m_db = std::move(*opened);
    }

    DbService& db() { return *m_db; }

private:
    std::unique_ptr<DbService> m_db;
};

TEST_F(MakeCollection, WritesASoundCollectionOfTheAskedSize)
{
    struct Check
    {
        const char* name;
        const char* sql;
        QVariant expected;
    };
    // The checks that expect 0 count the rows that break a rule. A card's id lies at least 34
    // above its note's, so note 1000 allows cards from 1034. A deck other than 1 has to name
    // options under its own id, and these must exist in dconf. The meaning of due changes with the
    // queue: Unix seconds for queue 1, a day number for queue 2, and the ranges tell the two
    // apart.
    const Check checks[] = {
        {"integrity", "PRAGMA integrity_check", QStringLiteral("ok")},
        {"schemaVersion", "PRAGMA user_version", 8},
        {"notes", "SELECT count(*) FROM notes", kTotalCards},
        {"cards", "SELECT count(*) FROM cards", kTotalCards},
        {"revlog", "SELECT count(*) FROM revlog", kRevlog},
        {"deckEntries", "SELECT count(*) FROM json_each((SELECT decks FROM col))", kDeckEntries},
        {"duplicateGuids", "SELECT count(*) - count(DISTINCT guid) FROM notes", 0},
        {"cardsOutsideAnyDeck",
         "SELECT count(*) FROM cards WHERE CAST(did AS TEXT) NOT IN "
         "(SELECT key FROM json_each((SELECT decks FROM col)))",
         0},
        {"cardsWithoutNote", "SELECT count(*) FROM cards WHERE nid NOT IN (SELECT id FROM notes)", 0},
        // The guide notes (ids 1 to 3) and their cards carry fixed ids of their own.
        {"cardIdsBelowTheirNotes", "SELECT count(*) FROM cards WHERE id < nid + 34 AND nid > 3", 0},
        {"revlogWithoutCard", "SELECT count(*) FROM revlog WHERE cid NOT IN (SELECT id FROM cards)", 0},
        {"revlogOutsideTheFourAnswers", "SELECT count(*) FROM revlog WHERE ease NOT BETWEEN 1 AND 4", 0},
        {"decksSharingOrMissingOptions",
         "SELECT count(*) FROM json_each((SELECT decks FROM col)) d WHERE d.key <> '1' AND "
         "(json_extract(d.value, '$.conf') <> json_extract(d.value, '$.id') OR CAST(json_extract(d.value, '$.conf') "
         "AS TEXT) NOT IN (SELECT key FROM json_each((SELECT dconf FROM col))))",
         0},
        {"learningDueNotInSeconds", "SELECT count(*) FROM cards WHERE queue = 1 AND due < 1000000000", 0},
        {"reviewDueNotADay", "SELECT count(*) FROM cards WHERE queue = 2 AND due NOT BETWEEN 0 AND 100000", 0},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.name);
        // Compared as text, so counts and the word ok go through one path whatever integer type a
        // value arrives in. A failed query gives empty text, which does not equal "0".
        EXPECT_EQ(scalar(db(), QString::fromLatin1(check.sql)).toString(), check.expected.toString());
    }
}

TEST_F(MakeCollection, HoldsCardsOfEveryStateAndMark)
{
    // Tags are wrapped in :: on both sides, so marked is matched as a whole part and unmarked is
    // not. An empty data column is turned into NULL and then into {}, because json_extract fails
    // on an empty string.
    const char* const states[][2] = {
        {"new", "queue = 0 AND type = 0"},
        {"learning", "queue = 1 AND type = 1"},
        {"review", "queue = 2 AND type = 2"},
        {"relearning", "queue = 1 AND type = 2 AND odue > 0"},
        {"suspended", "queue = -1"},
        {"flagged", "flags BETWEEN 1 AND 4"},
        {"markedNote", "nid IN (SELECT id FROM notes WHERE '::' || tags || '::' LIKE '%::marked::%')"},
        {"customOrder", "json_extract(COALESCE(NULLIF(data, ''), '{}'), '$.sort_id') IS NOT NULL"},
    };
    for (const auto& [name, condition] : states) {
        SCOPED_TRACE(name);
        const QString sql = QStringLiteral("SELECT count(*) FROM cards WHERE %1").arg(QLatin1String(condition));
        EXPECT_GT(scalar(db(), sql).toInt(), 0);
    }
}

// Shifting both times back four hours moves the turn of the day to 04:00: with crt on 1 January at
// 04:00, a moment at 03:00 on 3 January still counts as day 1.
TEST_F(MakeCollection, FillsTheBigDeckWithReviewsDueToday)
{
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT count(*) FROM cards WHERE queue = 2 AND did = ") + kBigDeck).toInt(),
              kBigDeckCards);
    // There is no filter on queue here, so a single distinct value shows that the whole deck is
    // due on one day.
    const auto dueDays = db().rawQuery(QStringLiteral("SELECT DISTINCT due FROM cards WHERE did = ") + kBigDeck);
    ASSERT_TRUE(dueDays.ok());
    ASSERT_EQ(dueDays->size(), 1);
    // Days since crt with the day turning at 04:00; the tool ran in UTC.
    const int today = scalar(db(), QStringLiteral("SELECT CAST(julianday(date('now', '-4 hours')) - "
                                                  "julianday(date(crt, 'unixepoch', '-4 hours')) AS INTEGER) FROM col"))
                          .toInt();
    const int due = dueDays->first().first().toInt();
    // 04:00 may have passed since the tool ran.
    EXPECT_TRUE(due == today || due == today - 1) << "due " << due << ", today " << today;
}

TEST_F(MakeCollection, KeepsTheSettingsAndNoteTypesOfANewCollection)
{
    EXPECT_EQ(scalar(db(), QStringLiteral("SELECT conf FROM col")).toString().toStdString(),
              FirstRows::defaultConf().dump());
    QFile asset(QStringLiteral(MORVANE_SOURCE_DIR "/assets/defaultModels.txt"));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    const Json packaged = Json::parse(asset.readAll().toStdString(), nullptr, false);
    ASSERT_FALSE(packaged.is_discarded());
    // The tool makes its collections in English.
    EXPECT_EQ(parsed(scalar(db(), QStringLiteral("SELECT models FROM col"))),
              FirstRows::builtInModels(packaged, QStringLiteral("en")));
}

struct BadInvocation
{
    const char* name;
    QStringList arguments; // "EXISTING" and "FRESH" stand for the two files of the test's folder
};

void PrintTo(const BadInvocation& invocation, std::ostream* os)
{
    *os << invocation.name;
}

// TempHome already brings the GoogleTest base, so the parameter comes in through
// WithParamInterface; TestWithParam would add testing::Test a second time.
class MakeCollectionRefuses : public TempHome, public testing::WithParamInterface<BadInvocation>
{
};

TEST_P(MakeCollectionRefuses, ExitsWithAnErrorAndWritesNothing)
{
    const QString existing = pathIn(QStringLiteral("existing.anki2"));
    const QByteArray kept = "not a collection, and it must stay so";
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kept);
    }
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("EXISTING"), existing);
    arguments.replaceInStrings(QStringLiteral("FRESH"), pathIn(QStringLiteral("fresh.anki2")));

    const ToolRun run = runTool(arguments);

    EXPECT_NE(run.exitCode, 0);
    // A timeout gives a code other than 0 as well, but with no output, so this line tells it apart
    // from a refusal.
    EXPECT_FALSE(run.output.trimmed().isEmpty());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kept);
    // The listing must hold the old file alone, so a partly written fresh.anki2 or a leftover
    // beside it fails the test.
    EXPECT_EQ(QDir(homePath()).entryList(QDir::Files), QStringList{QStringLiteral("existing.anki2")});
}

// The cases for an existing output carry otherwise usable arguments, so the refusal rests on the
// file being there. One day has 86400000 milliseconds, fewer than the 100000000 revlog rows asked
// for in it.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeCollectionRefuses,
    testing::Values(BadInvocation{"existingOutput", {"EXISTING", "--cards", "50", "--decks", "3", "--revlog", "10"}},
                    BadInvocation{"noOutput", {"--cards", "50"}}, BadInvocation{"twoOutputs", {"FRESH", "EXISTING"}},
                    BadInvocation{"cardsNotANumber", {"FRESH", "--cards", "lots"}},
                    BadInvocation{"negativeRevlog", {"FRESH", "--revlog", "-5"}},
                    BadInvocation{"noDecks", {"FRESH", "--decks", "0"}},
                    BadInvocation{"moreRevlogThanMilliseconds", {"FRESH", "--revlog", "100000000", "--days", "1"}},
                    BadInvocation{"unknownOption", {"FRESH", "--colour", "red"}},
                    BadInvocation{"existingPackageOutput", {"EXISTING", "--package", "legacy1", "--cards", "4"}},
                    BadInvocation{"unknownGeneration", {"FRESH", "--package", "legacy3"}},
                    BadInvocation{"mediaWithoutPackage", {"FRESH", "--media", "3"}},
                    BadInvocation{"mediaNotANumber", {"FRESH", "--package", "legacy1", "--media", "many"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeCollectionMediaRefs, NamesEachPictureOnceSpreadOverTheNotes)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("refs.anki2"));
    const ToolRun run = runTool({out, QStringLiteral("--cards"), QStringLiteral("200"), QStringLiteral("--decks"),
                                 QStringLiteral("2"), QStringLiteral("--revlog"), QStringLiteral("0"),
                                 QStringLiteral("--media-refs"), QStringLiteral("50")});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    auto opened = DbService::openReadOnly(out);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    // Borrowed from opened, which has to outlive it. dir is declared first, so the database closes
    // before the folder is removed.
    DbService& db = **opened;

    // An underscore matches any single character in LIKE, so it is escaped to be taken literally.
    EXPECT_EQ(
        scalar(db, QStringLiteral("SELECT COUNT(*) FROM notes WHERE flds LIKE '%<img src=\"media\\_%' ESCAPE '\\'"))
            .toInt(),
        50);
    // Numbers start at 0 and have five digits, so 50 pictures end at media_00049.jpg and 00050
    // must be missing.
    for (const char* name : {"media_00000.jpg", "media_00049.jpg"})
        EXPECT_EQ(
            scalar(db,
                   QStringLiteral("SELECT COUNT(*) FROM notes WHERE instr(flds, '%1') > 0").arg(QLatin1String(name)))
                .toInt(),
            1)
            << name;
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM notes WHERE instr(flds, 'media_00050.jpg') > 0")).toInt(),
              0);
}

// Packages are checked with the reader the import uses, so the tool's output is what an import sees.
TEST(MakeCollectionPackage, WritesAnOpenablePackageOfEachGeneration)
{
    const struct
    {
        const char* generation;
        PackageFormat format;
    } cases[] = {{"legacy1", PackageFormat::Anki2}, {"legacy2", PackageFormat::Anki21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generation);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("sample.apkg"));
        const ToolRun run =
            runTool({out, QStringLiteral("--package"), QString::fromLatin1(c.generation), QStringLiteral("--cards"),
                     QStringLiteral("40"), QStringLiteral("--media"), QStringLiteral("3")});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sample.apkg")});

        PackageReader::Options options;
        options.tempRoot = dir.filePath(QStringLiteral("work"));
        auto opened = PackageReader::open(out, options);
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        EXPECT_EQ((*opened)->format(), c.format);
        // The 40 cards of a package belong to 20 notes, unlike the collections above, where the
        // two counts are equal.
        EXPECT_EQ((*opened)->noteCount(), 20);
        EXPECT_EQ((*opened)->cardCount(), 40);
        EXPECT_EQ((*opened)->mediaMap().size(), 3u);
        EXPECT_EQ(QFileInfo((*opened)->mediaFile(QStringLiteral("2"))).size(), 4096);
    }
}

} // namespace
