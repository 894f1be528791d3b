/*
 * Tests how PackageReader opens Anki package files, using archives that are built in memory as
 * lists of named entries and written into a temporary home. The refusal tests are table driven:
 * small factory functions turn a change to a valid sample package into a callable, the
 * parameterised fixture runs it to write the archive, and a single test body checks the notice and
 * compares the home with a baseline taken at the end of set-up. The remaining tests open packages
 * with the same helpers and check what can be read, how progress is reported and that the working
 * folder disappears with the opened package. The baseline has to be taken after the set-up has
 * made its own changes, or later comparisons would see them as differences.
 */
#include "NestedJson.h"
#include "PackageWriter.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"

#include "service/FileService.h"
#include "service/import/PackageReader.h"

#include <QCryptographicHash>
#include <QDir>

#include <sqlite3.h>

#include <functional>

namespace {

using namespace PackageWriter;
namespace Notices = PackageNotices;

QStringList filesUnder(const QString& folder)
{
    QStringList found;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            for (const QString& inner : filesUnder(info.filePath()))
                found.append(info.fileName() + '/' + inner);
        else
            found.append(info.fileName());
    }
    // Sorted by the complete relative path, so that two listings of the same files compare equal
    // however the directory was walked; snapshot() relies on this when it joins the names.
    found.sort();
    return found;
}

// A home with the user's collection and files folder, and packages written into it by the writer.
class PackageFixture : public TempHome
{
protected:
    // The ASSERT checks leave SetUp at the first failure, so the later steps can rely on the
    // earlier ones. The collection is opened here so that its file exists, then closed before it
    // is hashed.
    void SetUp() override
    {
        TempHome::SetUp();
        m_db = openCollection();
        ASSERT_TRUE(m_db);
        m_db->close();
        auto files = FileService::getUserFilePath();
        ASSERT_TRUE(files.ok());
        m_userFiles = *files;
        // Gives the user's folder a file of its own, so that a package that removed or renamed it
        // would change the snapshot.
        writeFile(QDir(m_userFiles).filePath(QStringLiteral("mine.jpg")), "local picture");
        auto temp = FileService::getTempPath();
        ASSERT_TRUE(temp.ok());
        m_workRoot = QDir(*temp).filePath(QStringLiteral("Morvane"));
        // Has to stay last: taken before mine.jpg is written, the baseline would lack that name
        // and each comparison with it would fail.
        m_before = snapshot();
    }

    QString collectionPath() const { return *DbService::getUserDatabasePath(); }
    // The 32 raw bytes of the collection's SHA-256 followed by the sorted file names joined with
    // '|'. For the files folder only names count, so a file rewritten under its own name does not
    // change the result.
    QByteArray snapshot() const
    {
        return QCryptographicHash::hash(readFile(collectionPath()), QCryptographicHash::Sha256) +
               filesUnder(m_userFiles).join('|').toUtf8();
    }
    // Files still lying under the reader's working root, relative to it. Empty both when the root
    // holds no files and when it was never created.
    QStringList workingFolders() const { return filesUnder(m_workRoot); }

    // Takes a bare file name, extension included, and returns the full path for
    // PackageReader::open. It uses EXPECT because ASSERT needs a function returning void; the
    // message after it is built only if the check fails, so error() isn't asked for after a
    // success.
    QString write(const QString& name, const Entries& entries)
    {
        const QString path = pathIn(name);
        auto written = writeArchive(path, entries);
        EXPECT_TRUE(written.ok()) << written.error().message.toStdString();
        return path;
    }
    // On failure the test is marked as failed and an empty list is returned, so that the caller
    // never dereferences a failed result.
    Entries legacy(Generation generation, const Collection& collection = sampleCollection({}))
    {
        auto entries = packageEntries(generation, collection, sampleMedia({}));
        EXPECT_TRUE(entries.ok()) << entries.error().message.toStdString();
        return entries ? *entries : Entries{};
    }

    std::unique_ptr<DbService> m_db;
    QString m_userFiles;
    QString m_workRoot;
    QByteArray m_before;
};

// Works on its own copy of the list, so the caller's entries stay as they were. The new entry goes
// last, and an entry that already has this name is kept beside it.
Entries withEntry(Entries entries, const QString& name, const QByteArray& bytes)
{
    entries.emplace_back(name, bytes);
    return entries;
}

