/*
 * Shows a web page at the top of a white rounded card. The constructor sets up the page, its
 * profile and its new-window handling before it loads anything, then opens the address only if
 * acceptsAddress() agrees. A refused address leaves url() empty and the view unloaded.
 */
#include "QVLoginQrDialog.h"

#include "WebEnvironment.h"
#include "common/Log.h"
#include "component/CardWebPage.h"
#include "component/RoundedCorners.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr int kQrRadius = 12;

} // namespace

bool QVLoginQrDialog::acceptsAddress(const QUrl& url)
{
    // The scheme alone is not enough: an address without a host is refused too.
    return CardWebPage::isWebAddress(url) && !url.host().isEmpty();
}

QVLoginQrDialog::QVLoginQrDialog(const QString& url, QWidget* parent)
    : QWidget(parent), m_openExternal([](const QUrl& link) { QDesktopServices::openUrl(link); })
{
    setFixedSize(300, 450);
    setAttribute(Qt::WA_TranslucentBackground);

    m_webView = new QWebEngineView(this);
    m_webView->setFixedSize(300, 300);
    // Off the record, like every outside page: nothing of the collection or of other pages is reachable.
    auto* page = new QWebEnginePage(WebEnvironment::instance().outsideProfile(), m_webView);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    connect(page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        // No window is made for the request, so a page's own pop-up comes to nothing; a user's
        // click on a web address goes to the callback, if one is set.
        if (request.isUserInitiated() && CardWebPage::isWebAddress(request.requestedUrl()) && m_openExternal)
            m_openExternal(request.requestedUrl());
    });
    m_webView->setPage(page);
    RoundedCorners::keepClipped(m_webView, kQrRadius);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_webView, 0, Qt::AlignTop | Qt::AlignHCenter);
    column->addStretch(1);

    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl address(url, QUrl::StrictMode);
    if (acceptsAddress(address)) {
        m_url = address;
        page->setUrl(address);
    } else {
        qCWarning(lcApp) << "the QR page's address is not a web address; it is not opened";
    }
}

void QVLoginQrDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kQrRadius, kQrRadius);
    painter.fillPath(card, Qt::white);
}
