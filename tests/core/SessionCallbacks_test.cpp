#include "QtPrinters.h"
#include "common/AppState.h"
#include "common/Gamepad.h"
#include "common/MethodChannel.h"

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
    AppState state;
    QObject bindingScreen;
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

    const bool delivered = routeGamepadEvent(state, {QStringLiteral("a.circle"), 1.0});

    const QString receiver = QString::fromLatin1(c.receiver);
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

TEST(CallbackSlot, OnlyTheCurrentOwnerClearsIt)
{
    CallbackSlot<int> slot;
    QObject first, second;
    QList<int> calls;
    slot.set(&first, [&](int v) { calls.append(v); });
    slot.set(&second, [&](int v) { calls.append(v * 10); });
    slot.clear(&first); // the earlier screen closes after the later one opened
    EXPECT_TRUE(slot.call(1));
    slot.clear(&second);
    EXPECT_FALSE(slot.call(2));
    EXPECT_EQ(calls, QList<int>{10});
}

TEST(MethodChannel, CallsBeforeTheHandlerWaitAndArriveInOrder)
{
    MethodChannel channel(QStringLiteral("plugin_apple"));
    channel.receive(QStringLiteral("openUrl"), QStringLiteral("/a.apkg"));
    channel.receive(QStringLiteral("apple_recognize_back"));
    QStringList seen;
    channel.setMethodCallHandler([&](const QString& method, const QVariant& argument) {
        seen.append(method + QStringLiteral("=") + (argument.isNull() ? QStringLiteral("null") : argument.toString()));
    });
    channel.receive(QStringLiteral("apple_pay_back"), QStringLiteral("r"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("openUrl=/a.apkg"), QStringLiteral("apple_recognize_back=null"),
                                 QStringLiteral("apple_pay_back=r")}));

    QStringList toHost;
    channel.invokeMethod(QStringLiteral("apple_pay"), QStringLiteral("dropped: no host yet"));
    channel.setHost([&](const QString& method, const QVariant& argument) {
        toHost.append(method + QStringLiteral("=") + argument.toString());
    });
    channel.invokeMethod(QStringLiteral("apple_pay"), QStringLiteral("coins_60"));
    EXPECT_EQ(toHost, QStringList{QStringLiteral("apple_pay=coins_60")});
}

} // namespace