// Drops each entry of that name from a copy; a name that isn't in the list changes nothing.
Entries without(Entries entries, const QString& name)
{
    std::erase_if(entries, [&](const Entry& e) { return e.first == name; });
    return entries;
}

// Swaps the bytes in place, so the entry keeps its position in the archive. A name that isn't in
// the list is not added: the package then stays valid, so a refusal case must give a name that the
// sample really has.
Entries replaced(Entries entries, const QString& name, const QByteArray& bytes)
{
    for (Entry& e : entries)
        if (e.first == name) e.second = bytes;
    return entries;
}

// Applies the change to a fresh sample before it is turned into database bytes, so cases can't
// influence one another.
QByteArray collectionWith(const std::function<void(Collection&)>& change)
{
    Collection c = sampleCollection({});
    change(c);
    return *collectionBytes(c);
}

// Filled by position in the tables below, so the order of the members matters. The two numbers
// come last because most cases leave them out.
struct HostileCase
{
    // Also becomes the suffix of the test's name, so it may hold only letters, digits and
    // underscores and has to be unique within its table.
    const char* name;
    // Writes the package at the given path (the fixture passes its helpers in).
    std::function<void(PackageFixture&, const QString& path)> make;
    // Compared with the whole error message, not with a part of it.
    QString notice;
    // The entryOverTheCap case sets 1024 bytes here, which makes the untouched sample package
    // itself too large.
    qint64 entryCap = 0;  // 0: the default caps
    // Replaces the answer about free space. The tooLittleRoom case sets 256 MiB, so its result
    // doesn't depend on the machine running the test.
    qint64 freeBytes = 0; // 0: the disk's own answer
};

// GoogleTest finds this through the argument's namespace and prints the case's name; without it, a
// failure would show the struct as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

// Refused packages leave the collection's bytes, the user files folder and the working root as they were.
class HostilePackage : public PackageFixture, public testing::WithParamInterface<HostileCase>
{
public:
    // Hides the fixture's write(): this one takes a full path and returns nothing, which allows
    // ASSERT. It is public, as are the two below, because the factories' lambdas stand outside the
    // class and can't reach protected members.
    void write(const QString& path, const Entries& entries) { ASSERT_TRUE(writeArchive(path, entries).ok()); }
    Entries legacy1() { return legacy(Generation::Legacy1); }
    Entries legacy2() { return legacy(Generation::Legacy2); }
};

const auto kAnki2 = QStringLiteral("collection.anki2");
const auto kAnki21 = QStringLiteral("collection.anki21");

// Wraps a builder of entries into the form HostileCase::make expects. The builder is only stored
// when the table is set up and runs inside the test, when the temporary home exists.
std::function<void(PackageFixture&, const QString&)> archive(std::function<Entries(HostilePackage&)> entries)
{
    return [entries](PackageFixture& f, const QString& path) {
        // Valid because the only caller, the parameterised test, passes itself, and that object is
        // a HostilePackage.
        auto& h = static_cast<HostilePackage&>(f);
        h.write(path, entries(h));
    };
}

// Changes just the collection of an otherwise valid Legacy1 package, so a refusal can be traced to
// that one change.
std::function<void(PackageFixture&, const QString&)> broken(std::function<void(Collection&)> change)
{
    return archive([change](HostilePackage& h) { return replaced(h.legacy1(), kAnki2, collectionWith(change)); });
}

// Replaces just the `media` entry and leaves the collection valid. The bytes are captured by
// value, so they outlive the set-up of the table.
std::function<void(PackageFixture&, const QString&)> mediaMap(QByteArray map)
{
    return archive([map](HostilePackage& h) { return replaced(h.legacy1(), QStringLiteral("media"), map); });
}

// The one body behind each refusal table: write the package, open it, then compare the notice, the
// user's data and the working root. A new refusal therefore needs a table row, not a new test.
TEST_P(HostilePackage, IsRefusedWithItsNoticeAndLeavesNothingBehind)
{
    const HostileCase& c = GetParam();
    const QString path = pathIn(QStringLiteral("hostile.apkg"));
    c.make(*this, path);
    PackageReader::Options options;
    // Zero keeps the reader's own limit, so only cases that ask for it run with a changed one.
    if (c.entryCap) options.limits.maxEntryBytes = c.entryCap;
    // The substitute ignores the path it is given and returns the same amount for each call.
    if (c.freeBytes) options.limits.bytesAvailable = [free = c.freeBytes](const QString&) { return free; };

    auto opened = PackageReader::open(path, options);

    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(opened.error().message, c.notice);
    EXPECT_EQ(snapshot(), m_before);
    EXPECT_EQ(workingFolders(), QStringList());
}

