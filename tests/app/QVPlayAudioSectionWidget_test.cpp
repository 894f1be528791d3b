#include "AppFixture.h"
#include "CardRows.h"
#include "FakeAudioPlayer.h"
#include "QtPrinters.h"
#include "SilentMp3.h"
#include "common/AppState.h"
#include "common/TTSPlayer.h"
#include "common/speech/SpeechCache.h"
#include "page/study/QVPlayAudioSectionWidget.h"
#include "service/DbService.h"
#include "service/Preferences.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr const char* kVoice = "BV001_streaming";

class PlayerBar : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
    }

    // Puts a reading of `text` into the speech cache, so the bar plays it without a fetch.
    void cache(const QString& text)
    {
        const auto folder = SpeechCache::folder();
        ASSERT_TRUE(folder);
        const auto name = SpeechCache::fileName(text, kVoice);
        ASSERT_TRUE(name);
        ASSERT_TRUE(SpeechCache::store(*folder, *name, silentMp3()));
    }

    // Plays the reading in progress to its end.
    void endRound()
    {
        ASSERT_TRUE(players.last());
        players.last()->playThrough(1000, {500});
        settle();
    }

    int plays() const { return players.last() ? int(players.last()->sourcesPlayed.size()) : 0; }

    qint64 addCard(const QString& front)
    {
        const qint64 id = nextId++;
        DbService& db = *app->db();
        EXPECT_TRUE(db.insert("notes", CardRows::newNoteRow(id, 1000000000000LL, {front, "back"})).ok());
        EXPECT_TRUE(db.insert("cards", CardRows::newCardRow(id, id)).ok());
        return id;
    }

    FakeAudioPlayers players;
    qint64 nextId = 3000;
};

TEST_F(PlayerBar, LoopsThePageTextWithAGapAndStopsWhenItShould)
{
    cache("apple");
    AppState& state = AppState::instance();
    int finished = 0;
    QVPlayAudioSectionWidget bar(state, {.text = [] { return QStringLiteral("apple"); },
                                         .voice = [] { return QString::fromLatin1(kVoice); },
                                         .onFinished = [&] { ++finished; }});
    EXPECT_TRUE(bar.sequenceSwitch()->isHidden()) << "no card list, no sequence";
    bar.speedBox()->setCurrentIndex(bar.speedBox()->findData(1.5));
    EXPECT_EQ(app->sp()->getDouble("ttsSpeed"), 1.5);

    bar.loopSwitch()->click();
    bar.playButton()->click();
    settle();
    ASSERT_EQ(plays(), 1);
    EXPECT_TRUE(bar.isPlaying());
    EXPECT_EQ(players.last()->rates.last(), 1.5) << "the bar's speed holds for its reading";

    players.last()->playThrough(1000, {500});
    EXPECT_EQ(bar.positionBar()->value(), 1000);
    settle();
    EXPECT_EQ(plays(), 1) << "the next round waits for the gap";
    EXPECT_EQ(timers.fire(QVPlayAudioSectionWidget::kRoundGapMs), 1);
    settle();
    EXPECT_EQ(plays(), 2);

    bar.pause();
    EXPECT_EQ(players.last()->state(), AudioPlayer::State::Paused);
    EXPECT_TRUE(bar.isPaused());
    bar.play();
    EXPECT_EQ(players.last()->state(), AudioPlayer::State::Playing) << "goes on where it paused";
    EXPECT_EQ(plays(), 2);

    state.appInBackground = true;
    endRound();
    EXPECT_EQ(timers.fire(QVPlayAudioSectionWidget::kRoundGapMs), 0) << "no new round in the background";
    EXPECT_FALSE(bar.isPlaying());
    state.appInBackground = false;

    bar.play();
    settle();
    bar.loopSwitch()->click();
    endRound();
    EXPECT_EQ(timers.fire(QVPlayAudioSectionWidget::kRoundGapMs), 0);
    EXPECT_FALSE(bar.isPlaying());
    EXPECT_EQ(finished, 0) << "the host's finish callback is never called";
}

TEST_F(PlayerBar, SequenceReadsTheFollowingCardsOfTheListAndStopsAtItsEnd)
{
    const RowList rows{Row{{"id", addCard("pear")}}, Row{{"id", addCard("plum")}}, Row{{"id", addCard("fig")}}};
    cache("plum");
    QVPlayAudioSectionWidget bar(AppState::instance(), {.text = [] { return QStringLiteral("plum"); },
                                                        .voice = [] { return QString::fromLatin1(kVoice); },
                                                        .frontShown = [] { return true; },
                                                        .cardRows = [rows] { return rows; },
                                                        .number = [] { return 2; }});
    ASSERT_FALSE(bar.sequenceSwitch()->isHidden());
    bar.sequenceSwitch()->click();
    bar.play();
    settle();
    EXPECT_EQ(bar.cardLabel()->text(), "2/3");
    ASSERT_NO_FATAL_FAILURE(endRound());
    // The third card's page, read as text: not cached, so it is fetched (and fails without a service).
    EXPECT_EQ(timers.fire(QVPlayAudioSectionWidget::kRoundGapMs), 1);
    ASSERT_TRUE(bar.player().text);
    EXPECT_TRUE(bar.player().text->contains("fig")) << bar.player().text->toStdString();
    EXPECT_FALSE(bar.player().text->contains("<")) << "markup is not read";
    EXPECT_EQ(bar.cardLabel()->text(), "3/3");

    QVPlayAudioSectionWidget last(AppState::instance(), {.text = [] { return QStringLiteral("plum"); },
                                                         .voice = [] { return QString::fromLatin1(kVoice); },
                                                         .cardRows = [rows] { return rows; },
                                                         .number = [] { return 3; }});
    last.sequenceSwitch()->click();
    last.play();
    settle();
    ASSERT_TRUE(last.isPlaying());
    endRound();
    EXPECT_EQ(timers.fire(QVPlayAudioSectionWidget::kRoundGapMs), 0) << "nothing follows the last card";
    EXPECT_FALSE(last.isPlaying());
}

} // namespace
