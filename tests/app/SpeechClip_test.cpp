// The speech clip sheet against the fake service as both speech services: the chips' voices and
// engines, the cache, the text limit, playback and the hand-over.

#include "AppFixture.h"
#include "AzureSpeechClient.h"
#include "FakeAudioPlayer.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "SilentMp3.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "page/edit/QVCreatTTSWidget.h"
#include "page/edit/QVCreatTTSWidgetState.h"
#include "service/Preferences.h"
#include "speech/SpeechCache.h"
#include "speech/VoiceListStore.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Fixture for the sheet tests. One fake server answers for both speech services, so a test tells
// which engine was used by the request path. Members are destroyed in reverse order, so the voice
// store goes before the client it points to, and the server goes last.
class SpeechClipSheet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // After the application, which installs its own notices.
        Notices::install(&notices);
        // The client must exist before the store, which takes a raw pointer to it. Both talk to
        // the fake server through its base URL.
        azure = std::make_unique<AzureSpeechClient>(CloudSpeechConfig{.key = "clip-key", .host = fake.baseUrl()});
        store = std::make_unique<VoiceListStore>(azure.get());
        // This flag sits in a singleton that outlives the test, so it is reset here to stop an
        // earlier test's value from carrying over.
        AppState::instance().azureTtsInited = false;
        // Both services answer with a silent clip by default, so a test needs to set only the
        // voice list, or replace a reply when its timing matters.
        fake.reply("POST", FakeSpeechPaths::kSynthesis, FakeReply::audio(silentMp3().toStdString()));
        fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
        root = plainRoot();
    }

    void serveVoices(const Json& voices)
    {
        fake.reply("GET", FakeSpeechPaths::kVoiceList, FakeReply::voiceList(voices));
    }

    SpeechClipServices services()
    {
        // The client, the store and the timers are lent as plain pointers to fixture members, and
        // the same store serves both the sheet and its speech settings.
        SpeechClipServices s;
        s.speech.settings.ttsHost = fake.baseUrl();
        s.speech.settings.ttsToken = u("clip-token");
        s.speech.cloud = azure.get();
        s.speech.voices = store.get();
        s.voices = store.get();
        s.preferences = app->sp();
        s.timers = &timers;
        return s;
    }

    // Opens the sheet and waits for the voice list's answer.
    QVCreatTTSWidget* open()
    {
        // The callback stands in for the editor: each path the sheet hands over lands in
        // `inserted`, so an empty list proves that nothing was inserted.
        auto* sheet = new QVCreatTTSWidget([this](const QString& path) { inserted.append(path); }, services());
        route = app->modalPage(root, sheet, SheetOptions{.height = QVCreatTTSWidget::kSheetHeight});
        // Cloud chips take their voice from this list, so clicking one before the answer is in
        // would test an empty list by accident.
        EXPECT_TRUE(waitFor([&] { return !store->loading(); }));
        settle();
        return sheet;
    }

    // Types `text`, converts with chip `chip` and waits until the clip is ready or the fetch ended.
    void convert(QVCreatTTSWidget* sheet, int chip, const QString& text)
    {
        sheet->chip(chip)->click();
        sheet->textBox()->setPlainText(text);
        // Read before the click, so that the wait below is ended by this conversion's notice and
        // not by an earlier one.
        const int dismissedBefore = notices.dismissals;
        // The sheet does not fill `fetched`. A test that converts the same text again must set the
        // entry itself, because a cached clip shows no loading notice and the wait below would run
        // into its timeout.
        const bool cached = fetchesFor(text) > 0;
        sheet->convertButton()->click();
        // Without a chosen voice no request goes out, so there is no notice to wait for either. A
        // failed assertion here leaves this helper, not the calling test.
        if (!cached && !sheet->state()->chosenVoice().isEmpty()) {
            ASSERT_TRUE(waitFor([&] { return notices.dismissals > dismissedBefore; }));
        }
        settle();
        // The sheet uses the fixture's timers, so its settle delay is fired by hand instead of
        // being waited for.
        timers.fire(QVCreatTTSWidgetState::kSettleMs);
    }

    // The sheet's own player (the speech player of a fetch has its own too).
    static FakeAudioPlayer* sheetPlayer(QVCreatTTSWidget* sheet)
    {
        // Gives null while the sheet has no player or has one of another type, so callers assert
        // the result before using it.
        return qobject_cast<FakeAudioPlayer*>(sheet->state()->player());
    }
    size_t requestsTo(const char* path) const
    {
        size_t n = 0;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) ++n;
        return n;
    }
    size_t speechRequests() const
    {
        return requestsTo(FakeSpeechPaths::kHttpSpeech) + requestsTo(FakeSpeechPaths::kSynthesis);
    }
    // A text that was not entered counts as 0, meaning not yet fetched.
    int fetchesFor(const QString& text) const { return fetched.value(text); }

    FakeService fake;
    std::unique_ptr<AzureSpeechClient> azure;
    std::unique_ptr<VoiceListStore> store;
    FakeAudioPlayers players;
    RecordingNotices notices;
    QWidget* root = nullptr;
    // Guarded, because a closed route may already be deleted when a test looks at it.
    QPointer<Route> route;
    QStringList inserted;
    QHash<QString, int> fetched;
};

