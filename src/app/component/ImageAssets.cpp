#include "ImageAssets.h"

#include "common/Log.h"

#include <QGuiApplication>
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

} // namespace

QPixmap pixmap(const QString& path)
{
    QPixmap image(QStringLiteral(":/") + path);
    if (image.isNull()) qCWarning(lcApp) << "missing image" << path;
    // A screen read from the right has its arrows turned round.
    if (!image.isNull() && QGuiApplication::layoutDirection() == Qt::RightToLeft && pointsAlongReading(path))
        image = QPixmap::fromImage(image.toImage().mirrored(true, false));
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
