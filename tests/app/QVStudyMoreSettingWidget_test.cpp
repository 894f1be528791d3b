/*
 * Checks the sheets behind a study screen's "more" button: the action entries, the note editor and
 * the settings switches. Entries are clicked through real routes, with a confirmation route on top
 * where a case expects one, and each callback records its name so that the order and number of
 * calls can be compared. The switch tests compare up to three places that must agree after a
 * click: the application-wide state, the stored preference and the host's callback. The last test
 * loads a fresh state from the same preferences to see what survives a restart.
 */
#include "AppFixture.h"
#include "QtPrinters.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "component/QVSwitchButton.h"
#include "page/study/QVStudyMoreSettingWidget.h"
#include "page/study/QVStudyRemarkWidget.h"
#include "service/Preferences.h"
#include "service/StartupPreferences.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class MoreSheet : public AppFixture
{
};

TEST_F(MoreSheet, DestructiveEntriesAskFirstAndTheRestCloseThenCall)
{
    const struct
    {
        const char* entry;
        // A queue of -1 is the suspended case: the sheet then offers the resume entry, and that
        // entry runs the same suspend callback as the pause entry does for queue 0.
        int queue;
        const char* confirmText; // nullptr: no confirmation
    } cases[] = {
        {"删除卡片", 0, "删除"},   {"暂停学习", 0, "确认暂停"}, {"恢复学习", -1, "确认恢复"},
        {"重置为新卡", 0, "重置"}, {"撤销", 0, nullptr},        {"布局样式", 0, nullptr},
    };
    QWidget* root = plainRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QStringList calls;
        // Builds a callback that records a given name. The list is captured by reference, so it
        // must outlive the sheet's use of the callback; the pointer is copied and refers to string
        // literals.
        const auto note = [&calls](const char* name) { return [&calls, name] { calls.append(name); }; };
        // Each callback is named after its entry, so a click wired to the wrong callback shows up
        // as a wrong name in the list.
        auto* sheet = new QVStudyMoreSettingWidget(Row{{"queue", c.queue}},
                                                   {.deleteCard = note("删除卡片"),
                                                    .redraw = note("redraw"),
                                                    .suspend = note(c.queue == -1 ? "恢复学习" : "暂停学习"),
                                                    .readSettings = note("朗读设置"),
                                                    .reset = note("重置为新卡"),
                                                    .styleSettings = note("布局样式"),
                                                    .share = note("分享知识卡片"),
                                                    .cancelCallBack = note("撤销")});
        Route* sheetRoute = app->modalPage(root, sheet);
        settle();
        ASSERT_TRUE(sheet->entry(c.entry));
        sheet->entry(c.entry)->click();
        settle();
        // Entries without a confirm text skip this block, and their callback must already have run
        // after the click and the settle above.
        if (c.confirmText) {
            EXPECT_TRUE(calls.isEmpty()) << "nothing before the confirmation";
            auto* confirm = dynamic_cast<ConfirmRoute*>(routes().top());
            ASSERT_TRUE(confirm);
            EXPECT_EQ(confirm->confirmButton()->text(), c.confirmText);
            confirm->confirmButton()->click();
            settle();
        }
        // Comparing the whole list also catches a callback that runs twice, or a second one that
        // runs beside the expected one.
        EXPECT_EQ(calls, QStringList{c.entry});
        EXPECT_NE(routes().top(), sheetRoute) << "the sheet has closed";
        // Takes down whatever is still open, so that the next case starts from the bare root page.
        while (routes().top())
            app->pop();
        settle();
    }
}

TEST_F(MoreSheet, OwnNoteSheetSavesTheTextAsTypedOnlyThroughItsButton)
{
    QWidget* root = plainRoot();
    QStringList saved;
    auto* sheet = new QVStudyRemarkWidget("old", [&](const QString& t) { saved.append(t); });
    Route* route = app->modalPage(root, sheet);
    settle();
    EXPECT_EQ(sheet->textBox()->toPlainText(), "old");
    // A tap outside closes the sheet without going through the save button, so the callback must
    // stay silent even though the box holds text.
    route->tapOutside();
    settle();
    EXPECT_TRUE(saved.isEmpty()) << "closing another way saves nothing";
    EXPECT_EQ(routes().top(), nullptr);

    sheet = new QVStudyRemarkWidget("", [&](const QString& t) { saved.append(t); });
    app->modalPage(root, sheet);
    settle();
    sheet->textBox()->setPlainText("  new note ");
    sheet->saveButton()->click();
    settle();
    EXPECT_EQ(saved, QStringList{"  new note "}) << "not trimmed";
    EXPECT_EQ(routes().top(), nullptr);
}

struct SettingsSwitchCase
{
    const char* label;
    std::function<bool()> value; // the application-wide value the switch shows
    const char* preference;      // nullptr: kept for the run only
    const char* callback;        // what the host hears of a change, or ""
};

void PrintTo(const SettingsSwitchCase& c, std::ostream* os)
{
    *os << c.label;
}