// The list offers a Chinese cloud voice, yet chip 1 keeps its own fixed voice, so the cloud path
// must see no request.
TEST_F(SpeechClipSheet, ChipOneSpeaksWithTheFixedVoiceOnTheHttpServiceAndPlays)
{
    serveVoices(Json::array({fakeCloudVoice("zh-CN-XiaoxiaoNeural", "zh-CN")}));
    QVCreatTTSWidget* sheet = open();
    convert(sheet, 1, u("你好"));
    ASSERT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech), 1u);
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kSynthesis), 0u);
    // The voice list was fetched while the sheet opened, so the last request is the speech
    // request.
    EXPECT_NE(fake.requests().back().body.find("BV001_streaming"), std::string::npos);
    EXPECT_EQ(notices.statuses, QStringList{u("获取音频中～")});

    const QString clip = sheet->state()->clipPath();
    EXPECT_TRUE(clip.endsWith(u("_BV001_streaming.mp3")));
    EXPECT_TRUE(QFile::exists(clip));
    FakeAudioPlayer* player = sheetPlayer(sheet);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->sourcesPlayed, QStringList{clip});
    EXPECT_EQ(player->rates, QList<double>{1.0}) << "no ttsSpeed: the speed stays 1.0";
    EXPECT_EQ(sheet->playButton()->objectName(), u("ttsPause"));
    EXPECT_TRUE(sheet->playButton()->isVisibleTo(sheet));
}

// The German voices are second and third in the list. Choosing de-DE-X shows that the chip goes by
// locale and then by list order: the first entry would be en-US-GuyNeural, the last de-DE-Y.
TEST_F(SpeechClipSheet, ChipSevenTakesTheFirstGermanCloudVoiceOnTheCloudService)
{
    serveVoices(Json::array({fakeCloudVoice("en-US-GuyNeural", "en-US"), fakeCloudVoice("de-DE-X", "de-DE"),
                             fakeCloudVoice("de-DE-Y", "de-DE")}));
    QVCreatTTSWidget* sheet = open();
    EXPECT_EQ(sheet->state()->voiceIds(), (QStringList{u("en-US-GuyNeural"), u("de-DE-X"), u("de-DE-Y")}));
    convert(sheet, 7, u("Guten Tag"));
    ASSERT_EQ(requestsTo(FakeSpeechPaths::kSynthesis), 1u);
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech), 0u);
    EXPECT_NE(fake.requests().back().body.find("de-DE-X"), std::string::npos);
    EXPECT_TRUE(sheet->state()->clipPath().endsWith(u("_de-DE-X.mp3")));
}

TEST_F(SpeechClipSheet, AnEmptyVoiceListMakesNoRequestAndNoClipForACloudChip)
{
    serveVoices(Json::array());
    QVCreatTTSWidget* sheet = open();
    convert(sheet, 7, u("Guten Tag"));
    EXPECT_EQ(speechRequests(), 0u);
    EXPECT_TRUE(sheet->state()->clipPath().isEmpty());
    EXPECT_FALSE(sheet->playButton()->isVisibleTo(sheet));
    // With no clip to hand over, the button answers with a toast and the sheet stays open.
    sheet->insertButton()->click();
    EXPECT_EQ(notices.toasts, QStringList{u("还没有生成任何语音")});
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(route->isOpen());
}

TEST_F(SpeechClipSheet, TheSameTextTwiceIsFetchedOnceAndPlaysFromTheCache)
{
    serveVoices(Json::array());
    QVCreatTTSWidget* sheet = open();
    convert(sheet, 0, u("apple"));
    // Tells `convert` that the next conversion of this text comes from the cache, so that it does
    // not wait for a loading notice.
    fetched[u("apple")] = 1;
    ASSERT_EQ(speechRequests(), 1u);
    convert(sheet, 0, u("apple"));
    EXPECT_EQ(speechRequests(), 1u) << "the second conversion plays the cached clip";
    ASSERT_TRUE(sheetPlayer(sheet));
    // Two plays against one request: the second play used the stored file.
    EXPECT_EQ(sheetPlayer(sheet)->sourcesPlayed.size(), 2);
    EXPECT_EQ(notices.statuses.size(), 1) << "no loading for a cached clip";
}

