/*
 * Checks who may clear a shared callback slot, and how a method channel treats calls that come
 * before its receiver is attached: incoming calls wait for the handler, while outgoing calls
 * without a host are dropped.
 */
#include "QtPrinters.h"
#include "common/CallbackSlot.h"
#include "common/MethodChannel.h"

#include <gtest/gtest.h>

namespace {

TEST(CallbackSlot, OnlyTheCurrentOwnerClearsIt)
{
    CallbackSlot<int> slot;
    QObject first, second;
    QList<int> calls;
    slot.set(&first, [&](int v) { calls.append(v); });
    // The factor of 10 shows which callback ran: call(1) must record 10, while the replaced
    // callback would have recorded 1.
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
    // Setting the handler delivers the two waiting calls in order, before the later receive. A
    // call made without an argument arrives as a null QVariant.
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
