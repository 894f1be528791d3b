#pragma once

// The application and its window over a collection fixture, with a manual clock and timers, and the
// notices recorded: what the deck page's screens are tested on.

#include "App.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "RecordingNotices.h"
#include "common/TimeUtil.h"
#include "component/RouteStack.h"

#include <QCoreApplication>

#include <memory>

class AppOverCollectionFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        scopedClock = std::make_unique<TimeUtil::ScopedClock>(clock);
        app = std::make_unique<App>(AppServices{.clock = &clock, .timers = &timers});
        app->init();
        window = std::make_unique<MyApp>();
        window->setHome(new QWidget);
        window->resize(420, 860);
        window->show();
        // The window installs its own overlay as the notices; record them instead.
        Notices::install(&notices);
    }
    void TearDown() override
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        scopedClock.reset();
        CollectionFixture::TearDown();
    }

    RouteStack& routes() const { return *window->routeStack(); }

    std::unique_ptr<TimeUtil::ScopedClock> scopedClock;
    ManualTimers timers;
    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    RecordingNotices notices;
};
