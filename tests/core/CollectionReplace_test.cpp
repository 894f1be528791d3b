/*
 * Replaces a live collection inside the test process and checks what is left on disk, in the
 * preferences and in the open database, both after success and after refusal or failure. The
 * fixture wraps one replacement in run(), which starts it, waits for its finished signal and
 * returns the outcome. Tests usually take a backup, change the collection so that the two differ,
 * and then compare dumps or raw bytes from before and after. Failures are brought about by bad
 * candidate files, by a worker connection held open, or by a checkpoint hook that returns an
 * error.
 */
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SyncFixture.h"
#include "Wait.h"
#include "common/EventBus.h"
#include "service/BackupService.h"
#include "service/CollectionReplacement.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace {

class CollectionReplace : public SyncFixture
{
protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        backups = FileService::getBackupPath().value();
        // Counts the refresh events, so tests can tell that a successful restore sends exactly one
        // and a refused or failed one sends none.
        EventBusUtils::getInstance().listen(&listener, [this](const EventFn& event) {
            if (event.name() == QLatin1String("refreshDecks")) ++refreshes;
        });
    }

    CollectionReplacement::Outcome run(CollectionReplacement::Kind kind, const QString& candidate,
                                       const CollectionReplacement::CheckpointHook& hook = {})
    {
        CollectionReplacement replacement(
            *db, *owner, preferences(),
            {.documentsFolder = documents, .backupFolder = backups, .languageCode = "en", .clock = &clock});
        replacement.setCheckpointHook(hook);
        // Stays empty until the signal arrives, which keeps "not finished yet" apart from an
        // outcome that reports a failure.
        std::optional<CollectionReplacement::Outcome> outcome;
        // Connected before the start, so that an outcome reported during the call itself is not
        // missed.
        QObject::connect(&replacement, &CollectionReplacement::finished,
                         [&outcome](const CollectionReplacement::Outcome& o) { outcome = o; });
        // The clock is moved by hand, so this run gets a later time than the backup or run before
        // it.
        clock.advance(1000);
        if (kind == CollectionReplacement::Kind::Restore)
            replacement.restore(candidate);
        else
            replacement.reset();
        // A non-fatal check, since the fatal kind cannot be used in a function that returns a
        // value. After a timeout the caller gets a default outcome and its own checks go on.
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }, 20000));
        settle();
        return outcome.value_or(CollectionReplacement::Outcome{});
    }

    // A copy of the collection as it is now, made as the backups page makes one.
    QString userBackup()
    {
        // The connection ends with this function. Held any longer, it would make the next
        // replacement refuse as busy.
        auto worker = db->openWorkerConnection();
        EXPECT_TRUE(worker.ok());
        clock.advance(1000);
        auto copied =
            BackupService::backUp(**worker, backups, clock.nowMilliseconds(), BackupService::BackupKind::User);
        EXPECT_TRUE(copied.ok()) << copied.error().message.toStdString();
        return copied.valueOr(QString());
    }

    // The live file's bytes with everything committed in it.
    QByteArray liveBytes()
    {
        // Moves what is in the write-ahead log into the main file and empties the log. Without
        // this, recent changes could be missing from the bytes and two equal collections could
        // compare as different.
        EXPECT_TRUE(db->rawQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).ok());
        QFile file(db->path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QStringList leftovers() const
    {
        // Covers the staged file as well as names that continue after it, such as "-wal" or
        // ".part".
        return QDir(documents).entryList({QStringLiteral("collection.anki2.replace-*")}, QDir::Files);
    }

    QString backups;
    QObject listener;
    int refreshes = 0;
    RecordingNotices notices;
};

using enum CollectionReplacement::Kind;

