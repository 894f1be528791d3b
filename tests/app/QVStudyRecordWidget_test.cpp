/*
 * Exercises the recording sheet with fake recorders, fake players and a hand-driven timer, so that
 * no real sound device or waiting is needed. A short string of letters drives the sheet through
 * its states: 0 is empty, 1 recording, 2 recorded and 3 playing. The tests then follow the file
 * behind the sheet: a new recording lives in a scratch file that goes with the sheet, while an
 * existing one stays in the user's folder until its removal is confirmed. The save callback notes
 * the state of the sheet and of the file at the moment it runs.
 */
#include "AppFixture.h"
#include "FakeAudioPlayer.h"
#include "FakeAudioRecorder.h"
#include "Utf8.h"
#include "component/ConfirmRoute.h"
#include "page/study/QVStudyRecordWidget.h"
#include "page/study/QVStudyRecordWidgetState.h"
#include "service/FileService.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

class Recorder : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        root = plainRoot();
    }

    // Without a name the sheet starts empty; with one it starts from that recording. The route is
    // kept beside the sheet so that the save callback can see whether it is still open.
    QVStudyRecordWidget* open(std::optional<QString> existing = std::nullopt)
    {
        auto* sheet = new QVStudyRecordWidget(
            std::move(existing),
            [this](const QString& path) {
                saved.append(path);
                // The guarded pointer turns null once the route is destroyed, so a deleted route
                // counts as closed here.
                sheetOpenAtSave = route && route->isOpen();
                fileThereAtSave = QFile::exists(path);
            },
            [this] { ++deletes; });
        route = app->modalPage(root, sheet, SheetOptions{.height = QVStudyRecordWidget::kSheetHeight});
        return sheet;
    }

    // Taps and events by letter: C centre, L left, R right, T one second, E the playback ends.
    void run(QVStudyRecordWidget* sheet, const char* steps)
    {
        // Walks the string up to its terminating zero; a letter that has no case is passed over
        // silently.
        for (const char* step = steps; *step; ++step) {
            switch (*step) {
            case 'C':
                sheet->tapCentre();
                break;
            case 'L':
                sheet->tapLeft();
                break;
            case 'R':
                sheet->tapRight();
                break;
            case 'T':
                timers.fire(1000);
                break;
            case 'E':
                // Plays on the newest player, so a step string may use E only after playback has
                // been started with C.
                players.last()->playThrough(2500, {1000, 2000});
                break;
            }
        }
    }

    FakeAudioRecorders recorders;
    FakeAudioPlayers players;
    QWidget* root = nullptr;
    QPointer<Route> route;
    QStringList saved;
    // Both flags start at the value that fails the save test, so the test cannot pass unless the
    // callback has run and set them.
    bool sheetOpenAtSave = true;
    bool fileThereAtSave = false;
    int deletes = 0;
};

