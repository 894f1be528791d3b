#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The web page of a card view. Card pages are untrusted HTML, so the page goes only where its view
// sends it: a link click to an http(s) address opens the system browser, windows that scripts open
// are refused, and other navigations of the main frame are dropped. File URLs are never reached.
class CardWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using OpenExternal = std::function<void(const QUrl&)>;

    CardWebPage(QWebEngineProfile* profile, QObject* parent);

    // The next address the view itself loads; the main frame accepts no other.
    void expect(const QUrl& url) { m_expected = url; }
    // How an http(s) link reaches the system browser (QDesktopServices unless a test says else).
    void setOpenExternal(OpenExternal open) { m_openExternal = std::move(open); }

    static bool isWebAddress(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    QUrl m_expected;
    OpenExternal m_openExternal;
};
