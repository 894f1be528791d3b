/*
 * Checks the read-aloud button: who owns the shared play action, what a tap does, when a new text
 * is read unasked, which text is read, and how a long or failing fetch ends. Most tests set the
 * fixture's text and side, call rebuild() as the screen would, and tap through playAction().
 * Cached texts play at once, while the fetch tests go through a local fake speech service and have
 * to wait for it. Loop rounds and the start after a fetch hang on timers that a test fires by
 * hand, so each pause can be examined before it ends.
 */
#include "AppCallbacks.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "ReadAloudFixture.h"
#include "SilentMp3.h"
#include "Wait.h"
#include "common/AppState.h"
#include "page/study/QVPlayAudioWidget.h"
#include "page/study/ReadAloudPlayback.h"
#include "service/Preferences.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"
#include "study/ReadAloud.h"

#include <QDir>

#include <gtest/gtest.h>

struct ButtonTapCase
{
    const char* name;
    bool playerBarSwitch;
    bool playing;
    // Calls to onPlayerBar that the tap should cause.
    int barCalls;
    bool playingAfter;
    // Plays started by the tap alone; those of the preparation are subtracted.
    int playsAfter;
};

void PrintTo(const ButtonTapCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

class ReadAloudButton : public ReadAloudFixture
{
protected:
    std::unique_ptr<QVPlayAudioWidget> button()
    {
        // The callbacks read the fixture's fields on each call, so changing text or front and then
        // calling rebuild() is enough to imitate a turned card.
        return std::make_unique<QVPlayAudioWidget>(
            state(), AppCallbacks::instance(),
            QVPlayAudioWidget::Source{.text = [this] { return text; },
                                      .voice = [] { return QString::fromLatin1(kVoice); },
                                      .frontShown = [this] { return front; },
                                      .onFinished = [this] { ++finished; },
                                      .onPlayerBar = [this] { ++barCalls; }});
    }

    QString text;
    bool front = true;
    int finished = 0;
    int barCalls = 0;
};

TEST(PlayAudioWidget, OwnsTheReadAloudSlotWhileShownAndLeavesALaterOwnersSlot)
{
    // The test has its own state and callbacks, so the slot it examines is not the one shared by
    // the rest of the program.
    AppState state;
    AppCallbacks callbacks;
    int reads = 0;
    {
        QVPlayAudioWidget button(state, callbacks, {.text = [&] {
                                     ++reads;
                                     return QString();
                                 }});
        // Building the button may already have read the text; clearing the count leaves only the
        // read made by the action.
        reads = 0;
        EXPECT_FALSE(callbacks.playAudioAction.isSet()) << "not before it is on screen";
        button.show();
        ASSERT_TRUE(callbacks.playAudioAction.call());
        EXPECT_EQ(reads, 1) << "the action reads the screen's current text";
        button.close();
        EXPECT_FALSE(callbacks.playAudioAction.isSet());

        button.show();
        QObject later;
        // Another owner takes the slot while the button is still shown. Closing the button may
        // clear the slot only if it still belongs to the button.
        callbacks.playAudioAction.set(&later, [] {});
        button.close();
        EXPECT_TRUE(callbacks.playAudioAction.isSet()) << "a later screen keeps its own slot";
        // Frees the slot so that the button can take it once more. The scope then ends with the
        // button shown and unclosed, which leaves the release to its destructor.
        callbacks.playAudioAction.reset();
        button.show();
    }
    EXPECT_FALSE(callbacks.playAudioAction.isSet()) << "gone with the button";
}

TEST(PlayAudioWidget, StreamingVoicesGoToTheHttpEngine)
{
    // The voice name is the only input to the choice of engine.
    EXPECT_EQ(ReadAloud::engineFor("BV001_streaming"), SpeechEngine::Http);
    EXPECT_EQ(ReadAloud::engineFor("zh-CN-XiaoxiaoNeural"), SpeechEngine::Cloud);
}

class ReadAloudButtonTap : public ReadAloudButton, public testing::WithParamInterface<ButtonTapCase>
{
};

TEST_P(ReadAloudButtonTap, OpensTheBarOnlyWhileNothingPlays)
{
    const ButtonTapCase& c = GetParam();
    text = QStringLiteral("apple");
    cache(text);
    auto b = button();
    if (c.playing) {
        // The reading is started before the switch is set, because with the switch on a tap on an
        // idle button opens the bar instead of reading.
        b->playAction();
        ASSERT_TRUE(b->isPlaying());
    }
    state().mediaPlayControlEnabled = c.playerBarSwitch;
    // Taken after the preparation, so the difference below counts the examined tap only.
    const int playsBefore = plays();
    b->playAction();
    EXPECT_EQ(barCalls, c.barCalls);
    EXPECT_EQ(b->isPlaying(), c.playingAfter);
    EXPECT_EQ(plays() - playsBefore, c.playsAfter);
}

// The switch matters only to an idle button: on, the tap calls the bar and plays nothing; off, it
// starts one play. While a reading runs, the tap stops it under either setting and the bar is not
// called.
INSTANTIATE_TEST_SUITE_P(Table, ReadAloudButtonTap,
                         testing::Values(ButtonTapCase{"barOnIdleOpensTheBar", true, false, 1, false, 0},
                                         ButtonTapCase{"barOnPlayingStops", true, true, 0, false, 0},
                                         ButtonTapCase{"barOffIdleReads", false, false, 0, true, 1},
                                         ButtonTapCase{"barOffPlayingStops", false, true, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the screen mid-reading: the player, stopped as the button goes, reports its position, and no
// report may reach the button, whose own part is already gone by then.
TEST_F(ReadAloudButton, LeavingMidReadingStopsThePlayerWithoutReachingTheButton)
{
    text = QStringLiteral("apple");
    cache(text);
    auto b = button();
    b->playAction();
    ASSERT_TRUE(b->isPlaying());
    // Makes the player emit a position while it is being stopped, which is the late signal this
    // test is about.
    player().reportsPositionOnStop = true;
    auto* playback = b->findChild<ReadAloudPlayback*>();
    ASSERT_TRUE(playback);
    int reports = 0;
    // Connected after the reading has begun, so the changes of a normal start are not counted and
    // the expected number is zero.
    QObject::connect(playback, &ReadAloudPlayback::changed, [&] { ++reports; });
    // The player goes with the button; what it reported on its way is counted here.
    int positions = 0;
    QObject::connect(&player(), &AudioPlayer::positionChanged, [&] { ++positions; });
    b.reset();
    // Proves that the late report was really sent; without this check the zero below could mean
    // that nothing had happened.
    EXPECT_EQ(positions, 1) << "the stop reported its position";
    EXPECT_EQ(reports, 0);
}

TEST_F(ReadAloudButton, LoopRoundsComeHalfASecondApartAndTheLastOneFinishesOnce)
{
    text = QStringLiteral("apple");
    cache(text);
    state().readCyclePlayEnabled = true;
    // Two repeats after the first reading make three plays in all.
    state().readCyclePlayCount = 2;
    ASSERT_TRUE(app->sp()->setDouble("ttsSpeed", 1.25).ok());
    auto b = button();
    b->playAction();
    ASSERT_EQ(plays(), 1);
    EXPECT_EQ(player().rates.last(), 1.25) << "read at the preference speed";
    EXPECT_EQ(player().releaseMode, AudioPlayer::ReleaseMode::Release);

    // The variable is the number of the play about to start. At 2, one play has ended and the
    // count is still 1 until the gap timer fires; then it is 2. The finish callback stays silent
    // throughout, since it belongs to the end of the third play.
    for (int round = 2; round <= 3; ++round) {
        player().playThrough(1000, {500});
        EXPECT_EQ(plays(), round - 1) << "the next round waits for the gap";
        EXPECT_EQ(timers.pendingDelays(), QList<int>{ReadAloudPlayback::kRoundGapMs});
        EXPECT_EQ(timers.fire(ReadAloudPlayback::kRoundGapMs), 1);
        EXPECT_EQ(plays(), round);
        EXPECT_EQ(b->statusText(), "Playing");
        EXPECT_EQ(finished, 0);
    }
    player().playThrough(1000, {500});
    EXPECT_TRUE(timers.pendingDelays().isEmpty());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->statusText(), "");

    b->playAction();
    EXPECT_EQ(plays(), 4) << "a tap replays the loaded file";
    player().playThrough(1000, {});
    // The repeats were used up by the first reading, so this replay is a single round and its end
    // is reported at once.
    EXPECT_EQ(timers.fire(ReadAloudPlayback::kRoundGapMs), 0) << "the count is reset only by a fetch";
    EXPECT_EQ(finished, 2);

    text = QStringLiteral("banana");
    cache(text);
    // Lets the button notice the new text, so the tap fetches it instead of replaying the loaded
    // file. The fetch also gives the loop its two repeats back.
    b->rebuild();
    b->playAction();
    ASSERT_EQ(plays(), 5);
    player().playThrough(1000, {});
    // The player is silent between rounds, yet the button still counts as reading, so this tap
    // stops instead of starting. Firing the gap timer afterwards must not bring the loop back.
    b->playAction();
    EXPECT_FALSE(b->isPlaying());
    timers.fire(ReadAloudPlayback::kRoundGapMs);
    EXPECT_EQ(plays(), 5) << "a stop in the gap ends the loop";
    EXPECT_EQ(finished, 2);
}

// The end of a reading tells the screen (which may turn the card to its back) only while the card shows
// what was being read: a card the user turned meanwhile, even back again, is left as the user left it.
TEST_F(ReadAloudButton, TheEndOfAReadingTheUserTurnedTheCardUnderTellsNothing)
{
    text = QStringLiteral("apple");
    cache(text);
    auto b = button();
    b->rebuild();
    b->playAction();
    ASSERT_EQ(plays(), 1);
    // The card is turned to its back and then to its front again while the reading goes on. At the
    // end both text and side equal those at the start, so comparing them then would miss the turn;
    // it has to be noticed during the rebuilds.
    text = QStringLiteral("apple back");
    front = false;
    b->rebuild();
    text = QStringLiteral("apple");
    front = true;
    b->rebuild();
    player().playThrough(1000, {});
    EXPECT_EQ(finished, 0) << "the turn the user made would be undone";

    // Read again with nothing turned: its end is told.
    b->playAction();
    ASSERT_EQ(plays(), 2);
    player().playThrough(1000, {});
    EXPECT_EQ(finished, 1);
}

TEST_F(ReadAloudButton, ANewTextIsReadByItselfOnlyWithThePreferenceAndWithoutThePlayerBar)
{
    text = QStringLiteral("first");
    cache("first");
    cache("second");
    cache("third");
    auto b = button();
    b->rebuild();
    EXPECT_EQ(plays(), 0) << "the text at the start counts as seen";

    text = QStringLiteral("second");
    b->rebuild();
    EXPECT_EQ(plays(), 0) << "without audioReadPlayEnable";

    ASSERT_TRUE(app->sp()->setBool("audioReadPlayEnable", true).ok());
    state().mediaPlayControlEnabled = true;
    text = QStringLiteral("third");
    b->rebuild();
    EXPECT_EQ(plays(), 0) << "the player bar reads while it is switched on";

    // The text "third" was passed over while the bar was on but not marked as read, so switching
    // the bar off and rebuilding with the same text starts it.
    state().mediaPlayControlEnabled = false;
    b->rebuild();
    ASSERT_EQ(plays(), 1);
    EXPECT_TRUE(player().sourcesPlayed.last().endsWith(*SpeechCache::fileName("third", kVoice)));
    b->rebuild();
    EXPECT_EQ(plays(), 1) << "the same text again is no new side";
}

TEST_F(ReadAloudButton, TheBackLeavesOutTheFrontItRepeatsUnlessAskedToReadItWhole)
{
    // Only a front at the very start of the back is cut: "A" is taken from "A\n\nB" but left in "B
    // A". A back equal to its front is read in full, since cutting it would leave nothing to read.
    struct Case
    {
        const char* name;
        QString front;
        QString back;
        bool wholeBack;
        QString read;
    } cases[] = {{"cutFront", "A", "A\n\nB", false, "\n\nB"},
                 {"backEqualsFront", "A", "A", false, "A"},
                 {"wholeBackAsked", "A", "A\n\nB", true, "A\n\nB"},
                 {"backWithoutFront", "A", "B A", false, "B A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(app->sp()->setBool("audioReadPlayContentBackEnable", c.wholeBack).ok());
        // The button is built on an empty text so that the front arrives as a new side through
        // rebuild(). The back is then compared with that front.
        text = QString();
        auto b = button();
        text = c.front;
        front = true;
        b->rebuild();
        text = c.back;
        front = false;
        b->rebuild();
        b->playAction();
        EXPECT_EQ(b->playback().readingContent(), c.read);
    }
}

TEST_F(ReadAloudButton, ALongTextIsFetchedInPiecesJoinedIntoOneCacheFile)
{
    FakeService fake;
    // Every request gets the same audio, so a text sent in two pieces must give a file holding
    // that audio twice.
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
    SpeechServices& shared = SpeechServices::shared();
    // The settings are changed only while the button is built and then put back, so other tests
    // keep the shared ones.
    const SpeechServices saved = shared;
    shared.settings.ttsHost = fake.baseUrl();
    shared.settings.ttsToken = QStringLiteral("token");
    // One character over the piece length is the smallest text that needs a second request.
    text = QString(ReadAloudPlayback::kPieceLength + 1, QLatin1Char('a'));
    auto b = button();
    shared = saved;

    b->playAction();
    EXPECT_EQ(b->statusText(), "加载中");
    // The settle timer is set once the pieces have arrived, so a pending delay is the sign that
    // the fetch is over.
    ASSERT_TRUE(waitFor([&] { return !timers.pendingDelays().isEmpty(); }));
    EXPECT_EQ(fake.requestCount(), 2u) << "300 characters, then the last one";
    EXPECT_EQ(plays(), 0) << "playback starts after the settle delay";
    EXPECT_EQ(timers.fire(QVPlayAudioWidget::kSettleMs), 1);
    ASSERT_EQ(plays(), 1);
    const QString file = player().sourcesPlayed.last();
    // The joined file is stored under the name of the whole text, not of its pieces, so a later
    // reading of the same text can find it.
    EXPECT_TRUE(file.endsWith(*SpeechCache::fileName(text, kVoice)));
    QFile cached(file);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), silentMp3() + silentMp3());
}

TEST_F(ReadAloudButton, AFailedFetchLeavesTheButtonIdleAndSaysSo)
{
    FakeService fake;
    // The text is not put in the cache here, so the tap must go to the service, which answers with
    // status 500.
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::raw("down", 500));
    SpeechServices& shared = SpeechServices::shared();
    const SpeechServices saved = shared;
    shared.settings.ttsHost = fake.baseUrl();
    shared.settings.ttsToken = QStringLiteral("token");
    text = QStringLiteral("apple");
    auto b = button();
    shared = saved;
    state().speechOffNoticeShown = false;

    b->playAction();
    EXPECT_EQ(b->statusText(), "加载中");
    // An empty status is the idle state. Waiting for it, not for the message, also catches a
    // button that would go on showing that it is loading.
    ASSERT_TRUE(waitFor([&] { return b->statusText().isEmpty(); })) << "not left loading";
    EXPECT_EQ(overlay().lastToast(), QString::fromUtf8(TTSPlayer::kFetchFailed));
    EXPECT_EQ(plays(), 0);
    EXPECT_FALSE(b->isPlaying());
}

} // namespace
