#include "ImageReadUtil.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QScreen>

#include <algorithm>
#include <mutex>

namespace ImageReadUtil {

QImage readFitted(QImageReader& reader, QSize bound)
{
    // Qt's own limit (128 MB) turns away a 48-megapixel PNG before it can be scaled down; the limit is
    // global to the process, so it is raised once, before the first read through here.
    static std::once_flag raised;
    std::call_once(raised, [] {
        QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), kFullDecodeLimitMb));
    });
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid() && bound.isValid()) {
        // The bound is for the picture as shown; a quarter turn happens after decoding.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize shown = turned ? stored.transposed() : stored;
        if (shown.width() > bound.width() || shown.height() > bound.height()) {
            QSize target = shown.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(turned ? target.transposed() : target);
        }
    }
    return reader.read();
}

QImage readFitted(const QString& path, QSize bound)
{
    QImageReader reader(path);
    return readFitted(reader, bound);
}

QSize screenBound(const QScreen* screen)
{
    if (!screen) return QSize(3840, 2160);
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

} // namespace ImageReadUtil
