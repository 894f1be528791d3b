/*
 * Checks the page on which a user picks the voice that reads aloud: the tables behind its row
 * names, the marking and reporting of a choice, and the engine that speaks a sample. Page tests go
 * through the fixture's open(), which pushes the page with a set of speech services and collects
 * confirmed ids in chosen. The services are filled in before open(). The cloud's voice list comes
 * from a scripted client that answers on demand, from one that never answers, or from a fake HTTP
 * service.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "AzureSpeechClient.h"
#include "FakeAudioPlayer.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "RealClick.h"
#include "SilentMp3.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "page/study/QVStudyChoiceReadPersonWidget.h"
#include "page/study/QVStudyChoiceReadPersonWidgetState.h"
#include "speech/LanguageExamples.h"
#include "speech/LocaleNames.h"
#include "speech/VoiceListStore.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

struct VoiceNameCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* language;
    const char* locale;
    const char* gender;
    const char* shown;
    const char* sample;
};

// GoogleTest finds this by the argument's type, so it must stand in the same namespace as the
// struct, outside the unnamed one. Without it a failing case would be printed as raw bytes.
void PrintTo(const VoiceNameCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

using ChooserState = QVStudyChoiceReadPersonWidgetState;

// Ties three tables together by their locale codes: the greetings give the full set, the Chinese
// names must match it exactly, and the English names may lack five known codes, 148 - 5 = 143. A
// locale added to the greetings needs a Chinese name and new counts here.
TEST(VoiceChooserTables, NameEveryGreetingCodeAndSpellTheTellingRows)
{
    QSet<QString> codes;
    for (const LanguageExample& row : LanguageExamples::rows())
        codes.insert(row.code);
    // The set drops repeated codes, so the number counts distinct locales, not rows.
    ASSERT_EQ(codes.size(), 148);
    const QHash<QString, QString>& zh = LocaleNames::chinese();
    const QHash<QString, QString>& en = LocaleNames::english();
    EXPECT_EQ(zh.size(), 148);
    EXPECT_EQ(en.size(), 143);
    EXPECT_EQ(QSet<QString>(zh.keyBegin(), zh.keyEnd()), codes);
    // Subtracting the sets names the codes without English, so a gap that moves to another locale
    // fails even when the count stays at 143.
    QSet<QString> withoutEnglish = codes - QSet<QString>(en.keyBegin(), en.keyEnd());
    EXPECT_EQ(withoutEnglish, (QSet<QString>{"iu-Cans", "iu-Latn", "ta-LK", "ta-MY", "ta-SG"}));
    for (const QString& code : codes) {
        EXPECT_FALSE(zh.value(code).isEmpty()) << code.toStdString();
        // The five codes without an English name are passed over; for the rest an entry must not
        // be blank.
        if (en.contains(code)) {
            EXPECT_FALSE(en.value(code).isEmpty()) << code.toStdString();
        }
    }

    // Spot checks of wording, chiefly where names are easily confused, such as the Chinese
    // variants or the two Serbian scripts. A null English name marks a locale that the English
    // table must not hold.
    const char* const rows[][3] = {
        {"zh-CN", "中文（简体）", "Chinese (Simplified)"},
        {"zh-HK", "中文（香港）", "Chinese (Hong Kong)"},
        {"zh-TW", "中文（繁体）", "Chinese (Traditional)"},
        {"yue-CN", "粤语", "Cantonese"},
        {"wuu-CN", "吴语", "Wu Chinese"},
        {"en-US", "英语（美国）", "English (US)"},
        {"en-GB", "英语（英国）", "English (UK)"},
        {"ja-JP", "日语", "Japanese"},
        {"ko-KR", "韩语", "Korean"},
        {"fr-FR", "法语（法国）", "French (France)"},
        {"de-DE", "德语（德国）", "German (Germany)"},
        {"es-ES", "西班牙语（西班牙）", "Spanish (Spain)"},
        {"ru-RU", "俄语", "Russian"},
        {"ar-AE", "阿拉伯语（阿联酋）", "Arabic (UAE)"},
        {"nb-NO", "挪威语（书面语）", "Norwegian (Bokmål)"},
        {"sr-Latn", "塞尔维亚语（拉丁字母）", "Serbian (Latin)"},
        {"sr-RS", "塞尔维亚语（西里尔字母）", "Serbian (Cyrillic)"},
        {"iu-Cans", "因纽特语（加拿大语音）", nullptr},
        {"iu-Latn", "因纽特语（拉丁语音）", nullptr},
        {"ta-LK", "泰米尔语（斯里兰卡）", nullptr},
    };
    for (const auto& [code, chinese, english] : rows) {
        SCOPED_TRACE(code);
        EXPECT_EQ(zh.value(code), u(chinese));
        // value() gives an empty string for an absent key, which is what a null in the row
        // expects.
        EXPECT_EQ(en.value(code), english ? u(english) : QString());
    }
}

class VoiceChooserNames : public testing::TestWithParam<VoiceNameCase>
{
};

// A row's name is joined from the locale's name, the gender and the voice's own name. The entry is
// built without a page, so this runs outside the app fixture.
TEST_P(VoiceChooserNames, NameByTheFullLocaleAndSampleByItsFirstTwoParts)
{
    const VoiceNameCase& c = GetParam();
    // Needed for the translated gender word. It is a local object and takes itself off the
    // application when the test ends.
    AppTranslator table(u(c.language));
    QCoreApplication::installTranslator(&table);
    CloudVoice voice;
    voice.locale = u(c.locale);
    voice.gender = u(c.gender);
    // Mixed scripts show that the voice's own name passes through untranslated.
    voice.localName = u("晓晓 Ava");
    // For "en-US" this makes "en-US-AvaNeural", the id the row must report as its value.
    voice.shortName = u(c.locale) + u("-AvaNeural");
    const ChooserState::ReadPerson row = ChooserState::cloudEntry(voice, u(c.language));
    EXPECT_EQ(row.name, u(c.shown));
    EXPECT_EQ(row.value, voice.shortName);
    EXPECT_EQ(row.example, u(c.sample));
}

// The rows pin the fallbacks. A gender other than male reads as female. A locale without a name
// shows its code: "ta-LK" under English, "zh-CN-sichuan" even under Chinese. The greeting is
// sought by the first two parts, so "zh-CN-sichuan" still gets the one of "zh-CN", while "xx-YY"
// has none and gets a fixed sentence.
INSTANTIATE_TEST_SUITE_P(
    Table, VoiceChooserNames,
    testing::Values(
        VoiceNameCase{"maleUnderEnglish", "en", "en-US", "Male", "English (US)-Male-晓晓 Ava", "Hello, how are you?"},
        VoiceNameCase{"maleUnderChinese", "zh", "en-US", "Male", "英语（美国）-男声-晓晓 Ava", "Hello, how are you?"},
        VoiceNameCase{"otherGenderIsFemale", "zh", "zh-CN", "Neutral", "中文（简体）-女声-晓晓 Ava",
                      "你好，你怎么样？"},
        VoiceNameCase{"noEnglishName", "en", "ta-LK", "Female", "ta-LK-Female-晓晓 Ava", "வணக்கம், எப்படி இருக்கிறீர்கள்?"},
        VoiceNameCase{"threePartLocale", "zh", "zh-CN-sichuan", "Male", "zh-CN-sichuan-男声-晓晓 Ava",
                      "你好，你怎么样？"},
        VoiceNameCase{"noGreeting", "en", "xx-YY", "Female", "xx-YY-Female-晓晓 Ava", "Your are the best"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cloud service whose voice list the test scripts and answers when told.
class ScriptedVoiceList : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return success(); }
    bool ready() const override { return true; }
    // Keeps the callback instead of calling it, so a test can look at the page while the list is
    // still loading. One callback is held: a second request would replace the first.
    void listVoices(QObject*, OnVoices done) override
    {
        ++asked;
        pending = std::move(done);
    }
    // Drops the request without an answer; the tests that use this client do not listen to cloud
    // samples.
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}

    void answer(const Expected<QList<CloudVoice>>& voices)
    {
        // The callback is moved out before it runs, so one that asks for the list again is not
        // overwritten, and a second answer without a new request does nothing.
        if (auto done = std::exchange(pending, {})) done(voices);
    }

    // Counts the requests for the list, which shows whether a filled list is reused.
    int asked = 0;
    OnVoices pending;
};

CloudVoice chooserCloudVoice(const char* shortName, const char* locale, const char* gender)
{
    CloudVoice voice;
    voice.shortName = u(shortName);
    // Takes what follows the second hyphen as the voice's own name: "en-US-GuyNeural" gives
    // "GuyNeural".
    voice.localName = u(shortName).section(QLatin1Char('-'), 2);
    voice.locale = u(locale);
    voice.gender = u(gender);
    return voice;
}

// Opens the page over a plain root, in Chinese, with the scripted cloud as its service.
class VoiceChooser : public AppFixture
{
protected:
    // The base must run first, since it provides the app used here. The services are pointed at
    // this fixture's own members, and a test may point them elsewhere before it calls open().
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        plainRoot();
        AppState::instance().languageCode = QStringLiteral("zh");
        services.voices = &voices;
        services.cloud = &cloud;
    }

    // The value is the id marked at first. The callback appends to chosen, so an empty list proves
    // that nothing was reported. Each call replaces the remembered route; settle() lets the push
    // finish before the page is examined.
    QVStudyChoiceReadPersonWidget* open(const QString& value)
    {
        auto* page = new QVStudyChoiceReadPersonWidget(
            value, [this](const QString& id) { chosen.append(id); }, services);
        route = app->routerPush(window.get(), page);
        settle();
        return page;
    }

    static QStringList rowValues(const QVStudyChoiceReadPersonWidget& page)
    {
        QStringList values;
        // A row carries its voice id as its object name, which makes the order of the ids readable
        // from the widgets.
        for (const QWidget* row : page.rows())
            values.append(row->objectName());
        return values;
    }

    // The check image is a child of the marked row, so its parent names the voice. Without an
    // image the result is empty, which is the case while the marked id has no row.
    static QString markedValue(const QVStudyChoiceReadPersonWidget& page)
    {
        const QPushButton* check = page.checkButton();
        return check ? check->parentWidget()->objectName() : QString();
    }

    // Declared before the store, which is built with its address and is therefore destroyed first.
    ScriptedVoiceList cloud;
    VoiceListStore voices{&cloud};
    SpeechServices services;
    FakeAudioPlayers players;
    QStringList chosen;
    // Turns null by itself when the route is deleted. A closed page may be deleted already or just
    // no longer open, so the tests accept either.
    QPointer<Route> route;
};

// The scripted list is never answered here, so the page must be fully usable with the built-in
// voices alone.
TEST_F(VoiceChooser, OpenedWithTheUsEnglishVoiceAndConfirmedReportsIt)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("BV503_streaming"));
    const QStringList builtIn = {"BV001_streaming", "BV002_streaming", "BV115_streaming",
                                 "BV021_streaming", "BV119_streaming", "BV503_streaming",
                                 "BV504_streaming", "BV522_streaming", "BV524_streaming"};
    EXPECT_EQ(rowValues(*page), builtIn) << "the built-in voices while the list loads";
    EXPECT_EQ(markedValue(*page), "BV503_streaming");
    EXPECT_EQ(page->row("BV503_streaming")->toolTip(), u("英语(美)-女声"));
    EXPECT_EQ(page->row("BV001_streaming")->height(), QVStudyChoiceReadPersonWidget::kRowHeight);

    page->confirmButton()->click();
    settle();
    EXPECT_EQ(chosen, QStringList{"BV503_streaming"});
    EXPECT_TRUE(!route || !route->isOpen());
}

TEST_F(VoiceChooser, ATapMarksAndSpeaksTheCheckAndTheBackCloseWithoutAChoice)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("BV001_streaming"));
    // A mouse event on the row itself, where later steps call tapRow() and skip the event
    // handling.
    QTest::mouseClick(page->row("BV021_streaming"), Qt::LeftButton);
    settle();
    EXPECT_EQ(page->state()->selectedValue(), "BV021_streaming");
    EXPECT_EQ(markedValue(*page), "BV021_streaming") << "the check image moves with the mark";
    ASSERT_TRUE(page->state()->ttsPlayer());
    EXPECT_EQ(page->state()->ttsPlayer()->text, u("你从哪里来？"));

    // The check image sits on a newly marked voice, yet pressing it closes the page without
    // reporting. Just the confirm button reports a choice.
    page->checkButton()->click();
    settle();
    EXPECT_TRUE(chosen.isEmpty()) << "the check image reports nothing";
    EXPECT_TRUE(!route || !route->isOpen());

    page = open(QStringLiteral("BV001_streaming"));
    // Marks another voice first, so that a back icon which wrongly reported the choice would leave
    // an id in chosen.
    page->tapRow(QStringLiteral("BV522_streaming"));
    page->backButton()->click();
    settle();
    EXPECT_TRUE(chosen.isEmpty()) << "nor does the back icon";
    EXPECT_TRUE(!route || !route->isOpen());
}

using RealClickVoiceChooser = VoiceChooser;

// Uses the same fixture under another suite name. click() reaches a button even when another
// widget covers it; here the pointer goes to the widget that really lies at that place.
TEST_F(RealClickVoiceChooser, APointerOnTheBackIconReachesItAndClosesWithoutAChoice)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("BV001_streaming"));
    page->tapRow(QStringLiteral("BV522_streaming"));
    QPushButton* back = page->backButton();
    // The title spans the bar: the arrow must lie above it once the page has slid in.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(back) == back; }));
    realClick(back);
    settle();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(!route || !route->isOpen());

    page = open(QStringLiteral("BV001_streaming"));
    // The page slides in, so the button is awaited at its centre before the pointer is used.
    ASSERT_TRUE(waitFor([&] { return widgetAtCentreOf(page->confirmButton()) == page->confirmButton(); }));
    realClick(page->confirmButton());
    settle();
    EXPECT_EQ(chosen, QStringList{"BV001_streaming"}) << "the confirm action at the other end takes a click too";
}

// The saved voice belongs to the cloud and has no row until the list arrives, so at first nothing
// is marked, and the mark must appear without a tap.
TEST_F(VoiceChooser, CloudVoicesFollowInListOrderAndACloudValueIsMarkedOnceLoaded)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("ja-JP-NanamiNeural"));
    ASSERT_EQ(cloud.asked, 1);
    EXPECT_EQ(page->rows().size(), 9);
    EXPECT_TRUE(markedValue(*page).isEmpty());
    // The marked voice is given second on purpose: the rows must keep the order of the list and
    // not lift the selected voice.
    cloud.answer(QList<CloudVoice>{chooserCloudVoice("en-US-GuyNeural", "en-US", "Male"),
                                   chooserCloudVoice("ja-JP-NanamiNeural", "ja-JP", "Female")});
    settle();
    const QStringList values = rowValues(*page);
    ASSERT_EQ(values.size(), 11);
    // The first nine rows are the built-in voices, so mid(9) leaves the cloud's, 11 - 9 = 2.
    EXPECT_EQ(values.mid(9), (QStringList{"en-US-GuyNeural", "ja-JP-NanamiNeural"}));
    EXPECT_EQ(page->row("en-US-GuyNeural")->toolTip(), u("英语（美国）-男声-GuyNeural"));
    EXPECT_EQ(markedValue(*page), "ja-JP-NanamiNeural");

    page->backButton()->click();
    settle();
    // The second page shares the fixture's store, which was filled by the first, so the count of
    // requests stays at 1.
    open(QStringLiteral("BV001_streaming"));
    EXPECT_EQ(cloud.asked, 1) << "a filled list is not asked for again";
}

TEST_F(VoiceChooser, AFailingVoiceListLeavesTheNineBuiltInVoices)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("BV001_streaming"));
    // An error must neither remove rows nor move the mark, and the confirm button still has to
    // report the built-in voice.
    cloud.answer(Error{1, QStringLiteral("unreachable")});
    settle();
    EXPECT_EQ(page->rows().size(), 9);
    EXPECT_EQ(markedValue(*page), "BV001_streaming");
    page->confirmButton()->click();
    EXPECT_EQ(chosen, QStringList{"BV001_streaming"});
}

// No cloud service is set up: its list never loads.
class NoCloudVoices : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return Error{1, QStringLiteral("no key")}; }
    bool ready() const override { return false; }
    // Discards the callback, so unlike the scripted client it cannot be answered later.
    void listVoices(QObject*, OnVoices) override {}
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}
};

// Opens the same saved voice twice, first without and then with the local speech service. Its
// extra languages may be offered only in the second case.
TEST_F(VoiceChooser, WithOnlyTheLocalServiceItsOwnLanguagesFollowTheNine)
{
    NoCloudVoices noCloud;
    VoiceListStore noVoices{&noCloud};
    services.cloud = &noCloud;
    services.voices = &noVoices;
    // This flag lives in the shared AppState, so a value left by an earlier test is cleared before
    // the page is opened.
    AppState::instance().azureTtsInited = false;
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local);
        // Set before open(), which hands the services to the page.
        services.settings.ttsLocal = local;
        QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("ko-KR-eSpeak_streaming"));
        settle();
        const QStringList values = rowValues(*page);
        if (!local) {
            EXPECT_EQ(values.size(), 9) << "another speech service may not speak these";
            // The first page is closed before the next pass pushes another, so the rows examined
            // belong to one page at a time.
            page->backButton()->click();
            settle();
            continue;
        }
        // Compares the whole tail after the nine built-in voices, so both the set of local
        // languages and their order are fixed.
        EXPECT_EQ(values.mid(9),
                  (QStringList{"ko-KR-eSpeak_streaming", "fr-FR-eSpeak_streaming", "it-IT-eSpeak_streaming",
                               "ar-SA-eSpeak_streaming", "de-DE-eSpeak_streaming", "es-ES-eSpeak_streaming",
                               "ru-RU-eSpeak_streaming", "th-TH-eSpeak_streaming"}));
        EXPECT_EQ(page->row("ko-KR-eSpeak_streaming")->toolTip(), u("韩语-男声-eSpeak"));
        EXPECT_EQ(markedValue(*page), "ko-KR-eSpeak_streaming");
        EXPECT_EQ(QVStudyChoiceReadPersonWidgetState::builtInName(u("ru-RU-eSpeak_streaming")), u("俄语-男声-eSpeak"))
            << "the settings sheet names the voice it shows";
    }
}

// The samples against the fake service as both speech services.
class VoiceChooserSamples : public VoiceChooser
{
protected:
    // The base has just pointed the services at the scripted client; they are redirected here to a
    // real client that talks to the fake. The replies are set before a test opens the page,
    // because opening it asks for the voice list.
    void SetUp() override
    {
        VoiceChooser::SetUp();
        azure =
            std::make_unique<AzureSpeechClient>(CloudSpeechConfig{.key = "voice-chooser-key", .host = fake.baseUrl()});
        store = std::make_unique<VoiceListStore>(azure.get());
        AppState::instance().azureTtsInited = false;
        services.cloud = azure.get();
        services.voices = store.get();
        services.settings.ttsHost = fake.baseUrl();
        services.settings.ttsToken = QStringLiteral("chooser-token");
        services.settings.ttsAppId = QStringLiteral("4242");
        services.settings.ttsUserId = QStringLiteral("chooser-user");
        // The list holds a single voice, which makes ten rows with the nine built-in ones.
        fake.reply("GET", FakeSpeechPaths::kVoiceList,
                   FakeReply::voiceList(Json::array({fakeCloudVoice("en-US-GuyNeural", "en-US", "Male")})));
        fake.reply("POST", FakeSpeechPaths::kSynthesis, FakeReply::audio(silentMp3().toStdString()));
        fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
    }

    // Counts requests by exact path. The two engines use different paths, so the counts tell which
    // of them was asked to speak.
    size_t requestsTo(const char* path) const
    {
        size_t n = 0;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) ++n;
        return n;
    }

    FakeService fake;
    // The store is built with a bare pointer to the client. Members are destroyed in reverse
    // order, so the client must stay declared before the store.
    std::unique_ptr<AzureSpeechClient> azure;
    std::unique_ptr<VoiceListStore> store;
};

// Taps a cloud voice and then a built-in one. After each tap one engine's count must rise while
// the other's stays where it was.
TEST_F(VoiceChooserSamples, EachSampleGoesToTheEngineOfItsId)
{
    QVStudyChoiceReadPersonWidget* page = open(QStringLiteral("BV001_streaming"));
    // The list comes over HTTP, so the tenth row has to be awaited before it can be tapped.
    ASSERT_TRUE(waitFor([&] { return page->rows().size() == 10; })) << "the list is loaded from the fake";

    page->tapRow(QStringLiteral("en-US-GuyNeural"));
    ASSERT_TRUE(waitFor([&] { return requestsTo(FakeSpeechPaths::kSynthesis) == 1; }));
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kHttpSpeech), 0u);
    // Copied, so the body stays readable whatever the fake logs afterwards. It must hold both the
    // locale's greeting and the voice id.
    const LoggedRequest spoken = fake.requests().back();
    EXPECT_NE(spoken.body.find("Hello, how are you?"), std::string::npos) << spoken.body;
    EXPECT_NE(spoken.body.find("en-US-GuyNeural"), std::string::npos) << spoken.body;
    // Waits until the sound has reached a player, so the first sample is done with the service
    // before the second is asked for.
    ASSERT_TRUE(waitFor([&] { return players.last() && !players.last()->sourcesPlayed.isEmpty(); }));

    page->tapRow(QStringLiteral("BV002_streaming"));
    ASSERT_TRUE(waitFor([&] { return requestsTo(FakeSpeechPaths::kHttpSpeech) == 1; }));
    // Still 1 from the first tap: the built-in voice must not go to the cloud engine as well.
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kSynthesis), 1u);
    EXPECT_NE(fake.requests().back().body.find("BV002_streaming"), std::string::npos);
    EXPECT_EQ(page->state()->selectedValue(), "BV002_streaming");
}

} // namespace
