// Reading aloud on one machine: the application's speech settings fall back to the local service, whose
// synthesizer answers the speech player. A card read aloud lands in the speech cache, and the editor's
// speech clip lands in the user files folder, from where its card plays it.

#include "AppCallbacks.h"
#include "AppOverCollectionFixture.h"
#include "FakeAudioPlayer.h"
#include "LocalServiceFixture.h"
#include "Mp3Frames.h"
#include "SpeechHandlers.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "component/CardPageHost.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "page/edit/QVCreatTTSWidget.h"
#include "page/edit/QVCreatTTSWidgetState.h"
#include "page/study/QVPlayAudioWidget.h"
#include "service/FileService.h"
#include "service/ServiceSettings.h"
#include "service/WebBaseService.h"
#include "speech/LocalVoices.h"
#include "speech/SpeechCache.h"
#include "speech/TTSPlayer.h"
#include "speech/VoiceListStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A file that cannot be opened and an empty one both give an empty array, so comparing two results
// proves something only if one is known to hold data.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor page as a script: it records what it is asked to run.
class RecordingEditorPage : public EditorPageHost
{
public:
    // Answers within the call, with an invalid variant, so the caller does not wait for a real
    // page.
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        if (done) done(QVariant());
    }
    // Handlers are dropped: this page does not call back into the editor.
    void registerHandler(const QString&, Handler) override {}
    QStringList scripts;
};

// A card page that loads at once and has no audio elements of its own.
class QuietCardPage : public CardPageHost
{
public:
    void showPage(const QString&, std::function<void(bool)> done) override
    {
        if (done) done(true);
    }
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        // The script that looks for audio elements gets "[]", an empty JSON list; other scripts
        // get an invalid variant.
        if (done) done(script.contains(u("querySelectorAll('audio')")) ? QVariant(u("[]")) : QVariant());
    }
    void startFlip() override {}
    void resetFlip() override {}
    void stopLoading() override {}
};

// Joins the real local service, running for the test, to the application's shared speech services,
// while playback goes to fake players that list the sources they were given.
class LocalSpeechEndToEnd : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        std::ifstream in(service.dataDir() + "/" + SpeechHandlers::kTokenFile);
        std::string token;
        std::getline(in, token);
        // What scripts/with-local-service.sh hands the application.
        qputenv("MORVANE_LOCAL_SERVICE_URL", service.baseUrl().toUtf8());
        qputenv("MORVANE_LOCAL_TTS_TOKEN", QByteArray::fromStdString(token));
        SpeechServices& speech = SpeechServices::shared();
        // Loaded after both variables are set, because the address and token of the local service
        // come from them.
        speech.settings = ServiceSettings::load(app->sp());
        speech.preferences = app->sp();
        speech.cloud = nullptr;
        speech.voices = &voices;
        // AppState outlives a single test, so both flags are set here instead of being taken as an
        // earlier test left them.
        AppState::instance().mediaPlayControlEnabled = false;
        AppState::instance().appInBackground = false;
    }
    void TearDown() override
    {
        // The shared services point at this fixture's voice list and the application's
        // preferences, so they are emptied before the base class takes the application down.
        SpeechServices::shared() = SpeechServices{};
        qunsetenv("MORVANE_LOCAL_SERVICE_URL");
        qunsetenv("MORVANE_LOCAL_TTS_TOKEN");
        AppOverCollectionFixture::TearDown();
    }

    LocalServiceFixture service;
    VoiceListStore voices;
    FakeAudioPlayers players;
};

// The other tests rest on this one: without these settings no speech request would reach the local
// service.
TEST_F(LocalSpeechEndToEnd, TheSpeechSettingsPointAtTheLocalService)
{
    const ServiceSettings& settings = SpeechServices::shared().settings;
    EXPECT_TRUE(settings.ttsLocal);
    EXPECT_EQ(settings.ttsHost, service.baseUrl());
    EXPECT_TRUE(settings.hasTtsCredentials());
}