// Each row checks which notice is given as well as the refusal. The `meta` rows show the
// difference: three 0xff bytes are a number that never ends and count as bad content, while
// "\x12\x02hi" is a well-formed field without a version and counts as a newer format, as an
// explicit version 0 does.
INSTANTIATE_TEST_SUITE_P(
    Table, HostilePackage,
    testing::Values(
        HostileCase{"parentName", archive([](HostilePackage& h) { return withEntry(h.legacy1(), "../x", "x"); }),
                    Notices::kBadContent},
        HostileCase{"absoluteName", archive([](HostilePackage& h) { return withEntry(h.legacy1(), "/abs/x", "x"); }),
                    Notices::kBadContent},
        HostileCase{"driveName", archive([](HostilePackage& h) { return withEntry(h.legacy1(), "C:x", "x"); }),
                    Notices::kBadContent},
        HostileCase{"backslashName", archive([](HostilePackage& h) { return withEntry(h.legacy1(), "a\\b", "x"); }),
                    Notices::kBadContent},
        HostileCase{"truncatedZip",
                    [](PackageFixture& f, const QString& path) {
                        static_cast<HostilePackage&>(f).write(path, static_cast<HostilePackage&>(f).legacy1());
                        QByteArray bytes = readFile(path);
                        // A ZIP archive keeps its central directory at the end, so cutting off the
                        // second half removes the index and the file no longer reads as an
                        // archive.
                        writeFile(path, bytes.left(bytes.size() / 2));
                    },
                    Notices::kNotAnArchive},
        HostileCase{"notAZip", [](PackageFixture&, const QString& path) { writeFile(path, "just some text"); },
                    Notices::kNotAnArchive},
        HostileCase{"emptyZip", archive([](HostilePackage&) { return Entries{}; }), Notices::kBadContent},
        HostileCase{"entryOverTheCap", archive([](HostilePackage& h) { return h.legacy1(); }), Notices::kTooLarge,
                    1024},
        HostileCase{"storedSizeLies",
                    [](PackageFixture& f, const QString& path) {
                        auto& h = static_cast<HostilePackage&>(f);
                        // The entry really holds 100000 bytes while the patch below makes it
                        // declare 10, so the declared size alone can't reveal what comes out.
                        h.write(path, withEntry(h.legacy1(), "7", QByteArray(100000, 'a')));
                        ASSERT_TRUE(patchDeclaredSize(path, "7", 10).ok());
                    },
                    Notices::kTooLarge},
        HostileCase{"meta3WithAnImportableDummy", archive([](HostilePackage&) {
                        auto e = newestStandInEntries(sampleCollection({}));
                        // Only the dummy and `meta`: the dummy alone would import.
                        return without(*e, QStringLiteral("collection.anki21b"));
                    }),
                    Notices::kNewerFormat},
        HostileCase{"newestStandIn",
                    archive([](HostilePackage&) { return *newestStandInEntries(sampleCollection({})); }),
                    Notices::kNewerFormat},
        HostileCase{"meta4", archive([](HostilePackage& h) { return replaced(h.legacy2(), "meta", metaBytes(4)); }),
                    Notices::kNewerFormat},
        HostileCase{"meta2WithOnlyTheDummy", archive([](HostilePackage& h) { return without(h.legacy2(), kAnki21); }),
                    Notices::kBadContent},
        HostileCase{"anki21bWithoutMeta", archive([](HostilePackage&) {
                        // The mirror image of the case above that removes this entry: here
                        // collection.anki21b stays and `meta` goes, and the notice must still be
                        // the one for a newer format.
                        return without(*newestStandInEntries(sampleCollection({})), QStringLiteral("meta"));
                    }),
                    Notices::kNewerFormat},
        HostileCase{"metaGarbage",
                    archive([](HostilePackage& h) { return replaced(h.legacy2(), "meta", "\xff\xff\xff"); }),
                    Notices::kBadContent},
        HostileCase{"metaWithoutVersion",
                    archive([](HostilePackage& h) { return replaced(h.legacy2(), "meta", "\x12\x02hi"); }),
                    Notices::kNewerFormat},
        HostileCase{"meta0", archive([](HostilePackage& h) { return replaced(h.legacy2(), "meta", metaBytes(0)); }),
                    Notices::kNewerFormat},
        HostileCase{"noCollectionEntry", archive([](HostilePackage& h) { return without(h.legacy1(), kAnki2); }),
                    Notices::kBadContent},
        HostileCase{"collectionNotSqlite",
                    archive([](HostilePackage& h) { return replaced(h.legacy1(), kAnki2, "not a database"); }),
                    Notices::kBadContent},
        HostileCase{"noNotesTable", broken([](Collection& c) { c.leftOutTables = {"notes"}; }), Notices::kBadContent},
        HostileCase{"cardsWithoutDid", broken([](Collection& c) { c.leftOutColumns["cards"] = {"did"}; }),
                    Notices::kBadContent},
        HostileCase{"noColRow", broken([](Collection& c) { c.withColRow = false; }), Notices::kBadContent},
        HostileCase{"noteTypeFieldsNotAList",
                    broken([](Collection& c) { c.models.begin().value()["flds"] = "Front Back"; }),
                    Notices::kBadContent},
        HostileCase{"noteTypeTemplateWithoutName",
                    broken([](Collection& c) { c.models.begin().value()["tmpls"][0].erase("name"); }),
                    Notices::kBadContent},
        HostileCase{"decksNotJson", broken([](Collection& c) { c.rawDocuments["decks"] = "{\"1\": {"; }),
                    Notices::kBadContent},
        HostileCase{"modelsAnArray", broken([](Collection& c) { c.rawDocuments["models"] = "[]"; }),
                    Notices::kBadContent},
        HostileCase{"deckWithoutName", broken([](Collection& c) { c.decks["1"].erase("name"); }), Notices::kBadContent},
        HostileCase{"groupWithoutDelays", broken([](Collection& c) { c.dconf["1"]["new"].erase("delays"); }),
                    Notices::kBadContent},
        HostileCase{"mediaMapNotJson", mediaMap("{\"0\": "), Notices::kBadContent},
        HostileCase{"mediaMapArray", mediaMap("[\"a.jpg\"]"), Notices::kBadContent},
        HostileCase{"mediaMapToNumbers", mediaMap("{\"0\": 12}"), Notices::kBadContent},
        HostileCase{"noFile", [](PackageFixture&, const QString&) {}, Notices::kMissingFile}),
    [](const auto& info) { return std::string(info.param.name); });

