/*
 * Puts the clock in place before the application and the window are built, and takes them apart
 * the other way round. The window goes first, its deferred deletes run while the application still
 * exists, and the clock is released after both. The channel's handlers and the speech hook are
 * static, so they are cleared here or the next test would inherit them.
 */
#include "AppFixture.h"

#include "QVTabBarWidgetState.h"
#include "common/MethodChannel.h"
#include "common/TimeUtil.h"

#include <QCoreApplication>

namespace {
std::unique_ptr<TimeUtil::ScopedClock> g_clock;
}

void AppFixture::SetUp()
{
    TempHome::SetUp();
    g_clock = std::make_unique<TimeUtil::ScopedClock>(clock);
    app = std::make_unique<App>(AppServices{.clock = &clock, .timers = &timers, .gamepad = &gamepad});
    window = std::make_unique<MyApp>();
    window->resize(420, 860);
    window->show();
}

void AppFixture::TearDown()
{
    window.reset();
    settle();
    app.reset();
    App::channel().setMethodCallHandler(nullptr);
    App::channel().setHost(nullptr);
    QVTabBarWidgetState::setSpeechStartHook(nullptr);
    g_clock.reset();
    TempHome::TearDown();
}

MorvaneStart* AppFixture::startApp()
{
    auto* start = new MorvaneStart;
    // The start screen must not end the test process.
    start->setQuitAction([] {});
    window->setHome(start);
    timers.fire(0);
    settle();
    return start;
}

QWidget* AppFixture::plainRoot()
{
    auto* root = new QWidget;
    window->setHome(root);
    return root;
}

void AppFixture::settle()
{
    // Handling one event can post another, hence the rounds. Deferred deletes are sent by name,
    // since processEvents alone may leave them for an outer event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
