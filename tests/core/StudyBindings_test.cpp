/*
 * Checks the tables that map input triggers (gestures, joystick, keyboard, gamepad) to action
 * numbers: their defaults, lookup, editing and how they are read back from preferences. A table
 * exists as an ordered JSON document, which keeps the written order, and as a map of bindings used
 * for lookup. The store tests write raw preference values first and then check what is read from
 * them.
 */
#include "LogCapture.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Utf8.h"
#include "study/StudyBindings.h"

namespace {

using StudyBindings::Kind;

class StudyBindingsStore : public TempHome
{
};

TEST(StudyBindingsDefaults, EachKindWritesItsDefaultsInRowOrder)
{
    const struct
    {
        Kind kind;
        const char* text;
        // Counts all triggers of the kind, which can exceed its defaults: the keyboard has 41 rows
        // but only 11 bound by default.
        int rows;
    } cases[] = {
        {Kind::Gesture,
         R"({"左滑低角度":3,"左滑高角度":2,"右滑低角度":4,"右滑高角度":5,"卡片左侧双击":8,"卡片右侧双击":6,"卡片底部双击":10})",
         7},
        {Kind::Joystick, R"({"单击":10,"双击":1,"左移动":2,"上移动":3,"右移动":5,"下移动":4})", 6},
        {Kind::Keyboard, R"({"空格":1,"1":2,"2":3,"3":4,"4":5,"E":8,"D":9,"C":7,"L":10,"上箭头":12,"下箭头":13})", 41},
        {Kind::Gamepad, R"({"左":1,"上":12,"右":10,"下":13,"A":2,"B":3,"X":4,"Y":5,"L1":7,"L2":8,"R1":6,"R2":11})", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(StudyBindings::info(c.kind).label);
        // Non-ASCII names are written as they are, not as \u escapes.
        EXPECT_EQ(StudyBindings::toText(StudyBindings::defaultDocument(c.kind)), u(c.text));
        EXPECT_EQ(StudyBindings::triggers(c.kind).size(), c.rows);
    }
    const QStringList keys = StudyBindings::triggers(Kind::Keyboard);
    EXPECT_EQ(keys.first(), u("空格"));
    // Row 0 is the space key, rows 1 to 9 are "1" to "9" and row 10 is "0". Letters fill rows 11
    // to 36 and the arrows the last four.
    EXPECT_EQ(keys.mid(9, 2), (QStringList{"9", "0"}));
    EXPECT_EQ(keys.mid(11, 1), QStringList{"A"});
    EXPECT_EQ(keys.mid(36, 1), QStringList{"Z"});
    EXPECT_EQ(keys.mid(37), (QStringList{u("左箭头"), u("右箭头"), u("上箭头"), u("下箭头")}));
    // The defaults are available from two places, which must not drift apart.
    EXPECT_EQ(AppState::defaultKeyboardBindings(),
              StudyBindings::toBindings(StudyBindings::defaultDocument(Kind::Keyboard)));
}

TEST(StudyBindingsLookup, UnboundAndOutOfRangeTriggersRunNothing)
{
    // 15 is the highest action accepted: 16 and -1 give 0, the same answer as an unknown trigger
    // or no map at all.
    const std::optional<AppState::Bindings> map = AppState::Bindings{{"A", 2}, {"B", 16}, {"C", -1}, {"D", 15}};
    EXPECT_EQ(StudyBindings::actionOf(map, "A"), 2);
    EXPECT_EQ(StudyBindings::actionOf(map, "B"), 0);
    EXPECT_EQ(StudyBindings::actionOf(map, "C"), 0);
    EXPECT_EQ(StudyBindings::actionOf(map, "D"), 15);
    EXPECT_EQ(StudyBindings::actionOf(map, "Z"), 0);
    EXPECT_EQ(StudyBindings::actionOf(std::nullopt, "A"), 0);
    EXPECT_TRUE(StudyBindings::isFixed(Kind::Gesture, u("右滑高角度")));
    EXPECT_FALSE(StudyBindings::isFixed(Kind::Gesture, u("卡片左侧双击")));
    EXPECT_FALSE(StudyBindings::isFixed(Kind::Joystick, u("单击")));
}

TEST(StudyBindingsUpdate, AKnownTriggerKeepsItsPlaceAndANewOneIsAppended)
{
    Json document = StudyBindings::defaultDocument(Kind::Gamepad);
    // Binding to 0 keeps the key in its place with the value 0 instead of removing it.
    StudyBindings::bind(document, "A", 0);
    StudyBindings::bind(document, "ZZ", 9);
    EXPECT_EQ(StudyBindings::toText(document),
              u(R"({"左":1,"上":12,"右":10,"下":13,"A":0,"B":3,"X":4,"Y":5,"L1":7,"L2":8,"R1":6,"R2":11,"ZZ":9})"));
    // A key that sorts first in the run's map still stays where the stored text had it.
    Json unsorted = Json::parse(R"({"Z":1,"B":2})");
    StudyBindings::bind(unsorted, "A", 3);
    EXPECT_EQ(StudyBindings::toText(unsorted), R"({"Z":1,"B":2,"A":3})");
}

TEST_F(StudyBindingsStore, AStoredTextThatIsNoObjectCountsAsMissing)
{
    Preferences& prefs = preferences();
    // An array, broken JSON and a bare number: each can be stored, but reading it gives no
    // document.
    for (const char* stored : {"[1,2]", "{bad", "3"}) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(prefs.setString("keyboardkongzhi_setting", stored).ok());
        // Created after the write and anew for each value, so the one expected line comes from the
        // read.
        LogCapture log("morvane.prefs");
        EXPECT_FALSE(StudyBindings::storedDocument(prefs, Kind::Keyboard).has_value());
        EXPECT_EQ(log.lines().size(), 1);
    }
    // One bad value does not spoil the document: "x" is dropped from the bindings because its
    // value is not a number, and the space key stays.
    ASSERT_TRUE(prefs.setString("keyboardkongzhi_setting", u(R"({"空格":2,"x":"y"})")).ok());
    const auto document = StudyBindings::storedDocument(prefs, Kind::Keyboard);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(StudyBindings::toBindings(*document), (AppState::Bindings{{u("空格"), 2}}));
}

TEST_F(StudyBindingsStore, OnlyTheKeyboardSwitchIsOnWhenNeverWritten)
{
    Preferences& prefs = preferences();
    // Nothing has been written yet, so this reads the fallbacks; the cast relies on kinds being
    // numbered from 0.
    for (int k = 0; k < StudyBindings::kKindCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(StudyBindings::storedSwitch(prefs, Kind(k)), Kind(k) == Kind::Keyboard);
    }
    // A stored false must win over the keyboard's fallback of true.
    ASSERT_TRUE(prefs.setBool("keyboardkongzhi", false).ok());
    EXPECT_FALSE(StudyBindings::storedSwitch(prefs, Kind::Keyboard));
}

} // namespace
