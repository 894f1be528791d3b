#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QWebEnginePage;
class QWebEngineView;

// A plain page that shows one web address (the user agreement, the privacy policy, a banner's link)
// with a back button. Navigation inside the page is the web view's own; a link that the page opens in
// a new window goes to the system browser when the user clicked it, and windows that scripts open by
// themselves are refused. The page keeps no card data: it uses its own off-the-record profile.
class QVWebViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVWebViewWidget(const QString& url, QWidget* parent = nullptr);
    ~QVWebViewWidget() override;

    const QString& url() const { return m_url; }
    QWebEngineView* webView() const { return m_webView; }
    // Where links opened in a new window go (the system browser by default).
    void setOpenExternal(std::function<void(const QUrl&)> open) { m_openExternal = std::move(open); }

Q_SIGNALS:
    // The back control was tapped; the page has gone back already.
    void backTapped();

private:
    QString m_url;
    QWebEngineView* m_webView;
    std::function<void(const QUrl&)> m_openExternal;
};
