/*
 * Checks how controller input turns into the key text and value that bindings are stored under.
 * Buttons are mapped one at a time with no memory, so a table of cases covers them. Triggers
 * report a position instead, so the caller keeps a held flag for each one and passes it to every
 * call, which lets a single pull count as one press.
 */
#include "QtPrinters.h"
#include "SdlGamepad.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

struct ButtonCase
{
    const char* name;
    int button;
    const char* key; // nullptr: not used by the application
    // The sign tells apart two directions that share a key: up is 1.0 and down is -1.0 on "dpad -
    // yAxis".
    double value;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class SdlButtons : public testing::TestWithParam<ButtonCase>
{
};

TEST_P(SdlButtons, BecomeTheKeyTextsTheBindingsStore)
{
    const ButtonCase& c = GetParam();
    const auto event = SdlGamepad::eventForButton(c.button);
    // An event must come back exactly when the row names a key; the start row, with nullptr, ends
    // at the return below.
    ASSERT_EQ(event.has_value(), c.key != nullptr);
    if (!event) return;
    EXPECT_EQ(event->key, QString::fromLatin1(c.key));
    EXPECT_EQ(event->value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SdlButtons,
    testing::Values(ButtonCase{"a", SDL_CONTROLLER_BUTTON_A, "a.circle", 1.0},
                    ButtonCase{"b", SDL_CONTROLLER_BUTTON_B, "b.circle", 1.0},
                    ButtonCase{"x", SDL_CONTROLLER_BUTTON_X, "x.circle", 1.0},
                    ButtonCase{"y", SDL_CONTROLLER_BUTTON_Y, "y.circle", 1.0},
                    ButtonCase{"leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "lb.rectangle.roundedbottom", 1.0},
                    ButtonCase{"rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rb.rectangle.roundedbottom", 1.0},
                    ButtonCase{"up", SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad - yAxis", 1.0},
                    ButtonCase{"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad - yAxis", -1.0},
                    ButtonCase{"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad - xAxis", -1.0},
                    ButtonCase{"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad - xAxis", 1.0},
                    ButtonCase{"start", SDL_CONTROLLER_BUTTON_START, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlTriggers, PressOnceEachTimeTheyGoHalfWayDown)
{
    bool held = false;
    QStringList presses;
    // 8000 is short of half way and gives nothing, 20000 gives the first press, and 32767 and
    // 20000 add none while held. 1000 lets go, so 30000 gives the second press.
    for (int value : {8000, 20000, 32767, 20000, 1000, 30000}) {
        if (auto e = SdlGamepad::eventForTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, value, held))
            presses.append(e->key + QStringLiteral("=") + QString::number(e->value));
    }
    EXPECT_EQ(presses, (QStringList{QStringLiteral("rt.rectangle.roundedbottom=1"),
                                    QStringLiteral("rt.rectangle.roundedbottom=1")}));
    bool leftHeld = false;
    EXPECT_EQ(SdlGamepad::eventForTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000, leftHeld)->key,
              QStringLiteral("lt.rectangle.roundedbottom"));
    // A stick axis gives no event here even at full deflection; only the trigger axes do.
    bool stickHeld = false;
    EXPECT_FALSE(SdlGamepad::eventForTrigger(SDL_CONTROLLER_AXIS_LEFTX, 32767, stickHeld).has_value());
}

} // namespace
