#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QWebEngineView;

// The WeChat QR code: a white card 300 × 450 with a 300 × 300 web view on the service's QR page. The
// page is treated like any outside page: http and https only, its own off-the-record profile, windows
// that its scripts open refused, and a clicked new-window link sent to the system browser.
class QVLoginQrDialog : public QWidget
{
    Q_OBJECT
public:
    explicit QVLoginQrDialog(const QString& url, QWidget* parent = nullptr);

    // The address shown, or empty when it was refused.
    const QUrl& url() const { return m_url; }
    QWebEngineView* webView() const { return m_webView; }
    void setOpenExternal(std::function<void(const QUrl&)> open) { m_openExternal = std::move(open); }

    static bool acceptsAddress(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_url;
    QWebEngineView* m_webView;
    std::function<void(const QUrl&)> m_openExternal;
};
