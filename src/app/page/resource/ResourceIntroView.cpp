/*
 * Shows HTML in a text view and supplies the pictures itself. Laying out the text makes Qt call
 * loadResource() for each source; a web picture is fetched in the background, and its arrival sets
 * the same HTML again so that the next layout finds it in m_images.
 */
#include "ResourceIntroView.h"

#include "QVResourceDeckDetailWidgetState.h"
#include "page/home/HomeCoverPicture.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

bool isWebAddress(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

ResourceIntroView::ResourceIntroView(QWidget* parent) : QTextBrowser(parent)
{
    // Otherwise the browser would follow a clicked link itself and replace the introduction.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    // A web link goes to the system browser; any other link does nothing.
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& link) {
        if (isWebAddress(link)) QDesktopServices::openUrl(link);
    });
}

void ResourceIntroView::showIntroduction(const QString& html)
{
    // Setting the same text again would lose the reader's scroll position for nothing.
    if (html == m_html && !document()->isEmpty()) return;
    m_html = html;
    setHtml(html);
}

QVariant ResourceIntroView::loadResource(int type, const QUrl& name)
{
    const QString source = name.toString();
    if (type == QTextDocument::ImageResource) {
        if (source.startsWith(QLatin1String("data:image"))) {
            const QImage image = QVResourceDeckDetailWidgetState::base64Image(source);
            if (!image.isNull()) return image;
            return {};
        }
        if (isWebAddress(name)) {
            if (m_images.contains(source)) return m_images.value(source);
            // The null image marks the address as asked for, so another layout does not start a
            // second fetch. It stays after a failure, and this view does not try that address
            // again.
            m_images.insert(source, QImage());
            HomeCoverPicture::fetch(this, source, [this, source](const QImage& image) {
                if (image.isNull()) return;
                m_images.insert(source, image);
                // The copy is needed because m_html is emptied next, which gets the same text past
                // the check in showIntroduction().
                const QString html = m_html;
                m_html.clear();
                showIntroduction(html);
            });
            return {};
        }
    }
    // A "data:image" text that cannot be decoded has already returned above and is not listed
    // here.
    m_refused.append(source);
    return {};
}

QString ResourceIntroView::imageAt(const QPoint& viewportPos) const
{
    QTextCursor cursor = cursorForPosition(viewportPos);
    // The cursor lies between characters: the picture is the one before or after it.
    for (int step = 0; step < 2; ++step) {
        // charFormat() describes the character before the cursor, so step 0 tests that one and
        // step 1, one place further on, tests the one after it.
        QTextCursor probe(cursor);
        if (step == 1 && !probe.movePosition(QTextCursor::NextCharacter)) break;
        const QTextCharFormat format = probe.charFormat();
        if (format.isImageFormat()) return format.toImageFormat().name();
    }
    return {};
}

void ResourceIntroView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QString source = imageAt(event->position().toPoint());
        if (!source.isEmpty()) {
            // The base class does not see this release, so a picture inside a link reports its
            // source without also following the link.
            Q_EMIT imageTapped(source);
            return;
        }
    }
    QTextBrowser::mouseReleaseEvent(event);
}
