/*
 * Shows a picture whose image arrives after the widget does. Setting an address drops the old
 * image, repaints at once and starts a fetch; the reply stores its image and repaints again, and
 * painting picks its source from the address and the loaded flag.
 */
#include "ProfilePhoto.h"

#include "component/ImageAssets.h"
#include "page/home/HomeCoverPicture.h"

#include <QPainter>

ProfilePhoto::ProfilePhoto(int diameter, QString fallbackImage, QWidget* parent)
    : QWidget(parent), m_fallback(std::move(fallbackImage))
{
    setFixedSize(diameter, diameter);
}

void ProfilePhoto::setAddress(const QString& address)
{
    if (address == m_address) return;
    m_address = address;
    m_image = QImage();
    m_loaded = false;
    update();
    if (address.isEmpty()) return;
    HomeCoverPicture::fetch(this, address, [this, address](const QImage& image) {
        // A slow reply for an earlier address would otherwise replace the picture of the newer
        // one.
        if (address != m_address) return;
        m_image = image;
        m_loaded = true;
        update();
    });
}

void ProfilePhoto::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF box = rect();
    if (m_address.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), ImageAssets::pixmap(m_fallback, size()));
        return;
    }
    // A grey disc while loading and after a failure.
    HomeCoverPicture::paintFilled(painter, box, m_loaded ? m_image : QImage(), box.width() / 2);
}
