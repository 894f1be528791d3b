/*
 * Checks that fired events wait in the Qt event loop and reach the listeners in firing order. The
 * tests fire, run the loop through deliverPending and then compare what the listeners recorded.
 * They share one bus instance, so listeners are tied to a local QObject, whose end also ends their
 * listening before the next test.
 */
#include "QtPrinters.h"
#include "common/EventBus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

void deliverPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(EventBus, DeliversAfterTheFiringCodeReturnsInFiringOrder)
{
    auto& bus = EventBusUtils::getInstance();
    QObject context;
    QStringList first, second;
    bus.listen(&context, [&](const EventFn& e) { first.append(e.name()); });
    bus.listen(&context, [&](const EventFn& e) { second.append(e.name()); });

    bus.fire(QStringLiteral("refreshDecks"));
    // The "name" entry of the map becomes the event's name, so both ways of firing end up in one
    // ordered list.
    bus.fire(EventFn::Map{{QStringLiteral("name"), QStringLiteral("openUrl")},
                          {QStringLiteral("urlString"), QStringLiteral("/tmp/a.apkg")}});
    EXPECT_TRUE(first.isEmpty()) << "delivered while the firing code was still running";

    deliverPending();
    EXPECT_EQ(first, (QStringList{QStringLiteral("refreshDecks"), QStringLiteral("openUrl")}));
    EXPECT_EQ(second, first);
}

TEST(EventBus, LateListenerMissesEarlierEvents)
{
    auto& bus = EventBusUtils::getInstance();
    QObject context;
    QStringList seen;
    bus.fire(QStringLiteral("luancherBack"));
    // "luancherBack" is still undelivered at this point, yet the new listener must not get it:
    // what counts is the time of firing.
    bus.listen(&context, [&](const EventFn& e) { seen.append(e.name()); });
    bus.fire(QStringLiteral("loginBack"));
    deliverPending();
    EXPECT_EQ(seen, QStringList{QStringLiteral("loginBack")});
}

TEST(EventBus, ListenerWhoseContextDiedIsNotCalled)
{
    auto& bus = EventBusUtils::getInstance();
    auto context = std::make_unique<QObject>();
    int calls = 0;
    bus.listen(context.get(), [&](const EventFn&) { ++calls; });
    bus.fire(QStringLiteral("loginOut"));
    // The event is already queued when the context dies. A call now would reach a listener whose
    // owner is gone.
    context.reset();
    deliverPending();
    EXPECT_EQ(calls, 0);
}

TEST(EventBus, UnlistenStopsDeliveryAndMapPayloadsCarryTheirValues)
{
    auto& bus = EventBusUtils::getInstance();
    QObject context;
    QStringList urls;
    const quint64 id =
        bus.listen(&context, [&](const EventFn& e) { urls.append(e.value(QStringLiteral("urlString"))); });
    bus.fire(EventFn::Map{{QStringLiteral("name"), QStringLiteral("openUrl")},
                          {QStringLiteral("urlString"), QStringLiteral("C:/deck.apkg")}});
    deliverPending();
    bus.unlisten(id);
    // Fired after unlisten, so urls keeps its one entry; a call would have appended a second.
    bus.fire(QStringLiteral("refreshDecks"));
    deliverPending();
    EXPECT_EQ(urls, QStringList{QStringLiteral("C:/deck.apkg")});
}

TEST(EventBus, ListenerAddedDuringDeliveryWaitsForTheNextEvent)
{
    auto& bus = EventBusUtils::getInstance();
    QObject context;
    QStringList late;
    bool added = false;
    bus.listen(&context, [&](const EventFn&) {
        // The outer listener hears "b" as well; without the flag it would add another listener
        // then. The inner one joins while "a" is delivered and so records just "b".
        if (!added) {
            added = true;
            bus.listen(&context, [&](const EventFn& e) { late.append(e.name()); });
        }
    });
    bus.fire(QStringLiteral("a"));
    deliverPending();
    bus.fire(QStringLiteral("b"));
    deliverPending();
    EXPECT_EQ(late, QStringList{QStringLiteral("b")});
}

} // namespace
