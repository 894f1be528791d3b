/*
 * Drives the screen where gestures, the virtual joystick, keyboard keys and gamepad buttons are
 * bound to study actions. Clicks go to the real tabs, rows and switches, and the results are read
 * in two places that must agree: the JSON texts in the preferences and the maps in AppState that
 * the running app uses. Gamepad calibration adds a third path: while the screen waits for a press,
 * events go to its own handler instead of the study screen's. The tests follow that wait from its
 * start through a tab change to the closing of the screen.
 */
#include "AppCallbacks.h"
#include "AppFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "common/AppState.h"
#include "component/QVSwitchButton.h"
#include "component/Route.h"
#include "page/study/QVStudyFlashActionListWidget.h"
#include "page/study/QVStudyFlashActionWidget.h"
#include "page/study/QVStudyFlashActionWidgetState.h"
#include "page/study/QVStudyMoreSettingWidget.h"
#include "service/Preferences.h"

#include <QPushButton>

namespace {

class BindingScreen : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        ASSERT_TRUE(app->sp());
    }

    // `screen` is a QPointer, so it turns null once the closed screen is deleted; tests use that
    // to tell that it is gone.
    QVStudyFlashActionWidget* open()
    {
        screen = QVStudyFlashActionWidget::open(window.get());
        settle();
        return screen;
    }
    // Tabs are numbered 0 for gestures, 1 for the virtual joystick, 2 for the keyboard and 3 for
    // the gamepad.
    void showTab(int tab)
    {
        screen->tab(tab)->click();
        settle();
    }
    // The marker tells a key that was never written from one stored with an empty text.
    QString stored(const char* key) const
    {
        return app->sp()->getString(QString::fromLatin1(key)).value_or(QStringLiteral("<unset>"));
    }
    void clickRow(const char* trigger)
    {
        QPushButton* row = screen->row(u(trigger));
        ASSERT_TRUE(row) << trigger;
        row->click();
        settle();
    }
    // Leaves the screen waiting for a gamepad press; the next full press is bound to `button`.
    void calibrate(const char* button)
    {
        QPushButton* link = screen->calibrationLink(u(button));
        ASSERT_TRUE(link) << button;
        link->click();
        settle();
    }

    AppCallbacks& callbacks() const { return AppCallbacks::instance(); }
    QPointer<QVStudyFlashActionWidget> screen;
};

// Defaults are written when a tab is first shown, not all at once. Opening stores the gesture map,
// the second tab adds the joystick's, and the keys of tabs not yet visited stay unset.
TEST_F(BindingScreen, AFreshInstallWritesOnlyTheMapsOfTheTabsShown)
{
    open();
    EXPECT_EQ(
        stored("shousikongzhi_setting"),
        u(R"({"左滑低角度":3,"左滑高角度":2,"右滑低角度":4,"右滑高角度":5,"卡片左侧双击":8,"卡片右侧双击":6,"卡片底部双击":10})"));
    for (const char* key : {"xuniyaogan_setting", "keyboardkongzhi_setting", "shoubingkongzhi_setting"})
        EXPECT_EQ(stored(key), "<unset>") << key;
    ASSERT_TRUE(AppState::instance().gestureBindings.has_value());
    EXPECT_EQ(AppState::instance().gestureBindings->value(u("卡片底部双击")), 10);
    EXPECT_EQ(screen->rowActionText(u("卡片左侧双击")), u("编辑卡片"));
    EXPECT_FALSE(screen->enableSwitch()->isChecked()) << "gestures are off until switched on";

    showTab(1);
    EXPECT_EQ(stored("xuniyaogan_setting"), u(R"({"单击":10,"双击":1,"左移动":2,"上移动":3,"右移动":5,"下移动":4})"));
    EXPECT_EQ(stored("shoubingkongzhi_setting"), "<unset>");
    EXPECT_FALSE(screen->calibrationSwitch()) << "only the gamepad tab calibrates";
}

