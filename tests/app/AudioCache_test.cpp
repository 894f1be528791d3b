/*
 * Runs the cached audio page and its player panel against real files in the speech cache folder,
 * with fake players and recorded notices in place of sound and pop-ups. Tests fill the folder
 * first, then build a page state, page or panel, because the listing and the preferences are read
 * at that point. Button clicks and simulated ends of playback drive the code; results are read
 * back from widget text, recorded sources, notices and the disk. The loop settings live in a
 * process-wide object, so the fixture sets them before a test and clears them afterwards.
 */
#include "AppFixture.h"
#include "FakeAudioPlayer.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SilentMp3.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/ZipUtil.h"
#include "component/ConfirmRoute.h"
#include "component/FilePicker.h"
#include "component/QVPlaySpeedWidget.h"
#include "page/Mine/QVMineAudioCellWidget.h"
#include "page/Mine/QVMineAudioManagerWidget.h"
#include "page/Mine/QVMineAudioManagerWidgetState.h"
#include "page/Mine/QVMineAudioPlayWidget.h"
#include "page/Mine/QVMineAudioPlayWidgetState.h"
#include "service/FileService.h"
#include "service/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

class AudioCacheFixture : public AppFixture
{
protected:
    // The base set-up and init() come before the cache path is asked for. The recording notices go
    // in after the root is made, so they are the ones in place when the test body runs.
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        root = plainRoot();
        Notices::install(&notices);
        folder = FileService::getSpeechCachePath().value();
        // Looping starts switched off and without a count, so a panel made by a test plays
        // straight on unless that test sets both values itself.
        AppState::instance().readCyclePlayEnabled = false;
        AppState::instance().readCyclePlayCount.reset();
    }

    void TearDown() override
    {
        // The save answers given by tests capture their local variables by reference, so an answer
        // must not stay installed once the test body has returned.
        FilePicker::answerSaveWith(nullptr);
        AppState::instance().readCyclePlayEnabled.reset();
        AppState::instance().readCyclePlayCount.reset();
        AppFixture::TearDown();
    }

    // Writes a file into the cache folder, replacing one of the same name, and returns its full
    // path. The data reaches the disk when the local QFile is destroyed on return. A failed open
    // is reported but does not stop the test.
    QString put(const QString& name, const QByteArray& bytes = silentMp3())
    {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Numbers are padded to two digits, so 25 files run from r00.mp3 to r24.mp3 and name order
    // equals number order; that holds up to 100 files.
    void putMany(int count)
    {
        for (int i = 0; i < count; ++i)
            put(QStringLiteral("r%1.mp3").arg(i, 2, 10, QLatin1Char('0')));
    }

    // Keeps the order of the rows, so comparisons made with it check the listing order as well as
    // its content.
    static QStringList namesOf(const RowList& rows)
    {
        QStringList names;
        for (const Row& row : rows)
            names.append(row.value(QStringLiteral("fileName")).toString());
        return names;
    }

    // As a fixture member this outlives the pages and panels held as locals in a test body, and so
    // can still be inspected after a panel is gone.
    FakeAudioPlayers players;
    RecordingNotices notices;
    QString folder;
    QWidget* root = nullptr;
};

using AudioCache = AudioCacheFixture;

TEST(AudioCacheTexts, SizeHasOneDecimalAndTimeHasNoLeadingZeros)
{
    // The step to M comes only above 1048576 bytes: exactly that many still reads 1024.0KB, one
    // more reads 1.0M. 5000 / 1024 = 4.88 rounds to 4.9KB, and 3000000 / 1048576 = 2.86 to 2.9M.
    const std::pair<qint64, const char*> sizes[] = {
        {5000, "4.9KB"}, {1048576, "1024.0KB"}, {1048577, "1.0M"}, {3000000, "2.9M"}};
    for (const auto& [bytes, text] : sizes) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(QVMineAudioManagerWidgetState::sizeText(bytes), QString::fromLatin1(text));
    }
    // Month, day, hour and minute each keep two digits, and the year is left out.
    EXPECT_EQ(QVMineAudioManagerWidgetState::timeText(QDateTime(QDate(2024, 3, 7), QTime(9, 5))),
              QStringLiteral("03-07 09:05"));
    EXPECT_EQ(QVMineAudioManagerWidgetState::timeText(QDateTime(QDate(2024, 12, 31), QTime(23, 59))),
              QStringLiteral("12-31 23:59"));
}