TEST_F(CollectionReplace, RestoreBringsBackTheCopyKeepsTheOldOneAndStartsTheNextSyncAfresh)
{
    // One card, then a sync, so that a sync key and cache files exist and their removal can be
    // seen after the restore.
    addCard({});
    syncOnce();
    ASSERT_TRUE(preferences().setBool(QStringLiteral("syncStates"), true).ok());
    const QString backup = userBackup();
    const QStringList backedUp = dump();
    // Changes made after the backup: they must vanish from the live collection and still be found
    // in the safety copy.
    addCard({});
    addReview(addCard({}));
    const QStringList before = dump();
    ASSERT_NE(before, backedUp);
    ASSERT_TRUE(preferences().contains(QStringLiteral("lastSyncKey")));
    // Lists the sync cache files that are on disk. It is called before and after the restore, so
    // it looks again at each call.
    const auto cacheFiles = [this] {
        QStringList present;
        for (const QString& name : SyncCacheKeys::all())
            if (QFile::exists(store->cacheFilePath(name.toLatin1().constData()))) present << name;
        return present;
    };
    // Guards the later check: if there were no cache files now, finding none afterwards would
    // prove nothing.
    ASSERT_FALSE(cacheFiles().isEmpty());

    const auto outcome = run(Restore, backup);

    ASSERT_TRUE(outcome.replaced) << outcome.cause.toStdString();
    EXPECT_EQ(dump(), backedUp);
    EXPECT_TRUE(outcome.safetyCopy.endsWith(QStringLiteral(".before-restore.anki2")));
    // Opened as a database of its own, because the safety copy must be a complete collection with
    // the content from just before the restore, not merely a file with the right name.
    auto safety = DbService::openReadOnly(outcome.safetyCopy);
    ASSERT_TRUE(safety.ok());
    EXPECT_EQ(dumpOf(**safety), before);
    // The sync key and the cache files describe the collection that was replaced. With them gone
    // and the states flag off, the next sync cannot build on the old state.
    EXPECT_FALSE(preferences().contains(QStringLiteral("lastSyncKey")));
    EXPECT_EQ(preferences().getBool(QStringLiteral("syncStates")), false);
    EXPECT_EQ(cacheFiles(), QStringList());
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(db->openWorkerConnections(), 0);
    EXPECT_EQ(refreshes, 1);
    // The owner's cached row must match a fresh read; a cache kept over the swap would still show
    // the old file's value.
    EXPECT_EQ(owner->colRowCache()->value(QStringLiteral("mod")),
              db->rawQuery(QStringLiteral("SELECT mod FROM col")).value().first().value(QStringLiteral("mod")));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(notices.errors.isEmpty()) << notices.errors.join(QLatin1Char(',')).toStdString();
    // The restored file still writes: the schema and the journal mode are the collection's.
    EXPECT_TRUE(db->execute(QStringLiteral("UPDATE col SET mod = mod + 1")).ok());
}

struct RefusedCandidate
{
    const char* name;
    // Makes the candidate from a good backup; returns its path.
    std::function<QString(const QString& good, const QString& folder)> make;
    // Expected in the outcome and also as the one error shown to the user.
    QString notice;
};

void PrintTo(const RefusedCandidate& c, std::ostream* os)
{
    *os << c.name;
}

// Goes straight to SQLite and past the application's database layer, so a test can put a file into
// states that layer might not produce. The fatal check on opening returns from this helper alone;
// the calling test runs on.
void sqlOn(const QString& path, const char* sql)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &handle), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // Accepts the null pointer that is left when the statement succeeded.
    sqlite3_free(error);
    sqlite3_close(handle);
}

// The file is closed when the function returns, so the bytes are written out before the path is
// used. An existing file of that name is overwritten.
QString writtenFile(const QString& folder, const char* name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A file that cannot be read gives an empty array, so the row with the missing candidate compares
// empty with empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The copy fails if the target already exists, so the name has to be new in the folder. The good
// backup itself stays unchanged.
QString copiedAs(const QString& good, const QString& folder, const char* name)
{
    const QString path = QDir(folder).filePath(QLatin1String(name));
    EXPECT_TRUE(QFile::copy(good, path));
    return path;
}

class CollectionReplaceRefuses : public CollectionReplace, public testing::WithParamInterface<RefusedCandidate>
{
};

TEST_P(CollectionReplaceRefuses, TheCandidateWithItsNoticeAndChangesNothing)
{
    addCard({});
    const QString good = userBackup();
    // Makes the live collection differ from the backup, so a candidate restored by mistake would
    // show in the dump.
    addCard({});
    const QString candidate = GetParam().make(good, scratch);
    // Taken before the run, because the candidate is the user's own file and a refusal must leave
    // it byte for byte as it was.
    const QByteArray candidateBytes = bytesOf(candidate);
    const QStringList before = dump();
    // Raw bytes catch what a dump would not, such as a file that was rewritten with the same rows.
    const QByteArray live = liveBytes();
    const QStringList backupsBefore = QDir(backups).entryList(QDir::Files);

    const auto outcome = run(Restore, candidate);

    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.notice, GetParam().notice) << outcome.cause.toStdString();
    EXPECT_EQ(notices.errors, QStringList{GetParam().notice});
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(liveBytes(), live);
    EXPECT_EQ(bytesOf(candidate), candidateBytes);
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), backupsBefore) << "no safety copy for a refused file";
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_EQ(refreshes, 0);
}

const QString kDamagedNotice = ReplacementNotices::kDamaged;

