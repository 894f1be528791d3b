#include "CardWebPage.h"

#include "CardPageGuard.h"
#include "CardUrlScheme.h"
#include "common/Log.h"

#include <QDesktopServices>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// A link click this soon after the user's own input counts as the user's; a page script's click on a
// link, with no input before it, opens nothing.
constexpr qint64 kUserInputWindowMs = 1000;

} // namespace

CardWebPage::CardWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), m_openExternal([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);

    scripts().insert(CardPageGuard::script());

    // A link with a target opens a new window; only a user's click may send it to the browser.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated() && followsUserInput() && isWebAddress(request.requestedUrl()) && m_openExternal)
            m_openExternal(request.requestedUrl());
    });
}

bool CardWebPage::isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool CardWebPage::followsUserInput() const
{
    return m_lastInput.isValid() && m_lastInput.elapsed() <= kUserInputWindowMs;
}

bool CardWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Frames show the card scheme's own files or their inline source, never another site.
    if (!isMainFrame)
        return url.scheme() == QLatin1String(CardUrlScheme::kName) || url == QUrl(QStringLiteral("about:srcdoc"));
    if (url == m_expected && type != NavigationTypeLinkClicked) return true;
    if (type == NavigationTypeLinkClicked && isWebAddress(url) && followsUserInput() && m_openExternal)
        m_openExternal(url);
    return false;
}

QWebEnginePage* CardWebPage::createWindow(WebWindowType)
{
    return nullptr;
}

void CardWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                           const QString& source)
{
    qCDebug(lcApp).noquote() << "card page:" << source.left(200) << line << message.left(500);
}
