/*
 * Builds the study screen's setting sheets and checks what they store and how they read in
 * English. For reading aloud, voices are chosen on sheets for two decks, and the preferences must
 * keep each deck and card side apart under a key made of both. The English test puts a translator
 * in place before building the sheets, captures the log meanwhile, and fails on any line that
 * reports a missing translation.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "page/study/QVPlayAudioSectionWidget.h"
#include "page/study/QVStudyAIRememberWidget.h"
#include "page/study/QVStudyReadSettingWidget.h"
#include "page/study/QVStudySelectAnswerWidget.h"
#include "page/study/QVStudyStyleSettingWidget.h"
#include "service/Preferences.h"
#include "speech/VoiceListStore.h"
#include "study/CardRowList.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSlider>

namespace {

class SettingSheets : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        // The language is fixed before any sheet is built, because the first voice check expects
        // the default for the language.
        AppState::instance().languageCode = QStringLiteral("zh");
    }
    Preferences& prefs() { return *app->sp(); }
};

// A cloud service that lists two voices at once.
class ListedVoices : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return {}; }
    bool ready() const override { return true; }
    // Calls back before it returns, so a store that asks for the list has both voices without any
    // waiting.
    void listVoices(QObject*, OnVoices done) override
    {
        CloudVoice a;
        a.shortName = QStringLiteral("en-US-AvaNeural");
        a.localName = QStringLiteral("Ava");
        a.locale = QStringLiteral("en-US");
        CloudVoice b = a;
        b.shortName = QStringLiteral("ja-JP-NanamiNeural");
        b.localName = QStringLiteral("七海");
        b.locale = QStringLiteral("ja-JP");
        done(QList<CloudVoice>{a, b});
    }
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}
};

TEST_F(SettingSheets, ReadAloudSwitchesAndEachDecksVoices)
{
    using Side = QVStudyReadSettingWidget::Side;
    // The store holds a pointer to the client, so the client is declared first and is destroyed
    // last.
    ListedVoices client;
    VoiceListStore voices(&client);
    // Every call makes a separate sheet over the same store and preferences, so a sheet made later
    // shows what an earlier one has stored.
    const auto sheetFor = [&](qint64 deckId) {
        DecksModel model;
        model.deckMap = Json{{"id", deckId}, {"name", "Deck"}};
        return std::make_unique<QVStudyReadSettingWidget>(model, &voices);
    };
    auto first = sheetFor(1700000000001);
    settle();
    EXPECT_EQ(first->state()->voiceValue(Side::Front), "BV001_streaming") << "the language default";
    // The default is worked out for display. Storing it at this point would pin the deck to that
    // voice merely because its sheet was opened.
    EXPECT_FALSE(prefs().contains("huoShanPerson_1700000000001_front")) << "showing stores nothing";

    first->state()->chooseVoice(Side::Front, "ja-JP-NanamiNeural");
    first->state()->chooseVoice(Side::Back, "en-US-AvaNeural");
    auto second = sheetFor(1700000000002);
    settle();
    second->state()->chooseVoice(Side::Back, "BV503_streaming");
    EXPECT_EQ(prefs().getString("huoShanPerson_1700000000001_front"), "ja-JP-NanamiNeural");
    EXPECT_EQ(prefs().getString("huoShanPerson_1700000000001_back"), "en-US-AvaNeural");
    EXPECT_EQ(prefs().getString("huoShanPerson_1700000000002_back"), "BV503_streaming");
    // The second deck had only its back voice chosen, so its front must have no key: neither the
    // other side nor the first deck may leak into it.
    EXPECT_FALSE(prefs().contains("huoShanPerson_1700000000002_front"));
    // A third sheet, for the first deck again, must read that deck's stored back voice and not the
    // one just chosen for the second deck.
    EXPECT_EQ(sheetFor(1700000000001)->state()->voiceValue(Side::Back), "en-US-AvaNeural");
    EXPECT_EQ(second->state()->voiceNameOf(Side::Back), u("英语(美)-女声"));

    AppState& state = AppState::instance();
    for (const char* key : {"audioReadPlayEnable", "audioReadAutoToBackEnable", "audioReadPlayContentBackEnable",
                            "audioReadCyclePlayEnable"}) {
        SCOPED_TRACE(key);
        QAbstractButton* toggle = first->switchFor(key);
        ASSERT_TRUE(toggle);
        // The target is the opposite of what the switch shows, so the check works whatever the
        // default is.
        const bool on = !toggle->isChecked();
        toggle->click();
        EXPECT_EQ(prefs().getBool(key), on);
    }
    EXPECT_EQ(state.readCyclePlayEnabled, prefs().getBool("audioReadCyclePlayEnable"));
    ASSERT_TRUE(first->state()->setCycleCountText("3"));
    EXPECT_EQ(prefs().getInt("audioReadCyclePlayCount"), 3);
    EXPECT_EQ(state.readCyclePlayCount, 3);
    // The slider counts in hundredths: 150 is stored as a speed of 1.5.
    first->speedSlider()->setValue(150);
    EXPECT_EQ(prefs().getDouble("ttsSpeed"), 1.5);
}

TEST_F(SettingSheets, TheSheetsAndTheIntervalUnitsReadInEnglish)
{
    AppTranslator english(QStringLiteral("en"));
    // Installed before any text is asked for, since a string that is already translated would keep
    // its language.
    QCoreApplication::installTranslator(&english);
    LogCapture log("morvane.app");
    // The values are seconds. 30 shows as 1 min rather than zero, 600 / 60 gives 10 min, 5400 is
    // an hour and a half but shows as 1 h, and 345600 / 86400 gives 4 d.
    const std::pair<qint64, const char*> intervals[] = {{30, "1 min"}, {600, "10 min"}, {5400, "1 h"}, {345600, "4 d"}};
    for (const auto& [seconds, text] : intervals)
        EXPECT_EQ(QVStudySelectAnswerWidget::intervalText(nullptr, seconds), text) << seconds;
    {
        QVStudyStyleSettingWidget style([] {});
        VoiceListStore voices;
        QVStudyReadSettingWidget read(DecksModel{}, &voices);
        QVStudyAIRememberWidget ai("deck", "text", "BV503_streaming");
        // The bar's callback returns the address of this list, so the list is declared before the
        // bar and outlives it.
        const CardRowList cards(RowList{Row{}});
        QVPlayAudioSectionWidget bar(AppState::instance(), {.cardList = [&cards] { return &cards; }});
        settle();
    }
    QCoreApplication::removeTranslator(&english);
    QStringList missing = log.lines();
    // Keeps the lines about missing translations, so that other messages in the same log category
    // do not fail the test.
    missing.removeIf([](const QString& line) { return !line.contains(QStringLiteral("translation missing")); });
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}

} // namespace
