/*
 * Paints a square cover from an address that may be absent or unusable. The constructor settles on
 * the default or failed state at once, or starts a fetch whose callback ends in a picture or a
 * failure; paintEvent() only reads the result.
 */
#include "ResourceCover.h"

#include "component/ImageAssets.h"
#include "page/home/HomeCoverPicture.h"

#include <QPainter>
#include <QUrl>

namespace {
constexpr qreal kCoverRadius = 6;
} // namespace

ResourceCover::ResourceCover(const Json& address, QWidget* parent, int side, QString fallback)
    : QWidget(parent), m_fallback(std::move(fallback))
{
    setFixedSize(side, side);
    // Anything but a string leaves the state at Default.
    if (!address.is_string()) return;
    const QString text = QString::fromStdString(address.get<std::string>());
    const QUrl url(text);
    // An address that is present but unusable counts as failed, so it shows the grey square and
    // not the packaged default.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        m_shown = Shown::Failed;
        return;
    }
    m_shown = Shown::Loading;
    HomeCoverPicture::fetch(this, text, [this](const QImage& image) {
        m_image = image;
        // A null image is how the fetch reports failure.
        m_shown = image.isNull() ? Shown::Failed : Shown::Picture;
        update();
    });
}

void ResourceCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box(rect());
    if (m_shown == Shown::Default) {
        const QImage fallback = ImageAssets::pixmap(m_fallback, size()).toImage();
        HomeCoverPicture::paintFilled(painter, box, fallback, kCoverRadius);
        return;
    }
    // While loading the square stays grey, as after a failure.
    HomeCoverPicture::paintFilled(painter, box, m_image, kCoverRadius);
}