// A free function, because renamedEntry() takes finished entries while the table is being built,
// when there is no fixture object whose legacy1() could be called.
Entries sampleLegacy1()
{
    return *packageEntries(Generation::Legacy1, sampleCollection({}), sampleMedia({}));
}

// The sample collection with `sql` run over its file.
QByteArray sampleAfter(const char* sql)
{
    // Removed with its contents on return, so the result has to be read into memory before that.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("c.anki2"));
    writeFile(file, *collectionBytes(sampleCollection({})));
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    // SQLite also returns SQLITE_OK for an UPDATE that matches no row, so the statement must
    // really hit cards of the sample for the case to mean something.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the file is read back and its folder removed, so no open handle holds it by
    // then.
    sqlite3_close(db);
    return readFile(file);
}

// Keeps only the pointer to the SQL, which must therefore outlive the table; string literals do.
// The statements with LIMIT 1 spoil a single card of the sample's eight, so one bad row has to be
// enough. In intervalPastInt32 the value 4294967296 is 2 to the power of 32, beyond what 32 bits
// can hold.
std::function<void(PackageFixture&, const QString&)> scheduling(const char* sql)
{
    return archive([sql](HostilePackage& h) { return replaced(h.legacy1(), kAnki2, sampleAfter(sql)); });
}

// An entry written under `standIn` and renamed in the archive's bytes to `name` (of one length), since
// an archive writer will not write one name twice.
std::function<void(PackageFixture&, const QString&)> renamedEntry(Entries entries, QByteArray standIn, QByteArray name)
{
    return [=](PackageFixture& f, const QString& path) {
        static_cast<HostilePackage&>(f).write(path, entries);
        writeFile(path, readFile(path).replace(standIn, name));
    };
}