TEST_F(AudioCache, ListsPlainFilesTwentyAtATimeAndCreatesAMissingFolder)
{
    QDir(folder).removeRecursively();
    {
        QVMineAudioManagerWidgetState state;
        state.initState();
        EXPECT_TRUE(state.allRows().isEmpty());
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    putMany(25);
    // A folder with an audio file's name: the listing must go by file type, not by suffix, or it
    // would hold 26 rows.
    QDir(folder).mkpath(QStringLiteral("sub.mp3"));
    QVMineAudioManagerWidgetState state;
    state.initState();

    // Sizes after the first load and two further ones: 20 rows, then the remaining 5, then no
    // change because nothing is left to add.
    QList<qsizetype> shown{state.dataList().size()};
    state.getDataList(true);
    shown.append(state.dataList().size());
    state.getDataList(true);
    shown.append(state.dataList().size());

    EXPECT_EQ(shown, (QList<qsizetype>{20, 25, 25}));
    EXPECT_EQ(timers.pendingDelays(), QList<int>{2000});
    EXPECT_FALSE(namesOf(state.allRows()).contains(QStringLiteral("sub.mp3")));
    const Row first = state.allRows().first();
    // The expected text comes from the same formatter, so this checks that the row carries the
    // file's real size, whatever the silent sample's length is.
    EXPECT_EQ(first.value(QStringLiteral("fileSize")).toString(),
              QVMineAudioManagerWidgetState::sizeText(silentMp3().size()));
    EXPECT_FALSE(first.value(QStringLiteral("creatTime")).toString().isEmpty());
}

TEST_F(AudioCache, SelectAllTakesTheShownRowsAndTheBottomButtonFollowsTheSelection)
{
    putMany(25);
    QVMineAudioManagerWidget page;
    auto* state = page.state();
    EXPECT_EQ(page.bottomButton()->text(), QStringLiteral("播放所有"));

    // Selecting all covers the 20 rows shown, not the 25 listed. A second click with all of those
    // selected clears the selection.
    page.selectAllButton()->click();
    EXPECT_EQ(state->selection(), namesOf(state->dataList()));
    EXPECT_EQ(state->selection().size(), 20);
    page.selectAllButton()->click();
    EXPECT_TRUE(state->selection().isEmpty());

    // Nothing selected: every listed file, also those paging has not shown yet.
    page.bottomButton()->click();
    EXPECT_EQ(page.bottomButton()->text(), QStringLiteral("停止播放"));
    ASSERT_TRUE(page.playerPanel());
    EXPECT_EQ(state->playbackList(), namesOf(state->allRows()));
    page.bottomButton()->click();
    settle();
    EXPECT_FALSE(page.playerPanel());

    // Picked against the listing order on purpose: the panel must receive r07 before r02, the
    // order of selection.
    state->toggleSelected(QStringLiteral("r07.mp3"));
    state->toggleSelected(QStringLiteral("r02.mp3"));
    EXPECT_EQ(page.bottomButton()->text(), QStringLiteral("播放选中"));
    page.bottomButton()->click();
    EXPECT_EQ(page.playerPanel()->state()->fileList(),
              (QStringList{QStringLiteral("r07.mp3"), QStringLiteral("r02.mp3")}));

    // A row's own button plays on the row player alone.
    page.cells().at(3)->playButton()->click();
    // Rows count from zero, so cell 3 is r03.mp3. The cast relies on the fixture's fakes standing
    // in for the real row player.
    EXPECT_EQ(static_cast<FakeAudioPlayer*>(state->rowPlayer())->sourcesPlayed.last(),
              QDir(folder).filePath(QStringLiteral("r03.mp3")));
    EXPECT_TRUE(state->isPlaying());
}

TEST_F(AudioCache, NothingToPlayMakesNoPanel)
{
    // The folder is empty here, so the press ends in a toast and the button keeps its idle text
    // instead of turning into a stop button.
    QVMineAudioManagerWidget page;
    page.bottomButton()->click();
    EXPECT_FALSE(page.playerPanel());
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("没有可播放的音频")});
    EXPECT_EQ(page.bottomButton()->text(), QStringLiteral("播放所有"));
}

