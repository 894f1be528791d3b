/*
 * Plays the home screen's part towards the sync button and checks what the button shows, starts
 * and reports. A tap runs the start callback and sets step 1; the test then answers with rebuild,
 * giving step 2 when the collection sync is done or 0 to reset. Step 2 arms a delayed media sync,
 * which talks to the scripted service and ends in the done callback. The delays are fired by hand
 * through the fixture's timers, kMediaDelayMs first and the syncer's own two after it. The start
 * slot in AppCallbacks is shared by the buttons and belongs to the one made last.
 */
#include "AppCallbacks.h"
#include "AppFixture.h"
#include "AppTranslator.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "TestFiles.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "page/home/QVSyncBtnWidget.h"
#include "page/home/QVSyncBtnWidgetState.h"
#include "service/FileService.h"

#include <QDir>
#include <QPointer>

#include <memory>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

class SyncButtonState : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        notices = std::make_unique<RecordingNotices>();
        AppState& state = AppState::instance();
        state.languageCode = QStringLiteral("zh");
        state.tokenString = QStringLiteral("button-token");
        state.userIdString = QStringLiteral("5");
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        root = plainRoot();
    }

    void TearDown() override
    {
        // DioManager outlives the test, so the address of the service that goes down with the
        // fixture is taken out again.
        DioManager::getInstance().setBaseUrl(QString());
        notices.reset();
        AppFixture::TearDown();
    }

    // The label argument is the pending mark, not the text on the button. root is the parent and
    // deletes the button unless a test does so first; the callbacks just count.
    QVSyncBtnWidget* makeButton(const QString& label = QString(), int step = 0)
    {
        return new QVSyncBtnWidget(
            label, step, [this] { ++starts; }, [this] { ++mediaDone; }, root);
    }

    // The home screen's side of a collection sync that succeeded: its step moves to 2, then redraws.
    void collectionSucceeds(QVSyncBtnWidget& button, int redraws = 1)
    {
        for (int i = 0; i < redraws; ++i)
            button.rebuild(QString(), 2);
    }

    // Runs the media stage until the button reports its end.
    bool mediaEnds()
    {
        // The two delays are armed somewhere along the media stage, so each poll fires both until
        // the end is reported. mediaDone is not reset here: used twice in one test, the second
        // call would return at once.
        return waitFor([&] {
            timers.fire(MediaSyncer::kUploadLabelDelayMs);
            timers.fire(MediaSyncer::kAfterUploadsDelayMs);
            return mediaDone > 0;
        });
    }

    // A media sync posts its file list once, so this count tells how many were started.
    size_t fileLists() const
    {
        size_t n = 0;
        for (const LoggedRequest& r : fake.requests()) {
            if (r.path == "/api/sync/postFileInfo") ++n;
        }
        return n;
    }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    int starts = 0;
    int mediaDone = 0;
};

TEST_F(SyncButtonState, TwoTapsStartOneSyncAndTheSecondShowsTheToast)
{
    QVSyncBtnWidget* button = makeButton(u8("待同步"));
    EXPECT_EQ(button->shownLabel(), u8("云同步"));
    EXPECT_EQ(button->state().pendingBadge(), u8("待同步")) << "idle: the pending mark shows";
    button->tap();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(button->isBusy());
    EXPECT_TRUE(button->state().isTurning());
    EXPECT_EQ(button->state().syncStep(), 1);
    EXPECT_TRUE(button->state().pendingBadge().isEmpty()) << "no pending mark while a sync runs";
    button->tap();
    EXPECT_EQ(starts, 1);
    // value() with index -1 gives an empty string when there was no toast, so the test fails
    // instead of crashing.
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("正在同步过程中～"));
}

