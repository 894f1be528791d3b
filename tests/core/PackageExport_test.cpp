/*
 * Exports decks of a test collection as .apkg packages and checks the result from several sides: a
 * separate Python script, the application's own package reader, and a direct look into the
 * exported SQLite database. The fixture writes decks, notes, cards and media through db and
 * exports through worker, a second connection to the same collection. Several tests then merge the
 * package into another collection and compare its rows with the source by id, which works because
 * the merge has to keep note and card ids. The last tests run the export as a separate process,
 * for which the fixture first closes its own connections.
 */
#include "ChildProcess.h"
#include "CollectionFixture.h"
#include "CompressibleMedia.h"
#include "QtPrinters.h"
#include "TestFiles.h"

#include "service/FileService.h"
#include "service/PackageExporter.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// The collection has this note type from the start; addNoteTypes copies it to make the other two.
constexpr qint64 kBuiltIn = 1000000000000LL;
constexpr qint64 kStyled = 1700000000001LL;
constexpr qint64 kUnused = 1700000000002LL;

// What the independent reader (tests/scripts/read_apkg.py) says of a package.
struct ReaderVerdict
{
    // Stays -1 when the script gave no verdict, so a check for exit code 0 fails instead of going
    // on with an empty report.
    int exitCode = -1;
    Json report;
};

// Runs the script on the package and returns its exit code together with the JSON it prints on
// standard output.
ReaderVerdict readWithScript(const QString& package)
{
    QProcess reader;
    reader.start(QStringLiteral(MORVANE_PYTHON),
                 {QStringLiteral(MORVANE_SOURCE_DIR "/tests/scripts/read_apkg.py"), package});
    // False both after 60 seconds without an end and when the interpreter could not be started.
    if (!reader.waitForFinished(60000)) return {};
    return {reader.exitCode(), parseJson(reader.readAllStandardOutput())};
}

// Keeps the order of the report, which some tests compare. A report without "entries" gives an
// empty list, so a script that failed shows up as a mismatch and not as an exception.
QStringList entryNames(const Json& report)
{
    QStringList names;
    for (const Json& name : report.value("entries", Json::array()))
        names.append(QString::fromStdString(name.get<std::string>()));
    return names;
}

class PackageExport : public CollectionFixture
{
protected:
    // The base class has to run first: the worker connection is opened from the db it sets up.
    void SetUp() override
    {
        CollectionFixture::SetUp();
        files = pathIn(QStringLiteral("files"));
        QDir().mkpath(files);
        worker = std::move(*db->openWorkerConnection());
    }

    void TearDown() override
    {
        // The worker goes before the base class takes down the collection it is connected to. In
        // tests that have already closed it, the reset does nothing.
        worker.reset();
        CollectionFixture::TearDown();
    }

    // Runs one export with a new exporter. The work root is the same for every call in a test, so
    // exporting a deck twice meets the folder left by the first run.
    Expected<PackageExporter::Result> exportDeck(qint64 deckId)
    {
        // Keeps only the texts of the latest export, so a test can compare the whole list after
        // each call.
        statuses.clear();
        PackageExporter::Options options;
        options.userFilesFolder = files;
        options.workRoot = pathIn(QStringLiteral("exports"));
        options.clock = &clock;
        // With an interval of 0 no text is held back for following too soon on the last one; the
        // exact list in the status test depends on it.
        options.statusIntervalMs = 0;
        options.onStatus = [this](const QString& text) { statuses.append(text); };
        PackageExporter exporter(*worker, options);
        return exporter.exportDeck(deckId);
    }

    // For tests that need the export to work. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; after a failure the caller gets an empty Result.
    PackageExporter::Result exportOk(qint64 deckId)
    {
        auto result = exportDeck(deckId);
        EXPECT_TRUE(result.ok()) << (result ? "" : result.error().message.toStdString());
        return result ? *result : PackageExporter::Result{};
    }

    // Writes the row straight into the table and returns its id: 5000 for a test's first note,
    // then 5001 and so on.
    qint64 addTypedNote(qint64 mid, const QStringList& fields, const QString& tags = QString())
    {
        const qint64 id = 5000 + m_notes++;
        // The fields are joined by the unit separator 0x1f and the first one also becomes sfld.
        // The csum of 77 + id is no real checksum, so a merge that computed it anew instead of
        // copying it would fail the row comparison.
        auto inserted = db->insert(QStringLiteral("notes"), Row{{"id", id},
                                                                {"guid", QStringLiteral("g%1x").arg(id)},
                                                                {"mid", mid},
                                                                {"mod", 1715000000 + id},
                                                                {"usn", 3},
                                                                {"tags", tags},
                                                                {"flds", fields.join(QChar(0x1f))},
                                                                {"sfld", fields.value(0)},
                                                                {"csum", 77 + id},
                                                                {"flags", 0},
                                                                {"data", QStringLiteral("{}")}});
        EXPECT_TRUE(inserted.ok());
        return id;
    }

    // Adds a card with ids counted from 9000. Without `scheduling` it is a new card, with type and
    // queue 0.
    qint64 addTypedCard(qint64 nid, qint64 did, const Row& scheduling = {})
    {
        const qint64 id = 9000 + m_cards++;
        // For a new card due is its position, set here to the id; the filtered deck test expects
        // to find that same value for its card at home.
        Row row{{"id", id},    {"nid", nid}, {"did", did},  {"ord", 0},  {"mod", 1715000100 + id},
                {"usn", 2},    {"type", 0},  {"queue", 0},  {"due", id}, {"ivl", 0},
                {"factor", 0}, {"reps", 0},  {"lapses", 0}, {"left", 0}, {"odue", 0},
                {"odid", 0},   {"flags", 0}, {"data", "{}"}};
        // Values given by the caller replace the defaults column by column, and a column not named
        // above is added to the row.
        for (auto it = scheduling.begin(); it != scheduling.end(); ++it)
            row[it.key()] = it.value();
        auto inserted = db->insert(QStringLiteral("cards"), row);
        EXPECT_TRUE(inserted.ok());
        return id;
    }

    // Two note types of our own: one whose style names a font, one that no exported note uses.
    void addNoteTypes()
    {
        editDocument(QStringLiteral("models"), [](Json& models) {
            // Starting from a copy keeps the fields and templates valid; only the key, the id and
            // the parts under test change.
            Json styled = models[std::to_string(kBuiltIn)];
            styled["id"] = kStyled;
            styled["name"] = "Styled";
            // This style is the only place that names the font, so the file can get into a package
            // only if styles of used note types are searched.
            styled["css"] = "@font-face { font-family: hand; src: url('_hand.ttf'); }";
            models[std::to_string(kStyled)] = styled;
            Json unused = styled;
            unused["id"] = kUnused;
            unused["name"] = "Unused";
            unused["css"] = "";
            // Names a file in the template of a type without notes, so the file must stay out
            // although a note type in the collection mentions it.
            unused["tmpls"][0]["qfmt"] = "{{question}}<img src=\"unused.png\">";
            models[std::to_string(kUnused)] = unused;
        });
    }

