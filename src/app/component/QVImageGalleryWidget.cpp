/*
 * Shows a list of pictures one at a time on black, with zooming, panning, page turns, and a tap or
 * Escape to close. Turns go through showPage(), which resets the view and asks load() for the page
 * and its neighbours. A page leaves Waiting once and ends as Shown or Failed; local files get
 * there within the call, remote ones in the reply's handlers. Those handlers find their page by
 * index, so m_pages must keep its order while downloads run.
 */
#include "QVImageGalleryWidget.h"

#include "Route.h"
#include "common/ImageReadUtil.h"
#include "common/Log.h"
#include "service/Preferences.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>

namespace {

constexpr int kRingSize = 20;
constexpr int kCounterLift = 50;
// A drag shorter than this is a tap.
constexpr double kTapSlop = 8;
// A drag of an unzoomed picture longer than this turns the page.
constexpr double kTurnDistance = 60;

// Decoded no larger than the screen shows it, so that a phone's photo costs a screenful of memory.
QImage readImage(QIODevice* device, QSize screen)
{
    QImageReader reader(device);
    return ImageReadUtil::readFitted(reader, screen);
}

} // namespace

QVImageGalleryWidget::QVImageGalleryWidget(QStringList paths, int startIndex, QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent() has to cover the whole widget, which its
    // black fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QString& path : paths)
        m_pages.append(Page{std::move(path)});
    // A start outside the list is moved to the nearest page: 9 of 5 pictures opens index 4. An
    // empty list shows no page, and paintEvent() stops after the black fill.
    if (!m_pages.isEmpty()) showPage(qBound(0, startIndex, count() - 1));
}

QSize QVImageGalleryWidget::decodeBound() const
{
    return ImageReadUtil::screenBound(screen());
}

int QVImageGalleryWidget::startIndex(const QStringList& paths, const QString& current)
{
    // indexOf() gives -1 for a path that is not in the list, which becomes the first page.
    return std::max(0, int(paths.indexOf(current)));
}

bool QVImageGalleryWidget::enabled(const Preferences* preferences)
{
    // Without preferences the viewer is enabled; only a false answer turns it off.
    return !preferences || preferences->getBool(QStringLiteral("clickImageFullScreenEnable")) != false;
}

bool QVImageGalleryWidget::isRemote(const QString& path)
{
    return path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString QVImageGalleryWidget::counterText() const
{
    if (count() <= 1) return {};
    return QStringLiteral("%1/%2").arg(m_index + 1).arg(count());
}

void QVImageGalleryWidget::showPage(int i)
{
    // Callers pass m_index ± 1 unchecked and rely on this: a turn past either end does nothing and
    // keeps the zoom.
    if (i < 0 || i >= count()) return;
    m_index = i;
    m_zoom = 1.0;
    m_pan = {};
    // The neighbours load too, so that a turn finds its picture.
    for (int j : {i, i + 1, i - 1}) {
        // The current page comes first in the list, so it is decoded or requested before its
        // neighbours.
        if (j >= 0 && j < count()) load(j);
    }
    update();
}

void QVImageGalleryWidget::load(int i)
{
    // Keeps a page from being requested twice when it is reached again as a neighbour; a failed
    // page is not retried.
    if (m_pages[i].state != PageState::Waiting) return;
    m_pages[i].state = PageState::Loading;
    isRemote(m_pages[i].path) ? loadRemote(i) : loadLocal(i);
}

void QVImageGalleryWidget::loadLocal(int i)
{
    Page& page = m_pages[i];
    QFile file(page.path);
    // A missing file has size 0, passes the size test and then fails to open.
    if (QFileInfo(file).size() > kMaxImageBytes || !file.open(QIODevice::ReadOnly)) {
        page.state = PageState::Failed;
        return;
    }
    // Decoded once for the screen; zooming in enlarges these pixels and does not read the file
    // again.
    page.image = readImage(&file, decodeBound());
    page.state = page.image.isNull() ? PageState::Failed : PageState::Shown;
    page.fraction = 1;
}

void QVImageGalleryWidget::loadRemote(int i)
{
    if (!m_network) m_network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(m_pages[i].path)};
    // Thirty seconds without any data abort the request, which ends the page as Failed.
    request.setTransferTimeout(30000);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, i, reply](qint64 received, qint64 total) {
        // abort() runs the finished handler at once, so the page has already ended when this
        // returns.
        if (received > kMaxRemoteImageBytes) return reply->abort();
        // The total is -1 when the server does not tell the length; the fraction then stays 0 and
        // only the faint ring shows.
        m_pages[i].fraction = total > 0 ? double(received) / double(total) : 0;
        if (i == m_index) update();
    });
    connect(reply, &QNetworkReply::finished, this, [this, i, reply] {
        reply->deleteLater();
        Page& page = m_pages[i];
        if (reply->error() == QNetworkReply::NoError) {
            // One byte more than allowed is asked for, so that a body over the limit can be told
            // from one that just fits.
            QByteArray bytes = reply->read(kMaxRemoteImageBytes + 1);
            if (bytes.size() <= kMaxRemoteImageBytes) {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                page.image = readImage(&buffer, decodeBound());
            }
        }
        // A network error, an oversized body and bytes that do not decode all arrive here as a
        // null image; in the last two cases the logged error can be NoError.
        if (page.image.isNull()) qCInfo(lcApp) << "gallery picture not loaded:" << reply->error();
        page.state = page.image.isNull() ? PageState::Failed : PageState::Shown;
        page.fraction = 1;
        if (i == m_index) update();
    });
}

