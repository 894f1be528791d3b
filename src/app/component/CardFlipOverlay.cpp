#include "CardFlipOverlay.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kPerspective = 0.0003;
constexpr double kHalfTurn = 3.14;

} // namespace

CardFlipOverlay::CardFlipOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CardFlipOverlay::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void CardFlipOverlay::setValue(double value)
{
    m_value = value;
    update();
}

QTransform CardFlipOverlay::transform(double value, const QSizeF& size)
{
    const double angle = value <= 0.5 ? kHalfTurn * value : kHalfTurn * (value - 1);
    // A point x from the centre goes to x·cos θ / w and y / w, with w = 1 − p·x·sin θ.
    const QTransform turn(std::cos(angle), 0, -kPerspective * std::sin(angle), 0, 1, 0, 0, 0, 1);
    const double cx = size.width() / 2;
    const double cy = size.height() / 2;
    return QTransform::fromTranslate(-cx, -cy) * turn * QTransform::fromTranslate(cx, cy);
}

void CardFlipOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The live view lies underneath; the host's ground shows beside the turning card.
    painter.fillRect(rect(), palette().window());
    if (m_picture.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform(m_value, m_picture.deviceIndependentSize()));
    painter.drawPixmap(QPointF(0, 0), m_picture);
}
