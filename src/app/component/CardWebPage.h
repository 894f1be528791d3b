#pragma once

#include <QElapsedTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The web page of a card view. Card pages are untrusted HTML, so the page goes only where its view
// sends it: a user's click on an http(s) link opens the system browser, windows that scripts open are
// refused, and other navigations of the main frame are dropped. Frames stay on the card scheme and
// file URLs are never reached. The engine runs a javascript: address without asking this page: the
// page's policy (CardSchemeHandler) is what refuses those.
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

    // The user pressed a key or released a button on the view: a link followed just after is theirs.
    void noteUserInput() { m_lastInput.start(); }

    static bool isWebAddress(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    bool followsUserInput() const;

    QUrl m_expected;
    QElapsedTimer m_lastInput;
    OpenExternal m_openExternal;
};
