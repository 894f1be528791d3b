/*
 * Checks the read-aloud player bar: its switches and speed picker against the stored preferences,
 * its time display, and the way it starts, pauses, repeats and fails a reading. The fixture builds
 * a bar whose callbacks read the fixture's own fields, so a test changes a field and calls
 * rebuild() to imitate a new screen. A recording player and hand-fired timers stand behind the
 * bar, so playback advances just when a test calls playThrough() or fires a delay. The time and
 * slider arithmetic needs no bar and is checked from a table.
 */
#include "QtPrinters.h"
#include "ReadAloudFixture.h"
#include "component/QVPlaySpeedWidget.h"
#include "page/study/QVPlayAudioSectionWidget.h"
#include "page/study/ReadAloudPlayback.h"
#include "service/Preferences.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// A cloud voice service that is set up but whose voice list has none of the voices asked for.
class CloudWithoutVoices : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return success(); }
    bool ready() const override { return true; }
    // Neither this call nor synthesise() ever answers its callback, so whatever result a test sees
    // cannot have come from a reply of this client.
    void listVoices(QObject*, OnVoices) override {}
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}
};

struct BarTimeCase
{
    // Becomes the suffix of the generated test's name, so it must be unique within the table and
    // free of spaces.
    const char* name;
    qint64 positionMs;
    qint64 durationMs;
    const char* text;
    int maximum;
    int value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const BarTimeCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

class PlayerBar : public ReadAloudFixture
{
protected:
    std::unique_ptr<QVPlayAudioSectionWidget> bar()
    {
        // The lambdas hold the fixture's address and return the field's value at the time of the
        // call. That is how a later assignment to text reaches a bar already built.
        return std::make_unique<QVPlayAudioSectionWidget>(
            state(), QVPlayAudioSectionWidget::Args{.contentString = [this] { return text; },
                                                    .voiceType = [this] { return voice; },
                                                    .isFront = [] { return true; },
                                                    .cardIndex = [this] { return index; },
                                                    .onPlayComplete = [this] { ++completed; }});
    }