    // An options group named "Own", a copy of the default one, under `id`.
    void addOwnGroup(qint64 id)
    {
        // Only adds the group. A deck uses it once the test sets that deck's "conf" to the same
        // id.
        editDocument(QStringLiteral("dconf"), [id](Json& dconf) {
            Json group = dconf["1"];
            group["id"] = id;
            group["name"] = "Own";
            dconf[std::to_string(id)] = group;
        });
    }

    void addFile(const QString& name, const QByteArray& bytes = "bytes")
    {
        // The name is appended to the bytes, so each file has content of its own and two files
        // swapped in a package would be noticed.
        ASSERT_TRUE(writeFile(QDir(files).filePath(name), bytes + name.toUtf8()));
    }

    // The exporter leaves its working folder in place, so the map can be read there without
    // unpacking. Its keys are the entry numbers as text and its values the file names.
    static Json mediaMap(const PackageExporter::Result& result)
    {
        return parseJson(readFile(QDir(result.folder).filePath(QStringLiteral("media"))));
    }

    // Drops the numbers and keeps the names, for tests that ask only which files went in.
    static QStringList mediaNames(const PackageExporter::Result& result)
    {
        QStringList names;
        const Json map = mediaMap(result);
        for (const auto& [number, name] : map.items())
            names.append(QString::fromStdString(name.get<std::string>()));
        return names;
    }

    // A collection made on the same day in a folder of its own, and its user files folder.
    std::unique_ptr<DbService> freshCollection()
    {
        QDir().mkpath(pathIn(QStringLiteral("fresh")));
        QDir().mkpath(freshFiles());
        // It is opened with the same clock as the source, so both collections count days from the
        // same start and a merge has no due day to shift.
        return openCollection(QStringLiteral("en"), &clock, pathIn(QStringLiteral("fresh/collection.anki2")));
    }
    QString freshFiles() const { return pathIn(QStringLiteral("freshFiles")); }

    // Copies media into freshFiles, so it belongs with freshCollection; the test with a later
    // collection sets up its own options and folder.
    Expected<PackageMergeService::Report> mergeInto(DbService& collection, OpenedPackage& package)
    {
        PackageMergeService::Options options;
        options.userFilesFolder = freshFiles();
        options.clock = &clock;
        options.zone = zone();
        return PackageMergeService(collection, options).merge(package);
    }

    // Opens the database in the working folder read-only and thus shows the rows as exported,
    // before any reader or merge has touched them. It returns null on failure, which callers have
    // to check.
    static std::unique_ptr<DbService> packageDb(const PackageExporter::Result& result)
    {
        auto opened = DbService::openReadOnly(QDir(result.folder).filePath(QStringLiteral("collection.anki2")));
        EXPECT_TRUE(opened.ok());
        return opened ? std::move(*opened) : nullptr;
    }

    QString files;
    std::unique_ptr<DbService> worker;
    // The texts of the latest export in the order they came.
    QStringList statuses;

private:
    // Both counters start at 0 in every test, as gtest creates a new fixture for each one.
    int m_notes = 0;
    int m_cards = 0;
};

// Returns the rows in the order of `ids`, so two results can be compared directly. A missing row
// is reported as a failure and skipped, which leaves the list shorter.
RowList allRows(DbService& db, const char* table, const QList<qint64>& ids)
{
    RowList rows;
    for (qint64 id : ids) {
        // Two things can go wrong here: the query itself (ok() is false), or no row has the id
        // (the inner optional is empty). Hence the double dereference below.
        auto row = db.queryOne(QString::fromLatin1(table), QStringLiteral("id = ?"), {.whereArgs = {id}});
        EXPECT_TRUE(row.ok() && *row) << table << " " << id;
        if (row.ok() && *row) {
            Row r = **row;
            // The import marks what it wrote as not yet synced; every other column must come through.
            r.remove(QStringLiteral("usn"));
            rows.append(r);
        }
    }
    return rows;
}

TEST_F(PackageExport, RoundTripThroughBothReadersKeepsEveryRowAndCount)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    // "Language" begins with "Lang" but is not below it, since a sub-deck needs the "::". A match
    // by bare prefix would wrongly take its note n4 and the file c.jpg.
    const qint64 language = addDeck(QStringLiteral("Language"));
    addNoteTypes();
    for (const char* name : {"a.jpg", "b.mp3", "_hand.ttf", "c.jpg"})
        addFile(QString::fromLatin1(name));

    const qint64 n1 = addTypedNote(kBuiltIn, {"dog <img src=\"a.jpg\">", "狗"}, QStringLiteral("animals"));
    const qint64 n2 = addTypedNote(kStyled, {"[sound:b.mp3]", "sound"}, QStringLiteral("t1::t2"));
    const qint64 n3 = addTypedNote(kBuiltIn, {"flagged", "card"});
    const qint64 n4 = addTypedNote(kBuiltIn, {"<img src=\"c.jpg\">", "elsewhere"});
    const qint64 c1 = addTypedCard(n1, lang);
    // Columns far from their defaults, so that one which is dropped or reset on the way shows in
    // the comparison.
    const qint64 c2 = addTypedCard(
        n2, lang, {{"type", 2}, {"queue", 2}, {"due", 30}, {"ivl", 12}, {"factor", 2600}, {"reps", 5}, {"lapses", 1}});
    const qint64 c3 = addTypedCard(n3, langA, {{"flags", 3}, {"type", 1}, {"queue", 1}, {"due", 1715760000}});
    addTypedCard(n4, language);
    // This row and the review below exist only to prove that their tables come out empty in the
    // package.
    ASSERT_TRUE(db->insert(QStringLiteral("remarks"), Row{{"id", 1}, {"cid", c1}, {"nid", n1}, {"marks", "mine"}}));
    addReview(c2, 1715000000000);

    const auto result = exportOk(lang);
    ASSERT_FALSE(result.packagePath.isEmpty());
    EXPECT_EQ(QFileInfo(result.packagePath).fileName(), QStringLiteral("Lang.apkg"));
    // n1 and n2 in Lang and n3 in Lang::A; n4 lies in Language.
    EXPECT_EQ(result.noteCount, 3);
    EXPECT_EQ(result.cardCount, 3);

    const ReaderVerdict verdict = readWithScript(result.packagePath);
    ASSERT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    const Json& counts = verdict.report["counts"];
    EXPECT_EQ(counts["notes"], 3);
    EXPECT_EQ(counts["cards"], 3);
    EXPECT_EQ(verdict.report["integrity"], "ok");
    QStringList entries = entryNames(verdict.report);
    // The database and the media map come first and in this order. The three media files a.jpg,
    // b.mp3 and _hand.ttf follow, which makes five entries.
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"collection.anki2", "media"}));
    EXPECT_EQ(entries.size(), 5) << entries.join(',').toStdString();

    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    OpenedPackage& package = **opened;
    // The script and the application's reader count separately, so a package that one of them
    // misreads shows up here as a difference.
    EXPECT_EQ(package.noteCount(), counts["notes"].get<qint64>());
    EXPECT_EQ(package.cardCount(), counts["cards"].get<qint64>());
    EXPECT_EQ(qint64(package.decks().size()), counts["decks"].get<qint64>());
    EXPECT_EQ(qint64(package.models().size()), counts["models"].get<qint64>());
    EXPECT_EQ(qint64(package.dconf().size()), counts["dconf"].get<qint64>());
    EXPECT_EQ(package.mediaMap().size(), 3u);
    QStringList deckNames;
    for (const auto& [key, deck] : package.decks().items())
        if (key != "1") deckNames.append(QString::fromStdString(deck["name"].get<std::string>()));
    deckNames.sort();
    EXPECT_EQ(deckNames, (QStringList{"Lang", "Lang::A"}));
    EXPECT_TRUE(package.models().contains(std::to_string(kStyled)));
    EXPECT_FALSE(package.models().contains(std::to_string(kUnused)));

    // Nothing but the subtree's rows: no guide notes, no review log, no own notes.
    auto rows = packageDb(result);
    ASSERT_TRUE(rows);
    // The ordering sits in the inner query so that the ids reach group_concat already sorted; here
    // the text must be "5000,5001,5002".
    EXPECT_EQ(rows->rawQuery("SELECT group_concat(id) AS ids FROM (SELECT id FROM notes ORDER BY id)")
                  ->first()
                  .value("ids")
                  .toString(),
              QStringLiteral("%1,%2,%3").arg(n1).arg(n2).arg(n3));
    EXPECT_EQ(rows->count("revlog").valueOr(-1), 0);
    EXPECT_EQ(rows->count("remarks").valueOr(-1), 0);
    rows.reset();

    // Into a fresh collection made on the same day: every row as the source holds it.
    auto fresh = freshCollection();
    ASSERT_TRUE(fresh);
    auto report = mergeInto(*fresh, package);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    EXPECT_EQ(report->notesAdded, package.noteCount());
    EXPECT_EQ(report->cardsAdded, package.cardCount());
    EXPECT_EQ(report->mediaCopied, 3);
    // Looked up by the ids of the source, so this also fails if the merge gave a note or card a
    // new id.
    EXPECT_EQ(allRows(*fresh, "notes", {n1, n2, n3}), allRows(*db, "notes", {n1, n2, n3}));
    EXPECT_EQ(allRows(*fresh, "cards", {c1, c2, c3}), allRows(*db, "cards", {c1, c2, c3}));
    for (const char* name : {"a.jpg", "b.mp3", "_hand.ttf"})
        EXPECT_EQ(readFile(QDir(freshFiles()).filePath(name)), readFile(QDir(files).filePath(name))) << name;
}