TEST_F(BindingScreen, APickIsStoredInPlaceAndShown)
{
    // 17 lies outside the known actions. It is shown as no action, and the stored number must
    // survive changes to other keys.
    ASSERT_TRUE(app->sp()->setString("keyboardkongzhi_setting", u(R"({"E":8,"空格":1,"Q":17})")).ok());
    open();
    showTab(2);
    EXPECT_EQ(screen->rowActionText("Q"), u("无操作")) << "an out-of-range action reads as none";
    clickRow("Q");
    ASSERT_TRUE(screen->picker());
    EXPECT_EQ(screen->picker()->currentAction(), 0);
    EXPECT_TRUE(screen->picker()->isTicked(0));
    app->pop();
    settle();
    EXPECT_EQ(stored("keyboardkongzhi_setting"), u(R"({"E":8,"空格":1,"Q":17})")) << "closing the picker picks nothing";

    clickRow("E");
    ASSERT_TRUE(screen->picker());
    EXPECT_TRUE(screen->picker()->isTicked(8));
    // Row 0 is no action. E goes from 8 to 0 in its old place in the text, so the order of the
    // stored keys does not change.
    screen->picker()->row(0)->click();
    settle();
    EXPECT_FALSE(screen->picker()) << "the picker closes after one pick";
    EXPECT_EQ(stored("keyboardkongzhi_setting"), u(R"({"E":0,"空格":1,"Q":17})"));
    EXPECT_EQ(screen->rowActionText("E"), u("无操作"));
    // The fallback of -1 tells a key that is bound to no action from one missing in the map, which
    // would otherwise read as 0 too.
    EXPECT_EQ(AppState::instance().keyboardBindings.value("E", -1), 0);

    // A had no entry, so its binding is added at the end, behind the existing keys.
    clickRow("A");
    screen->picker()->row(14)->click();
    settle();
    EXPECT_EQ(stored("keyboardkongzhi_setting"), u(R"({"E":0,"空格":1,"Q":17,"A":14})"));
    EXPECT_EQ(screen->rowActionText("A"), u("智能助记"));
}

TEST_F(BindingScreen, SwipeRowsOnlySayTheyCannotChange)
{
    open();
    for (const char* swipe : {"左滑低角度", "左滑高角度", "右滑低角度", "右滑高角度"}) {
        SCOPED_TRACE(swipe);
        clickRow(swipe);
        EXPECT_EQ(overlay().lastToast(), u("当前默认操作不能修改"));
        EXPECT_FALSE(screen->picker());
    }
    // A double tap on the same tab still opens the picker, so the refusal belongs to the four
    // swipes and not to the whole tab.
    clickRow("卡片底部双击");
    EXPECT_TRUE(screen->picker());
}

TEST_F(BindingScreen, SwitchesChangeTheRunAndThePreferenceTogether)
{
    open();
    showTab(2);
    EXPECT_TRUE(screen->enableSwitch()->isChecked()) << "the keyboard is on after installation";
    // The keyboard starts switched on and this click turns it off, while the gamepad below is
    // turned on, so both directions are covered.
    screen->enableSwitch()->click();
    settle();
    EXPECT_FALSE(AppState::instance().keyboardControlEnabled);
    EXPECT_EQ(app->sp()->getBool("keyboardkongzhi"), false);
    showTab(3);
    screen->enableSwitch()->click();
    settle();
    EXPECT_EQ(AppState::instance().gamepadControlEnabled, true);
    EXPECT_EQ(app->sp()->getBool("shoubingkongzhi"), true);
}