TEST_F(SyncButtonState, TheApplicationsStartGoesThroughTheSameGuardAndBelongsToItsButton)
{
    QVSyncBtnWidget* first = makeButton();
    CallbackSlot<>& slot = AppCallbacks::instance().startSyncCallback;
    ASSERT_TRUE(slot.call());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(first->isBusy());
    // call() returns true when a button holds the slot, even if the guard then refuses to start:
    // the count stays at 1.
    ASSERT_TRUE(slot.call());
    EXPECT_EQ(starts, 1) << "an automatic start during a sync starts nothing";
    EXPECT_EQ(notices->toasts.count(u8("正在同步过程中～")), 1);

    // A second button takes the slot; the first one going leaves it to the second.
    QVSyncBtnWidget* second = makeButton();
    // A button may empty the slot only while it is still the holder; otherwise this deletion would
    // cut off the second button.
    delete first;
    ASSERT_TRUE(slot.isSet());
    slot.call();
    EXPECT_TRUE(second->isBusy());
    delete second;
    EXPECT_FALSE(slot.isSet());
    EXPECT_FALSE(slot.call());
}

TEST_F(SyncButtonState, SeveralBuildsWithStepTwoStartTheMediaSyncOnceASecondLater)
{
    // Both lists are empty, so the media sync ends without a transfer and the label does not turn
    // to Done.
    fake.reply("POST", "/api/sync/postFileInfo",
               FakeReply::envelope(1, "ok", Json{{"upload", Json::array()}, {"download_url", Json::array()}}));
    QVSyncBtnWidget* button = makeButton();
    button->tap();
    button->rebuild(QString(), 1);
    collectionSucceeds(*button, 3);
    // Three redraws with step 2 must leave one timer, not three.
    EXPECT_EQ(timers.pendingDelays().count(QVSyncBtnWidgetState::kMediaDelayMs), 1);
    EXPECT_EQ(button->state().syncStep(), 2);
    EXPECT_TRUE(button->isBusy());
    settle();
    EXPECT_EQ(fileLists(), 0u) << "nothing before the second has passed";

    timers.fire(QVSyncBtnWidgetState::kMediaDelayMs);
    // Redraws with step 2 after the start must not begin another media sync either: fileLists()
    // stays at 1.
    collectionSucceeds(*button, 2);
    ASSERT_TRUE(mediaEnds());
    EXPECT_EQ(fileLists(), 1u);
    EXPECT_EQ(mediaDone, 1);
    EXPECT_FALSE(button->isBusy());
    EXPECT_FALSE(button->state().isTurning());
    EXPECT_EQ(button->shownLabel(), u8("云同步")) << "nothing was transferred";
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("媒体同步完成"));
}

TEST_F(SyncButtonState, StepZeroResetsTheButtonAndTheIconStopsWhereItIs)
{
    QVSyncBtnWidget* button = makeButton();
    button->tap();
    // The icon has to have moved first, or a stop in place could not be told from a reset to 0.
    ASSERT_TRUE(waitFor([&] { return button->state().turn() > 0.0; }));
    button->rebuild(QString(), 0);
    const qreal stoppedAt = button->state().turn();
    EXPECT_GT(stoppedAt, 0.0) << "not turned back";
    EXPECT_FALSE(button->state().isTurning());
    EXPECT_FALSE(button->isBusy());
    EXPECT_EQ(button->state().syncStep(), 0);
    EXPECT_EQ(button->shownLabel(), u8("云同步"));
    QCoreApplication::processEvents();
    EXPECT_EQ(button->state().turn(), stoppedAt);

    button->tap();
    EXPECT_EQ(starts, 2) << "a new tap starts a new sync";
}