// A recording of silence and a slide saved as a bitmap deflate hundreds of times over: the package keeps
// them stored as they are, so that a reader holding every entry and the whole package to the ratio, at any
// size, takes it, and a re-import brings them back byte for byte.
TEST_F(PackageExport, MediaThatWouldDeflatePastTheRatioGoInStoredAndComeBackWhole)
{
    const qint64 deck = addDeck(QStringLiteral("Slides"));
    const QMap<QString, QByteArray> media{{QStringLiteral("silence.wav"), silentWav(40)},
                                          {QStringLiteral("slide.bmp"), bmpSlide()}};
    for (auto it = media.cbegin(); it != media.cend(); ++it)
        ASSERT_TRUE(writeFile(QDir(files).filePath(it.key()), it.value()));
    // One card is enough: its note names both files, one in an image tag and one in a sound tag.
    addTypedCard(addTypedNote(kBuiltIn, {"<img src=\"slide.bmp\">", "[sound:silence.wav]"}), deck);

    const auto result = exportOk(deck);
    PackageReader::Options strict;
    // With the floors at 0 the ratio applies to entries and packages of any size, so neither file
    // can pass merely for being small.
    strict.limits.ratioFloorBytes = 0;
    strict.limits.wholeRatioFloorBytes = 0;
    auto opened = PackageReader::open(result.packagePath, strict);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();

    auto fresh = freshCollection();
    ASSERT_TRUE(fresh);
    auto report = mergeInto(*fresh, **opened);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    EXPECT_EQ(report->mediaCopied, 2);
    for (auto it = media.cbegin(); it != media.cend(); ++it)
        EXPECT_EQ(readFile(QDir(freshFiles()).filePath(it.key())), it.value()) << it.key().toStdString();
}

// A package read into a collection made 100 days later: only what counts in days moves, by those 100 days;
// learning times in seconds and new-card positions come through as they are.
TEST_F(PackageExport, ReimportMovesOnlyDayNumberedDuesAndKeepsEveryOtherSchedulingColumn)
{
    constexpr qint64 kDaysLater = 100;
    constexpr qint64 kSeconds = 1715760000;
    // The queue alone does not settle the unit of due. Of three cards with queue -1,
    // suspendedReview moves from day 41 to -59, while suspendedLearning keeps its time in seconds
    // and suspendedNew keeps position 8.
    const struct
    {
        const char* name;
        int type;
        int queue;
        qint64 due;
        qint64 odue;
        // Tells whether due is a day number and has to move. odue needs no such flag: here it is a
        // day number whenever it is not 0.
        bool dueInDays;
    } cases[] = {
        {"relearning", 2, 1, kSeconds + 600, -477, false},
        {"relearningAfterADay", 2, 3, 12, 9, true},
        {"learning", 1, 1, kSeconds + 60, 0, false},
        {"learningAfterADay", 1, 3, 3, 0, true},
        {"review", 2, 2, 30, 0, true},
        {"suspendedReview", 2, -1, 41, 0, true},
        {"buriedReview", 2, -2, 42, 0, true},
        {"buriedByHandReview", 2, -3, 43, 0, true},
        {"suspendedLearning", 1, -1, kSeconds + 120, 0, false},
        {"suspendedRelearning", 2, -1, 44, 20, true},
        {"new", 0, 0, 7, 0, false},
        {"suspendedNew", 0, -1, 8, 0, false},
    };
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    QList<qint64> ids;
    // Each card gets a note of its own. The columns that must not move hold values other than
    // their defaults, so a reset would be seen.
    for (const auto& k : cases)
        ids.append(addTypedCard(addTypedNote(kBuiltIn, {QString::fromLatin1(k.name), "back"}), lang,
                                {{"type", k.type},
                                 {"queue", k.queue},
                                 {"due", k.due},
                                 {"odue", k.odue},
                                 {"ivl", 3},
                                 {"factor", 2300},
                                 {"reps", 9},
                                 {"lapses", 2},
                                 {"left", 1002},
                                 {"flags", 2},
                                 {"data", "{\"pos\":4}"}}));
    const RowList before = allRows(*db, "cards", ids);
    const auto result = exportOk(lang);
    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();

    // The clock has to move before the later collection is opened, because that collection takes
    // its creation day from it.
    advanceDays(kDaysLater);
    QDir().mkpath(pathIn(QStringLiteral("later")));
    auto later = openCollection(QStringLiteral("en"), &clock, pathIn(QStringLiteral("later/collection.anki2")));
    ASSERT_TRUE(later);
    const qint64 laterCrt = later->rawQuery("SELECT crt FROM col")->first().value("crt").toLongLong();
    // Checked first because every expected number below rests on it: 100 days are 8640000 seconds
    // between the two creation times.
    ASSERT_EQ(laterCrt - (*opened)->crt(), kDaysLater * 86400);
    PackageMergeService::Options options;
    options.userFilesFolder = pathIn(QStringLiteral("laterFiles"));
    QDir().mkpath(options.userFilesFolder);
    options.clock = &clock;
    options.zone = zone();
    PackageMergeService merge(*later, options);
    auto report = merge.merge(**opened);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    ASSERT_EQ(report->cardsAdded, qint64(std::size(cases)));

    const RowList after = allRows(*later, "cards", ids);
    // allRows skips a row it cannot find. With equal sizes, position i means the same card in
    // `before`, `after` and `cases`.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        const auto& k = cases[i];
        SCOPED_TRACE(k.name);
        Row expected = before[i];
        // The later collection starts 100 days further on, so the same calendar day has a number
        // lower by 100: review day 30 becomes -70. The relearning card shows that the two columns
        // are handled apart, with due kept in seconds and odue going from -477 to -577.
        expected["due"] = k.dueInDays ? k.due - kDaysLater : k.due;
        expected["odue"] = k.odue != 0 ? k.odue - kDaysLater : 0;
        EXPECT_EQ(after[i], expected);
    }
}