void QVImageGalleryWidget::setZoom(double zoom)
{
    // Anything below 1 becomes exactly 1.0, so the comparisons with 1.0 here and on release hold.
    // The pan is dropped then, which centres the picture again.
    m_zoom = qBound(1.0, zoom, kMaxZoom);
    if (m_zoom == 1.0) m_pan = {};
    update();
}

void QVImageGalleryWidget::close()
{
    if (Route* route = Route::of(this)) route->close();
}

void QVImageGalleryWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::black);
    if (m_pages.isEmpty()) return;
    const Page& page = m_pages[m_index];
    if (page.state == PageState::Shown) {
        // Fitted first, then zoomed about the centre. A 4000 × 3000 picture in an 800 × 900 widget
        // fits as 800 × 600; at zoom 2 it is 1600 × 1200 with its corner at (-400, -150) plus the
        // pan.
        const QSizeF shown = QSizeF(page.image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio) * m_zoom;
        const QPointF topLeft = QPointF(width() - shown.width(), height() - shown.height()) / 2 + m_pan;
        painter.drawImage(QRectF(topLeft, shown), page.image);
    } else if (page.state == PageState::Loading) {
        const QRectF ring(QPointF(width() - kRingSize, height() - kRingSize) / 2, QSizeF(kRingSize, kRingSize));
        painter.setPen(QPen(QColor(255, 255, 255, 60), 2));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Qt::white, 2));
        // Angles are in sixteenths of a degree, starting at twelve o'clock, and negative spans run
        // clockwise: a quarter loaded gives -1440.
        painter.drawArc(ring, 90 * 16, -int(page.fraction * 360 * 16));
    }
    const QString counter = counterText();
    if (!counter.isEmpty()) {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(QRect(0, height() - kCounterLift - 24, width(), 24), Qt::AlignCenter, counter);
    }
}

void QVImageGalleryWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_moved = false;
    m_pressAt = event->position();
    // Moves are measured from the press and added to this pan, so no error builds up over many
    // small moves.
    m_panAtPress = m_pan;
}

void QVImageGalleryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) return;
    const QPointF moved = event->position() - m_pressAt;
    // Stays set until the next press, so dragging out and back is not a tap. Both axes are summed:
    // 5 across and 4 down make 9, a drag.
    if (moved.manhattanLength() > kTapSlop) m_moved = true;
    if (m_zoom > 1.0) {
        m_pan = m_panAtPress + moved;
        update();
    }
}

void QVImageGalleryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed) return;
    m_pressed = false;
    const double dx = event->position().x() - m_pressAt.x();
    if (!m_moved) return close();
    // Dragging left by 80 brings the next page, right by 80 the previous one. Shorter drags do
    // nothing, and in a zoomed picture a drag has only panned.
    if (m_zoom == 1.0 && std::abs(dx) > kTurnDistance) showPage(m_index + (dx < 0 ? 1 : -1));
}

void QVImageGalleryWidget::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch is 120; the whole-number division drops smaller deltas, so 60 does
    // nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) return;
    if (event->modifiers() & Qt::ShiftModifier) return showPage(m_index - steps);
    // Each notch multiplies, so two notches up give 1.5625 times the zoom and two down undo them,
    // within the limits.
    setZoom(m_zoom * std::pow(1.25, steps));
}

void QVImageGalleryWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return showPage(m_index - 1);
    case Qt::Key_Right:
        return showPage(m_index + 1);
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return setZoom(m_zoom * 1.25);
    case Qt::Key_Minus:
        return setZoom(m_zoom / 1.25);
    case Qt::Key_Escape:
        return close();
    default:
        // Leaves other keys to the base class, which ignores them so that a parent can handle
        // them.
        QWidget::keyPressEvent(event);
    }
}
