#pragma once

// The application's window over a collection fixture, for the home screens: the deck list's state and
// widget, the deck cell, the colour filter and the create page.

#include "App.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "common/AppState.h"
#include "common/TimeUtil.h"
#include "common/UserInfoSingleton.h"
#include "component/FilePicker.h"
#include "component/RouteStack.h"
#include "service/DbService.h"
#include "service/Preferences.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

class HomeFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        AppState::instance().reset();
        UserInfoSingleton::getInstance().reset();
        scopedClock = std::make_unique<TimeUtil::ScopedClock>(clock);
        app = std::make_unique<App>(AppServices{.clock = &clock, .timers = &timers});
        app->init();
        AppState::instance().languageCode = QStringLiteral("zh");
        window = std::make_unique<MyApp>();
        window->setHome(new QWidget);
        window->resize(420, 860);
        window->show();
        // The window installs its overlay as the notices; record them instead.
        notices = std::make_unique<RecordingNotices>();
    }
    void TearDown() override
    {
        FilePicker::answerWith(nullptr);
        notices.reset();
        window.reset();
        settle();
        app.reset();
        scopedClock.reset();
        AppState::instance().reset();
        UserInfoSingleton::getInstance().reset();
        CollectionFixture::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Lets a load's card sums, read on a worker, reach the list.
    static void awaitSums()
    {
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::processEvents();
    }
    // Runs a deck load to its end: its card sums, then its queued batches.
    void finishBatches()
    {
        awaitSums();
        for (int i = 0; i < 200 && timers.fire(0) > 0; ++i)
            awaitSums();
    }

    Preferences& prefs() const { return *app->sp(); }
    RouteStack& routes() const { return *window->routeStack(); }

    // Top-level decks made until there are `count` in all (the fresh collection has "Default").
    QList<qint64> topDecksUpTo(int count)
    {
        QList<qint64> ids{1};
        for (int i = 1; i < count; ++i)
            ids.append(addDeck(QStringLiteral("Deck %1").arg(i)));
        return ids;
    }

    std::unique_ptr<TimeUtil::ScopedClock> scopedClock;
    ManualTimers timers;
    std::unique_ptr<App> app;
    std::unique_ptr<MyApp> window;
    std::unique_ptr<RecordingNotices> notices;
};