TEST_F(SyncButtonState, DoneStaysOnScreenDuringTheNextCollectionSync)
{
    AppState::instance().languageCode = QStringLiteral("en");
    // A QTranslator takes itself out of the application when destroyed, so the local object needs
    // no removal.
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    const QString folder = *FileService::getUserFilePath();
    // The service's reply asks for this file, so it must be on disk to be uploaded. Json{"a.png"}
    // makes a list of that one name.
    ASSERT_TRUE(writeFile(QDir(folder).filePath(QStringLiteral("a.png")), "a"));
    fake.reply("POST", "/api/sync/postFileInfo",
               FakeReply::envelope(1, "ok", Json{{"upload", Json{"a.png"}}, {"download_url", Json::array()}}));
    fake.reply("POST", "/api/sync/uploadFile", FakeReply::envelope(1));
    QVSyncBtnWidget* button = makeButton(QStringLiteral("!"));
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Sync"));
    button->tap();
    collectionSucceeds(*button);
    timers.fire(QVSyncBtnWidgetState::kMediaDelayMs);
    ASSERT_TRUE(mediaEnds());
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Done"));
    button->rebuild(QString(), 0); // the home screen's redraw after onMediaDone: nothing is pending
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Done"));
    button->rebuild(QStringLiteral("!"), 0); // new answers since
    EXPECT_EQ(button->state().pendingBadge(), QStringLiteral("!"));
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Sync")) << "the pending mark never stands beside Done";

    button->tap();
    // A pending mark passed along with step 1 does not take Done away while the sync runs; step 0
    // with a mark, as after a failure, does.
    button->rebuild(QStringLiteral("!"), 1);
    EXPECT_TRUE(button->isBusy());
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Done"));
    button->rebuild(QStringLiteral("!"), 0); // that sync failed
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Sync"));
}

TEST_F(SyncButtonState, ClearingTheLocalDataTakesBackTheLastSyncsDone)
{
    AppState::instance().languageCode = QStringLiteral("en");
    AppTranslator english(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english);
    ASSERT_TRUE(writeFile(QDir(*FileService::getUserFilePath()).filePath(QStringLiteral("a.png")), "a"));
    fake.reply("POST", "/api/sync/postFileInfo",
               FakeReply::envelope(1, "ok", Json{{"upload", Json{"a.png"}}, {"download_url", Json::array()}}));
    fake.reply("POST", "/api/sync/uploadFile", FakeReply::envelope(1));
    QVSyncBtnWidget* button = makeButton();
    button->tap();
    collectionSucceeds(*button);
    timers.fire(QVSyncBtnWidgetState::kMediaDelayMs);
    ASSERT_TRUE(mediaEnds());
    button->rebuild(QString(), 0);
    // Without Done on the button first, the Sync expected below would prove nothing.
    ASSERT_EQ(button->shownLabel(), QStringLiteral("Done"));

    Q_EMIT app->localDataReset();
    EXPECT_EQ(button->shownLabel(), QStringLiteral("Sync")) << "nothing of the new collection was synced";
    EXPECT_FALSE(button->isBusy());
}

TEST_F(SyncButtonState, AButtonDestroyedDuringTheMediaSyncIsNeverCalledBack)
{
    // The stalled reply keeps the media sync in flight while the button is deleted.
    fake.reply("POST", "/api/sync/postFileInfo", FakeReply::stall());
    QPointer<QVSyncBtnWidget> button = makeButton();
    button->tap();
    collectionSucceeds(*button);
    timers.fire(QVSyncBtnWidgetState::kMediaDelayMs);
    ASSERT_TRUE(waitFor([&] { return fake.requestCount() == 1; }));
    ASSERT_TRUE(button->state().mediaSyncer());
    // Copied beforehand, because the syncer is reached through the button's state and cannot be
    // asked once the button is deleted.
    const QString scratch = button->state().mediaSyncer()->scratchFolder();
    delete button.data();
    settle();
    // A delay left behind by the button would run now and could still raise mediaDone.
    timers.fire(MediaSyncer::kUploadLabelDelayMs);
    timers.fire(MediaSyncer::kAfterUploadsDelayMs);
    EXPECT_EQ(mediaDone, 0);
    EXPECT_FALSE(AppCallbacks::instance().startSyncCallback.isSet());
    EXPECT_FALSE(QDir(scratch).exists());
}

} // namespace
