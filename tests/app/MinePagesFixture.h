/*
 * Signs a test in and points the app's requests at a scripted local service before any page opens,
 * then offers ways to push a page, to read the top one and to look through the logged requests.
 * Replies should be scripted before the page that asks for them is opened.
 */
#pragma once

#include "AppFixture.h"
#include "FakeService.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/net/DioManager.h"
#include "component/Route.h"
#include "component/RouteStack.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

// The Mine tab's pages over a plain root, signed in as user 31 against the scripted service.
class MinePagesFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        AppState::instance().tokenString = QStringLiteral("tok");
        AppState::instance().userIdString = QStringLiteral("31");
        AppState::instance().languageCode = QStringLiteral("zh");
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        // Cleared last, so the next test does not send requests to the address of a service that
        // ends with this fixture.
        DioManager::getInstance().setBaseUrl(QString());
    }

    template <class Page> Page* open(Page* page)
    {
        app->routerPush(root, page);
        return page;
    }

    // Returns copies in the order of the log, so back() is the latest request to that path; it
    // needs a non-empty result.
    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // The page shown on top, as its type.
    template <class Page> Page* top() const
    {
        const QList<Route*> stack = routes().routes();
        // Null both when no route is open and when the top page is of another type, so a test can
        // check the result directly.
        return stack.isEmpty() ? nullptr : qobject_cast<Page*>(stack.last()->content());
    }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
};
