#include "QVVirtualJoystick.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QVVirtualJoystick::QVVirtualJoystick(Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_callbacks(std::move(callbacks))
{
    setFixedSize(kSize, kSize);
}

bool QVVirtualJoystick::onKnob(QPointF point) const
{
    const QPointF centre = QPointF(kSize, kSize) / 2 + m_knob;
    return QLineF(point, centre).length() <= kKnob / 2.0;
}

void QVVirtualJoystick::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(rect());
    painter.setBrush(QColor(255, 255, 255, 230));
    const QPointF centre = QPointF(kSize, kSize) / 2 + m_knob;
    painter.drawEllipse(centre, kKnob / 2.0, kKnob / 2.0);
}

void QVVirtualJoystick::mousePressEvent(QMouseEvent* event)
{
    m_pressAt = event->position();
    m_globalAt = event->globalPosition();
    m_direction = nullptr;
    m_drag = onKnob(event->position()) ? Drag::Knob : Drag::Pad;
}

void QVVirtualJoystick::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::Pad) {
        // The pad moves the joystick itself, without bounds.
        const QPointF delta = event->globalPosition() - m_globalAt;
        m_globalAt = event->globalPosition();
        move(pos() + delta.toPoint());
        return;
    }
    if (m_drag != Drag::Knob) return;
    const QPointF d = event->position() - m_pressAt;
    // Only the dominant axis moves the knob, at most kTravel.
    if (std::abs(d.x()) >= std::abs(d.y()))
        m_knob = {std::clamp(d.x(), -double(kTravel), double(kTravel)), 0};
    else
        m_knob = {0, std::clamp(d.y(), -double(kTravel), double(kTravel))};
    if (m_knob.x() <= -kTravel) m_direction = &m_callbacks.left;
    if (m_knob.x() >= kTravel) m_direction = &m_callbacks.right;
    if (m_knob.y() <= -kTravel) m_direction = &m_callbacks.up;
    if (m_knob.y() >= kTravel) m_direction = &m_callbacks.down;
    update();
}

void QVVirtualJoystick::mouseReleaseEvent(QMouseEvent*)
{
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag != Drag::Knob) return;
    const bool moved = !m_knob.isNull();
    m_knob = {};
    update();
    if (!moved) {
        if (m_callbacks.tap) m_callbacks.tap();
        return;
    }
    // Released after a move: the last direction reached, down when none was.
    Callback* direction = m_direction ? m_direction : &m_callbacks.down;
    if (*direction) (*direction)();
}

void QVVirtualJoystick::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (onKnob(event->position()) && m_callbacks.doubleTap) m_callbacks.doubleTap();
    m_drag = Drag::None;
}