// The rows go from files that are no database at all to ones that open but hold wrong content. A
// missing file and a newer version have notices of their own; the other rows share the one for
// damage.
INSTANTIATE_TEST_SUITE_P(
    Table, CollectionReplaceRefuses,
    testing::Values(RefusedCandidate{"missing",
                                     [](const QString&, const QString& folder) { return folder + "/gone.anki2"; },
                                     ReplacementNotices::kMissing},
                    RefusedCandidate{"empty",
                                     [](const QString&, const QString& folder) { return writtenFile(folder, "e", {}); },
                                     kDamagedNotice},
                    RefusedCandidate{"truncated",
                                     [](const QString& good, const QString& folder) {
                                         // Half the file keeps a valid database header, so looking
                                         // at the first bytes is not enough to refuse it.
                                         const QByteArray bytes = bytesOf(good);
                                         return writtenFile(folder, "t", bytes.left(bytes.size() / 2));
                                     },
                                     kDamagedNotice},
                    RefusedCandidate{"text",
                                     [](const QString&, const QString& folder) {
                                         return writtenFile(folder, "x.anki2", "these are my notes, not a database\n");
                                     },
                                     kDamagedNotice},
                    RefusedCandidate{"foreignDatabase",
                                     [](const QString&, const QString& folder) {
                                         const QString path = QDir(folder).filePath(QStringLiteral("f.anki2"));
                                         // A sound SQLite database without the tables of a
                                         // collection, so an integrity check alone would let it
                                         // pass.
                                         sqlOn(path, "CREATE TABLE photos (id integer primary key, name text)");
                                         return path;
                                     },
                                     kDamagedNotice},
                    RefusedCandidate{"newerVersion",
                                     [](const QString& good, const QString& folder) {
                                         const QString path = copiedAs(good, folder, "n.anki2");
                                         // Everything else in this copy is good, so the version
                                         // number must be the reason for the refusal, and the user
                                         // is told so and not that the file is damaged.
                                         sqlOn(path, "PRAGMA user_version = 9");
                                         return path;
                                     },
                                     ReplacementNotices::kNewer},
                    RefusedCandidate{"damagedPage",
                                     [](const QString& good, const QString& folder) {
                                         QByteArray bytes = bytesOf(good);
                                         // A database header stores the page size in bytes 16 and
                                         // 17, high byte first: 0x10 and 0x00 give 4096, and the
                                         // loop then starts at offset 4096, the second page. The
                                         // casts keep a byte above 0x7f from turning negative.
                                         const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
                                         // Every b-tree page but the first (the schema) gets a header no page has.
                                         for (qsizetype page = pageSize; page + 8 <= bytes.size(); page += pageSize)
                                             bytes.replace(page, 8, QByteArray(8, '\x7f'));
                                         // The first page is whole, so the file still opens and
                                         // its schema can be read; the damage appears when the
                                         // other pages are visited.
                                         return writtenFile(folder, "d.anki2", bytes);
                                     },
                                     kDamagedNotice},
                    RefusedCandidate{"decksNotAnObject",
                                     [](const QString& good, const QString& folder) {
                                         const QString path = copiedAs(good, folder, "o.anki2");
                                         // Valid JSON, but a list where an object of decks is
                                         // needed, so a check that merely parses the text would
                                         // accept it.
                                         sqlOn(path, "UPDATE col SET decks = '[1, 2]'");
                                         return path;
                                     },
                                     kDamagedNotice}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionReplace, WhileAJobHoldsTheCollectionNothingChanges)
{
    const QString backup = userBackup();
    addCard({});
    const QStringList before = dump();
    // Stands in for a running job: an open worker connection is what makes the replacement report
    // busy.
    auto job = db->openWorkerConnection();
    ASSERT_TRUE(job.ok());

    const auto outcome = run(Restore, backup);

    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.notice, ReplacementNotices::kBusy);
    EXPECT_EQ(notices.errors, QStringList{ReplacementNotices::kBusy});
    EXPECT_EQ(dump(), before);
    // The refusal comes before the safety copy is made, so nothing is added to the backups folder.
    EXPECT_EQ(BackupService::namesOf(backups, BackupService::BackupKind::BeforeRestore), QStringList());

    // With the connection closed the same backup is accepted, which shows that the open connection
    // was the reason and that the refusal left nothing blocking.
    job->reset();
    EXPECT_TRUE(run(Restore, backup).replaced) << "once the job is over";
}

class CollectionReplaceFailsAt : public CollectionReplace, public testing::WithParamInterface<const char*>
{
};

