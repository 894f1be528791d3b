/*
 * Checks how copies of a collection are made, named, pruned and skipped, using real SQLite files
 * in a temporary home. The tests open a collection, take a worker connection from it and pass that
 * to the backup calls, while changes go through the main connection. The time of each copy is
 * passed in, so file names and their order are exact. Copies are then opened read-only and
 * compared by content, or counted by kind.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "service/BackupService.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace {

// Adds a content dump to the temporary home. Comparing the files byte for byte would not do, since
// two databases with the same rows can differ in their pages.
class BackupServiceTest : public TempHome
{
protected:
    // Every row of every table, as text, so two files can be compared by content.
    static QStringList dump(DbService& db)
    {
        QStringList lines;
        // Sorting the tables by name, and the rows below by rowid, gives equal databases equal
        // dumps whatever order SQLite would otherwise return them in.
        auto tables = db.rawQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        EXPECT_TRUE(tables.ok());
        for (const Row& table : *tables) {
            const QString name = table.value(QStringLiteral("name")).toString();
            auto rows = db.rawQuery(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name));
            EXPECT_TRUE(rows.ok()) << name.toStdString();
            for (const Row& row : *rows) {
                QStringList cells;
                for (auto it = row.cbegin(); it != row.cend(); ++it)
                    cells.append(it.key() + QStringLiteral("=") + it.value().toString());
                lines.append(name + QStringLiteral(": ") + cells.join(QStringLiteral(", ")));
            }
        }
        return lines;
    }
};

TEST_F(BackupServiceTest, KeepsTheNewestTwentyCopiesEachACompleteDatabase)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    auto folder = FileService::getBackupPath();
    ASSERT_TRUE(folder.ok());
    // Neither this file nor the text file has the name of a start-up copy, so both must survive
    // the pruning. The leading time is older than every copy made below, so pruning by age alone
    // would take this one first.
    const QString broken = FileService::join(*folder, QStringLiteral("1700000000000.broken.anki2"));
    const QString other = FileService::join(*folder, QStringLiteral("notes.txt"));
    for (const QString& path : {broken, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }

    const qint64 firstStart = 1715738400000LL;
    // Makes 21 copies a minute apart, one more than is kept. The first, 1715738400000, must go,
    // leaving 1715738460000 as the oldest and 1715739600000 as the newest.
    for (int start = 0; start < 21; ++start) {
        // A new worker connection for each round, as each start of the program would have.
        auto worker = db->openWorkerConnection();
        ASSERT_TRUE(worker.ok());
        auto copied = BackupService::backUp(**worker, *folder, firstStart + start * 60000LL);
        ASSERT_TRUE(copied.ok()) << copied.error().message.toStdString();
    }

    const QStringList names = BackupService::backupNames(*folder);
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), QStringLiteral("%1.anki2").arg(firstStart + 60000LL));
    EXPECT_EQ(names.last(), QStringLiteral("%1.anki2").arg(firstStart + 20 * 60000LL));
    EXPECT_TRUE(QFile::exists(broken));
    EXPECT_TRUE(QFile::exists(other));

    // Taken after all the copies; nothing wrote to the collection in between, so each copy must
    // match this one dump.
    const QStringList original = dump(*db);
    ASSERT_FALSE(original.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto copy = DbService::openReadOnly(FileService::join(*folder, name));
        ASSERT_TRUE(copy.ok()) << copy.error().message.toStdString();
        EXPECT_EQ(dump(**copy), original);
        // A log file beside the copy would mean that the copy is not complete in its one file and
        // could not be moved or restored alone.
        EXPECT_FALSE(QFile::exists(FileService::join(*folder, name + QStringLiteral("-wal"))));
    }
}

TEST_F(BackupServiceTest, ACopyHoldsWhatWasCommittedWhileTheUiKeepsWriting)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    // The worker is opened before the update, so the test also shows that an existing connection
    // picks up a later commit.
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    // Committed in the write-ahead log only: the live file alone would not hold it.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE col SET mod = 42 WHERE id = 1")).ok());
    auto folder = FileService::getBackupPath();
    auto copied = BackupService::backUp(**worker, *folder, 1715738400000LL);
    ASSERT_TRUE(copied.ok());
    auto copy = DbService::openReadOnly(*copied);
    ASSERT_TRUE(copy.ok());
    auto mod = (*copy)->rawQuery(QStringLiteral("SELECT mod FROM col WHERE id = 1"));
    ASSERT_TRUE(mod.ok());
    EXPECT_EQ(mod->first().value(QStringLiteral("mod")).toLongLong(), 42);
}

// A start-up copy is exactly thirteen digits and .anki2; twelve digits or anything added after or
// between does not count. The other kinds carry a tag in the name, which keeps them out of the
// start-up list and its limit.
TEST(BackupNames, AreThirteenDigitsAndTheSuffix)
{
    for (const char* name : {"1715738400000.anki2"})
        EXPECT_TRUE(BackupService::isBackupName(QString::fromLatin1(name))) << name;
    for (const char* name : {"1715738400000.broken.anki2", "171573840000.anki2", "1715738400000.anki2.part",
                             "collection.anki2", "1715738400000.anki2-wal", "1715738400000.user.anki2",
                             "1715738400000.before-restore.anki2", "1715738400000.before-download.anki2"})
        EXPECT_FALSE(BackupService::isBackupName(QString::fromLatin1(name))) << name;
    using enum BackupService::BackupKind;
    EXPECT_EQ(BackupService::fileName(User, 1715738400000LL), QStringLiteral("1715738400000.user.anki2"));
    EXPECT_EQ(BackupService::fileName(BeforeRestore, 1715738400000LL),
              QStringLiteral("1715738400000.before-restore.anki2"));
    EXPECT_EQ(BackupService::fileName(BeforeDownload, 1715738400000LL),
              QStringLiteral("1715738400000.before-download.anki2"));
}

// Each kind has its own limit: five rounds leave three copies made before a download, but all five
// of the user's and all five made before a restore.
TEST_F(BackupServiceTest, KeepsTheNewestThreeCopiesBeforeADownloadAndEveryCopyTheUserMade)
{
    using enum BackupService::BackupKind;
    auto db = openCollection();
    ASSERT_TRUE(db);
    const QString folder = FileService::getBackupPath().value();
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    const qint64 first = 1715738400000LL;
    for (int i = 0; i < 5; ++i) {
        // The kind's number is added to the time. For BeforeDownload it is 3, so rounds 2, 3 and 4
        // give the kept names 1715738402003, 1715738403003 and 1715738404003.
        for (const auto kind : {User, BeforeRestore, BeforeDownload})
            ASSERT_TRUE(BackupService::backUp(**worker, folder, first + i * 1000 + int(kind), kind).ok());
    }
    ASSERT_TRUE(BackupService::backUp(**worker, folder, first + 9000, Startup).ok());

    EXPECT_EQ(BackupService::namesOf(folder, BeforeDownload),
              (QStringList{BackupService::fileName(BeforeDownload, first + 2000 + 3),
                           BackupService::fileName(BeforeDownload, first + 3000 + 3),
                           BackupService::fileName(BeforeDownload, first + 4000 + 3)}));
    EXPECT_EQ(BackupService::namesOf(folder, User).size(), 5);
    EXPECT_EQ(BackupService::namesOf(folder, BeforeRestore).size(), 5);
    // Just the single start-up copy is counted, although the folder also holds the thirteen tagged
    // ones.
    EXPECT_EQ(BackupService::backupNames(folder).size(), 1);
}

// A start copies the collection only when something changed since the newest start-up copy, whatever
// the change: most leave the col row as it was.
TEST_F(BackupServiceTest, AStartCopiesOnlyAChangedCollection)
{
    auto db = openCollection();
    ASSERT_TRUE(db);
    const QString folder = FileService::getBackupPath().value();
    auto worker = db->openWorkerConnection();
    ASSERT_TRUE(worker.ok());
    // Gives the later ownNoteEdited case a row to change; without it that update would touch
    // nothing and no copy would be due.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO remarks (id, cid, nid, marks) VALUES (1, 1, 1, 'mine')")).ok());
    qint64 now = 1715738400000LL;
    auto first = BackupService::backUpAtStart(**worker, folder, now);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(*first, FileService::join(folder, QStringLiteral("%1.anki2").arg(now)));
    // The clock moves on but the data does not, and time alone must not cause a copy. An empty
    // path with an ok result means that the copy was skipped.
    auto same = BackupService::backUpAtStart(**worker, folder, now += 1000);
    ASSERT_TRUE(same.ok());
    EXPECT_TRUE(same->isEmpty()) << "nothing changed";

    // Several of these leave no modification time behind, such as the deleted card and the edited
    // remark, and just the last touches the col row. A check that compared col.mod alone would
    // miss the other five.
    const struct
    {
        const char* name;
        const char* change;
    } changes[] = {
        {"editedNote", "UPDATE notes SET flds = 'x', mod = mod + 10 WHERE id = (SELECT min(id) FROM notes)"},
        {"deletedCard", "DELETE FROM cards WHERE id = (SELECT max(id) FROM cards)"},
        {"answeredCard", "INSERT INTO revlog VALUES (1715738500000, 1, 0, 3, 1, 0, 2500, 1000, 1)"},
        {"movedCard", "UPDATE cards SET did = 5, mod = mod + 10 WHERE id = (SELECT min(id) FROM cards)"},
        {"ownNoteEdited", "UPDATE remarks SET marks = 'mine, longer' WHERE id = 1"},
        {"colRow", "UPDATE col SET mod = mod + 1 WHERE id = 1"},
    };
    // Counts the copy made above. Six changes bring it to seven, well under the limit of twenty,
    // so pruning cannot disturb the count.
    int copies = 1;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db->execute(QString::fromLatin1(c.change)).ok());
        auto copied = BackupService::backUpAtStart(**worker, folder, now += 1000);
        ASSERT_TRUE(copied.ok()) << copied.error().message.toStdString();
        EXPECT_FALSE(copied->isEmpty());
        EXPECT_EQ(BackupService::backupNames(folder).size(), ++copies);
        // Calling again without a change shows that the new copy has become the one compared
        // against, so each case starts level with the collection.
        auto again = BackupService::backUpAtStart(**worker, folder, now += 1000);
        ASSERT_TRUE(again.ok());
        EXPECT_TRUE(again->isEmpty());
    }

    // A newest copy that cannot be read is replaced by a fresh one rather than trusted.
    const QString newest = FileService::join(folder, BackupService::backupNames(folder).last());
    // The collection is unchanged since the last copy, so the damage to that copy is the one
    // reason left for making another. Closing the file puts the text on disk before the next call
    // reads it.
    QFile damaged(newest);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a database");
    damaged.close();
    auto fresh = BackupService::backUpAtStart(**worker, folder, now += 1000);
    ASSERT_TRUE(fresh.ok());
    EXPECT_FALSE(fresh->isEmpty());
}

} // namespace