// Follows one press of the play button from the service's answer through the cache file to the
// player.
TEST_F(LocalSpeechEndToEnd, ACardReadAloudFillsTheSpeechCacheWithAnMp3NamedByItsText)
{
    const QString text = u("Hello, how are you? This card is read by the local service.");
    const QString voice = u("BV503_streaming");
    // The callbacks refer to the two strings above, which are declared first and so outlive the
    // button.
    QVPlayAudioWidget button(AppState::instance(), AppCallbacks::instance(),
                             QVPlayAudioWidget::Source{.text = [&] { return text; },
                                                       .voice = [&] { return voice; },
                                                       .frontShown = [] { return true; }});
    button.playAction();

    // Works out the expected name by itself: the MD5 of the UTF-8 text in hex, an underscore, the
    // voice and ".mp3". The same text in another voice therefore gets another file.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex()) +
                         u("_") + voice + u(".mp3");
    const QString path = QDir(*SpeechCache::folder()).filePath(name);
    EXPECT_EQ(QFileInfo(path).dir().dirName(), u("content_play_cache"));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(path); }, 30000)) << path.toStdString();
    // The settle delay is released by hand once the file is there; the wait below then sees the
    // player get it. last() is checked for null first, as there may be no player yet.
    timers.fire(QVPlayAudioWidget::kSettleMs);
    ASSERT_TRUE(waitFor([&] { return players.last() && !players.last()->sourcesPlayed.isEmpty(); }, 10000));
    EXPECT_EQ(players.last()->sourcesPlayed.last(), path);

    const Mp3Frames mp3 = Mp3Frames::read(bytesOf(path).toStdString());
    EXPECT_TRUE(mp3.valid);
    EXPECT_EQ(mp3.sampleRate, 24000);
    EXPECT_GT(mp3.seconds(), 1.5) << "a whole sentence, not a stub";
}

// Takes one clip all the way: made in the speech sheet, inserted by the editor, named in a note's
// field and played by that note's card. The bytes are compared after each move.
TEST_F(LocalSpeechEndToEnd, TheEditorsSpeechClipLandsInTheUserFilesAndItsCardPlaysIt)
{
    RecordingEditorPage editorPage;
    QVCreatCardsWidgetState editor(std::nullopt, std::nullopt, {}, EditorServices{.clock = &clock});
    editor.attachPage(&editorPage);
    SpeechClipServices clipServices;
    clipServices.speech = SpeechServices::shared();
    clipServices.voices = &voices;
    clipServices.preferences = app->sp();
    clipServices.timers = &timers;
    auto* sheet = new QVCreatTTSWidget([&editor](const QString& path) { editor.insertAudioFile(path); }, clipServices);
    QWidget root;
    // The root now owns the sheet and deletes it. It is declared after the editor and the clip
    // services, so the sheet goes before the things it refers to.
    sheet->setParent(&root);

    sheet->chip(0)->click(); // English
    sheet->state()->convert(u("Good morning, everyone."));
    ASSERT_TRUE(waitFor(
        [&] {
            // Fired on every poll, because the test cannot tell when the conversion has reached
            // its settle delay; the clip's path ends the wait.
            timers.fire(QVCreatTTSWidgetState::kSettleMs);
            return !sheet->state()->clipPath().isEmpty();
        },
        30000));
    // Read before the insertion, as the measure for both the stored and the played file. The
    // validity check below also rules out an empty array, which a missing file would match.
    const QByteArray clip = bytesOf(sheet->state()->clipPath());
    ASSERT_TRUE(Mp3Frames::read(clip.toStdString()).valid);
    sheet->insert();

    // The stored file is named by the test clock, which must read the same here as during
    // insert(): a reading of 5000 gives "5000.mp3".
    const QString name = QString::number(clock.nowMilliseconds()) + u(".mp3");
    const QString stored = QDir(*FileService::getUserFilePath()).filePath(name);
    EXPECT_EQ(bytesOf(stored), clip);
    ASSERT_FALSE(editorPage.scripts.isEmpty());
    // With that name the script reads insertCustomAudio({"audio":"5000.mp3"}).
    EXPECT_EQ(editorPage.scripts.last(), u(R"(insertCustomAudio({"audio":")") + name + u(R"("}))"));
    editor.attachPage(nullptr);

    // The note as the editor page saves it: the inserted clip stands in the front field.
    const qint64 nid = addNote();
    ASSERT_TRUE(db->update(u("notes"), Row{{"flds", u("[sound:") + name + u("]") + QChar(0x1f) + u("back")}},
                           u("id = ?"), {nid})
                    .ok());
    // Switched on before the card starts, so that showing the front is enough to play its sound.
    ASSERT_TRUE(preferences().setBool(u("audioAutoPlayEnable"), true).ok());
    WebBaseService viewer(&preferences());
    QuietCardPage cardPage;
    CardViewController controller(addCard({.nid = nid}));
    CardViewState card(
        &controller,
        CardViewServices{.colRow = owner.get(), .preferences = &preferences(), .viewer = &viewer, .timers = &timers},
        &cardPage, [](const QString&, const QVariant&) {}, false);
    card.start();
    // The viewer folder has to be known before the front is shown, and the expected path below is
    // built from it.
    ASSERT_TRUE(waitFor([&] { return card.viewerFolder().has_value(); }, 10000));
    controller.showFront();
    ASSERT_TRUE(waitFor([&] { return players.last() && !players.last()->sourcesPlayed.isEmpty(); }, 10000));
    // The note holds a bare file name, so this shows it was resolved against the card's viewer
    // folder; the bytes then show that it is the clip itself.
    EXPECT_EQ(players.last()->sourcesPlayed.last(), QDir(*card.viewerFolder()).filePath(name));
    EXPECT_EQ(bytesOf(players.last()->sourcesPlayed.last()), clip);
}

