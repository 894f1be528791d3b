#pragma once

#include "App.h"
#include "FakeGamepad.h"
#include "ManualTimers.h"
#include "MorvaneStart.h"
#include "MyApp.h"
#include "TempHome.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"

#include <memory>

// The application object and its window on a temporary home, with a manual clock, timers that fire
// when told and a scripted gamepad. The window is shown offscreen at a phone-like size.
class AppFixture : public TempHome
{
protected:
    // 2024-05-15 10:00 UTC.
    static constexpr qint64 kNow = 1715767200000LL;

    void SetUp() override;
    void TearDown() override;

    // The start screen as the window's root, its start-up run (the first delay fired).
    MorvaneStart* startApp();
    // A plain root for tests of the helpers alone.
    QWidget* plainRoot();

    RouteStack& routes() const { return *window->routeStack(); }
    QVNoticeOverlay& overlay() const { return *window->noticeOverlay(); }
    // Runs posted events (deferred deletes, queued bus events).
    static void settle();

    ManualClock clock{kNow};
    ManualTimers timers;
    FakeGamepad gamepad;
    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
};