TEST_F(Recorder, TapsInEachState)
{
    const struct
    {
        const char* name;
        // In "CTTTR" the centre tap starts recording, three ticks bring the counter to 3S, and the
        // right tap stops it in state 2. In "CTTTRCE" the fake playback reports 1000 and 2000, so
        // the counter ends at 2S although three seconds were recorded.
        const char* steps;
        int status;
        const char* counter;
        bool fileKept;
        int plays;
    } cases[] = {
        {"recordThreeSecondsThenStop", "CTTTR", 2, "3S", true, 0},
        {"centreWhileRecordingDoesNothing", "CTCC", 1, "1S", true, 0},
        {"clearWhileRecording", "CTTL", 0, "0S", false, 0},
        {"playThenStopPlaying", "CTTRCC", 2, "2S", true, 1},
        {"playToTheEnd", "CTTTRCE", 2, "2S", true, 1},
        {"saveWhilePlayingDoesNothing", "CTRCR", 3, "1S", true, 1},
        {"clearWhenRecorded", "CTRL", 0, "0S", false, 0},
        {"newRecordingStartsAtZero", "CTTRLCT", 1, "1S", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saved.clear();
        QVStudyRecordWidget* sheet = open();
        // As the media player does: a stop reports the position back at its start.
        if (players.last()) players.last()->reportsPositionOnStop = true;
        // With the position reported back on a stop, "CTTRCC" must still show 2S: the late report
        // may not reset the counter to 0S.
        run(sheet, c.steps);
        EXPECT_EQ(sheet->state().status(), c.status);
        EXPECT_EQ(sheet->counter()->text(), QString::fromLatin1(c.counter));
        // The path is read before the sheet is popped, because it is needed again afterwards to
        // check that the file has gone.
        const QString path = sheet->state().filePath();
        EXPECT_EQ(!path.isEmpty() && QFile::exists(path), c.fileKept);
        // A sheet that never played may have no player at all, which counts as no plays.
        EXPECT_EQ(players.last() ? players.last()->sourcesPlayed.size() : 0, c.plays);
        EXPECT_TRUE(saved.isEmpty());
        EXPECT_EQ(sheet->leftControl()->isVisible(), c.status != 0);
        // The right control means pause while recording and save in the other states, which is why
        // "CTTR" stops a recording and one more right tap saves it.
        EXPECT_EQ(sheet->rightControl()->text(), c.status == 1 ? u("暂停") : u("保存"));
        app->pop();
        AppFixture::settle();
        if (!path.isEmpty()) {
            EXPECT_FALSE(QFile::exists(path)) << "an unsaved recording goes with the sheet";
        }
    }
}

TEST_F(Recorder, SaveClosesTheSheetThenHandsOverTheScratchFile)
{
    QVStudyRecordWidget* sheet = open();
    run(sheet, "CTTR");
    const QString path = sheet->state().filePath();
    const auto temp = FileService::getTempPath();
    ASSERT_TRUE(temp);
    // The scratch file is named after the time, which the fixture's clock holds at kNow, so the
    // full path can be predicted.
    EXPECT_EQ(path, FileService::join(*temp, QStringLiteral("Morvane/recordings/%1.m4a").arg(kNow)));
    const FakeAudioRecorder::Settings settings = recorders.last()->starts.value(0);
    EXPECT_EQ(settings.bitRate, 128000);
    EXPECT_EQ(settings.sampleRate, 44100);
    EXPECT_EQ(settings.channels, 2);
    EXPECT_FALSE(settings.autoGain || settings.echoCancel || settings.noiseSuppress);

    // The second right tap saves. The order matters: the sheet closes, the receiver runs while the
    // scratch file still exists, and then the file is removed. Removing it earlier would leave the
    // receiver nothing to copy.
    sheet->tapRight();
    EXPECT_EQ(saved, QStringList{path});
    EXPECT_FALSE(sheetOpenAtSave) << "closed before the receiver runs";
    EXPECT_TRUE(fileThereAtSave) << "the receiver copies it";
    EXPECT_FALSE(QFile::exists(path)) << "the scratch file goes once the receiver is done";
}

TEST_F(Recorder, AnExistingRecordingOpensRecordedAndAsksBeforeItIsCleared)
{
    const auto folder = FileService::getUserFilePath();
    ASSERT_TRUE(folder);
    const QString path = FileService::join(*folder, QStringLiteral("old.m4a"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("m4a");
    file.close();

    // The sheet is given a bare file name and must resolve it against the user's folder, as the
    // path check below shows.
    QVStudyRecordWidget* sheet = open(QStringLiteral("old.m4a"));
    EXPECT_EQ(sheet->state().status(), 2);
    EXPECT_EQ(sheet->state().filePath(), path);
    sheet->tapLeft();
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    // Popping the prompt stands for cancelling it: the file and state 2 must both survive.
    app->pop();
    AppFixture::settle();
    EXPECT_TRUE(QFile::exists(path)) << "cancel changes nothing";
    EXPECT_EQ(sheet->state().status(), 2);

    QPointer<QVStudyRecordWidget> guard(sheet);
    sheet->tapLeft();
    confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    // Accepting the prompt removes the file, calls the delete callback once and closes the sheet
    // as well.
    confirm->confirmButton()->click();
    AppFixture::settle();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(Recorder, SavingAnExistingRecordingKeepsItsFile)
{
    const auto folder = FileService::getUserFilePath();
    ASSERT_TRUE(folder);
    const QString path = FileService::join(*folder, QStringLiteral("kept.m4a"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QVStudyRecordWidget* sheet = open(QStringLiteral("kept.m4a"));
    // The sheet opens in state 2, so one right tap saves at once. Unlike a scratch file, this one
    // belongs to the user and must still exist after the save.
    sheet->tapRight();
    EXPECT_EQ(saved, QStringList{path});
    AppFixture::settle();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(Recorder, ARecordingThatCannotStartOrBreaksOffShowsTheNotice)
{
    const struct
    {
        const char* name;
        bool input;
        const char* refuse;
        bool breakOff;
    } cases[] = {
        {"noInput", false, "", false},
        {"refusedAtStart", true, "device busy", false},
        {"errorWhileRecording", true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes are shared by all the cases, so both settings are written each time and
        // nothing carries over from the previous case.
        recorders.input = c.input;
        recorders.refuseWith = QString::fromLatin1(c.refuse);
        QVStudyRecordWidget* sheet = open();
        sheet->tapCentre();
        // Here the recording starts normally and reaches state 1 before the recorder reports its
        // error, so the sheet has to fall back from a running state.
        if (c.breakOff) {
            timers.fire(1000);
            ASSERT_EQ(sheet->state().status(), 1);
            recorders.last()->fail(QStringLiteral("device gone"));
        }
        EXPECT_EQ(sheet->state().status(), 0);
        EXPECT_EQ(sheet->counter()->text(), "0S");
        EXPECT_EQ(overlay().lastToast(), u("无法开始录音"));
        // Either outcome is accepted: no path was ever set, or the path is known but the partial
        // file has been removed.
        EXPECT_TRUE(sheet->state().filePath().isEmpty() || !QFile::exists(sheet->state().filePath()));
        app->pop();
        AppFixture::settle();
    }
}

} // namespace
