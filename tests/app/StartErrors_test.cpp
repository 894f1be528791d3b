// A start that cannot use the collection says what happened and names the place, and leaves the file
// as it was.

#include "App.h"
#include "HeldRecovery.h"
#include "ManualTimers.h"
#include "QVStartErrorWidget.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "TestFiles.h"
#include "Wait.h"
#include "common/TimeUtil.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/PackageExporter.h"
#include "service/import/ImportJournal.h"
#include "service/import/ImportWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include <optional>

namespace {

using Kind = CollectionProblem::Kind;

// What a setup hands back: the problem the start must report, the place it must name, and the file
// to compare afterwards.
struct Prepared
{
    Kind kind;
    QString shownPath;
    // The collection file that must stay as it was (empty: there is none).
    QString file;
};

// Declared ahead because the case holds a function that takes the fixture, while the fixture in
// turn is parameterized by the case.
class StartErrors;

struct StartErrorCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<Prepared(StartErrors&)> setup;
};

// Without this, GoogleTest would print a failing parameter as raw bytes.
void PrintTo(const StartErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

// The helpers are public because the setups in the table are plain lambdas outside the class.
class StartErrors : public TempHome, public testing::WithParamInterface<StartErrorCase>
{
public:
    void TearDown() override
    {
        // Writable again, so the temporary folder can go.
        for (const QString& path : std::as_const(locked))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        TempHome::TearDown();
    }

    QString in(const QString& name) const { return pathIn(name); }
    QString documents() const { return pathIn(QStringLiteral("documents")); }
    QString collection() const { return pathIn(QStringLiteral("documents/collection.anki2")); }
    void lock(const QString& path)
    {
        // Takes away the write bits but keeps read and execute, so a locked folder can still be
        // entered and listed. Each path is remembered for the teardown, which must restore writing
        // before the folder is deleted.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        locked.append(path);
    }
    // Creates the collection and closes it at once, so that a setup can lock or change a file
    // nobody holds open.
    void makeCollection() { openCollection().reset(); }
    static void runSql(const QString& path, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    QStringList locked;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Each setup breaks the start in one way and returns what must be reported. The cases without a
// collection file return an empty `file`, which skips the comparison of its content.
const StartErrorCase kCases[] = {
    {"readOnlyFolder",
     [](StartErrors& t) {
         t.makeCollection();
         // The file itself stays writable here. SQLite also has to create its journal files beside
         // it, so a locked folder is enough to prevent writing.
         t.lock(t.documents());
         return Prepared{Kind::CannotWrite, native(t.documents()), t.collection()};
     }},
    {"readOnlyFile",
     [](StartErrors& t) {
         t.makeCollection();
         // Now the folder is writable and the file is not, so the file is the place to name.
         t.lock(t.collection());
         return Prepared{Kind::CannotWrite, native(t.collection()), t.collection()};
     }},
    {"missingHomeOnReadOnlyParent",
     [](StartErrors& t) {
         const QString parent = t.in(QStringLiteral("parent"));
         QDir().mkpath(parent);
         t.lock(parent);
         // The home does not exist yet and would have to be created inside the locked parent. The
         // parent is therefore the place where permissions need changing, and the message names it
         // instead of the home.
         qputenv(FileService::kHomeVariable, (parent + QStringLiteral("/home")).toUtf8());
         return Prepared{Kind::CannotWrite, native(parent), QString()};
     }},
    {"readOnlyEmptyHome",
     [](StartErrors& t) {
         const QString home = t.in(QStringLiteral("empty-home"));
         QDir().mkpath(home);
         t.lock(home);
         qputenv(FileService::kHomeVariable, home.toUtf8());
         return Prepared{Kind::CannotWrite, native(home), QString()};
     }},
    {"garbageFile",
     [](StartErrors& t) {
         QDir().mkpath(t.documents());
         QFile file(t.collection());
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // 4096 bytes of 'x' do not begin with SQLite's file header, so the file cannot be opened
         // as a database.
         file.write(QByteArray(4096, 'x'));
         return Prepared{Kind::Unreadable, native(t.collection()), t.collection()};
     }},
    {"newerUserVersion",
     [](StartErrors& t) {
         t.makeCollection();
         // The file is a sound database whose version number lies above what the program supports,
         // so it must be reported as newer and not as damaged.
         StartErrors::runSql(t.collection(), "PRAGMA user_version = 99;");
         return Prepared{Kind::NewerVersion, native(t.collection()), t.collection()};
     }},
};

TEST_P(StartErrors, NamesThePlaceAndLeavesTheFileAsItWas)
{
    // Permissions do not stop root: there the check reads the owner's write bit, as an owner would meet it.
    std::optional<FileService::ScopedWritableCheck> asOwner;
    if (geteuid() == 0)
        asOwner.emplace([](const QString& path) { return bool(QFile::permissions(path) & QFileDevice::WriteOwner); });
    {
        const Prepared expected = GetParam().setup(*this);
        // Read after the setup and before the start, so that it holds exactly the bytes the start
        // meets.
        QByteArray before;
        if (!expected.file.isEmpty()) {
            QFile file(expected.file);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }

        ManualClock clock(1715767200000LL);
        const TimeUtil::ScopedClock scopedClock(clock);
        ManualTimers timers;
        {
            // The inner block destroys the application before the file is read again, so anything
            // written while closing would show up too.
            App app(AppServices{.clock = &clock, .timers = &timers});
            app.init();
            ASSERT_TRUE(app.collectionProblem());
            const CollectionProblem problem = *app.collectionProblem();
            EXPECT_EQ(problem.kind, expected.kind);
            EXPECT_EQ(problem.path, expected.shownPath);
            QVStartErrorWidget screen(problem, nullptr, nullptr);
            // Every string contains the empty string, so the next check would prove nothing if the
            // expected path were empty.
            EXPECT_FALSE(expected.shownPath.isEmpty());
            EXPECT_TRUE(screen.causeText().contains(expected.shownPath)) << screen.causeText().toStdString();
            if (expected.kind == Kind::CannotWrite) {
                EXPECT_TRUE(screen.causeText().contains(QStringLiteral("权限"))) << "it says to check the permissions";
            }
        }
        if (!expected.file.isEmpty()) {
            QFile file(expected.file);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before) << "the file is untouched";
            // A write-ahead log beside the file would show that the start had opened the
            // collection for writing.
            EXPECT_FALSE(QFileInfo::exists(expected.file + QStringLiteral("-wal")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StartErrors, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StartSweep : public TempHome
{
};

TEST_F(StartSweep, LeftoversOfKilledImportsExportsAndBackupsAreGoneAfterAStart)
{
    // What kills left: unpacked packages, a half-built export, a partial backup copy with its journal, an
    // import's journal.
    const QString imports = *ImportWorkspace::parentFolder();
    ASSERT_TRUE(QDir(imports).mkpath(QStringLiteral("run-abc/sub")));
    ASSERT_TRUE(writeFile(QDir(imports).filePath(QStringLiteral("run-abc/sub/collection.anki2")), "x"));
    const QString exports = *PackageExporter::defaultWorkRoot();
    ASSERT_TRUE(QDir(exports).mkpath(QStringLiteral("1715767000123")));
    for (const char* name : {"1715767000123/collection.anki2", "1715767000123/Lang.apkg"})
        ASSERT_TRUE(writeFile(QDir(exports).filePath(QString::fromLatin1(name)), "partial"));
    const QString backups = *FileService::getBackupPath();
    for (const char* name : {"1715767200000.anki2.part", "1715767200000.anki2.part-journal"})
        ASSERT_TRUE(writeFile(QDir(backups).filePath(QString::fromLatin1(name)), "partial"));
    // A finished backup has no ".part" suffix, and it is the only file that may remain in this
    // folder.
    ASSERT_TRUE(writeFile(QDir(backups).filePath(QStringLiteral("1715767100000.anki2")), "a whole copy"));
    const QString userFiles = *FileService::getUserFilePath();
    ASSERT_TRUE(writeFile(QDir(userFiles).filePath(QStringLiteral("orphan.jpg")), "1234"));
    ASSERT_TRUE(writeFile(QDir(userFiles).filePath(QStringLiteral("mine.jpg")), "5678"));
    QDir().mkpath(QFileInfo(ImportJournal::pathFor(userFiles)).absolutePath());
    // The journal lists one file by size and name: "4 orphan.jpg" matches the four bytes written
    // above. mine.jpg is also four bytes long but is not listed, so it must stay.
    ASSERT_TRUE(writeFile(ImportJournal::pathFor(userFiles), "morvane import journal 1\n4 orphan.jpg\n"));

    ManualClock clock(1715767200000LL);
    const TimeUtil::ScopedClock scopedClock(clock);
    ManualTimers timers;
    {
        App app(AppServices{.clock = &clock, .timers = &timers});
        // Created before the start so that the recovery is held back; otherwise it could finish
        // before the checks below see it running.
        HeldRecovery held;
        app.init();
        ASSERT_FALSE(app.collectionProblem());
        // The start goes on while the import's files are recovered beside it.
        EXPECT_TRUE(JournalRecovery::anyRunning());
        EXPECT_TRUE(QFileInfo::exists(QDir(userFiles).filePath(QStringLiteral("orphan.jpg"))));
        // From here the recovery may go on. The application must stay alive until it is done, so
        // the wait is inside the block.
        held.release();
        ASSERT_TRUE(waitFor([] { return !JournalRecovery::anyRunning(); }, 60000));
    }

    EXPECT_TRUE(QDir(imports).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(exports));
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList{QStringLiteral("1715767100000.anki2")});
    EXPECT_FALSE(QFileInfo::exists(QDir(userFiles).filePath(QStringLiteral("orphan.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(userFiles).filePath(QStringLiteral("mine.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(ImportJournal::pathFor(userFiles)));
}

// The home's temporary folder is made on first use; a run that leaves it empty takes it away, and one
// that leaves something in it keeps it with what is inside.
TEST_F(StartSweep, AnEmptyTemporaryFolderOfTheHomeGoesWhenTheRunEnds)
{
    // The first round must remove the folder and the second must make it again, so both rounds can
    // use the same home.
    const QString temp = pathIn(QStringLiteral("tmp"));
    for (const bool leaveAFile : {false, true}) {
        SCOPED_TRACE(leaveAFile ? "a file left" : "nothing left");
        ManualClock clock(1715767200000LL);
        const TimeUtil::ScopedClock scopedClock(clock);
        ManualTimers timers;
        {
            App app(AppServices{.clock = &clock, .timers = &timers});
            app.init();
            ASSERT_EQ(*FileService::getTempPath(), temp);
            ASSERT_TRUE(QDir(temp).mkpath(QStringLiteral("Morvane/import/run-1")));
            // Removes just the innermost folder. Morvane/import remains as empty folders, so the
            // cleanup has to treat nested empty folders as nothing left.
            QDir(temp).rmdir(QStringLiteral("Morvane/import/run-1"));
            if (leaveAFile) {
                ASSERT_TRUE(writeFile(QDir(temp).filePath(QStringLiteral("kept.txt")), "x"));
            }
        }
        // Checked after the block, because the folder goes when the application is destroyed.
        EXPECT_EQ(QFileInfo::exists(temp), leaveAFile);
        if (leaveAFile) {
            EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
        }
    }
}

} // namespace