    QString text = QStringLiteral("apple");
    QString voice = QString::fromLatin1(kVoice);
    // Empty unless a test sets it, which stands for a reading without a card position.
    std::optional<int> index;
    int completed = 0;
};

TEST_F(PlayerBar, SwitchesMirrorAndWriteTheReadAloudPreferences)
{
    // Both preferences are stored before the bar is built, because the first checks are about the
    // state it takes from them at construction.
    ASSERT_TRUE(app->sp()->setBool("audioReadPlayEnable", true).ok());
    ASSERT_TRUE(app->sp()->setDouble("ttsSpeed", 0.75).ok());
    auto b = bar();
    EXPECT_EQ(b->statusText(), "Audio");
    EXPECT_TRUE(b->sequenceSwitch()->isChecked());
    EXPECT_EQ(b->speedPicker()->text(), "0.75x");

    b->sequenceSwitch()->click();
    EXPECT_EQ(app->sp()->getBool("audioReadPlayEnable"), false);
    EXPECT_FALSE(b->sequenceSwitch()->isChecked());
    b->sequenceSwitch()->click();
    EXPECT_EQ(app->sp()->getBool("audioReadPlayEnable"), true);

    b->loopSwitch()->click();
    EXPECT_EQ(state().readCyclePlayEnabled, true);
    EXPECT_EQ(app->sp()->getBool("audioReadCyclePlayEnable"), true);
    b->loopSwitch()->click();
    EXPECT_EQ(state().readCyclePlayEnabled, false);
    EXPECT_EQ(app->sp()->getBool("audioReadCyclePlayEnable"), false);

    b->setParent(plainRoot()); // the pop-over opens over the window
    b->speedPicker()->open();
    const QList<QPushButton*> rows = b->speedPicker()->rows();
    ASSERT_EQ(rows.size(), 4);
    // The third of the four speeds, 2.0. One click has to reach the preference, the player and the
    // picker's label alike.
    rows[2]->click();
    EXPECT_EQ(app->sp()->getDouble("ttsSpeed"), 2.0);
    EXPECT_EQ(player().rates.last(), 2.0) << "applied to the bar's player at once";
    EXPECT_EQ(b->playbackRate(), 2.0);
    EXPECT_EQ(b->speedPicker()->text(), "2.0x");
}

class PlayerBarTime : public testing::TestWithParam<BarTimeCase>
{
};

TEST_P(PlayerBarTime, ShowsHoursMinutesSecondsAndWholeSecondsOnTheSlider)
{
    const BarTimeCase& c = GetParam();
    EXPECT_EQ(QVPlayAudioSectionWidget::timeText(c.positionMs, c.durationMs), c.text);
    EXPECT_EQ(QVPlayAudioSectionWidget::sliderMaximum(c.durationMs), c.maximum);
    EXPECT_EQ(QVPlayAudioSectionWidget::sliderValue(c.positionMs, c.durationMs), c.value);
}

// Times are cut to whole seconds: 65'400 ms is 65 s, shown as 00:01:05. A length under one second
// gives the slider a maximum of 5 instead of 0. A position beyond the length puts the slider at 0,
// not at its end, while the text still shows the true position.
INSTANTIATE_TEST_SUITE_P(Table, PlayerBarTime,
                         testing::Values(BarTimeCase{"nothingLoaded", 0, 0, "00:00:00/00:00:00", 5, 0},
                                         BarTimeCase{"minutes", 65'400, 120'000, "00:01:05/00:02:00", 120, 65},
                                         BarTimeCase{"underASecond", 300, 800, "00:00:00/00:00:00", 5, 0},
                                         BarTimeCase{"hours", 3'723'000, 7'200'000, "01:02:03/02:00:00", 7200, 3723},
                                         BarTimeCase{"positionPastTheLength", 4'000, 3'000, "00:00:04/00:00:03", 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerBar, OpeningReadsTheTextOnScreenOnlyWithThePreference)
{
    // With both texts cached, a reading starts within the call that asks for it, so plays() can be
    // checked without waiting.
    cache("apple");
    cache("pear");
    {
        auto b = bar();
        b->rebuild();
        EXPECT_EQ(plays(), 0) << "without audioReadPlayEnable";
        b->playButton()->click();
        EXPECT_EQ(plays(), 1) << "the play button fetches when nothing is loaded";
    }
    ASSERT_TRUE(app->sp()->setBool("audioReadPlayEnable", true).ok());
    auto b = bar();
    b->rebuild();
    // The count belongs to the new bar's player: this 1 is its own reading, not the click made on
    // the first bar.
    EXPECT_EQ(plays(), 1) << "the bar starts with no text seen";
    EXPECT_TRUE(b->isPlaying());

    state().appInBackground = true;
    text = QStringLiteral("pear");
    // A rebuild in the background must not mark the text as seen, or the rebuild after the return
    // would find nothing new and stay silent.
    b->rebuild();
    EXPECT_EQ(plays(), 1) << "not taken up in the background";
    state().appInBackground = false;
    b->rebuild();
    EXPECT_EQ(plays(), 2);
    EXPECT_TRUE(player().sourcesPlayed.last().endsWith(*SpeechCache::fileName("pear", kVoice)));

    // Plays a file of 2000 ms that reports its position once, at 1000 ms, and then ends. The label
    // keeps that last report, hence one second of two.
    player().playThrough(2000, {1000});
    EXPECT_EQ(b->timeLabel()->text(), "00:00:01/00:00:02");
    EXPECT_EQ(b->positionSlider()->maximum(), 2);
    EXPECT_EQ(completed, 1);

    b->restart();
    EXPECT_EQ(b->statusText(), "Audio");
    b->rebuild();
    EXPECT_EQ(plays(), 3) << "a bar shown again reads the text on screen anew";
}

TEST_F(PlayerBar, PlayPausesAndResumesAndCompletesAfterTheLoopRounds)
{
    cache("apple");
    state().readCyclePlayEnabled = true;
    // Counts the repeats after the first reading, so 1 means two plays in all.
    state().readCyclePlayCount = 1;
    index = 2;
    auto b = bar();
    EXPECT_EQ(b->cardIndex(), 2) << "the 0-based index as given";
    b->playButton()->click();
    ASSERT_EQ(plays(), 1);
    b->playButton()->click();
    EXPECT_EQ(player().state(), AudioPlayer::State::Paused);
    EXPECT_FALSE(b->isPlaying());
    b->playButton()->click();
    EXPECT_EQ(player().state(), AudioPlayer::State::Playing) << "goes on where it paused";
    EXPECT_EQ(plays(), 1);
    // QSlider clamps a position to its range, so the range is set first to hold 4. That whole
    // second then becomes a seek to 4000 ms.
    b->positionSlider()->setRange(0, 10);
    b->positionSlider()->setSliderPosition(4); // what a drag or a click on the groove does
    EXPECT_EQ(player().seeks, QList<qint64>{4000}) << "moving the slider seeks to that whole second";

    player().playThrough(1000, {});
    // The end of the first round is not a completion, because one repeat is still due after the
    // gap.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(timers.fire(ReadAloudPlayback::kRoundGapMs), 1);
    EXPECT_EQ(plays(), 2);
    player().playThrough(1000, {});
    EXPECT_EQ(completed, 1) << "once, after the last round";
    EXPECT_TRUE(timers.pendingDelays().isEmpty());
}

TEST_F(PlayerBar, APieceWithoutAudioShowsErrorAndPlaysNothing)
{
    CloudWithoutVoices cloud;
    VoiceListStore voices;
    SpeechServices& shared = SpeechServices::shared();
    // The replaced services are in force only while the bar is built, which shows that it keeps
    // what it found then. Restoring them before the first check means a failure cannot leave
    // pointers to this test's locals in the shared object.
    const SpeechServices saved = shared;
    shared.cloud = &cloud;
    shared.voices = &voices;
    voice = QStringLiteral("en-US-NotInTheList");
    auto b = bar();
    shared = saved;

    b->playButton()->click();
    settle();
    EXPECT_EQ(b->statusText(), "error");
    EXPECT_EQ(plays(), 0);
    EXPECT_FALSE(b->playback().hasAudio()) << "the next tap fetches again";
}

} // namespace