TEST_F(SpeechClipSheet, TextLongerThan150UnitsIsRefusedWithoutARequest)
{
    serveVoices(Json::array());
    QVCreatTTSWidget* sheet = open();
    // Each emoji takes two UTF-16 units, so 100 of them are 200 units. The box accepts them, but
    // the conversion counts units and refuses 200 as more than 150.
    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += u("😀");
    sheet->textBox()->setPlainText(emoji);
    EXPECT_EQ(sheet->textBox()->toPlainText(), emoji) << "100 emoji fit the box";
    sheet->convertButton()->click();
    settle();
    EXPECT_EQ(notices.errors, QStringList{u("文本太长,最多支持150字符")});
    EXPECT_EQ(speechRequests(), 0u);

    // Plain letters take one unit each, so the box itself cuts 151 of them to 150, and exactly 150
    // still converts.
    sheet->textBox()->setPlainText(QString(151, QLatin1Char('a')));
    EXPECT_EQ(sheet->textBox()->toPlainText().size(), 150) << "the box stops at 150 characters";
    convert(sheet, 0, QString(150, QLatin1Char('a')));
    EXPECT_EQ(speechRequests(), 1u) << "150 units pass";
}

TEST_F(SpeechClipSheet, InsertHandsOverTheClipPathAndCloses)
{
    serveVoices(Json::array());
    QVCreatTTSWidget* sheet = open();
    convert(sheet, 2, u("こんにちは"));
    sheet->insertButton()->click();
    settle();
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_TRUE(inserted[0].endsWith(u("_BV522_streaming.mp3")));
    // The path handed over lies directly in the cache folder, so the receiver gets the cached file
    // itself and not a copy.
    EXPECT_EQ(QFileInfo(inserted[0]).absolutePath(), QFileInfo(*SpeechCache::folder()).absoluteFilePath());
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(SpeechClipSheet, TtsSpeedSetsTheRateAndThePlayButtonStopsAndReplays)
{
    // Stored before the sheet opens, so that the first playback already runs at this rate.
    ASSERT_TRUE(app->sp()->setDouble(u("ttsSpeed"), 2.0));
    serveVoices(Json::array());
    QVCreatTTSWidget* sheet = open();
    convert(sheet, 0, u("fast"));
    FakeAudioPlayer* player = sheetPlayer(sheet);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->rates, QList<double>{2.0});
    EXPECT_EQ(sheet->state()->speed(), 2.0);

    sheet->playButton()->click();
    EXPECT_FALSE(sheet->state()->isPlaying());
    EXPECT_EQ(sheet->playButton()->objectName(), u("ttsPlay"));
    sheet->playButton()->click();
    EXPECT_TRUE(sheet->state()->isPlaying());
    // A second entry in the list means that the source was started anew; resuming would have left
    // the count at 1.
    EXPECT_EQ(player->sourcesPlayed.size(), 2);
    EXPECT_EQ(player->sourcesPlayed.last(), sheet->state()->clipPath()) << "played again from its start";
}

TEST_F(SpeechClipSheet, AClipArrivingAfterTheSheetClosedIsCachedButNotPlayed)
{
    serveVoices(Json::array());
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, [] {
        FakeReply r = FakeReply::speechAudio(silentMp3().toStdString());
        // The delay keeps the answer back until the sheet has been popped below.
        r.delayMs = 200;
        return r;
    }());
    QVCreatTTSWidget* sheet = open();
    // No chip is clicked, so the voice chosen at opening is used, and its id is part of the file
    // name expected below.
    sheet->textBox()->setPlainText(u("late"));
    sheet->convertButton()->click();
    app->pop();
    settle();
    const QString cached =
        QDir(*SpeechCache::folder()).filePath(*SpeechCache::fileName(u("late"), u("BV503_streaming")));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(cached); }));
    settle();
    timers.fire(QVCreatTTSWidgetState::kSettleMs);
    // An entry becomes null when its player is deleted with the sheet, so only players still alive
    // can be asked.
    for (const auto& player : players.made) {
        if (player) {
            EXPECT_TRUE(player->sourcesPlayed.isEmpty());
        }
    }
    EXPECT_GE(notices.dismissals, 1) << "the loading notice ends";
}

} // namespace
