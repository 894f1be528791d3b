/*
 * Checks who receives a gamepad event. Each row of the table sets the binding mode and the
 * handlers of two screens, sends one event and compares the return value and the received key with
 * the receiver it names. In binding mode an event without a binding handler is dropped and not
 * passed to the study screen, and a handler whose owner is gone counts as unset.
 */
#include "AppCallbacks.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RoutingCase
{
    const char* name;
    bool bindingMode;
    bool bindingHandler;
    bool studyHandler;
    bool studyOwnerClosed;
    const char* receiver; // "binding", "study" or "" (dropped)
};

// GoogleTest finds this by the argument's type and prints the row's name in place of its raw
// bytes.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

class GamepadRouting : public testing::TestWithParam<RoutingCase>
{
};

TEST_P(GamepadRouting, ChoosesTheHandlerOrDropsTheEvent)
{
    const RoutingCase& c = GetParam();
    AppCallbacks state;
    QObject bindingScreen;
    // Held by pointer so that a row can destroy the owner while its handler is still registered.
    auto studyScreen = std::make_unique<QObject>();
    QStringList received;
    state.gamepadBindingMode = c.bindingMode;
    if (c.bindingHandler)
        state.bindingGamepadHandler.set(
            &bindingScreen, [&](const GamepadEvent& e) { received.append(QStringLiteral("binding:") + e.key); });
    if (c.studyHandler)
        state.studyGamepadHandler.set(
            studyScreen.get(), [&](const GamepadEvent& e) { received.append(QStringLiteral("study:") + e.key); });
    if (c.studyOwnerClosed) studyScreen.reset();

    const bool delivered = state.routeGamepadEvent({QStringLiteral("a.circle"), 1.0});

    const QString receiver = QString::fromLatin1(c.receiver);
    // An empty receiver stands for a dropped event: the call returns false and nothing is
    // received.
    EXPECT_EQ(delivered, !receiver.isEmpty());
    EXPECT_EQ(received, receiver.isEmpty() ? QStringList() : QStringList{receiver + QStringLiteral(":a.circle")});
}

INSTANTIATE_TEST_SUITE_P(Table, GamepadRouting,
                         testing::Values(RoutingCase{"bindingModeWithHandler", true, true, true, false, "binding"},
                                         RoutingCase{"bindingModeWithoutHandler", true, false, true, false, ""},
                                         RoutingCase{"studyHandler", false, true, true, false, "study"},
                                         RoutingCase{"studyHandlerUnset", false, true, false, false, ""},
                                         RoutingCase{"studyScreenClosed", false, false, true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
