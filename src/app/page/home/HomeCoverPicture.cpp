/*
 * Supplies cover pictures from two sources and paints them to fill a rectangle. Default and
 * built-in covers come from the packaged resources, or are drawn when the resource is absent.
 * Network covers are downloaded by fetch() and kept in one in-memory table, which cached() reads
 * and which remembers failures as null images. paintFilled() accepts such a null image, so a
 * fetched result can be passed straight to it.
 */
#include "HomeCoverPicture.h"

#include "HomeDeckSettings.h"
#include "common/Log.h"
#include "common/net/DioManager.h"
#include "common/net/ReplyUtil.h"
#include "component/ImageAssets.h"

#include <QFile>
#include <QHash>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <optional>

namespace HomeCoverPicture {
namespace {

constexpr qint64 kMaxCoverBytes = 10 * 1024 * 1024;
const FetchTimeouts kCoverTimeouts{15000, 30000};

// Keyed by the exact URL text. Entries are not removed, so a failed cover is not requested again
// until the application restarts.
QHash<QString, QImage>& finished()
{
    static QHash<QString, QImage> images;
    return images;
}

QPixmap drawnStandIn(const QString& cover, QSize size)
{
    // Hues of the six built-in covers and of the default one (index 0).
    static const QColor hues[] = {QColor(0xCAFF6C), QColor(0xFFB0A8), QColor(0xFFD58A), QColor(0xFFE978),
                                  QColor(0x9BE8B4), QColor(0x9CC8FF), QColor(0xD8B4F0)};
    // Only a built-in value is parsed as a number; others take index 0. The range check below also
    // sends a parsed 9 to index 0, which keeps the array access in bounds.
    const int n = HomeDeckSettings::coverKind(cover) == HomeDeckSettings::CoverKind::BuiltIn ? cover.toInt() : 0;
    const QColor hue = hues[(n >= 1 && n <= 6) ? n : 0];
    QPixmap out(size);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, hue.lighter(115));
    fill.setColorAt(1, hue);
    p.fillRect(out.rect(), fill);
    // A stack of cards: the application's mark for a deck.
    const QRectF card(size.width() * 0.28, size.height() * 0.22, size.width() * 0.44, size.height() * 0.56);
    // The outline scales with the width: 2 pixels at 120, and never less than 1.
    p.setPen(QPen(QColor(0x333333), qMax(1.0, size.width() / 60.0)));
    p.setBrush(QColor(255, 255, 255, 150));
    // The rear card is drawn first so that the white one covers most of it. At 100 by 100 the
    // front card starts at (28, 22) and the rear one at (34, 17).
    p.drawRoundedRect(card.translated(size.width() * 0.06, -size.height() * 0.05), 4, 4);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 4, 4);
    return out;
}

} // namespace

QPixmap packaged(const QString& cover, QSize size)
{
    const QString asset = HomeDeckSettings::coverAsset(cover);
    if (QFile::exists(QStringLiteral(":/") + asset)) return ImageAssets::pixmap(asset, size);
    return drawnStandIn(cover, size);
}

std::optional<QImage> cached(const QString& url)
{
    const auto it = finished().constFind(url);
    if (it == finished().constEnd()) return std::nullopt;
    return *it;
}

// With a cached result `done` runs before fetch() returns, so callers must have their state ready
// before the call.
void fetch(QObject* context, const QString& url, std::function<void(const QImage&)> done)
{
    if (auto image = cached(url)) {
        done(*image);
        return;
    }
    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = DioManager::getInstance().plainClient().get(request);
    ReplyUtil::applyTimeouts(reply, kCoverTimeouts);
    ReplyUtil::bindToContext(reply, context);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, url, done] {
        // Deletion is deferred to the event loop, so the reply stays readable for the rest of this
        // handler.
        reply->deleteLater();
        bool tooLarge = false;
        QImage image;
        if (reply->error() == QNetworkReply::NoError) {
            const QByteArray bytes = ReplyUtil::readCapped(reply, kMaxCoverBytes, &tooLarge);
            if (!tooLarge) image.loadFromData(bytes);
        }
        if (image.isNull()) qCInfo(lcApp) << "cover not loaded:" << reply->errorString();
        // Stored before `done` runs, so a callback that repaints through cached() already finds
        // the result. Failed, oversized and undecodable downloads are stored as null images.
        finished().insert(url, image);
        done(image);
    });
}

void paintFilled(QPainter& painter, const QRectF& target, const QImage& image, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(target, radius, radius);
    painter.setClipPath(clip);
    if (image.isNull()) {
        painter.fillRect(target, QColor(0xDDDDDD));
    } else {
        // Finds the centred part of the image with the target's proportions. A 400 by 200 image in
        // a 100 by 100 target scales to 200 by 100, so the source starts at x = 100, y = 0 and
        // measures 200 by 200.
        const QSizeF scaled = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF source((scaled.width() - target.width()) / 2 * image.width() / scaled.width(),
                            (scaled.height() - target.height()) / 2 * image.height() / scaled.height(),
                            target.width() * image.width() / scaled.width(),
                            target.height() * image.height() / scaled.height());
        painter.drawImage(target, image, source);
    }
    painter.restore();
}

} // namespace HomeCoverPicture