TEST_P(CollectionReplaceFailsAt, AStepBeforeTheRenameAndLeavesTheOldCollectionOpenAndAsItWas)
{
    const QString backup = userBackup();
    addCard({});
    const QStringList before = dump();
    const QByteArray live = liveBytes();
    const QString failing = QString::fromLatin1(GetParam());

    // Succeeds at the other checkpoints, so the replacement really does its work up to the chosen
    // step and then has to undo it.
    const auto outcome = run(Restore, backup, [failing](const QString& name) -> Expected<void> {
        if (name == failing) return Error{1, QStringLiteral("injected at ") + name};
        return success();
    });

    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.notice, ReplacementNotices::kFailed);
    EXPECT_EQ(notices.errors, QStringList{ReplacementNotices::kFailed});
    // For the steps from "closed" on, the database was already shut, so this means it was opened
    // again.
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(liveBytes(), live);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(refreshes, 0);
}

// These are steps before the rename, where the old file is still in place and the general failure
// notice applies. An error at "renamed" needs the old content put back, and has a test of its own.
INSTANTIATE_TEST_SUITE_P(Checkpoints, CollectionReplaceFailsAt,
                         testing::Values("checked", "safety-copied", "staging", "staged", "closed", "cleared"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(CollectionReplace, AReplacedFileThatDoesNotOpenIsSwappedBackForTheSafetyCopy)
{
    const QString backup = userBackup();
    addCard({});
    const QStringList before = dump();

    // The error comes once the new file is already in place, as if it could not be opened. Giving
    // up is not enough there: the old content must return from the safety copy, and the user gets
    // a different notice for it.
    const auto outcome = run(Restore, backup, [](const QString& name) -> Expected<void> {
        if (name == QLatin1String("renamed")) return Error{1, QStringLiteral("the new file does not open")};
        return success();
    });

    EXPECT_FALSE(outcome.replaced);
    EXPECT_EQ(outcome.notice, ReplacementNotices::kPutBack);
    EXPECT_TRUE(db->isOpen());
    EXPECT_EQ(dump(), before);
    EXPECT_TRUE(leftovers().isEmpty());
    // A database put back but left read-only would pass the checks above, so this one writes.
    EXPECT_TRUE(db->execute(QStringLiteral("UPDATE col SET mod = mod + 1")).ok());
}

TEST_F(CollectionReplace, LeftoversOfAStoppedStagingGoAtTheNextStart)
{
    // The three shapes a stopped staging can leave: the staged file, its write-ahead log and an
    // unfinished part. They have to match the pattern that leftovers() looks for.
    for (const char* name : {"collection.anki2.replace-1715738400000", "collection.anki2.replace-1715738400000-wal",
                             "collection.anki2.replace-1715738400000.part"})
        writtenFile(documents, name, "partial");
    // A file of the user in the same folder, which the clean-up must neither delete nor count.
    writtenFile(documents, "notes.txt", "mine");
    EXPECT_EQ(CollectionReplacement::removeLeftovers(db->path()), 3);
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(documents).filePath(QStringLiteral("notes.txt"))));
}

} // namespace

namespace {

// Opening a candidate in WAL mode makes its "-shm" and "-wal", and so does the staged file: none of them
// stays, beside the backups or beside the collection, whether the replacement went through or not.
TEST_F(CollectionReplace, NoSideFileOfTheCandidateOrTheStagedCopyStays)
{
    const auto sideFilesIn = [](const QString& folder, const QString& pattern) {
        return QDir(folder).entryList({pattern + QStringLiteral("-wal"), pattern + QStringLiteral("-shm")},
                                      QDir::Files | QDir::Hidden);
    };
    // The cases run one after the other on the same collection and folders, so files left by an
    // earlier case would also show up in a later one.
    const struct
    {
        const char* name;
        CollectionReplacement::Kind kind;
        bool damaged;
    } cases[] = {{"restore", Restore, false}, {"refusedRestore", Restore, true}, {"reset", Reset, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty for a reset, which takes no candidate.
        QString candidate;
        if (c.kind == Restore) {
            candidate = userBackup();
            // The journal mode is stored in the database file, so a later opening of this
            // candidate works in WAL mode too and creates the side files this test is about.
            sqlOn(candidate, "PRAGMA journal_mode=WAL");
            // Without one of its tables the candidate is refused, but not before it has been
            // opened, so the side files need removing on this path as well.
            if (c.damaged) sqlOn(candidate, "DROP TABLE revlog");
        }
        // SQLite removes the side files when the last connection closes, so the folder starts
        // without them and those found later come from the replacement. Comparing lists prints the
        // names of unexpected files.
        ASSERT_EQ(sideFilesIn(backups, QStringLiteral("*")), QStringList());
        const auto outcome = run(c.kind, candidate);
        EXPECT_EQ(outcome.replaced, !c.damaged) << outcome.cause.toStdString();
        EXPECT_EQ(sideFilesIn(backups, QStringLiteral("*")), QStringList());
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_TRUE(db->isOpen());
    }
}

} // namespace