// Scheduling values are copied as they stand, so one of a wrong type or out of its range refuses the
// package.
INSTANTIATE_TEST_SUITE_P(
    Scheduling, HostilePackage,
    testing::Values(HostileCase{"hugeRealInterval",
                                scheduling("UPDATE cards SET ivl = 1.5e308 WHERE id IN (SELECT id FROM cards LIMIT 1)"),
                                Notices::kBadContent},
                    HostileCase{"textFactor",
                                scheduling("UPDATE cards SET factor = 'x' WHERE id IN (SELECT id FROM cards LIMIT 1)"),
                                Notices::kBadContent},
                    HostileCase{"intervalPastInt32", scheduling("UPDATE cards SET ivl = 4294967296"),
                                Notices::kBadContent},
                    HostileCase{"typeSeven", scheduling("UPDATE cards SET type = 7"), Notices::kBadContent},
                    HostileCase{"queueFive", scheduling("UPDATE cards SET queue = 5"), Notices::kBadContent},
                    HostileCase{"negativeReps", scheduling("UPDATE cards SET reps = -1"), Notices::kBadContent},
                    HostileCase{"realDue", scheduling("UPDATE cards SET due = 12.5"), Notices::kBadContent},
                    HostileCase{"blobLeft", scheduling("UPDATE cards SET left = x'00'"), Notices::kBadContent}),
    [](const auto& info) { return std::string(info.param.name); });

