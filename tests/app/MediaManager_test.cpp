/*
 * Runs the media manager page and its state over real files in the user's media folder, a real
 * notes table and recorded notices. A test first writes files and the notes that name them,
 * because the listing and the usage scan read what is there when they run. Time is then moved by
 * firing timers by their delay, while work that answers later is awaited by polling. Results are
 * read from the state's rows, from the media_trash folder on disk and from the notices.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "CardRows.h"
#include "FakeAudioPlayer.h"
#include "QVTabBarView.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "ScopedLanguage.h"
#include "Wait.h"
#include "component/ConfirmRoute.h"
#include "component/QVImageGalleryWidget.h"
#include "page/Mine/QVMineMediaManagerWidget.h"
#include "page/Mine/QVMineMediaManagerWidgetState.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/MediaLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class MediaManager : public AppFixture
{
protected:
    // A failed assert here ends the set-up, and googletest then skips the test body, so no test
    // runs without the database that noteNaming writes to.
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        ASSERT_TRUE(app->db());
        plainRoot();
        Notices::install(&notices);
        folder = FileService::getUserFilePath().value();
    }

    // Opening with WriteOnly truncates, so putting a name that is already there replaces the
    // file's content; the clean-up test with a changed b.png relies on this. The default content
    // is five bytes.
    void put(const QString& name, const QByteArray& bytes = QByteArrayLiteral("media"))
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A note whose field names each of `names` in a picture.
    void noteNaming(const QStringList& names)
    {
        // Static, so the number keeps rising across calls and tests in one process: the first note
        // gets 9001, and several notes within one test never share an id.
        static qint64 id = 9000;
        QString field;
        for (const QString& name : names)
            field += QStringLiteral("<img src=\"%1\">").arg(name);
        ASSERT_TRUE(app->db()->insert(QStringLiteral("notes"),
                                      CardRows::newNoteRow(++id, 1000000000000LL, {field, QStringLiteral("a")})));
    }

    // A page state listed and with its scan answered (a page has started it already).
    void listed(QVMineMediaManagerWidgetState& state, bool start = true)
    {
        if (start) state.initState();
        // The fire must report 1, so a state whose first listing is not pending fails here rather
        // than in the wait below. The usage answer comes later than the listing, hence the
        // polling.
        ASSERT_EQ(timers.fire(QVMineMediaManagerWidgetState::kFirstListingDelayMs), 1);
        ASSERT_TRUE(waitFor([&] { return state.usageKnown(); }));
    }

    // Keeps the order of the rows, so comparing the result also checks how the list is sorted.
    static QStringList namesOf(const RowList& rows)
    {
        QStringList names;
        for (const Row& row : rows)
            names.append(row.value(QStringLiteral("fileName")).toString());
        return names;
    }

    // Reads two levels, the batch folders and then their files, both sorted by name, and returns
    // entries shaped like batch/a.png. With no trash folder the listing is empty, so nothing
    // trashed gives an empty list.
    QStringList trashed() const
    {
        QStringList names;
        const QDir trash(QDir(folder).filePath(QStringLiteral("media_trash")));
        for (const QString& batch : trash.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            for (const QString& name : QDir(trash.filePath(batch)).entryList(QDir::Files, QDir::Name))
                names.append(batch + QLatin1Char('/') + name);
        return names;
    }

    // The folder name expected for a batch trashed at kNow. It is formatted in local time, so the
    // code that names the folder has to use local time as well.
    static QString batchNow()
    {
        return QDateTime::fromMSecsSinceEpoch(kNow).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    }

    // The dry run of the clean-up, up to its confirmation (or its notice).
    void dryRun(QVMineMediaManagerWidgetState& state, bool& listedFlag)
    {
        listedFlag = false;
        // The connection lasts as long as the state and holds the caller's flag by reference, so
        // the flag must still exist whenever a later dry run emits. A second call on the same
        // state adds another connection, which only sets the same flag again.
        QObject::connect(&state, &QVMineMediaManagerWidgetState::cleanUpListed, &state, [&] { listedFlag = true; });
        state.cleanFiles();
        ASSERT_EQ(timers.fire(QVMineMediaManagerWidgetState::kScanStartDelayMs), 1);
        // Cleaning ends both when files were found and when there were none, so callers look at
        // the flag to tell the two apart.
        ASSERT_TRUE(waitFor([&] { return !state.isCleaning(); }));
    }

    FakeAudioPlayers players;
    RecordingNotices notices;
    QString folder;
};

TEST_F(MediaManager, PagesTwentyAtATimeAndWaitsTwoSecondsOnceAllAreShown)
{
    // The two-digit padding makes name order equal number order: f02 comes before f10.
    for (int i = 0; i < 45; ++i)
        put(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
    QVMineMediaManagerWidget page;
    EXPECT_TRUE(page.state()->dataList().isEmpty()) << "lists only 500 ms after opening";
    timers.fire(QVMineMediaManagerWidgetState::kFirstListingDelayMs);
    int ended = 0;
    // Connected after the first listing, so the counter sees only the load-more calls made below.
    QObject::connect(page.state(), &QVMineMediaManagerWidgetState::loadEnded, &page, [&] { ++ended; });

    QList<qsizetype> shown{page.state()->dataList().size()};
    // With 45 files the first call adds 20 rows and the second the last 5, and both end at once.
    // The third finds nothing more and leaves its end to a 2000 ms timer, so the count is 2 here
    // and 3 after that timer fires.
    for (int i = 0; i < 3; ++i) {
        page.state()->getDataList(true);
        shown.append(page.state()->dataList().size());
    }

    EXPECT_EQ(shown, (QList<qsizetype>{20, 40, 45, 45}));
    EXPECT_EQ(page.cells().size(), 45);
    EXPECT_EQ(page.countLine()->text(), QStringLiteral("共45个文件"));
    EXPECT_EQ(ended, 2) << "the third load-more ends only after its wait";
    EXPECT_EQ(timers.fire(2000), 1);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(page.state()->dataList().size(), 45);
}

TEST_F(MediaManager, SelectAllTogglesAndUnusedAddsTheShownUnusedRows)
{
    for (int i = 0; i < 25; ++i)
        put(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
    // F02.PNG is written in another case than the file f02.png, which must still count as used.
    // f24.png lies beyond the first page of 20.
    noteNaming({QStringLiteral("f00.png"), QStringLiteral("F02.PNG"), QStringLiteral("f24.png")});
    QVMineMediaManagerWidgetState state;
    state.initState();
    timers.fire(QVMineMediaManagerWidgetState::kFirstListingDelayMs);
    // f00.png is in use and selected by hand. It must stay selected below, which shows that
    // selecting the unused rows adds to the selection instead of replacing it.
    state.toggleSelected(QStringLiteral("f00.png"));

    // Pressed before the scan has answered: it acts on the answer.
    state.selectUnused();
    ASSERT_TRUE(waitFor([&] { return state.usageKnown(); }));

    QStringList expected{QStringLiteral("f00.png"), QStringLiteral("f01.png")};
    // Starts at 3 because f02.png is in use, and stops before 20 because only the first page is
    // shown; f20 to f23 are unused too but must stay out.
    for (int i = 3; i < 20; ++i)
        expected.append(QStringLiteral("f%1.png").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(state.selectedFileNames(), expected) << "rows not yet shown are not selected";
    EXPECT_TRUE(state.dataList().at(2).value(QStringLiteral("hasUse")).toBool());

    // With 19 of the 20 shown rows selected, the first call completes the selection; the second
    // finds every shown row selected and clears it.
    state.selectAll();
    EXPECT_EQ(state.selectedFileNames(), namesOf(state.dataList()));
    state.selectAll();
    EXPECT_TRUE(state.selectedFileNames().isEmpty());
}

TEST_F(MediaManager, ATapPreviewsPlaysOrIgnoresByTheNamesEndAsWritten)
{
    struct Tap
    {
        const char* name;
        bool preview;
        bool plays;
    };
    // Letter case counts for pictures but not in the same way for sound: x.JPG opens nothing while
    // x.MP3 plays. The expectations are therefore given per name, not per kind of file.
    const Tap table[] = {{"x.JPG", false, false}, {"x.MP3", false, true}, {"x.tiff", true, false},
                         {"x.txt", false, false}, {"y.png", true, false}, {"y.ogg", false, true}};
    QVMineMediaManagerWidgetState state;
    auto* player = players.last();
    ASSERT_TRUE(player);
    for (const Tap& tap : table) {
        SCOPED_TRACE(tap.name);
        const QString name = QString::fromLatin1(tap.name);
        put(name);
        // Both counts are taken before the tap, so each row of the table is judged only by what
        // its own tap adds.
        const int played = int(player->sourcesPlayed.size());
        const qsizetype routesBefore = routes().routes().size();

        state.openFile(name);

        const bool opened = routes().routes().size() > routesBefore;
        EXPECT_EQ(opened, tap.preview);
        if (opened) {
            auto* gallery = qobject_cast<QVImageGalleryWidget*>(routes().top()->content());
            ASSERT_TRUE(gallery);
            // The gallery holds just the tapped picture, even when the folder has others: by the
            // time y.png is opened, x.tiff is there as well.
            EXPECT_EQ(gallery->count(), 1);
            app->pop();
            settle();
        }
        EXPECT_EQ(player->sourcesPlayed.size() > played, tap.plays);
        if (tap.plays) {
            // The player is given the full path inside the media folder, not the bare name.
            EXPECT_EQ(player->sourcesPlayed.last(), QDir(folder).filePath(name));
        }
    }
}

TEST_F(MediaManager, DeleteMovesExactlyTheSelectionToTheTrashAndNeedsOne)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        put(QString::fromLatin1(name));
    QVMineMediaManagerWidget page;
    timers.fire(QVMineMediaManagerWidgetState::kFirstListingDelayMs);

    // With nothing selected no dialog is made: the call returns null and leaves one toast.
    EXPECT_EQ(page.confirmDelete(), nullptr);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("请选择要操作的文件")});

    // Selected as c then a, while trashed() sorts by name, so the check below does not depend on
    // the order of selection.
    page.state()->toggleSelected(QStringLiteral("c.png"));
    page.state()->toggleSelected(QStringLiteral("a.png"));
    ConfirmRoute* confirm = page.confirmDelete();
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();

    EXPECT_EQ(trashed(), (QStringList{batchNow() + QStringLiteral("/a.png"), batchNow() + QStringLiteral("/c.png")}));
    // The list drops the moved rows by itself; no further listing timer is fired here.
    EXPECT_EQ(namesOf(page.state()->dataList()), QStringList{QStringLiteral("b.png")});
    ASSERT_EQ(notices.successes.size(), 1);
    EXPECT_TRUE(notices.successes.first().startsWith(QStringLiteral("删除成功\n")));
    EXPECT_TRUE(notices.successes.first().contains(QStringLiteral("media_trash/") + batchNow()));
    EXPECT_TRUE(notices.successes.first().contains(QStringLiteral("30")));
}

TEST_F(MediaManager, CleanUpListsTheUnusedFilesAndMovesThemOnlyOnConfirmation)
{
    for (const char* name :
         {"used.png", "Used2.png", "unused1.png", "unused2.mp3", "viewer.html", "libCachedImageData.db"})
        put(QString::fromLatin1(name));
    // used2.png differs in case from the file Used2.png, which must be kept all the same. Neither
    // viewer.html nor libCachedImageData.db is named by a note, yet only the second is expected
    // among the unused files.
    noteNaming({QStringLiteral("used.png"), QStringLiteral("used2.png")});
    QVMineMediaManagerWidget page;
    listed(*page.state(), false);
    const QStringList unused{QStringLiteral("libCachedImageData.db"), QStringLiteral("unused1.png"),
                             QStringLiteral("unused2.mp3")};

    bool asked = false;
    dryRun(*page.state(), asked);
    ASSERT_TRUE(asked);
    QStringList listedNames;
    for (const auto& candidate : page.state()->cleanUpList())
        listedNames.append(candidate.name);
    EXPECT_EQ(listedNames, unused);
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    auto* names = confirm->findChild<QTreeWidget*>(QStringLiteral("cleanUpNames"));
    ASSERT_TRUE(names);
    ASSERT_EQ(names->topLevelItemCount(), 3);
    EXPECT_EQ(names->topLevelItem(2)->text(0), QStringLiteral("unused2.mp3"));
    // Five bytes are too few to show in two decimals of a kilobyte, so the size reads 0.00KB.
    EXPECT_EQ(names->topLevelItem(2)->text(1), QStringLiteral("0.00KB"));
    EXPECT_TRUE(confirm->findChild<QLabel*>(QStringLiteral("cleanUpSummary"))->text().startsWith(QStringLiteral("3")));
    // The message and the list keep off the card's edges, as its buttons do.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget* card = confirm->findChild<QWidget*>(QStringLiteral("confirmCard"));
    ASSERT_TRUE(card);
    for (const char* part : {"cleanUpSummary", "cleanUpNames"}) {
        SCOPED_TRACE(part);
        const auto* widget = confirm->findChild<QWidget*>(QString::fromLatin1(part));
        ASSERT_TRUE(widget);
        // The widget's rectangle in the card's own coordinates. QRect::right() is left plus width
        // minus one, so on a card 400 wide the last column may be at most 388.
        const QRect inCard(widget->mapTo(card, QPoint()), widget->size());
        EXPECT_GE(inCard.left(), 12);
        EXPECT_LE(inCard.right(), card->width() - 12);
    }
    confirm->cancelButton()->click();
    settle();
    EXPECT_TRUE(trashed().isEmpty());

    // Cancelling must leave the state able to run again. The dialog is looked up anew afterwards,
    // because the pointer from the first run belongs to a route that was closed.
    dryRun(*page.state(), asked);
    confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();

    QStringList expected;
    for (const QString& name : unused)
        expected.append(batchNow() + QLatin1Char('/') + name);
    EXPECT_EQ(trashed(), expected) << "one batch, exactly the list";
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("viewer.html"))));
    // viewer.html is still on disk but is not a row of the list, and the capital U sorts before
    // the small one.
    EXPECT_EQ(namesOf(page.state()->dataList()),
              (QStringList{QStringLiteral("Used2.png"), QStringLiteral("used.png")}));
    ASSERT_FALSE(notices.successes.isEmpty());
    EXPECT_TRUE(notices.successes.last().startsWith(QStringLiteral("清理成功\n")));

    // Nothing left to clean: a notice, no dialog.
    const qsizetype routesBefore = routes().routes().size();
    dryRun(*page.state(), asked);
    EXPECT_FALSE(asked);
    EXPECT_EQ(routes().routes().size(), routesBefore);
    EXPECT_EQ(notices.toasts.last(), QStringLiteral("没有未使用的媒体文件"));
}

// Thousands of files, one with a name far wider than the box: each is a row, the long name gives way in its
// middle and its size stays whole at the row's end, which is the left one in Arabic.
TEST_F(MediaManager, TheCleanUpListHoldsThousandsOfRowsWithWholeSizesAtTheirEnd)
{
    // 232 characters in all. It starts with a, so it sorts before every unused file and is row 0
    // of the list.
    const QString longName = QString(110, QLatin1Char('a')) + QStringLiteral("_middle_") +
                             QString(110, QLatin1Char('z')) + QStringLiteral(".png");
    put(longName, QByteArray(3000, 'x'));
    for (int i = 0; i < 3000; ++i)
        put(QStringLiteral("unused%1.png").arg(i, 4, 10, QLatin1Char('0')));
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // Declared before the page, so the page is built under this language and destroyed before
        // the language goes out of scope.
        ScopedLanguage shown(QString::fromLatin1(language));
        QVMineMediaManagerWidget page;
        listed(*page.state(), false);
        bool asked = false;
        dryRun(*page.state(), asked);
        ASSERT_TRUE(asked);
        auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(confirm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* names = confirm->findChild<QTreeWidget*>(QStringLiteral("cleanUpNames"));
        ASSERT_TRUE(names);
        // 3000 short names and the long one. The dry run covers the whole folder, not just the
        // rows paged in.
        ASSERT_EQ(names->topLevelItemCount(), 3001);
        QTreeWidgetItem* row = names->topLevelItem(0);
        ASSERT_EQ(row->text(0), longName);
        EXPECT_EQ(names->textElideMode(), Qt::ElideMiddle);
        const QFontMetrics metrics(names->font());
        const QRect name = names->visualRect(names->model()->index(0, 0));
        const QRect size = names->visualRect(names->model()->index(0, 1));
        EXPECT_LT(name.width(), metrics.horizontalAdvance(longName)) << "the name is cut";
        EXPECT_GE(size.width(), metrics.horizontalAdvance(row->text(1))) << "the size is not";
        EXPECT_GE(std::min(name.left(), size.left()), 0);
        // right() names the last column inside the rectangle, so the limit is the viewport's width
        // minus one.
        EXPECT_LE(std::max(name.right(), size.right()), names->viewport()->width() - 1) << "both inside the box";
        if (QApplication::layoutDirection() == Qt::RightToLeft)
            EXPECT_LT(size.right(), name.left());
        else
            EXPECT_GT(size.left(), name.right());
        // Cancelling leaves every file in place, so the second language finds the same 3001 rows.
        confirm->cancelButton()->click();
        settle();
    }
}

TEST_F(MediaManager, CleanUpShowsItsProgressAndKeepsAFileReplacedAfterTheDryRun)
{
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    put(QStringLiteral("a.png"));
    put(QStringLiteral("b.png"));
    // None of these names is on disk, so a.png and b.png stay unused, and the six notes give the
    // scan something to report progress on.
    for (int i = 0; i < 6; ++i)
        noteNaming({QStringLiteral("other%1.png").arg(i)});
    QVMineMediaManagerWidgetState state;
    listed(state);

    state.cleanFiles();
    // The first fraction and the status are shown by the call itself, before the start timer has
    // fired.
    EXPECT_EQ(notices.fractions, QList<double>{0.01});
    EXPECT_EQ(notices.statuses.last(), QStringLiteral("Check Files"));
    timers.fire(QVMineMediaManagerWidgetState::kScanStartDelayMs);
    ASSERT_TRUE(waitFor([&] { return !state.isCleaning(); }));

    ASSERT_GE(notices.fractions.size(), 5);
    // The first three steps are fixed; after 0.16 the values may vary but must never fall, and
    // they end at 1.0.
    EXPECT_EQ(notices.fractions.mid(0, 3), (QList<double>{0.01, 0.06, 0.16}));
    EXPECT_TRUE(std::is_sorted(notices.fractions.begin(), notices.fractions.end()));
    EXPECT_GT(notices.fractions.at(3), 0.16);
    EXPECT_DOUBLE_EQ(notices.fractions.last(), 1.0);
    ASSERT_EQ(state.cleanUpList().size(), 2);

    // The name is the same but the content grows from 5 to 25 bytes between the listing and the
    // confirmation. The file now there is not the one the list was made from, so only a.png may
    // move.
    put(QStringLiteral("b.png"), QByteArrayLiteral("other bytes, another file"));
    state.confirmCleanUp();

    EXPECT_EQ(trashed(), QStringList{batchNow() + QStringLiteral("/a.png")});
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("b.png"))));
}

TEST_F(MediaManager, TheShellDeletesTrashBatchesOlderThanThirtyDaysAtItsStart)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(kNow);
    // Makes a batch folder named for the given age and holding one file. Both folders are really
    // created moments apart, so only the name tells how old a batch is. EXPECT is used because
    // ASSERT cannot stand in a lambda that returns a value.
    auto batch = [&](int days) {
        const QString path = QDir(folder).filePath(QStringLiteral("media_trash/") +
                                                   now.addDays(-days).toString(QStringLiteral("yyyyMMdd-HHmmss")));
        QDir().mkpath(path);
        QFile file(QDir(path).filePath(QStringLiteral("x.png")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    const QString old = batch(31);
    const QString recent = batch(29);

    // Building the shell starts the purge, so the folders have to exist before this. 31 and 29
    // days lie on either side of the limit.
    QVTabBarWidget shell;
    settle();

    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));
}

} // namespace
