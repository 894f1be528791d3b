#pragma once

#include "AppFixture.h"
#include "FakeService.h"
#include "LogCapture.h"
#include "RecordingNotices.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/EventBus.h"
#include "common/net/DioManager.h"
#include "page/Login/QVLoginWidgetState.h"
#include "service/Preferences.h"

#include <QLabel>

#include <memory>
#include <optional>

// The application on a temporary home talking to the scripted fake service, with the notices recorded,
// the bus events listed and the web pages that would open recorded instead of opened.
class LoginFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        DioManager::getInstance().setBaseUrl(fake.baseUrl());
        notices = std::make_unique<RecordingNotices>();
        root = plainRoot();
        EventBusUtils::getInstance().listen(&m_listener, [this](const EventFn& e) {
            events.append(e.name());
            if (e.name() == QLatin1String("loginBack")) {
                storedAtLoginBack = {app->sp()->getInt(QStringLiteral("userId")),
                                     app->sp()->getString(QStringLiteral("authToken"))};
            }
        });
    }

    void TearDown() override
    {
        notices.reset();
        AppFixture::TearDown();
        DioManager::getInstance().setBaseUrl(QString());
    }

    // A state as the screen would make it, on the plain root; pages and the QR view are recorded.
    QVLoginWidgetState* makeState(const char* language, bool isRoot = true)
    {
        AppState::instance().languageCode = QString::fromLatin1(language);
        auto* state = new QVLoginWidgetState(isRoot, root);
        equip(state);
        return state;
    }

    void equip(QVLoginWidgetState* state)
    {
        state->setWebPageOpener([this](const QString& url) { openedPages.append(url); });
        state->setQrViewFactory([](const QString& url) -> QWidget* { return new QLabel(url); });
    }

    std::vector<LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<LoggedRequest> out;
        for (const LoggedRequest& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    // How many requests to `path` the request layer has sent, and how many replies to it it has handed
    // to their callbacks: it logs each before doing so, which lets a test wait for a reply that changes
    // nothing visible.
    static int sentTo(const LogCapture& log, const char* method, const char* path)
    {
        return countLines(log, QStringLiteral("%1 %2 {").arg(QLatin1String(method), QLatin1String(path)));
    }
    static int repliesTo(const LogCapture& log, const char* path)
    {
        return countLines(log, QStringLiteral("reply %1 ").arg(QLatin1String(path)));
    }

    static Json user(const std::string& token, int userId) { return Json{{"token", token}, {"user_id", userId}}; }

    FakeService fake;
    std::unique_ptr<RecordingNotices> notices;
    QWidget* root = nullptr;
    QStringList events;
    QStringList openedPages;
    std::pair<std::optional<int>, std::optional<QString>> storedAtLoginBack;

private:
    static int countLines(const LogCapture& log, const QString& prefix)
    {
        int count = 0;
        for (const QString& line : log.lines())
            count += line.startsWith(prefix) ? 1 : 0;
        return count;
    }

    QObject m_listener;
};