TEST_F(LocalSpeechEndToEnd, EveryLanguageOfTheSpeechSheetSpeaksWithALocalVoice)
{
    SpeechClipServices clipServices;
    clipServices.speech = SpeechServices::shared();
    clipServices.voices = &voices;
    clipServices.timers = &timers;
    QVCreatTTSWidgetState sheet(clipServices);
    sheet.getMicsoftPerson();
    // The voice list arrives later, and choosing a chip before that would find no voices to pick
    // from.
    ASSERT_TRUE(waitFor([&] { return !sheet.voiceIds().isEmpty(); }));
    const auto& chips = QVCreatTTSWidgetState::typeList();
    for (int i = 0; i < chips.size(); ++i) {
        SCOPED_TRACE(chips[i].code);
        sheet.selectChip(i);
        const QString voice = sheet.chosenVoice();
        const auto local = LocalVoices::find(voice.toStdString());
        // Ends the whole test on a miss, because the lines below read through the result.
        ASSERT_TRUE(local) << voice.toStdString();
        // The sheet writes Japanese as "jp" while locales use "ja". Only the part before the first
        // hyphen is compared, so "ko-KR" counts as "ko".
        const QString language = u(chips[i].code) == u("jp") ? u("ja") : u(chips[i].code);
        EXPECT_EQ(u(local->locale).section(u("-"), 0, 0), language);
    }
    EXPECT_FALSE(notices.toasts.contains(u("语音服务未配置"))) << "speech is there, only the cloud voices are not";
    sheet.selectChip(3); // Korean
    sheet.convert(u("안녕하세요"));
    ASSERT_TRUE(waitFor(
        [&] {
            timers.fire(QVCreatTTSWidgetState::kSettleMs);
            return !sheet.clipPath().isEmpty();
        },
        30000));
    // The file name ends with the voice, which shows that the clip was spoken by the Korean chip's
    // voice and not by one left from the loop.
    EXPECT_TRUE(sheet.clipPath().endsWith(u("_ko-KR-eSpeak_streaming.mp3")));
    EXPECT_TRUE(Mp3Frames::read(bytesOf(sheet.clipPath()).toStdString()).valid);
}

} // namespace