TEST_F(MoreSheet, StudySettingsSheetSwitchesSetTheirValueStoreTheirPreferenceAndTellTheHost)
{
    app->init();
    AppState& state = AppState::instance();
    // The auto-play case reads its value from the sheet rather than from the shared state. Its
    // lambda captures this pointer by reference, so the pointer must be set before any value()
    // call, and again for the second sheet.
    QVStudyMoreSettingWidget* sheet = nullptr;
    const SettingsSwitchCase cases[] = {
        {"分屏画板", [&] { return state.splitBoardEnabled; }, nullptr, ""},
        {"朗读显示播放控制器", [&] { return state.mediaPlayControlEnabled; }, "showMediaPlayControl", "media"},
        {"正反面互换", [&] { return state.backToFrontEnabled; }, "changeBackToFront", ""},
        {"自动播放内置音频", [&] { return sheet->autoPlayEnabled(); }, "audioAutoPlayEnable", ""},
        {"内置音频显示播放器", [&] { return state.audioPlayControlEnabled; }, "showAudioPlayControl", "redraw"},
        {"双击切换正反面", [&] { return state.doubleTapFlipEnabled.value_or(false); }, "doubleChangeFront", ""},
        {"全屏学习", [&] { return state.fullScreenStudy; }, nullptr, "redraw"},
        {"翻转动画", [&] { return state.flipAnimationEnabled; }, "fanZhuanAnimation", ""},
        {"背面自动显示挖空", [&] { return state.backCoverEnabled; }, "backCoverShow", ""},
    };
    QStringList heard;
    for (const bool browser : {false, true}) {
        // The review browser passes neither the undo nor the player-bar callback.
        QVStudyMoreSettingWidget::Callbacks callbacks{.redraw = [&] { heard.append("redraw"); }};
        if (!browser) callbacks.showMediaCallBack = [&](bool) { heard.append("media"); };
        // The sheet lives on the stack for one pass, and the callbacks are fixed when it is built,
        // so each pass needs a sheet of its own.
        QVStudyMoreSettingWidget shown(Row{{"queue", 0}}, callbacks);
        sheet = &shown;
        for (const SettingsSwitchCase& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c) + (browser ? " (browser)" : ""));
            QVSwitchButton* toggle = shown.switchFor(QString::fromUtf8(c.label));
            ASSERT_TRUE(toggle);
            EXPECT_EQ(toggle->isChecked(), c.value());
            // Both values are worked out before the first click. A switch that starts off gives
            // {true, false}: the first click must turn it on and the second off again. Each switch
            // therefore ends where it began, and the browser pass starts from the same state as
            // the first.
            for (const bool on : {!c.value(), c.value()}) {
                heard.clear();
                toggle->click();
                EXPECT_EQ(c.value(), on);
                if (c.preference) {
                    EXPECT_EQ(app->sp()->getBool(QString::fromLatin1(c.preference)), on);
                }
                const QString expected = QString::fromLatin1(c.callback);
                // The condition covers the whole "or": an empty list is expected when the switch
                // has no callback, or when the browser pass left out the media one. Otherwise
                // exactly one call must be heard.
                EXPECT_EQ(heard, expected.isEmpty() || (browser && expected == "media") ? QStringList()
                                                                                        : QStringList{expected});
            }
        }
    }
    EXPECT_EQ(app->sp()->getBool("showMediaPlayControl"), state.mediaPlayControlEnabled)
        << "the browser's change is stored without a callback";
}

TEST_F(MoreSheet, OpeningTakesOnlyAStoredOnAndARestartForgetsFullScreenButKeepsTheFlip)
{
    app->init();
    AppState& state = AppState::instance();
    ASSERT_TRUE(app->sp()->setBool("audioAutoPlayEnable", true).ok());
    ASSERT_TRUE(app->sp()->setBool("doubleChangeFront", false).ok());
    // The state is set against the stored false on purpose. If opening the sheet copied the
    // preference blindly, this would turn false.
    state.doubleTapFlipEnabled = true;
    {
        QVStudyMoreSettingWidget sheet(Row{}, {});
        EXPECT_TRUE(sheet.autoPlayEnabled());
        EXPECT_EQ(state.doubleTapFlipEnabled, true) << "a stored false changes nothing";
        sheet.switchFor("全屏学习")->click();
        // The click toggles, so it is made only while the animation is on; the switch then ends
        // off whatever the default is.
        if (state.flipAnimationEnabled) sheet.switchFor("翻转动画")->click();
        ASSERT_TRUE(state.fullScreenStudy);
        ASSERT_FALSE(state.flipAnimationEnabled);
    }
    // Stands in for the next run: a new state filled from the same preferences. Full screen was on
    // but has no preference, so it comes back off, while the animation's off was stored and is
    // read back.
    AppState restarted;
    (void)StartupPreferences::load(*app->sp(), restarted);
    EXPECT_FALSE(restarted.fullScreenStudy);
    EXPECT_FALSE(restarted.flipAnimationEnabled);
}

} // namespace
