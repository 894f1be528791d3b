#pragma once

#include <QString>
#include <QWidget>

class QWebEngineView;

// The card preview of a store deck, in a bottom sheet: a web view that goes only to http(s) addresses,
// refuses windows that scripts open, and sends a link the user opens in a new window to the system
// browser.
class QVResourcePreviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVResourcePreviewWidget(const QString& cardPreviewUrl, QWidget* parent = nullptr);

    QWebEngineView* webView() const { return m_webView; }

private:
    QWebEngineView* m_webView;
};
