#include "ImageAssets.h"

#include "common/Log.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <QStringList>

namespace ImageAssets {
namespace {

constexpr qreal kDrawnScale = 3.0;

// Arrows that point along the reading direction: back, forward and the chevrons of rows and year switches.
bool pointsAlongReading(const QString& path)
{
    static const QStringList names{
        QStringLiteral("qv_nav_back"),       QStringLiteral("deck_setting_arrorw"),
        QStringLiteral("mine_right_arrow"),  QStringLiteral("mine_setting_arrow"),
        QStringLiteral("mine_info_arrow"),   QStringLiteral("deck_menu_arrorright"),
        QStringLiteral("readSettingArrow"),  QStringLiteral("deck_detail_count_arrow"),
        QStringLiteral("card_sahre_arrow"),  QStringLiteral("dateYearPickLeft"),
        QStringLiteral("dateYearPickRight"),
    };
    const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    return names.contains(name);
}

bool turnedRound(const QString& path)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft && pointsAlongReading(path);
}

} // namespace

// Kept once made: every row of a long list asks for the same few pictures, and a fresh copy each time would
// be decoded, turned, copied and scaled again.
QPixmap pixmap(const QString& path)
{
    const bool turned = turnedRound(path);
    const QString key = QStringLiteral("asset:%1:%2").arg(turned ? 1 : 0).arg(path);
    QPixmap image;
    if (QPixmapCache::find(key, &image)) return image;
    image = QPixmap(QStringLiteral(":/") + path);
    if (image.isNull()) {
        qCWarning(lcApp) << "missing image" << path;
        return image;
    }
    // A screen read from the right has its arrows turned round.
    if (turned) image = QPixmap::fromImage(image.toImage().mirrored(true, false));
    image.setDevicePixelRatio(kDrawnScale);
    QPixmapCache::insert(key, image);
    return image;
}

QPixmap pixmap(const QString& path, const QSize& size)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("asset:%1:%2x%3@%4:%5")
                            .arg(turnedRound(path) ? 1 : 0)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(path);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled)) return scaled;
    const QPixmap image = pixmap(path);
    if (image.isNull()) return image;
    scaled = image.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

} // namespace ImageAssets
