#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QPainter;

// Pictures of deck covers for the deck cell and the create page.
namespace HomeCoverPicture {

// The packaged picture of a default or built-in cover value at `size`; a drawn stand-in when the
// package lacks it.
QPixmap packaged(const QString& cover, QSize size);
// Loads a network cover once per run (without the session's headers) and hands it to `done` on the UI
// thread while `context` lives; a failure hands a null image. The result is kept for the run.
void fetch(QObject* context, const QString& url, std::function<void(const QImage&)> done);
// A finished fetch of `url`: the picture, or a null image after a failure; nullopt while none ended.
std::optional<QImage> cached(const QString& url);
// `image` cropped to fill `target` with rounded corners; a grey square when it is null.
void paintFilled(QPainter& painter, const QRectF& target, const QImage& image, qreal radius);

} // namespace HomeCoverPicture
