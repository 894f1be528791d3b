#include "ImageAssets.h"

#include "common/Log.h"

#include <QGuiApplication>

namespace ImageAssets {
namespace {

constexpr qreal kDrawnScale = 3.0;

} // namespace

QPixmap pixmap(const QString& path)
{
    QPixmap image(QStringLiteral(":/") + path);
    if (image.isNull()) qCWarning(lcApp) << "missing image" << path;
    image.setDevicePixelRatio(kDrawnScale);
    return image;
}

QPixmap pixmap(const QString& path, const QSize& size)
{
    const QPixmap image = pixmap(path);
    if (image.isNull()) return image;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap scaled = image.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace ImageAssets
