/*
 * Opens the read-aloud settings sheet of a deck, works its switches, voice rows, speed slider and
 * loop count, and compares what the sheet shows with the preferences and AppState. Voices are
 * stored under keys that hold the deck's id and the card side, the other settings under plain
 * keys. Choosing a voice pushes a second page whose confirmed choice comes back to the sheet, and
 * the loop count is typed into a dialog. Opening the sheet anew shows whether a value really went
 * through the store; settle() has to run after a page is opened or closed, before the next check.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "page/study/QVStudyChoiceReadPersonWidget.h"
#include "page/study/QVStudyChoiceReadPersonWidgetState.h"
#include "page/study/QVStudyReadSettingWidget.h"
#include "service/Preferences.h"
#include "speech/VoiceListStore.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// `shown` is the count expected afterwards on the sheet, in the preferences and in AppState alike.
// A refused entry expects the 2 that the test stores beforehand, along with the toast.
struct CycleCountCase
{
    const char* name;
    const char* typed;
    int shown;
    bool refused;
};

void PrintTo(const CycleCountCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

using Side = QVStudyReadSettingWidget::Side;
// These digits are part of the voice keys the tests look up, such as
// huoShanPerson_1700000000001_back, so a change here has to be made in those strings too.
constexpr qint64 kReadDeck = 1700000000001;

// A cloud service that lists one voice at once.
class ReadSettingsVoices : public CloudSpeechClient
{
public:
    Expected<void> initialise() override { return success(); }
    bool ready() const override { return true; }
    void listVoices(QObject*, OnVoices done) override
    {
        // The short name serves as the row's key in the chooser, as the stored value and as the
        // text on the sheet; the local name is not what the sheet is expected to show.
        CloudVoice voice;
        voice.shortName = QStringLiteral("en-US-AvaNeural");
        voice.localName = QStringLiteral("Ava");
        voice.locale = QStringLiteral("en-US");
        voice.gender = QStringLiteral("Female");
        done(QList<CloudVoice>{voice});
    }
    void synthesise(QObject*, const CloudVoice&, const QString&, OnAudio) override {}
};

class ReadSettings : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        plainRoot();
        // The tests that compare Chinese voice names and toasts rely on this language. AppState is
        // one shared object, so the loop settings are cleared too, or they would carry over from
        // an earlier test.
        AppState::instance().languageCode = QStringLiteral("zh");
        AppState::instance().readCyclePlayEnabled.reset();
        AppState::instance().readCyclePlayCount.reset();
    }

    // Builds a new sheet on each call, so its first values come from what is stored and not from
    // an earlier sheet. The tests stop using the pointer once app->pop() has closed the sheet.
    QVStudyReadSettingWidget* open(qint64 deckId = kReadDeck)
    {
        DecksModel model;
        model.deckMap = Json{{"id", deckId}, {"name", "Deck"}};
        auto* sheet = new QVStudyReadSettingWidget(model, &voices);
        app->modalPage(window.get(), sheet, SheetOptions{.height = 460});
        settle();
        return sheet;
    }

    // The chooser that a voice row pushed.
    QVStudyChoiceReadPersonWidget* chooser() const
    {
        // Null when there is no route or the top one holds another page, so a test can tell
        // whether a chooser really opened.
        Route* top = routes().top();
        return top ? qobject_cast<QVStudyChoiceReadPersonWidget*>(top->content()) : nullptr;
    }

    Preferences& prefs() const { return *app->sp(); }

    // Declared before `voices`, which takes its address: the client is built first and destroyed
    // last.
    ReadSettingsVoices cloud;
    VoiceListStore voices{&cloud};
};

// The default voice has the one name the voice list gives it, in each language.
TEST_F(ReadSettings, AFirstOpeningShowsTheDefaultsInEachLanguageAndStoresNothing)
{
    for (const auto& [language, voiceName] :
         {std::pair{"zh", "中文-女声"}, std::pair{"en", "English (US) - female"},
          std::pair{"de", "Englisch (US) – weiblich"}, std::pair{"ja", "英語（米国） - 女性"}}) {
        SCOPED_TRACE(language);
        AppState::instance().languageCode = QString::fromLatin1(language);
        AppTranslator table(AppState::instance().languageCode);
        // The table must be in place before the sheet is built, so that its texts are looked up in
        // it. It is a local of this round and is therefore removed again at the round's end.
        QCoreApplication::installTranslator(&table);
        // Set in AppState alone. As no preference is stored, the loop switch checked below can
        // only have taken its state from here.
        AppState::instance().readCyclePlayEnabled = true;
        QVStudyReadSettingWidget* sheet = open();
        EXPECT_FALSE(sheet->switchFor("audioReadPlayEnable")->isChecked());
        EXPECT_FALSE(sheet->switchFor("audioReadPlayContentBackEnable")->isChecked());
        EXPECT_TRUE(sheet->switchFor("audioReadAutoToBackEnable")->isChecked());
        EXPECT_TRUE(sheet->switchFor("audioReadCyclePlayEnable")->isChecked()) << "the application-wide loop";
        EXPECT_EQ(sheet->cycleCountLabel()->text(), "1") << "the count before one is stored";
        EXPECT_EQ(sheet->speedLabel()->text(), "1.0X");
        EXPECT_EQ(sheet->state()->voiceNameOf(Side::Front), u(voiceName));
        EXPECT_EQ(sheet->state()->voiceNameOf(Side::Back), u(voiceName));
        EXPECT_EQ(sheet->voiceNameLabel(Side::Back)->text(), u(voiceName));
        app->pop();
        settle();
        QCoreApplication::removeTranslator(&table);
    }
    // Asked with contains(), because a default written to the store would look the same on the
    // sheet as one that was never stored.
    for (const char* key :
         {"huoShanPerson_1700000000001_front", "huoShanPerson_1700000000001_back", "audioReadPlayEnable",
          "audioReadPlayContentBackEnable", "ttsSpeed", "audioReadCyclePlayCount", "audioReadCyclePlayEnable"})
        EXPECT_FALSE(prefs().contains(QString::fromLatin1(key))) << key;
}

TEST_F(ReadSettings, SwitchesStandLevelWithTheirLabelsAndStoreTheirPreference)
{
    QVStudyReadSettingWidget* sheet = open();
    for (const char* key : {"audioReadPlayEnable", "audioReadPlayContentBackEnable", "audioReadAutoToBackEnable",
                            "audioReadCyclePlayEnable"}) {
        SCOPED_TRACE(key);
        QAbstractButton* toggle = sheet->switchFor(key);
        QLabel* label = sheet->labelFor(key);
        ASSERT_TRUE(toggle && label);
        EXPECT_EQ(toggle->parentWidget()->height(), QVStudyReadSettingWidget::kRowHeight);
        // One pixel is allowed because QRect::center rounds to whole pixels, so rows with odd and
        // even heights can differ by that much.
        EXPECT_LE(std::abs(toggle->geometry().center().y() - label->geometry().center().y()), 1);
        EXPECT_LE(label->geometry().right(), toggle->geometry().left()) << "the label keeps clear of the switch";
        // The target is the opposite of the present state, so the loop suits switches that start
        // off as well as audioReadAutoToBackEnable, which starts on.
        const bool on = !toggle->isChecked();
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(toggle->isChecked(), on);
        EXPECT_EQ(prefs().getBool(key), on);
    }
    // The loop switch is kept in two places, the preferences and AppState, and one click has to
    // bring both to the same value.
    EXPECT_EQ(AppState::instance().readCyclePlayEnabled, prefs().getBool("audioReadCyclePlayEnable"));

    app->pop();
    settle();
    QVStudyReadSettingWidget* again = open();
    for (const char* key : {"audioReadPlayEnable", "audioReadPlayContentBackEnable", "audioReadAutoToBackEnable"})
        EXPECT_EQ(again->switchFor(key)->isChecked(), prefs().getBool(key)) << key;
}

TEST_F(ReadSettings, ACloudVoiceShowsItsShortNameABuiltInOneItsNameAndTheChooserReopensOnIt)
{
    QVStudyReadSettingWidget* sheet = open();
    sheet->openVoiceChooser(Side::Back);
    settle();
    QVStudyChoiceReadPersonWidget* page = chooser();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->state()->selectedValue(), "BV001_streaming");
    ASSERT_TRUE(page->row("en-US-AvaNeural"));
    page->tapRow(QStringLiteral("en-US-AvaNeural"));
    page->confirmButton()->click();
    settle();
    EXPECT_EQ(prefs().getString("huoShanPerson_1700000000001_back"), "en-US-AvaNeural");
    EXPECT_EQ(sheet->state()->voiceNameOf(Side::Back), "en-US-AvaNeural");
    // Each side has a key of its own, so a choice for the back must leave the front without one.
    EXPECT_FALSE(prefs().contains("huoShanPerson_1700000000001_front"));

    sheet->openVoiceChooser(Side::Front);
    settle();
    chooser()->tapRow(QStringLiteral("BV002_streaming"));
    chooser()->confirmButton()->click();
    settle();
    // A built-in voice is stored by its code but shown by its translated name, here in the Chinese
    // set by SetUp.
    EXPECT_EQ(sheet->state()->voiceNameOf(Side::Front), u("中文-男声"));
    EXPECT_EQ(sheet->voiceNameLabel(Side::Front)->text(), u("中文-男声"));

    sheet->openVoiceChooser(Side::Front);
    settle();
    ASSERT_TRUE(chooser());
    EXPECT_EQ(chooser()->state()->selectedValue(), "BV002_streaming") << "reopened on the voice just chosen";
    chooser()->backButton()->click();
    settle();

    // Another top-level deck keeps its own voices; a sheet opened again shows what is stored.
    app->pop();
    settle();
    // Nothing is stored for this id, so the sheet falls back to the default voice although the
    // first deck has a choice for the same side.
    EXPECT_EQ(open(1700000000002)->state()->voiceValue(Side::Back), "BV001_streaming");
    app->pop();
    settle();
    EXPECT_EQ(open()->state()->voiceNameOf(Side::Back), "en-US-AvaNeural");
}

TEST_F(ReadSettings, TheSliderStoresEveryMoveDownToItsLeftEnd)
{
    ASSERT_TRUE(prefs().setDouble("ttsSpeed", 2.0).ok());
    QVStudyReadSettingWidget* sheet = open();
    QSlider* slider = sheet->speedSlider();
    EXPECT_EQ(sheet->speedLabel()->text(), "2.0X");
    // The slider's position is the speed times 100: a stored 2.0 stands at 200, and position 137
    // below stores 1.37.
    EXPECT_EQ(slider->value(), 200);
    slider->setValue(slider->minimum());
    EXPECT_EQ(prefs().getDouble("ttsSpeed"), 0.5);
    EXPECT_EQ(sheet->speedLabel()->text(), "0.5X");
    slider->setValue(137);
    EXPECT_DOUBLE_EQ(prefs().getDouble("ttsSpeed").value_or(0), 1.37) << "continuous, not in steps";
    // The label rounds to one decimal, so 1.37 reads 1.4X while the store keeps both decimals.
    EXPECT_EQ(sheet->speedLabel()->text(), "1.4X");
    slider->setValue(slider->maximum());
    EXPECT_EQ(prefs().getDouble("ttsSpeed"), 3.0);
}

class ReadSettingsCycleCount : public ReadSettings, public testing::WithParamInterface<CycleCountCase>
{
};

TEST_P(ReadSettingsCycleCount, TakesWholeNumbersFromOneToNinetyNine)
{
    const CycleCountCase& c = GetParam();
    // The stored 2 differs from the 1 shown when nothing is stored, so a refused entry that fell
    // back to the default would be noticed.
    ASSERT_TRUE(prefs().setInt("audioReadCyclePlayCount", 2).ok());
    QVStudyReadSettingWidget* sheet = open();
    EXPECT_EQ(sheet->cycleCountLabel()->text(), "2");
    // Closing may delete the route, so a QPointer is used; a null pointer and a closed route both
    // count as closed below.
    QPointer<ConfirmRoute> dialog = sheet->openCycleCount();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(sheet->cycleCountField());
    EXPECT_EQ(sheet->cycleCountField()->placeholderText(), u("请输入数字"));
    sheet->cycleCountField()->setText(u(c.typed));
    dialog->confirmButton()->click();
    settle();
    EXPECT_TRUE(!dialog || !dialog->isOpen());
    EXPECT_EQ(sheet->cycleCountLabel()->text(), QString::number(c.shown));
    EXPECT_EQ(prefs().getInt("audioReadCyclePlayCount"), c.shown);
    // SetUp cleared this value, so for a refused entry the stored 2 must have reached AppState by
    // way of the sheet.
    EXPECT_EQ(AppState::instance().readCyclePlayCount, c.shown);
    EXPECT_EQ(overlay().lastToast(), c.refused ? u("请输入数字") : QString());
}

// 0 and 100 are the nearest numbers outside the range. For "2.5" the count reads 2 whether the
// entry is refused or cut down to a whole number, so there the toast is what tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadSettingsCycleCount,
    testing::Values(CycleCountCase{"three", "3", 3, false}, CycleCountCase{"largestTaken", "99", 99, false},
                    CycleCountCase{"zero", "0", 2, true}, CycleCountCase{"letters", "abc", 2, true},
                    CycleCountCase{"empty", "", 2, true}, CycleCountCase{"tooManyRounds", "100", 2, true},
                    CycleCountCase{"negative", "-4", 2, true}, CycleCountCase{"fraction", "2.5", 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadSettings, CancellingTheLoopCountChangesNothing)
{
    QVStudyReadSettingWidget* sheet = open();
    ConfirmRoute* dialog = sheet->openCycleCount();
    sheet->cycleCountField()->setText("7");
    dialog->cancelButton()->click();
    settle();
    // The typed 7 is dropped without a trace: no key, the default 1 still on the label, and no
    // toast, since cancelling is not a refused entry.
    EXPECT_FALSE(prefs().contains("audioReadCyclePlayCount"));
    EXPECT_EQ(sheet->cycleCountLabel()->text(), "1");
    EXPECT_TRUE(overlay().lastToast().isEmpty());
}

} // namespace
