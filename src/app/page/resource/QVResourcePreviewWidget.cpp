/*
 * Shows one web page on a white sheet with rounded top corners. The constructor builds the view
 * and its page, sets the page's limits and only then loads the address. The same web address test
 * guards the first load, later navigation and links that ask for a new window.
 */
#include "QVResourcePreviewWidget.h"

#include "WebEnvironment.h"
#include "component/CardWebPage.h"

#include <QDesktopServices>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Stays on web addresses: the page cannot lead the view to a local file or another scheme.
class ResourcePreviewPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // The unnamed last argument tells the main frame from embedded ones; ignoring it puts both
    // under the same rule. Returning false drops the navigation.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        return CardWebPage::isWebAddress(url);
    }
};

} // namespace

QVResourcePreviewWidget::QVResourcePreviewWidget(const QString& cardPreviewUrl, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("resourcePreview"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#resourcePreview { background: white; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    m_webView = new QWebEngineView(this);
    // The view is the page's parent, so the page is deleted along with it.
    auto* page = new ResourcePreviewPage(WebEnvironment::instance().outsideProfile(), m_webView);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    connect(page, &QWebEnginePage::newWindowRequested, this, [](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated() && CardWebPage::isWebAddress(request.requestedUrl()))
            QDesktopServices::openUrl(request.requestedUrl());
    });
    m_webView->setPage(page);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->addWidget(m_webView, 1);
    const QUrl url(cardPreviewUrl);
    // An address that fails the test is not loaded, and the view stays blank.
    if (CardWebPage::isWebAddress(url)) page->setUrl(url);
}