TEST_F(PackageExport, MediaGoesInOnlyWhenANoteOrAUsedNoteTypeNamesItAsItIs)
{
    struct MediaCase
    {
        const char* name;
        const char* file;
        const char* field; // "" when no note names it
        bool inPackage;
    };
    // "ba2.jpg" contains "a2.jpg", so a plain substring search would take the wrong file. A name
    // in bare text counts as much as one in a tag, but its case has to match. viewer.html, the
    // name ending in a dot and the link are named by the note and must be left out all the same.
    const MediaCase cases[] = {
        {"imageTag", "a.jpg", "<img src=\"a.jpg\">", true},
        {"onlyALongerName", "a2.jpg", "<img src=\"ba2.jpg\">", false},
        {"soundTag", "b.mp3", "[sound:b.mp3]", true},
        {"fontInUsedStyle", "_hand.ttf", "", true},
        {"onlyInUnusedType", "unused.png", "", false},
        {"otherCase", "c.jpg", "<img src=\"C.JPG\">", false},
        {"bareField", "d.png", "d.png", true},
        {"cssUrl", "e.png", "<div style=\"background:url(e.png)\">", true},
        {"viewerFile", "viewer.html", "<a href=\"viewer.html\">", false},
        {"notAPlainName", "trailing.", "<img src=\"trailing.\">", false},
        {"linkOutOfTheFolder", "passwd.txt", "<img src=\"passwd.txt\">", false},
    };
    const qint64 deck = addDeck(QStringLiteral("Media"));
    addNoteTypes();
    QStringList fields;
    for (const MediaCase& c : cases) {
        // This entry is a link to a file outside the folder. Its target must not get into a
        // package, even though the note names the link.
        if (QLatin1String(c.file) == QLatin1String("passwd.txt"))
            ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), QDir(files).filePath(c.file)));
        else
            addFile(QString::fromLatin1(c.file));
        // Cases with an empty field are left out of the note, so only a note type can bring their
        // file in.
        if (*c.field) fields.append(QString::fromUtf8(c.field));
    }
    // Neither the folder nor the file inside it may be taken, although the note names both: media
    // comes only from the top level.
    QDir(files).mkdir(QStringLiteral("sub"));
    addFile(QStringLiteral("sub/inner.jpg"));
    fields.append(QStringLiteral("<img src=\"inner.jpg\"><img src=\"sub\">"));
    // One note carries all the fields. It is of the styled type, which makes that type a used one
    // and brings in the font named in its style.
    const qint64 note = addTypedNote(kStyled, {fields.join(QLatin1Char(' ')), QString()});
    addTypedCard(note, deck);

    const auto result = exportOk(deck);
    const Json map = mediaMap(result);
    const QStringList names = mediaNames(result);
    for (const MediaCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names.contains(QString::fromLatin1(c.file)), c.inPackage);
    }
    EXPECT_FALSE(names.contains(QStringLiteral("inner.jpg")));
    EXPECT_FALSE(names.contains(QStringLiteral("sub")));
    // Each file under its position in the folder listed by name, with its bytes.
    QStringList listed = QDir(files).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Sorts by code unit, whatever the locale or the order entryList gave. Left-out entries count
    // too, so the numbers have gaps: _hand.ttf is 0, a.jpg 1 and a2.jpg 2, so b.mp3 goes in as 3
    // although a2.jpg stays out.
    std::sort(listed.begin(), listed.end());
    for (const auto& [number, name] : map.items()) {
        const QString file = QString::fromStdString(name.get<std::string>());
        // An unknown position gives an empty string here, which fails the comparison without
        // reading past the list.
        EXPECT_EQ(listed.value(QString::fromStdString(number).toInt()), file);
        EXPECT_EQ(readFile(QDir(result.folder).filePath(QString::fromStdString(number))),
                  readFile(QDir(files).filePath(file)));
    }
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report.dump();
}

TEST_F(PackageExport, DecksTakeTheirGroupsAndAMissingGroupBecomesGroupOne)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    addOwnGroup(4242);
    editDocument(QStringLiteral("decks"), [&](Json& decks) {
        // The deck Lang has no card of its own here, yet its options group has to come along.
        decks[std::to_string(lang)]["conf"] = 4242;
        // No group 999 exists. The package must not point at it, so the deck falls back to group
        // 1, which then has to be in the package as well.
        decks[std::to_string(langA)]["conf"] = 999;
    });
    addTypedCard(addTypedNote(kBuiltIn, {"q", "a"}), langA);

    const auto result = exportOk(lang);
    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    const Json& decks = (*opened)->decks();
    EXPECT_EQ(decks[std::to_string(lang)]["conf"], 4242);
    EXPECT_EQ(decks[std::to_string(langA)]["conf"], 1);
    EXPECT_EQ((*opened)->dconf()["4242"]["name"], "Own");
    EXPECT_TRUE((*opened)->dconf().contains("1"));
    EXPECT_FALSE((*opened)->dconf().contains("999"));
    // Review days count from the collection's creation, so the package keeps its day.
    EXPECT_EQ((*opened)->crt(), kCreated / 1000);
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["dangling"]["deck_conf"], 0);

    // Deck 1 itself takes the place of the package's own deck 1.
    editDocument(QStringLiteral("decks"), [](Json& decks) { decks["1"]["name"] = "Mine"; });
    addTypedCard(addTypedNote(kBuiltIn, {"in", "default"}), 1);
    const auto own = exportOk(1);
    auto ownPackage = PackageReader::open(own.packagePath);
    ASSERT_TRUE(ownPackage.ok());
    // One deck only: the renamed deck 1 is not joined by a second entry, and its new name also
    // gives the file name.
    EXPECT_EQ((*ownPackage)->decks().size(), 1u);
    EXPECT_EQ((*ownPackage)->decks()["1"]["name"], "Mine");
    EXPECT_EQ(QFileInfo(own.packagePath).fileName(), QStringLiteral("Mine.apkg"));
}

