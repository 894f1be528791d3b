/*
 * Paints a still picture of a card above its parent, shifted and turned by the latest drag values.
 * start() comes first, since it stores the picture and resting rectangle and shows the overlay.
 * Each setDrag() then replaces the offset and angle, and the repaint it requests draws from them.
 */
#include "CardTiltOverlay.h"

#include <QPainter>

#include <cmath>

CardTiltOverlay::CardTiltOverlay(QWidget* parent) : QWidget(parent)
{
    // The drag goes on reaching the card underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CardTiltOverlay::start(const QPixmap& picture, const QRect& home, const QColor& background)
{
    m_picture = picture;
    m_home = home;
    m_background = background;
    m_offset = {};
    m_angle = 0;
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void CardTiltOverlay::setDrag(QPointF offset, double angleRadians)
{
    m_offset = offset;
    m_angle = angleRadians;
    update();
}

QTransform CardTiltOverlay::transform(QPointF offset, double angleRadians, const QSizeF& size)
{
    const double cx = size.width() / 2;
    const double cy = size.height() / 2;
    QTransform turn;
    turn.rotateRadians(angleRadians);
    // Qt applies the left factor first, so the turn happens with the centre at the origin. A 200
    // by 100 card with offset (30, 0) has its centre at (130, 50) whatever the angle.
    return QTransform::fromTranslate(-cx, -cy) * turn * QTransform::fromTranslate(cx + offset.x(), cy + offset.y());
}

void CardTiltOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_home, m_background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(m_home.topLeft());
    painter.setTransform(transform(m_offset, m_angle, m_home.size()), true);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(m_home.size())), m_picture, QRectF(m_picture.rect()));
}