TEST_F(BindingScreen, CalibrationTakesOnlyFullPressesAndTheLastNameWins)
{
    ASSERT_TRUE(app->sp()->setString("jiaozhunMap", R"({"x.circle1.0":"Y"})").ok());
    // An entry found in memory alone. Opening must replace the map with the stored one; merging
    // the two would keep this key.
    AppState::instance().jiaozhunMap = {{"stale1.0", "A"}};
    open();
    EXPECT_EQ(AppState::instance().jiaozhunMap, (QMap<QString, QString>{{"x.circle1.0", "Y"}}))
        << "the stored calibration is read on opening";
    showTab(3);
    EXPECT_FALSE(screen->calibrationLink("A")) << "links show only with calibration on";
    screen->calibrationSwitch()->click();
    settle();
    ASSERT_TRUE(screen->calibrationLink("A"));
    EXPECT_EQ(screen->calibrationLink("A")->text(), u("校准"));

    calibrate("A");
    EXPECT_FALSE(screen->picker()) << "the link does not open the picker";
    EXPECT_EQ(overlay().lastToast(), u("请确定连接好手柄后，在3秒内按A键"));
    EXPECT_TRUE(callbacks().gamepadBindingMode);
    // Half of the axis travel is not a press: nothing is stored and the wait goes on for the next
    // event.
    gamepad.press("dpad - yAxis", 0.5);
    settle();
    EXPECT_TRUE(callbacks().gamepadBindingMode) << "a half-way axis is ignored";
    EXPECT_EQ(stored("jiaozhunMap"), R"({"x.circle1.0":"Y"})");
    gamepad.press("dpad - yAxis", -1.0);
    settle();
    EXPECT_FALSE(callbacks().gamepadBindingMode);
    // The stored key is the control's name followed by its value with one decimal, so "dpad -
    // yAxis" at -1.0 becomes "dpad - yAxis-1.0". The two ends of one axis can thus belong to
    // different buttons.
    EXPECT_EQ(stored("jiaozhunMap"), R"({"x.circle1.0":"Y","dpad - yAxis-1.0":"A"})");
    EXPECT_EQ(screen->calibrationLink("A")->text(), u("已校准"));

    // The same press is given to another button. There is one entry per press, so B replaces A
    // instead of standing beside it.
    calibrate("B");
    gamepad.press("dpad - yAxis", -1.0);
    settle();
    EXPECT_EQ(stored("jiaozhunMap"), R"({"x.circle1.0":"Y","dpad - yAxis-1.0":"B"})");
    EXPECT_EQ(AppState::instance().jiaozhunMap.value("dpad - yAxis-1.0"), "B");
}

TEST_F(BindingScreen, TheWaitOutlivesATabChangeAndEndsWithTheScreen)
{
    QObject studyScreen;
    QList<GamepadEvent> studyEvents;
    // Takes the place of a study screen below, to show which events get past the calibration.
    callbacks().studyGamepadHandler.set(&studyScreen, [&](const GamepadEvent& e) { studyEvents.append(e); });
    open();
    showTab(3);
    screen->calibrationSwitch()->click();
    settle();
    calibrate("L1");
    showTab(0);
    gamepad.press("lb.rectangle.roundedbottom", 1.0);
    settle();
    EXPECT_EQ(AppState::instance().jiaozhunMap.value("lb.rectangle.roundedbottom1.0"), "L1");
    // The press that ended the wait was used up by the calibration and must not trigger a study
    // action as well.
    EXPECT_TRUE(studyEvents.isEmpty());

    showTab(3);
    calibrate("R2");
    EXPECT_TRUE(callbacks().gamepadBindingMode);
    // Closing during a wait has to end binding mode and clear the handler; otherwise later presses
    // would go on to a screen that no longer exists. The next press reaches the study handler.
    app->pop();
    settle();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(callbacks().gamepadBindingMode);
    EXPECT_FALSE(callbacks().bindingGamepadHandler.isSet());
    gamepad.press("a.circle", 1.0);
    settle();
    ASSERT_EQ(studyEvents.size(), 1);
    EXPECT_EQ(studyEvents.first().key, "a.circle");
}

TEST_F(BindingScreen, TheSettingsSheetClosesThenOpensTheScreenAtTheWindowHeightLess88)
{
    bool asked = false;
    auto* sheet = new QVStudyMoreSettingWidget(Row{{"queue", 0}}, {.bindingSettings = [&] {
                                                   asked = true;
                                                   open();
                                               }});
    Route* sheetRoute = app->modalPage(window.get(), sheet);
    settle();
    ASSERT_TRUE(sheet->entry(u("快捷键设置")));
    sheet->entry(u("快捷键设置"))->click();
    settle();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(screen);
    // The screen sits inside the content of the top route, so it is looked for as a descendant and
    // not compared with the content itself.
    EXPECT_TRUE(routes().top()->content()->isAncestorOf(screen));
    EXPECT_NE(routes().top(), sheetRoute);
    EXPECT_EQ(screen->height(), window->height() - 88);
}

} // namespace