TEST_F(PackageExport, ThePackageHoldsTheLegacyTablesOnlyTheUsedNoteTypesAndNoDeckOfItsOwn)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    addDeck(QStringLiteral("Elsewhere"));
    addNoteTypes();
    // The styled note sits in the sub-deck and the built-in one in the deck itself, so note types
    // have to be gathered over the whole subtree.
    addTypedCard(addTypedNote(kStyled, {"styled", "a"}), langA);
    addTypedCard(addTypedNote(kBuiltIn, {"built in", "b"}), lang);

    const auto result = exportOk(lang);
    auto package = packageDb(result);
    ASSERT_TRUE(package);
    QStringList tables;
    for (const Row& row : package->rawQuery("SELECT name FROM sqlite_master WHERE type = 'table'").valueOr({}))
        tables.append(row.value("name").toString());
    for (const char* table : {"col", "notes", "cards", "revlog", "graves"})
        EXPECT_TRUE(tables.contains(QLatin1String(table))) << table << " in " << tables.join(',').toStdString();
    EXPECT_EQ(package->count("graves").valueOr(-1), 0);
    QStringList graveColumns;
    for (const Row& row : package->rawQuery("PRAGMA table_info(graves)").valueOr({}))
        graveColumns.append(row.value("name").toString() + QLatin1Char(' ') + row.value("type").toString().toLower());
    // The order of the columns matters here, while the type names are lower-cased first because
    // SQL does not care about their case.
    EXPECT_EQ(graveColumns, (QStringList{"usn integer", "oid integer", "type integer"}));

    const Row col = package->rawQuery("SELECT decks, models, conf FROM col").valueOr({}).value(0);
    // The keys are sorted so that the order within the JSON document plays no part; the expected
    // lists below are sorted as text in the same way.
    const auto keysOf = [](const Json& document) {
        QStringList keys;
        for (const auto& [key, unused] : document.items())
            keys.append(QString::fromStdString(key));
        keys.sort();
        return keys;
    };
    const Json models = parseJson(col.value("models").toString().toUtf8());
    const Json decks = parseJson(col.value("decks").toString().toUtf8());
    QStringList usedModels{QString::number(kBuiltIn), QString::number(kStyled)};
    usedModels.sort();
    EXPECT_EQ(keysOf(models), usedModels) << "no other built-in note type, nor the unused one";
    QStringList subtree{QString::number(lang), QString::number(langA)};
    subtree.sort();
    EXPECT_EQ(keysOf(decks), subtree) << "no empty \"Default\"";
    // The package's current deck and note type are among what it holds.
    const Json conf = parseJson(col.value("conf").toString().toUtf8());
    // The deck that was exported becomes the current one, so the settings never name a deck the
    // package lacks.
    EXPECT_EQ(conf["curDeck"], lang);
    EXPECT_EQ(conf["activeDecks"], Json::array({lang}));
    // The id is stored as text, the form the keys of the models document have, so it can be looked
    // up there directly.
    ASSERT_TRUE(conf["curModel"].is_string()) << conf.dump();
    EXPECT_TRUE(models.contains(conf["curModel"].get<std::string>())) << conf["curModel"];
    package.reset();

    // Other readers take it as it is; the collection itself keeps its own schema.
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["counts"]["models"], 2);
    EXPECT_EQ(verdict.report["counts"]["decks"], 2);
    // The graves table belongs in the package only; an export that created it in the source
    // collection would be caught here.
    EXPECT_EQ(db->rawQuery("SELECT name FROM sqlite_master WHERE name = 'graves'").valueOr({}).size(), 0);
}

TEST_F(PackageExport, SubDecksWithNoCardBelowThemStayOutButTheDeckItselfGoesEvenEmpty)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 filled = addDeck(QStringLiteral("Lang::A"));
    addDeck(QStringLiteral("Lang::Empty"));
    addDeck(QStringLiteral("Lang::Empty::Deeper"));
    // Holder has no card of its own but must go in because Leaf below it has one. Empty and Deeper
    // have none between them, so both stay out.
    const qint64 holder = addDeck(QStringLiteral("Lang::Holder"));
    const qint64 leaf = addDeck(QStringLiteral("Lang::Holder::Leaf"));
    addTypedCard(addTypedNote(kBuiltIn, {"a", "1"}), filled);
    addTypedCard(addTypedNote(kBuiltIn, {"leaf", "2"}), leaf);

    const auto result = exportOk(lang);
    // Lang, Lang::A, Lang::Holder and Lang::Holder::Leaf.
    EXPECT_EQ(result.deckCount, 4);
    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    QStringList names;
    for (const auto& [key, deck] : (*opened)->decks().items())
        names.append(QString::fromStdString(deck["name"].get<std::string>()));
    names.sort();
    EXPECT_EQ(names, (QStringList{"Lang", "Lang::A", "Lang::Holder", "Lang::Holder::Leaf"}));
    EXPECT_TRUE((*opened)->decks().contains(std::to_string(holder)));

    // A deck without any card is still the package's deck.
    const qint64 lonely = addDeck(QStringLiteral("Lonely"));
    addDeck(QStringLiteral("Lonely::Child"));
    const auto empty = exportOk(lonely);
    auto emptyPackage = PackageReader::open(empty.packagePath);
    ASSERT_TRUE(emptyPackage.ok());
    EXPECT_EQ((*emptyPackage)->decks().size(), 1u);
    EXPECT_TRUE((*emptyPackage)->decks().contains(std::to_string(lonely)));
}

