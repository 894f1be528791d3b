/*
 * Drives the page that lists, creates, deletes, clears and restores backup copies of the
 * collection, against real files in the backup folder. Listing, creating, clearing and deleting go
 * straight to the page's state object, while restores run on the shown page, two of the tests
 * through its confirmation. Delayed steps happen when a test fires the matching timer by hand, and
 * background work is awaited with `waitFor` on the busy flag or on a toast. What the user would be
 * told is collected in one recorder, so tests compare whole lists of messages and clear them
 * between rounds where needed.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "HeldRecovery.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "page/Mine/QVMineDataBaseWidget.h"
#include "page/Mine/QVMineDataBaseWidgetState.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/import/ImportJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

class BackupsPage : public AppFixture
{
protected:
    // The collection has to be open before a test uses the page, so a missing one is a fatal
    // failure here, and gtest then skips the test body.
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        ASSERT_TRUE(app->db());
        plainRoot();
        Notices::install(&notices);
        // The path is asked of the state class itself, so files put here are the ones the page
        // lists. The folder is made up front because `put` opens files in it and a file cannot be
        // created in a missing folder.
        folder = QVMineDataBaseWidgetState::folder();
        QDir().mkpath(folder);
    }

    // Writes filler bytes, not a collection, so such a file serves for listing, deleting and
    // clearing but holds nothing to restore. A failed open ends only this helper, and the calling
    // test goes on.
    void put(const QString& name, qint64 size = 16)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // QFile flushes and closes in its destructor as the helper returns, so the full size is on
        // disk before a listing reads it.
        file.write(QByteArray(size, 'x'));
    }

    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // content.
    QStringList shownNames(const QVMineDataBaseWidgetState& state) const
    {
        QStringList names;
        for (const Row& row : state.rows())
            names << row.value(QStringLiteral("fileName")).toString();
        return names;
    }

    // The page shown with one fresh copy listed, named in `copy`, and the collection's cards deleted after
    // it, so that a restore of the copy has something to bring back.
    void backUpThenEmpty(QVMineDataBaseWidget*& page, QString& copy)
    {
        // The results leave through reference parameters because gtest's fatal assertions need a
        // function returning void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, since a
        // failure here would otherwise let them go on with a null page.
        page = new QVMineDataBaseWidget;
        app->routerPush(routes().root(), page);
        page->state()->createBackup();
        ASSERT_TRUE(waitFor([&] { return !page->state()->isBusy(); }, 10000));
        // A finished backup is not in the list yet; the delayed reload puts it there. Without
        // firing that timer the page would still have no cell to read the name from.
        timers.fire(QVMineDataBaseWidgetState::kReloadDelayMs);
        ASSERT_EQ(page->cells().size(), 1);
        copy = page->state()->rows().first().value(QStringLiteral("fileName")).toString();
        ASSERT_TRUE(app->db()->execute(QStringLiteral("DELETE FROM cards")).ok());
    }

    // Formats in the local time zone, so the expected text follows the machine the tests run on
    // instead of being fixed to one zone.
    static QString shownTime(qint64 ms)
    {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    RecordingNotices notices;
    QString folder;
};

// The order follows the number in the name as written, not the instant it stands for.
// 100000000000, read as milliseconds, is a day in 1973, yet it comes above 1715767200, which read
// as seconds is a day in 2024, because the bare number is larger.
TEST_F(BackupsPage, ListsEveryCopyNewestFirstWithItsDateAndSize)
{
    put(QStringLiteral("1715767200000.anki2"));
    put(QStringLiteral("1715767200.anki2"));
    put(QStringLiteral("100000000000.anki2"));
    put(QStringLiteral("abc.anki2"));
    // Sizes are shown in units of 1,048,576 bytes with two decimals: 262144 gives 0.25, 5000000
    // gives 4.768 and so 4.77, and the default 16 bytes round to 0.00.
    put(QStringLiteral("1715767300000.user.anki2"), 262144);
    put(QStringLiteral("1715767400000.before-restore.anki2"), 5000000);
    // A folder carrying the newest stamp of all: it would head the list if folders were listed,
    // and the expected names leave it out.
    QDir(folder).mkpath(QStringLiteral("1715767500000.old"));

    QVMineDataBaseWidgetState state;
    state.initState();

    EXPECT_EQ(shownNames(state),
              (QStringList{"1715767400000.before-restore.anki2", "1715767300000.user.anki2", "1715767200000.anki2",
                           "100000000000.anki2", "1715767200.anki2", "abc.anki2"}));
    struct Shown
    {
        const char* name;
        QString time;
        const char* size;
        // The number as it stands in the name, so the copy stamped in seconds keeps 1715767200
        // although its time is worked out from 1715767200000. An invalid QVariant means the name
        // has no stamp.
        QVariant stamp;
    };
    const Shown expected[] = {
        {"1715767400000.before-restore.anki2", shownTime(1715767400000LL), "4.77", 1715767400000LL},
        {"1715767300000.user.anki2", shownTime(1715767300000LL), "0.25", 1715767300000LL},
        {"1715767200000.anki2", shownTime(1715767200000LL), "0.00", 1715767200000LL},
        // Exactly 100,000,000,000 is read as milliseconds.
        {"100000000000.anki2", shownTime(100000000000LL), "0.00", 100000000000LL},
        // The same instant as the first in seconds.
        {"1715767200.anki2", shownTime(1715767200000LL), "0.00", 1715767200LL},
        // No stamp: the time of the listing, and the end of the list.
        {"abc.anki2", shownTime(kNow), "0.00", QVariant()},
    };
    // The loop below indexes `expected` by row, so a longer list has to stop the test here before
    // it reads past the array.
    ASSERT_EQ(state.rows().size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < state.rows().size(); ++i) {
        const Row& row = state.rows()[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(row.value(QStringLiteral("timeStr")).toString(), expected[i].time);
        EXPECT_EQ(row.value(QStringLiteral("fileSize")).toString(), QLatin1String(expected[i].size));
        EXPECT_EQ(row.value(QStringLiteral("timeStamp")), expected[i].stamp);
    }
}

TEST_F(BackupsPage, CreatingACopyNamesItTheUsersAndListsItASecondLater)
{
    QVMineDataBaseWidgetState state;
    state.initState();
    state.createBackup();
    ASSERT_TRUE(waitFor([&] { return !state.isBusy(); }, 10000));

    EXPECT_EQ(notices.toasts, QStringList{u("创建备份成功")});
    EXPECT_TRUE(state.rows().isEmpty()) << "listed only after a second";
    // The connection used for making the copy must be closed by the time the state stops being
    // busy.
    EXPECT_EQ(app->db()->openWorkerConnections(), 0);
    // The count of one shows that a single reload was waiting. The name checked next can be exact
    // because the test clock stands at `kNow`.
    EXPECT_EQ(timers.fire(QVMineDataBaseWidgetState::kReloadDelayMs), 1);
    EXPECT_EQ(shownNames(state), QStringList{QStringLiteral("%1.user.anki2").arg(kNow)});
}

// One language with the progress and success texts that clearing must show in it.
struct ClearCase
{
    const char* name;
    const char* language;
    const char* status;
    const char* success;
};

// gtest finds this overload by its name and prints the case by it, instead of dumping the bytes of
// the struct.
void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class BackupsPageClearAll : public BackupsPage, public testing::WithParamInterface<ClearCase>
{
};

TEST_P(BackupsPageClearAll, ShowsItsProgressThenDeletesFilesAndFoldersAndKeepsTheFolder)
{
    AppState::instance().languageCode = QLatin1String(GetParam().language);
    AppTranslator table(AppState::instance().languageCode);
    // The translator is a local object; QTranslator's destructor takes it out of the application,
    // so its texts do not reach the next test.
    QCoreApplication::installTranslator(&table);
    put(QStringLiteral("1715767200000.anki2"));
    put(QStringLiteral("notes.txt"));
    // A nested folder with a file at its bottom makes clearing work recursively, since a plain
    // directory removal fails on a folder that is not empty.
    QDir(folder).mkpath(QStringLiteral("old/deeper"));
    QFile inside(QDir(folder).filePath(QStringLiteral("old/deeper/x.anki2")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    QVMineDataBaseWidgetState state;
    state.initState();

    state.clearAll();
    EXPECT_EQ(notices.statuses, QStringList{u(GetParam().status)});
    EXPECT_EQ(notices.fractions, QList<double>{0.01});
    // The two rows are the copy and notes.txt: the list does not filter by extension, and the
    // folder `old` does not count.
    EXPECT_EQ(state.rows().size(), 2) << "nothing goes before the second has passed";
    EXPECT_EQ(timers.fire(QVMineDataBaseWidgetState::kClearDelayMs), 1);

    EXPECT_TRUE(QDir(folder).exists());
    // Hidden entries are asked for too, so a leftover dot file would be noticed. The two dot
    // entries are left out because they exist in an empty folder as well.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_EQ(notices.successes, QStringList{u(GetParam().success)});
    EXPECT_GE(notices.dismissals, 1);
    EXPECT_TRUE(state.rows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, BackupsPageClearAll,
                         testing::Values(ClearCase{"chinese", "zh", "清理备份数据库中", "清除成功"},
                                         ClearCase{"english", "en", "Check Files", "Cleared"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clearing with nothing to delete must still run to its end: the status is dismissed, success is
// reported and the busy flag drops, or the page would stay blocked.
TEST_F(BackupsPage, AMissingFolderListsNothingAndClearingItStillEnds)
{
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QVMineDataBaseWidgetState state;
    state.initState();
    EXPECT_TRUE(state.rows().isEmpty());
    EXPECT_FALSE(QDir(folder).exists()) << "listing makes no folder";

    state.clearAll();
    EXPECT_EQ(timers.fire(QVMineDataBaseWidgetState::kClearDelayMs), 1);
    EXPECT_GE(notices.dismissals, 1);
    EXPECT_EQ(notices.successes, QStringList{u("清除成功")});
    EXPECT_FALSE(state.isBusy());
}

TEST_F(BackupsPage, DeletingRemovesOneCopyAndAFailedDeletionSaysSoAndKeepsTheList)
{
    put(QStringLiteral("1715767200000.anki2"));
    put(QStringLiteral("1715767300000.user.anki2"));
    QVMineDataBaseWidgetState state;
    state.initState();

    state.deleteBackup(QStringLiteral("1715767200000.anki2"));
    EXPECT_EQ(notices.toasts, QStringList{u("删除成功")});
    EXPECT_EQ(shownNames(state), QStringList{QStringLiteral("1715767300000.user.anki2")});

    const QString collection = app->db()->path();
    // A name that does not exist, one that climbs out of the backup folder towards a collection
    // file, and the parent folder itself. Each must be refused with the same message and leave the
    // list as it was.
    for (const QString& name :
         {QStringLiteral("gone.anki2"), QStringLiteral("../../documents/collection.anki2"), QStringLiteral("..")}) {
        SCOPED_TRACE(name.toStdString());
        // Errors pile up in the recorder, so they are cleared each round to let the comparison
        // below expect exactly one.
        notices.errors.clear();
        state.deleteBackup(name);
        EXPECT_EQ(notices.errors, QStringList{u("删除失败")});
        EXPECT_EQ(shownNames(state), QStringList{QStringLiteral("1715767300000.user.anki2")});
    }
    EXPECT_TRUE(QFile::exists(collection));
}

TEST_F(BackupsPage, ARestoreFromTheConfirmationBringsTheCopyBackWithTheSafetyCopyOnTop)
{
    QVMineDataBaseWidget* page = nullptr;
    QString copy;
    ASSERT_NO_FATAL_FAILURE(backUpThenEmpty(page, copy));
    // The safety copy is named by the time of the restore. Moving the clock by a minute gives it
    // the stamp `kNow + 60000`, which differs from the first copy's `kNow` and sorts above it.
    clock.advance(60000);

    ConfirmRoute* confirm = page->confirmRestore(copy);
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return notices.toasts.contains(u("恢复备份成功")); }, 20000))
        << notices.errors.join(QLatin1Char(',')).toStdString();

    EXPECT_GT(app->db()->count(QStringLiteral("cards")).value(), 0) << "the copy's cards are back";
    // The restored copy stays, and the safety copy taken before the restore joins it.
    ASSERT_EQ(page->cells().size(), 2);
    EXPECT_EQ(page->state()->rows().first().value(QStringLiteral("fileName")).toString(),
              QStringLiteral("%1.before-restore.anki2").arg(kNow + 60000));
    EXPECT_TRUE(notices.errors.isEmpty());
    EXPECT_EQ(notices.statuses.first(), u("正在恢复备份"));
    EXPECT_GE(notices.dismissals, 1);
}

// The start's recovery of a killed import reads the notes of the collection a restore would replace: a
// restore asked meanwhile waits for it, then restores, instead of finding the collection busy.
TEST_F(BackupsPage, ARestoreAskedWhileAKilledImportIsRecoveredWaitsForItThenRestores)
{
    QVMineDataBaseWidget* page = nullptr;
    QString copy;
    ASSERT_NO_FATAL_FAILURE(backUpThenEmpty(page, copy));
    const QString userFiles = *FileService::getUserFilePath();
    // Four bytes, matching the 4 in the journal entry written below. The recovery is expected to
    // remove this file, which shows at the end that it really ran.
    ASSERT_TRUE(writeFile(QDir(userFiles).filePath(QStringLiteral("orphan.jpg")), "1234"));
    QDir().mkpath(QFileInfo(ImportJournal::pathFor(userFiles)).absolutePath());
    ASSERT_TRUE(writeFile(ImportJournal::pathFor(userFiles), "morvane import journal 1\n4 orphan.jpg\n"));

    JournalRecovery recovery;
    // Has to exist before the recovery starts so that it can stop it midway; the wait for
    // `entered` makes sure the restore is asked while the recovery is under way.
    HeldRecovery held;
    ASSERT_TRUE(recovery.start(*app->db(), userFiles));
    ASSERT_TRUE(waitFor([&] { return held.entered(); }));
    page->state()->backUpData(copy);
    settle();
    // The request has been taken, so the page is busy, but neither a status nor an error has
    // appeared: it is waiting and has not been turned away.
    EXPECT_TRUE(page->state()->isBusy());
    EXPECT_TRUE(notices.statuses.isEmpty()) << "no restore has started";
    EXPECT_TRUE(notices.errors.isEmpty());

    held.release();
    ASSERT_TRUE(waitFor([&] { return notices.toasts.contains(u("恢复备份成功")); }, 20000))
        << notices.errors.join(QLatin1Char(',')).toStdString();
    // The success toast can only follow the end of the recovery, so by now it must have stopped
    // running and its orphan must be gone.
    EXPECT_FALSE(recovery.running());
    EXPECT_FALSE(QFileInfo::exists(QDir(userFiles).filePath(QStringLiteral("orphan.jpg"))));
    EXPECT_GT(app->db()->count(QStringLiteral("cards")).value(), 0) << "the copy's cards are back";
    EXPECT_TRUE(notices.errors.isEmpty());
}

// One Chinese text is a card's "Resume" and a backup's "Restore".
TEST_F(BackupsPage, TheEnglishRestoreConfirmationSaysRestoreWhileCardsStillResume)
{
    put(QStringLiteral("1715767200000.anki2"));
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    auto* page = new QVMineDataBaseWidget;
    app->routerPush(routes().root(), page);
    ConfirmRoute* confirm = page->confirmRestore(QStringLiteral("1715767200000.anki2"));
    ASSERT_TRUE(confirm);
    // Both texts are read while the translator is installed and compared after it is removed, so a
    // failed expectation cannot leave English in place.
    const QString restore = confirm->confirmButton()->text();
    const QString resume = App::changeLangeString(nullptr, u("确认恢复"));
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(restore, QStringLiteral("Restore"));
    EXPECT_EQ(resume, QStringLiteral("Resume"));
}

} // namespace
