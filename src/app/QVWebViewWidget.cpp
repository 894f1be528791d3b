/*
 * Shows one web address in a rounded white panel under a bar with a back control. The page runs in
 * the outside profile taken from WebEnvironment and loads only after its settings and handlers are
 * in place. Requests for a new window do not open one here; suitable ones are handed to
 * m_openExternal, by default the desktop's own browser.
 */
#include "QVWebViewWidget.h"

#include "WebEnvironment.h"

#include "component/CardWebPage.h"
#include "component/NavBackButton.h"
#include "component/RoundedCorners.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr int kPanelRadius = 12;

} // namespace

QVWebViewWidget::QVWebViewWidget(const QString& url, QWidget* parent)
    : QWidget(parent), m_url(url), m_openExternal([](const QUrl& link) { QDesktopServices::openUrl(link); })
{
    // With this set, the widget fills itself with the palette's Window colour, so no style sheet
    // is needed for the ground.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xFB));
    setPalette(ground);

    // The bar's back control closes the page's route itself, whoever opened it.
    auto* back = new NavBackButton(this);
    connect(back, &QPushButton::clicked, this, &QVWebViewWidget::backTapped);
    auto* title = new QLabel(this);
    title->setStyleSheet(QStringLiteral("color: #333333; font-size: 20px; font-weight: 500;"));
    title->setAlignment(Qt::AlignCenter);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(8, 6, 8, 6);
    bar->addWidget(back);
    bar->addWidget(title, 1);
    // An empty space as wide as the back control balances it, so the title is centred on the whole
    // bar.
    bar->addSpacing(back->sizeHint().width());

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("webPanel"));
    panel->setStyleSheet(QStringLiteral("#webPanel { background: white; border-radius: %1px; }").arg(kPanelRadius));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    m_webView = new QWebEngineView(panel);
    // Off the record: the default profile has no card scheme and keeps nothing of this page.
    auto* page = new QWebEnginePage(WebEnvironment::instance().outsideProfile(), m_webView);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    // The address is passed on only when the user caused the request and it counts as a web
    // address, so a script cannot open the browser by itself. Other requests are dropped.
    connect(page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (request.isUserInitiated() && CardWebPage::isWebAddress(request.requestedUrl()) && m_openExternal)
            m_openExternal(request.requestedUrl());
    });
    m_webView->setPage(page);
    // The panel's style sheet rounds only its own background; the web view on top would still show
    // square corners, so it is clipped to the same radius.
    RoundedCorners::keepClipped(m_webView, kPanelRadius);
    panelLayout->addWidget(m_webView);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    auto* body = new QHBoxLayout();
    body->setContentsMargins(16, 0, 16, 16);
    body->addWidget(panel);
    layout->addLayout(body, 1);

    // fromUserInput also accepts an address typed without a scheme and fills one in.
    page->setUrl(QUrl::fromUserInput(url));
}

QVWebViewWidget::~QVWebViewWidget() = default;