// Bombs, a disk without room and a name given twice refuse the archive before anything is unpacked.
INSTANTIATE_TEST_SUITE_P(
    Archives, HostilePackage,
    testing::Values(
        // 4 MiB of zeros declaring 3 GiB: past the entry's floor at a thousandfold.
        HostileCase{"mediaRatioBomb",
                    [](PackageFixture& f, const QString& path) {
                        auto& h = static_cast<HostilePackage&>(f);
                        h.write(path, withEntry(h.legacy1(), "7", QByteArray(4 << 20, '\0')));
                        // The cast comes before the shift: 3 << 30 is 3221225472, which overflows
                        // a signed 32-bit int but fits in quint32. Patching has to follow the
                        // writing, which records the true size.
                        ASSERT_TRUE(patchDeclaredSize(path, "7", quint32(3) << 30).ok());
                    },
                    Notices::kInflatesAbnormally},
        // A valid collection beside entries of 1 MiB of zeros declaring 20 MiB each: each under the entry's
        // floor, together over 1 GiB and 200 times the package's size.
        HostileCase{"manyMebibyteEntries",
                    [](PackageFixture& f, const QString& path) {
                        auto& h = static_cast<HostilePackage&>(f);
                        Entries entries = h.legacy1();
                        const QByteArray zeros(qsizetype(1) << 20, '\0');
                        // The names run from 100 to 169 and so don't clash with the sample's media
                        // entries "0" and "1". Together the entries declare 70 times 20 MiB, 1400
                        // MiB, which is past 1 GiB.
                        for (int i = 0; i < 70; ++i)
                            entries.emplace_back(QStringLiteral("%1").arg(100 + i), zeros);
                        h.write(path, entries);
                        for (int i = 0; i < 70; ++i)
                            ASSERT_TRUE(patchDeclaredSize(path, QStringLiteral("%1").arg(100 + i), 20 << 20).ok());
                    },
                    Notices::kInflatesAbnormally},
        HostileCase{"collectionTwice",
                    renamedEntry(withEntry(sampleLegacy1(), "collection.ankiX", collectionWith([](Collection&) {})),
                                 "collection.ankiX", "collection.anki2"),
                    Notices::kBadContent},
        HostileCase{"mediaMapTwice", renamedEntry(withEntry(sampleLegacy1(), "mediX", "{}"), "mediX", "media"),
                    Notices::kBadContent},
        HostileCase{"tooLittleRoom", archive([](HostilePackage& h) { return h.legacy1(); }),
                    QStringLiteral("磁盘空间不足"), 0, qint64(256) << 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Documents nested past the bound are refused as bad content before the JSON library sees them.
INSTANTIATE_TEST_SUITE_P(
    JsonDepth, HostilePackage,
    testing::Values(HostileCase{"deckMember65Deep",
                                broken([](Collection& c) { c.decks["1"]["x"] = parseJson(nestedArrays(63)); }),
                                Notices::kBadContent},
                    HostileCase{"modelsHundredThousandDeep", broken([](Collection& c) {
                                    // Set as raw text, so the test itself needn't parse 100000
                                    // levels. The case above can go through parseJson because it
                                    // is shallow: 63 arrays inside the deck, inside the object of
                                    // decks, make 65 levels.
                                    c.rawDocuments["models"] =
                                        QString::fromStdString("{\"1\": " + nestedArrays(100000) + "}");
                                }),
                                Notices::kBadContent},
                    HostileCase{"mediaMapHundredThousandDeep",
                                mediaMap(QByteArray::fromStdString("{\"0\": " + nestedArrays(100000) + "}")),
                                Notices::kBadContent}),
    [](const auto& info) { return std::string(info.param.name); });

// Each file holds the same valid package, so only the extension can decide. Case matters, as
// deck.APKG is refused where deck.apkg is accepted, and both a missing and an empty extension are
// refused.
TEST_F(PackageFixture, PackageOpenChecksTheExtensionExactly)
{
    const struct
    {
        const char* file;
        bool accepted;
    } cases[] = {{"deck.apkg", true},  {"deck.colpkg", true}, {"deck.1g", true}, {"deck.bin", true},
                 {"deck.APKG", false}, {"deck.zip", false},   {"deck", false},   {"deck.", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The result lives for one pass of the loop, so an accepted package is destroyed before
        // the next is opened. The check after the loop depends on this to find no working files.
        auto opened = PackageReader::open(write(c.file, legacy(Generation::Legacy1)));
        EXPECT_EQ(opened.ok(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(opened.error().message, Notices::kWrongExtension);
        }
    }
    EXPECT_EQ(workingFolders(), QStringList());
}

// The second and third cases hold two collections, and collection.anki21 has to win over the dummy
// collection.anki2 with or without `meta`.
TEST_F(PackageFixture, PackageOpenReadsBothImportableGenerations)
{
    const struct
    {
        const char* name;
        Entries entries;
        PackageFormat format;
        const char* entry;
    } cases[] = {
        {"legacy1", legacy(Generation::Legacy1), PackageFormat::Anki2, "collection.anki2"},
        {"legacy2WithMeta2AndDummy", legacy(Generation::Legacy2), PackageFormat::Anki21, "collection.anki21"},
        {"anki21PreferredWithoutMeta", without(legacy(Generation::Legacy2), "meta"), PackageFormat::Anki21,
         "collection.anki21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto opened = PackageReader::open(write(QStringLiteral("%1.apkg").arg(c.name), c.entries));
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        // Refers to the package inside `opened`, so it is valid only until `opened` is given
        // another value further down.
        OpenedPackage& package = **opened;
        EXPECT_EQ(package.format(), c.format);
        EXPECT_EQ(QFileInfo(package.collectionPath()).fileName(), QString::fromLatin1(c.entry));
        // The sample's rows, never the dummy's single note.
        EXPECT_EQ(package.noteCount(), 4);
        EXPECT_EQ(package.cardCount(), 8);
        EXPECT_EQ(package.decks().size(), 4u);
        EXPECT_EQ(package.decks()["1600000000202"]["name"], "Lang::Verbs::Irregular");
        EXPECT_EQ(package.crt(), 1700000000);
        EXPECT_TRUE(package.hasMediaMap());
        EXPECT_EQ(package.mediaMap().dump(), R"({"0":"m0.jpg","1":"m1.mp3"})");
        // Media is asked for by its entry name in the archive, here "1", and not by the name
        // "m1.mp3" that the map gives it.
        EXPECT_EQ(readFile(package.mediaFile("1")), sampleMedia({})[1].second);

        PackageRows notes = package.notes();
        QStringList guids;
        while (notes.next())
            guids.append(notes.text(PackageColumns::NoteGuid));
        // The loop ends when next() returns false, which alone doesn't tell whether the rows were
        // read to the end, so the status is checked afterwards.
        EXPECT_TRUE(notes.status().ok());
        EXPECT_EQ(guids.size(), 4);
        EXPECT_EQ(guids.first(), QStringLiteral("g000000000"));
        // A copy of the path, since it is still needed once the package is gone.
        const QString folder = package.folder();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        // Overwriting the result destroys the package it held, and its working folder has to go at
        // that moment, not at the end of the test.
        opened = Error{};
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the working folder goes with the package";
    }
    EXPECT_EQ(snapshot(), m_before);
}

TEST_F(PackageFixture, PackageOpenReadsThroughTheFixedColumnListOnly)
{
    // A column name that would end a statement and start another if it were pasted unquoted into
    // SQL.
    const QString hostileColumn = QStringLiteral("id) ; DROP TABLE notes; --");
    Collection c = sampleCollection({});
    c.extraNoteColumn = hostileColumn;
    Entries entries = replaced(legacy(Generation::Legacy1), kAnki2, *collectionBytes(c));
    auto opened = PackageReader::open(write("extra-column.apkg", entries));
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();

    PackageRows notes = (*opened)->notes();
    int rows = 0;
    while (notes.next()) {
        // The extra column is in the table but must not be in the result: the count has to match
        // the fixed list, whatever the package's own table holds.
        EXPECT_EQ(sqlite3_column_count(notes.statement()), PackageColumns::kNotes.size());
        ++rows;
    }
    EXPECT_TRUE(notes.status().ok());
    EXPECT_EQ(rows, 4);
    // Counts again in the package's own database, which shows that the notes table is still there
    // with its four rows after the read.
    auto still = (*opened)->db().count(QStringLiteral("notes"));
    ASSERT_TRUE(still.ok());
    EXPECT_EQ(*still, 4);
}

// The media are five files of 1 MiB each, large enough for progress to be reported several times.
TEST_F(PackageFixture, PackageOpenReportsUnpackingUpToTheDeclaredTotal)
{
    SampleOptions sample;
    sample.media = 5;
    sample.mediaBytes = 1 << 20;
    Entries entries = *packageEntries(Generation::Legacy1, sampleCollection(sample), sampleMedia(sample));
    // The expected total is the unpacked size of each entry, so the collection and the media map
    // count as well as the media files.
    qint64 declared = 0;
    for (const Entry& e : entries)
        declared += e.second.size();

    QList<std::pair<qint64, qint64>> reports;
    PackageReader::Options options;
    // Captures `reports` by reference, so the list has to outlive the call to open().
    options.progress = [&](qint64 written, qint64 total) { reports.append({written, total}); };
    auto opened = PackageReader::open(write("five-megabytes.apkg", entries), options);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();

    ASSERT_GT(reports.size(), 5);
    // The last report must have both numbers at the declared total, so a progress display ends
    // exactly at its full mark.
    EXPECT_EQ(reports.last(), std::pair(declared, declared));
    // Starts at 1 to compare each report with the one before. Equal neighbours are allowed; only a
    // step backwards fails.
    for (int i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first);
}

// Needs no temporary home, because metaVersion() is called without an object and works on bytes
// alone. An absent version gives 0, while malformed bytes give no value, and the refusal table
// expects different notices for these two.
TEST(PackageOpenMeta, ReadsTheVersionFieldAndSkipsOthers)
{
    const struct
    {
        const char* name;
        // Built with an explicit length because a plain C string would stop at the zero byte in
        // "\x08\x00". In multiByte, 0x96 contributes its low seven bits, 22, and the following
        // 0x01 adds 128, which gives 150.
        QByteArray bytes;
        std::optional<quint64> version;
    } cases[] = {
        {"two", QByteArray("\x08\x02", 2), 2},
        {"three", QByteArray("\x08\x03", 2), 3},
        {"multiByte", QByteArray("\x08\x96\x01", 3), 150},
        {"otherFieldsSkipped", QByteArray("\x12\x02hi\x08\x02\x1d\x01\x02\x03\x04", 11), 2},
        {"emptyIsTheDefault", QByteArray(), 0},
        {"zero", QByteArray("\x08\x00", 2), 0},
        {"truncatedVarint", QByteArray("\x08\x96", 2), std::nullopt},
        {"lengthPastTheEnd", QByteArray("\x08\x02\x12\x09", 4), std::nullopt},
        {"versionNotAVarint", QByteArray("\x0a\x01\x02", 3), std::nullopt},
        {"groupWireType", QByteArray("\x0b\x08\x02", 3), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PackageReader::metaVersion(c.bytes), c.version);
    }
}

} // namespace