TEST_F(AudioCache, ADeleteGoesOnPastAFileThatCannotGoAndSaysHowMany)
{
    putMany(4);
    QVMineAudioManagerWidget page;
    // Without a selection no confirm route is opened: the caller gets null and the user a toast.
    EXPECT_EQ(page.confirmDelete(), nullptr);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("请选择要操作的文件")});
    for (const char* name : {"r00.mp3", "r01.mp3", "r03.mp3"})
        page.state()->toggleSelected(QString::fromLatin1(name));
    // r01.mp3 became a folder with content since the listing: it cannot be deleted as a file.
    QFile::remove(QDir(folder).filePath(QStringLiteral("r01.mp3")));
    // The inner folder keeps r01.mp3 from being empty, so removing it as an empty directory would
    // fail too.
    QDir(folder).mkpath(QStringLiteral("r01.mp3/inner"));

    ConfirmRoute* confirm = page.confirmDelete();
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();

    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("r00.mp3"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("r03.mp3"))));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("r01.mp3"))).isDir());
    EXPECT_EQ(notices.errors, QStringList{QStringLiteral("1个文件无法删除")});
    // r01.mp3 is still on disk but drops out of the rows, as the listing takes plain files only.
    // Of the four files just the unselected r02.mp3 is left.
    EXPECT_EQ(namesOf(page.state()->allRows()), QStringList{QStringLiteral("r02.mp3")});
}

TEST_F(AudioCache, ClearEmptiesTheFolderAndLeavesItThere)
{
    putMany(3);
    // A hidden folder, which a clear that went through the listed rows alone would leave behind.
    // The emptiness check below therefore asks for hidden entries as well.
    QDir(folder).mkpath(QStringLiteral(".partial"));
    QVMineAudioManagerWidget page;
    page.state()->toggleSelected(QStringLiteral("r01.mp3"));
    ConfirmRoute* confirm = page.confirmClear();
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    settle();

    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(page.state()->allRows().isEmpty());
    EXPECT_EQ(page.state()->bottomText(), QStringLiteral("播放所有")) << "no selection outlives its file";
}

TEST_F(AudioCache, ExportArchivesTheSelectionInItsOrderAndRemovesTheScratchCopy)
{
    putMany(3);
    QVMineAudioManagerWidgetState state;
    state.initState();
    // The selection order differs from the name order, and r01.mp3 vanishes after being selected.
    // The archive must hold r02 then r00, with the missing file passed over and the export still
    // succeeding.
    for (const char* name : {"r02.mp3", "r00.mp3", "r01.mp3"})
        state.toggleSelected(QString::fromLatin1(name));
    QFile::remove(QDir(folder).filePath(QStringLiteral("r01.mp3")));
    QString title;
    QString proposed;
    bool scratchThere = false;
    const QString target = pathIn(QStringLiteral("chosen/MyAudio.zip"));
    // The folder for the chosen path is made beforehand, so the copy has somewhere to go.
    QDir().mkpath(QFileInfo(target).path());
    // The answer runs while the export is asking for a place, the one moment when the scratch
    // archive can be seen: it has to exist here and be gone once the export has settled.
    FilePicker::answerSaveWith([&](const QString& t, const QString& name) {
        title = t;
        proposed = name;
        scratchThere = QFileInfo::exists(QVMineAudioManagerWidgetState::archivePath());
        return target;
    });

    state.exportSelected();
    settle();

    EXPECT_EQ(title, QStringLiteral("选择导出位置"));
    EXPECT_EQ(proposed, QStringLiteral("MorvaneAudio.zip"));
    EXPECT_TRUE(scratchThere);
    EXPECT_TRUE(QVMineAudioManagerWidgetState::archivePath().endsWith(QStringLiteral("/Morvane/MorvaneAudio.zip")));
    EXPECT_FALSE(QFileInfo::exists(QVMineAudioManagerWidgetState::archivePath()));
    EXPECT_EQ(notices.statuses, QStringList{QStringLiteral("导出中～")});
    EXPECT_EQ(notices.dismissals, 1);
    EXPECT_EQ(notices.toasts, QStringList{QStringLiteral("文件已经复制")});
    auto unpacked = ZipUtil::extractZipArchive(target, pathIn(QStringLiteral("unpacked")));
    ASSERT_TRUE(unpacked) << unpacked.error().message.toStdString();
    EXPECT_EQ(unpacked->written, (QStringList{QStringLiteral("r02.mp3"), QStringLiteral("r00.mp3")}));
}