// Cards lent to a filtered deck are still their home deck's: they go with it, already back home, and a
// filtered deck's card from elsewhere stays out.
TEST_F(PackageExport, CardsSittingInAFilteredDeckGoHomeWithTheirNotes)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    const qint64 other = addDeck(QStringLiteral("Other"));
    const qint64 filtered = addDeck(QStringLiteral("Filtered"));
    const qint64 filteredInside = addDeck(QStringLiteral("Lang::Cram"));
    editDocument(QStringLiteral("decks"), [&](Json& decks) {
        // A "dyn" of 1 is what makes a deck a filtered one; up to here both are ordinary decks.
        for (qint64 id : {filtered, filteredInside})
            decks[std::to_string(id)]["dyn"] = 1;
    });
    addFile(QStringLiteral("lent.jpg"));
    const qint64 atHome = addTypedCard(addTypedNote(kBuiltIn, {"home", "1"}), lang);
    const qint64 lentNote = addTypedNote(kBuiltIn, {"lent <img src=\"lent.jpg\">", "2"});
    // While a card is lent, did and due describe its place in the filtered deck, and odid and odue
    // keep its home deck and its due day there. Going home therefore means did = lang and due =
    // 41, with the other two back at 0.
    const qint64 lent = addTypedCard(
        lentNote, filtered, {{"type", 2}, {"queue", 2}, {"due", -100000}, {"ivl", 9}, {"odue", 41}, {"odid", lang}});
    const qint64 lentFromA = addTypedCard(addTypedNote(kBuiltIn, {"from A", "3"}), filteredInside,
                                          {{"due", -99999}, {"odue", 7}, {"odid", langA}});
    // Sits in a sub-deck of the exported deck but belongs to Other. The home deck decides, so it
    // has to stay out.
    const qint64 stranger = addTypedCard(addTypedNote(kBuiltIn, {"stranger", "4"}), filteredInside,
                                         {{"due", -99998}, {"odue", 8}, {"odid", other}});

    const auto result = exportOk(lang);
    EXPECT_EQ(result.noteCount, 3);
    EXPECT_EQ(result.cardCount, 3);
    // The card of this note sits outside the subtree, so its file is found only if the notes of
    // lent cards are searched as well.
    EXPECT_EQ(mediaNames(result), QStringList{QStringLiteral("lent.jpg")});

    auto rows = packageDb(result);
    ASSERT_TRUE(rows);
    struct HomeCase
    {
        qint64 card;
        qint64 did;
        qint64 due;
    };
    // The card that never left keeps its due, which addTypedCard set to its id.
    for (const HomeCase& want :
         {HomeCase{atHome, lang, atHome}, HomeCase{lent, lang, 41}, HomeCase{lentFromA, langA, 7}}) {
        SCOPED_TRACE(want.card);
        auto card = rows->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {want.card}});
        ASSERT_TRUE(card.ok() && *card);
        EXPECT_EQ((**card).value("did").toLongLong(), want.did);
        EXPECT_EQ((**card).value("due").toLongLong(), want.due);
        EXPECT_EQ((**card).value("odid").toLongLong(), 0);
        EXPECT_EQ((**card).value("odue").toLongLong(), 0);
    }
    auto lentCard = rows->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {lent}});
    ASSERT_TRUE(lentCard.ok() && *lentCard);
    EXPECT_EQ((**lentCard).value("ivl").toLongLong(), 9) << "the rest of its schedule comes along";
    EXPECT_FALSE(
        rows->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {stranger}})->has_value());
    EXPECT_TRUE(
        rows->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {lentNote}})->has_value());
    rows.reset();

    // Every card the package holds lies in a deck it holds.
    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    const Json& decks = (*opened)->decks();
    EXPECT_FALSE(decks.contains(std::to_string(filtered)));
    EXPECT_FALSE(decks.contains(std::to_string(filteredInside)));
    EXPECT_TRUE(decks.contains(std::to_string(langA)));
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    ASSERT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["counts"]["cards"], 3);

    // A filtered deck exported itself holds its cards where they sit.
    const auto itself = exportOk(filtered);
    EXPECT_EQ(itself.cardCount, 1);
    EXPECT_EQ(itself.noteCount, 1);
    auto own = packageDb(itself);
    ASSERT_TRUE(own);
    auto sitting = own->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {lent}});
    ASSERT_TRUE(sitting.ok() && *sitting);
    // Here the filtered deck is the one being exported, so the card is not sent home: did stays on
    // it and odid and odue are kept for a later return.
    EXPECT_EQ((**sitting).value("did").toLongLong(), filtered);
    EXPECT_EQ((**sitting).value("odid").toLongLong(), lang);
    EXPECT_EQ((**sitting).value("odue").toLongLong(), 41);
}

// A filtered deck exported alone takes along the decks its cards return to, with their options groups, and
// a card lent from a deck that is exported goes home in the queue it has there. Imported into a fresh
// collection, each card sits in its home deck by name, in its home queue; the filtered deck stays behind.
TEST_F(PackageExport, AFilteredDeckExportedAloneTakesItsCardsHomeDecksAndTheirQueues)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    const qint64 other = addDeck(QStringLiteral("Other"));
    const qint64 cram = addDeck(QStringLiteral("Cram"));
    addOwnGroup(4242);
    editDocument(QStringLiteral("decks"), [&](Json& decks) {
        decks[std::to_string(cram)]["dyn"] = 1;
        decks[std::to_string(other)]["conf"] = 4242;
    });
    // Queue 4 says nothing about the queue at home, which follows from the type and from the unit
    // of odue. previewedLearning has seconds there and goes to queue 1; previewedRelearningByDays
    // has day 42 and goes to 3. Suspended and buried cards keep their negative queue.
    const struct
    {
        const char* name;
        qint64 home;
        int type;
        int queue;
        qint64 odue;
        int homeQueue;
    } lent[] = {{"rescheduledReview", lang, 2, 2, 40, 2},          {"previewedNew", lang, 0, 4, 3, 0},
                {"previewedReview", langA, 2, 4, 41, 2},           {"previewedLearning", other, 1, 4, 1715760000, 1},
                {"previewedRelearningByDays", other, 3, 4, 42, 3}, {"suspended", langA, 2, -1, 43, -1},
                {"buriedByTheUser", other, 2, -3, 44, -3}};
    // Decks are compared by name after the import, since nothing here relies on a deck keeping its
    // id in the other collection.
    const QHash<qint64, QString> homeNames{
        {lang, QStringLiteral("Lang")}, {langA, QStringLiteral("Lang::A")}, {other, QStringLiteral("Other")}};
    QList<qint64> cards;
    // All cards get the same due of -100000, a place in the filtered deck that must not survive
    // the way home.
    for (const auto& card : lent)
        cards.append(addTypedCard(
            addTypedNote(kBuiltIn, {QString::fromLatin1(card.name), "x"}), cram,
            {{"type", card.type}, {"queue", card.queue}, {"due", -100000}, {"odue", card.odue}, {"odid", card.home}}));

    // Exported with its home deck, a lent card is written home already.
    auto homeRows = packageDb(exportOk(lang));
    ASSERT_TRUE(homeRows);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // Other lies outside the subtree of Lang, so its cards are not in this package at all.
        if (lent[i].home == other) continue;
        SCOPED_TRACE(lent[i].name);
        auto card = homeRows->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {cards[i]}});
        ASSERT_TRUE(card.ok() && *card);
        EXPECT_EQ((**card).value("did").toLongLong(), lent[i].home);
        EXPECT_EQ((**card).value("queue").toInt(), lent[i].homeQueue);
    }
    homeRows.reset();

    const auto result = exportOk(cram);
    EXPECT_EQ(result.cardCount, cards.size());
    // Cram itself and the three home decks Lang, Lang::A and Other.
    EXPECT_EQ(result.deckCount, 4);
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    ASSERT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["dangling"]["card_deck"], 0);
    EXPECT_EQ(verdict.report["dangling"]["deck_conf"], 0);
    auto opened = PackageReader::open(result.packagePath);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    // Only Other uses this group, and Other is in the package only as a home deck, so its group
    // has to be collected too.
    EXPECT_EQ((*opened)->dconf()["4242"]["name"], "Own");

    auto fresh = freshCollection();
    ASSERT_TRUE(fresh);
    auto report = mergeInto(*fresh, **opened);
    ASSERT_TRUE(report.ok()) << report.error().message.toStdString();
    EXPECT_EQ(report->cardsAdded, cards.size());
    // Maps each deck name in the fresh collection to the id it has there.
    QHash<QString, qint64> freshDecks;
    auto colRow = fresh->rawQuery(QStringLiteral("SELECT decks FROM col"));
    ASSERT_TRUE(colRow.ok() && !colRow->isEmpty());
    const Json decks = parseJson(colRow->first().value("decks").toString().toUtf8());
    for (const auto& [key, deck] : decks.items())
        freshDecks.insert(QString::fromStdString(deck["name"].get<std::string>()), std::stoll(key));
    EXPECT_FALSE(freshDecks.contains(QStringLiteral("Cram")));
    for (qsizetype i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(lent[i].name);
        auto card = fresh->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {cards[i]}});
        ASSERT_TRUE(card.ok() && *card);
        ASSERT_TRUE(freshDecks.contains(homeNames.value(lent[i].home)));
        EXPECT_EQ((**card).value("did").toLongLong(), freshDecks.value(homeNames.value(lent[i].home)));
        EXPECT_EQ((**card).value("queue").toInt(), lent[i].homeQueue);
        // odue becomes due without a shift, because the fresh collection starts on the same day as
        // the source.
        EXPECT_EQ((**card).value("due").toLongLong(), lent[i].odue);
        EXPECT_EQ((**card).value("odid").toLongLong(), 0);
        EXPECT_EQ((**card).value("odue").toLongLong(), 0);
    }
}