TEST_F(AudioCache, ExportOfNothingSavesAnEmptyArchiveAndACancelOnlyClosesTheNotice)
{
    QVMineAudioManagerWidgetState state;
    state.initState();
    const QString target = pathIn(QStringLiteral("empty.zip"));
    FilePicker::answerSaveWith([&](const QString&, const QString&) { return target; });
    state.exportSelected();
    settle();
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A ZIP archive without entries is just its end-of-central-directory record, which takes 22
    // bytes when it has no comment.
    EXPECT_EQ(saved.readAll().size(), 22);
    auto unpacked = ZipUtil::extractZipArchive(target, pathIn(QStringLiteral("unpacked")));
    ASSERT_TRUE(unpacked) << unpacked.error().message.toStdString();
    EXPECT_TRUE(unpacked->written.isEmpty());

    // An empty path stands for a cancelled dialog. The counts below span both exports: each closes
    // its notice, making 2 dismissals, but only the first one adds a toast.
    FilePicker::answerSaveWith([](const QString&, const QString&) { return QString(); });
    state.exportSelected();
    settle();
    EXPECT_EQ(notices.dismissals, 2);
    EXPECT_EQ(notices.toasts.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(QVMineAudioManagerWidgetState::archivePath()));
}

// Adds one player panel at a time to the cache fixture. Call panel() before end() or played(),
// since both use the player it picks up.
class CachedAudioPlayer : public AudioCacheFixture
{
protected:
    // A panel over `names` (made now, so it reads the preferences as they are).
    std::unique_ptr<QVMineAudioPlayWidget> panel(const QStringList& names)
    {
        // In the window, where the speed picker's pop-over finds its anchor.
        auto made = std::make_unique<QVMineAudioPlayWidget>(names, root);
        made->show();
        // Taken after the panel is constructed, so the newest fake is the panel's own. A later
        // panel() call moves this pointer to its player, whose record starts empty.
        player = players.last();
        return made;
    }

    // Plays the current file to its end: 2000 ms long, with positions reported at 1000 and 2000.
    // The time texts expected by the tests come from these numbers.
    void end() { player->playThrough(2000, {1000, 2000}); }

    // File names in the order they were started, with repeats kept, so a replayed file shows up
    // once per start.
    QStringList played() const
    {
        QStringList names;
        for (const QString& path : player->sourcesPlayed)
            names.append(QFileInfo(path).fileName());
        return names;
    }

    FakeAudioPlayer* player = nullptr;
};

TEST(CachedAudioPlayerClock, FormatsHoursMinutesAndSeconds)
{
    // 3725000 ms is 3725 s: 3600 for one hour, 120 for two minutes and 5 left over.
    EXPECT_EQ(QVMineAudioPlayWidgetState::formatDuration(3725000), QStringLiteral("01:02:05"));
    EXPECT_EQ(QVMineAudioPlayWidgetState::formatDuration(59000), QStringLiteral("00:00:59"));
    EXPECT_EQ(QVMineAudioPlayWidgetState::formatDuration(0), QStringLiteral("00:00:00"));
}