TEST_F(PackageExport, ASecondExportCarriesNoStaleRowOrFile)
{
    const qint64 deck = addDeck(QStringLiteral("Lang"));
    addFile(QStringLiteral("gone.jpg"));
    addFile(QStringLiteral("kept.jpg"));
    const qint64 goneNote = addTypedNote(kBuiltIn, {"<img src=\"gone.jpg\">", "x"});
    const qint64 goneCard = addTypedCard(goneNote, deck);
    addTypedCard(addTypedNote(kBuiltIn, {"<img src=\"kept.jpg\">", "y"}), deck);
    const auto first = exportOk(deck);
    EXPECT_EQ(first.cardCount, 2);
    EXPECT_EQ(mediaNames(first).size(), 2);

    // Only the rows are deleted. gone.jpg stays in the user files folder, so it must drop out of
    // the package because no note names it any longer.
    ASSERT_TRUE(db->deleteRows(QStringLiteral("cards"), QStringLiteral("id = ?"), {goneCard}).ok());
    ASSERT_TRUE(db->deleteRows(QStringLiteral("notes"), QStringLiteral("id = ?"), {goneNote}).ok());
    const auto second = exportOk(deck);
    // Both exports use the same folder, so anything the second one failed to clear away would
    // still be lying there.
    EXPECT_EQ(second.folder, first.folder);
    EXPECT_EQ(second.cardCount, 1);
    EXPECT_EQ(mediaNames(second), QStringList{"kept.jpg"});
    const ReaderVerdict verdict = readWithScript(second.packagePath);
    EXPECT_EQ(verdict.report["counts"]["notes"], 1);
    EXPECT_EQ(verdict.report["counts"]["cards"], 1);
    // The database, the media map and one media file.
    EXPECT_EQ(entryNames(verdict.report).size(), 3);
    QStringList inFolder = QDir(second.folder).entryList(QDir::Files);
    inFolder.sort();
    // kept.jpg has the number 1 because gone.jpg still takes position 0 in the user files folder.
    // An entry "0" here would be left from the first export.
    EXPECT_EQ(inFolder, (QStringList{"1", "Lang.apkg", "collection.anki2", "media"}));
}

TEST(PackageExportNames, EveryDeckNameGivesAFileNameEveryFileSystemTakes)
{
    // Windows reserves CON and LPT1, also with an extension as in con.x, but not COM10. The level
    // separator "::" becomes one dash and a single colon an underscore. When no usable name is
    // left, the deck id takes its place, here 7.
    const struct
    {
        const char* deck;
        const char* file;
    } cases[] = {
        {"Lang", "Lang"},
        {"a/b", "a_b"},
        {"..", "deck-7"},
        {"CON", "deck-7"},
        {"con.x", "deck-7"},
        {"x:y", "x_y"},
        {"语言::词汇", "语言-词汇"},
        {"a::b::c", "a-b-c"},
        {"q?*<>|\"\\", "q_______"},
        {"tab\there", "tab_here"},
        {"end. . ", "end"},
        {"", "deck-7"},
        {"LPT1", "deck-7"},
        {"COM10", "COM10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        EXPECT_EQ(PackageExporter::packageBaseName(QString::fromUtf8(c.deck), 7), QString::fromUtf8(c.file));
    }
    // This character takes three bytes in UTF-8, so the name is 900 bytes long. The limit is
    // checked in bytes because many file systems allow 255 of them for a name, and ".apkg" still
    // has to fit.
    const QString longName(300, QChar(0x8bcd));
    EXPECT_LE(PackageExporter::packageBaseName(longName, 7).toUtf8().size(), 200);
}

TEST_F(PackageExport, AnAwkwardDeckNameExportsWithNothingButThePackageEntries)
{
    const qint64 deck = addDeck(QStringLiteral("plain"));
    // The slash and the colon each become an underscore and the dots at the end are dropped, so
    // "a/b:.." gives "a_b_".
    editDocument(QStringLiteral("decks"), [&](Json& decks) { decks[std::to_string(deck)]["name"] = "a/b:.."; });
    addTypedCard(addTypedNote(kBuiltIn, {"q", "a"}), deck);
    const auto result = exportOk(deck);
    EXPECT_EQ(QFileInfo(result.packagePath).fileName(), QStringLiteral("a_b_.apkg"));
    // The package lies directly in the working folder, so the slash in the name was not taken as a
    // path.
    EXPECT_EQ(QFileInfo(result.packagePath).absolutePath(), QFileInfo(result.folder).absoluteFilePath());
    const ReaderVerdict verdict = readWithScript(result.packagePath);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    // The database was closed and is self-contained: no log or journal beside it.
    EXPECT_EQ(entryNames(verdict.report), (QStringList{"collection.anki2", "media"}));
}

TEST_F(PackageExport, StatusTextsFollowNotesThenCardsThenFolderEntries)
{
    const qint64 deck = addDeck(QStringLiteral("Lang"));
    const qint64 empty = addDeck(QStringLiteral("Empty"));
    const qint64 a = addTypedNote(kBuiltIn, {"a", "1"});
    const qint64 b = addTypedNote(kBuiltIn, {"b", "2"});
    const qint64 c = addTypedNote(kBuiltIn, {"c", "3"});
    // Five cards on three notes, so that the steps for notes and for cards differ in size.
    for (qint64 nid : {a, a, b, b, c})
        addTypedCard(nid, deck);
    for (const char* name : {"w.jpg", "x.jpg", "y.jpg"})
        addFile(QString::fromLatin1(name));
    // A folder among the files counts as an entry in the progress, though it never becomes media.
    QDir(files).mkdir(QStringLiteral("backup"));

    const auto result = exportOk(deck);
    EXPECT_EQ(result.noteCount, 3);
    EXPECT_EQ(result.cardCount, 5);
    QStringList expected;
    // After the start at 10, three stages of 30 points follow, each split evenly and rounded down.
    // Three notes give steps of 10 up to 40, five cards steps of 6 up to 70, and four folder
    // entries steps of 7.5, hence 77, 85, 92 and 100.
    for (int percent : {10, 20, 30, 40, 46, 52, 58, 64, 70, 77, 85, 92, 100})
        expected.append(QStringLiteral("导出中：%1%").arg(percent));
    EXPECT_EQ(statuses, expected);

    // A subtree without cards stays at 10% until the folder's entries are walked.
    const auto none = exportOk(empty);
    EXPECT_EQ(none.cardCount, 0);
    EXPECT_EQ(statuses, (QStringList{"导出中：10%", "导出中：77%", "导出中：85%", "导出中：92%", "导出中：100%"}));
    const ReaderVerdict verdict = readWithScript(none.packagePath);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["counts"]["cards"], 0);
    EXPECT_EQ(verdict.report["counts"]["decks"], 1) << "the deck alone, with no \"Default\" beside it";
}

TEST_F(PackageExport, AFailureNamesItsCauseAndLeavesNoWorkingFolder)
{
    // No deck has this id, so the export fails before it has anything to write.
    auto unknown = exportDeck(424242);
    ASSERT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error().message.startsWith(PackageExporter::kFailedPrefix))
        << unknown.error().message.toStdString();
    // Longer than the prefix alone, which means that a cause follows it.
    EXPECT_GT(unknown.error().message.size(), PackageExporter::kFailedPrefix.size());
    // The working folder is named after the deck id, so this is where the failed export would have
    // left one.
    EXPECT_FALSE(QFileInfo::exists(pathIn(QStringLiteral("exports/424242"))));

    // The connection is left as it was: the next export works.
    const qint64 deck = addDeck(QStringLiteral("After"));
    addTypedCard(addTypedNote(kBuiltIn, {"q", "a"}), deck);
    EXPECT_EQ(exportOk(deck).cardCount, 1);
    // A transaction left open on the shared connection would get in the way of whatever uses it
    // next.
    EXPECT_FALSE(worker->inTransaction());
}

// The export as a program of its own, on a home's collection as the application leaves it.
class PackageExportDriver : public PackageExport
{
protected:
    struct Run
    {
        // Stays -1 if the program does not end within the time limit, which no expected status
        // matches.
        int status = -1;
        std::string output;
    };

    // Runs the driver on the fixture's home. The test can no longer use db or worker afterwards,
    // so everything the export needs has to be written before; calling it again is fine.
    Run drive(const std::vector<std::string>& arguments)
    {
        // Everything that holds the collection open goes first, with db last, so that the other
        // process finds it closed as after a normal exit.
        worker.reset();
        decks.reset();
        owner.reset();
        db.reset();
        std::vector<std::string> argv{MORVANE_COLLECTION_DRIVER, "--home", homePath().toStdString()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // Each run writes to a log of its own, so the output of one run is not mixed with that of
        // another.
        ChildProcess driver(argv, pathIn(QStringLiteral("driver-%1.log").arg(++m_runs)).toStdString());
        const auto status = driver.waitExit(60000);
        return {status.value_or(-1), driver.output()};
    }

private:
    int m_runs = 0;
};

TEST_F(PackageExportDriver, WritesTheSubtreeAndItsMediaAsAPackageTheReaderAccepts)
{
    const qint64 lang = addDeck(QStringLiteral("Lang"));
    const qint64 langA = addDeck(QStringLiteral("Lang::A"));
    const qint64 language = addDeck(QStringLiteral("Language"));
    // The driver works on the home itself, so the file has to be in the user files folder there
    // and not in the fixture's `files`.
    const QString userFiles = FileService::getUserFilePath().value();
    ASSERT_TRUE(writeFile(QDir(userFiles).filePath(QStringLiteral("a.jpg")), "jpeg"));
    addTypedCard(addTypedNote(kBuiltIn, {"dog <img src=\"a.jpg\">", "狗"}), lang);
    addTypedCard(addTypedNote(kBuiltIn, {"cat", "猫"}), langA);
    addTypedCard(addTypedNote(kBuiltIn, {"elsewhere", "别处"}), language);
    const QString out = pathIn(QStringLiteral("out/Lang.apkg"));
    QDir().mkpath(pathIn(QStringLiteral("out")));
    // The target already exists, so the export also has to replace an older package.
    ASSERT_TRUE(writeFile(out, "an older package"));

    const Run run = drive({"--export", std::to_string(lang), out.toStdString()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("status 导出中：100%"), std::string::npos) << run.output;
    // This agrees with the two notes, two cards and two decks of the subtree and the one file they
    // name.
    EXPECT_NE(run.output.find("outcome exported 2 2 2 1"), std::string::npos) << run.output;
    const ReaderVerdict verdict = readWithScript(out);
    ASSERT_EQ(verdict.exitCode, 0) << verdict.report.dump();
    EXPECT_EQ(verdict.report["counts"]["notes"], 2);
    EXPECT_EQ(verdict.report["counts"]["cards"], 2);
    EXPECT_EQ(entryNames(verdict.report), (QStringList{"collection.anki2", "media", "0"}));
    // Neither a ".part" file nor anything else may remain beside the finished package.
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral(".part")));
    EXPECT_TRUE(QDir(pathIn(QStringLiteral("out"))).entryList(QDir::Files) == QStringList{"Lang.apkg"});
}

TEST_F(PackageExportDriver, AWrongCommandLineOrAMissingDeckWritesNothing)
{
    const QString out = pathIn(QStringLiteral("none.apkg"));
    // Status 64 stands for a command line the driver refuses, 1 for an export that was started and
    // failed. An existing deck id such as 1 is used where only the shape of the command is wrong.
    const struct
    {
        const char* name;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {{"noOutput", {"--export", "1"}, 64},
                 {"notANumber", {"--export", "Lang", out.toStdString()}, 64},
                 {"twoJobs", {"--export", "1", "--reset", out.toStdString()}, 64},
                 {"missingDeck", {"--export", "424242", out.toStdString()}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Run run = drive(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        // The outcome line is expected only from an export that ran; a refused command line is
        // checked by its status alone.
        if (c.status == 1) {
            EXPECT_NE(run.output.find("outcome failed 导出失败："), std::string::npos) << run.output;
        }
        // Holds for every case: neither a refusal nor a failure may create the output file.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

} // namespace