TEST_F(CachedAudioPlayer, TheLoopRepeatsEachFileItsCountWithHalfSecondGaps)
{
    put(QStringLiteral("a.mp3"));
    put(QStringLiteral("b.mp3"));
    (void)app->sp()->setBool(QStringLiteral("audioReadPlayEnable"), true);
    struct Loop
    {
        int count;
        QStringList plays;
    };
    // The count is the number of extra plays after the first: 2 gives a.mp3 three times before
    // b.mp3, and 0 moves on after a single play.
    const Loop table[] = {{2, {"a.mp3", "a.mp3", "a.mp3", "b.mp3"}}, {0, {"a.mp3", "b.mp3"}}};
    for (const Loop& loop : table) {
        SCOPED_TRACE(loop.count);
        // Both values must be set before panel() is called, because the panel reads them when it
        // is made.
        AppState::instance().readCyclePlayEnabled = true;
        AppState::instance().readCyclePlayCount = loop.count;
        auto shown = panel({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
        EXPECT_EQ(shown->state()->statusText(), QStringLiteral("Playing"));
        for (int i = 0; i < loop.count; ++i) {
            end();
            // The end of a file must not restart it by itself. With a count of 2, one source is
            // recorded after the first end and a second appears only when the gap timer fires;
            // exactly one timer may be due.
            EXPECT_EQ(played().size(), i + 1) << "nothing before the gap";
            ASSERT_EQ(timers.fire(QVMineAudioPlayWidgetState::kRepeatGapMs), 1);
        }
        // The repeats are used up, so this end starts b.mp3 at once, with no timer left pending.
        end();
        EXPECT_TRUE(timers.pendingDelays().isEmpty());
        EXPECT_EQ(played(), loop.plays);
    }
}

TEST_F(CachedAudioPlayer, WithoutSequentialPlayItWaitsForThePlayButton)
{
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
        put(QString::fromLatin1(name));
    auto shown = panel({QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    EXPECT_EQ(shown->playImage(), QStringLiteral("assets/images/one_play_pause.png"));
    EXPECT_EQ(shown->slider()->maximum(), 5);
    EXPECT_EQ(shown->slider()->value(), 0);

    // The panel moves on to the second file and shows 2/3, but starts nothing: a.mp3 stays the
    // only source played.
    end();
    EXPECT_EQ(shown->progressLabel()->text(), QStringLiteral("进度 2/3 "));
    EXPECT_EQ(played(), QStringList{QStringLiteral("a.mp3")});
    EXPECT_EQ(shown->playImage(), QStringLiteral("assets/images/audio_pay_icon.png"));
    EXPECT_EQ(shown->timeLabel()->text(), QStringLiteral("00:00:02/00:00:02"));
    EXPECT_EQ(shown->state()->statusText(), QStringLiteral("2/2s"));

    shown->playButton()->click();
    EXPECT_EQ(played(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    // A press while it plays stops; the next plays the same file from its start.
    shown->playButton()->click();
    EXPECT_FALSE(shown->state()->isPlaying());
    shown->playButton()->click();
    EXPECT_EQ(played().last(), QStringLiteral("b.mp3"));
    // a.mp3 once and b.mp3 twice; the press that stopped playback adds no source.
    EXPECT_EQ(played().size(), 3);
}

TEST_F(CachedAudioPlayer, SequentialPlaySkipsAMissingFileAndEndsOnThePlayImage)
{
    put(QStringLiteral("a.mp3"));
    put(QStringLiteral("c.mp3"));
    (void)app->sp()->setBool(QStringLiteral("audioReadPlayEnable"), true);
    // gone.mp3 is never written to the folder. When a.mp3 ends the panel goes straight to c.mp3,
    // so the progress jumps from the first file to 3/3.
    auto shown = panel({QStringLiteral("a.mp3"), QStringLiteral("gone.mp3"), QStringLiteral("c.mp3")});
    end();
    EXPECT_EQ(played(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
    EXPECT_EQ(shown->progressLabel()->text(), QStringLiteral("进度 3/3 "));
    end();
    EXPECT_EQ(shown->playImage(), QStringLiteral("assets/images/audio_pay_icon.png"));
    // After the last file the index stays on it and does not wrap to the start.
    EXPECT_EQ(shown->state()->currentIndex(), 2);
}

TEST_F(CachedAudioPlayer, SpeedAndSwitchesAreTheSharedReadAloudPreferences)
{
    put(QStringLiteral("a.mp3"));
    {
        auto shown = panel({QStringLiteral("a.mp3")});
        // A new panel passes its speed to the player even when nothing has been stored, here 1.0.
        EXPECT_EQ(player->rates, QList<double>{1.0});
        shown->speedPicker()->open();
        shown->speedPicker()->rows().at(2)->click();
        EXPECT_EQ(player->rates.last(), 2.0);
        EXPECT_EQ(app->sp()->getDouble(QStringLiteral("ttsSpeed")), 2.0);

        shown->sequenceSwitch()->click();
        EXPECT_EQ(app->sp()->getBool(QStringLiteral("audioReadPlayEnable")), true);
        EXPECT_EQ(shown->sequenceSwitch()->property("image").toString(),
                  QStringLiteral("assets/images/study_play_shunxubof.png"));
        shown->loopSwitch()->click();
        // The loop switch writes to two places: the shared state, which panels in this run use,
        // and the stored preference.
        EXPECT_EQ(AppState::instance().readCyclePlayEnabled, true);
        EXPECT_EQ(app->sp()->getBool(QStringLiteral("audioReadCyclePlayEnable")), true);
    }
    // The first panel is gone by now, so the values seen below can come only from what it stored.
    settle();
    auto next = panel({QStringLiteral("a.mp3")});
    EXPECT_EQ(next->state()->speed(), 2.0);
    // The new player gets 2.0 as its one and only rate; starting at 1.0 and correcting it
    // afterwards would fail here.
    EXPECT_EQ(player->rates, QList<double>{2.0});
    EXPECT_EQ(next->speedPicker()->text(), QStringLiteral("2.0x"));
    EXPECT_TRUE(next->state()->sequentialPlay());
}

} // namespace
