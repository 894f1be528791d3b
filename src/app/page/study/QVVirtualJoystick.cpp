/*
 * Draws the pad and knob and turns mouse events into callbacks by way of m_drag, which a press
 * sets and a release clears. A press on the knob becomes a drag once it has moved far enough, or
 * else starts the tap timer on release. A press beside the knob moves the widget. A knob drag
 * reports only its last direction, and only on release.
 */
#include "QVVirtualJoystick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

QVVirtualJoystick::QVVirtualJoystick(Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_callbacks(std::move(callbacks))
{
    setFixedSize(kSize, kSize);
    m_tapTimer.setSingleShot(true);
    m_tapTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_tapTimer, &QTimer::timeout, this, [this] { call(m_callbacks.tap); });
}

// The point (100, 70) lies (40, 10) from the centre at (60, 60), so the x axis wins and 40 is cut
// to 32: offset (32, 0), Right.
QVVirtualJoystick::Step QVVirtualJoystick::updateBallOffset(QPointF point)
{
    const QPointF d = point - QPointF(kSize, kSize) / 2;
    const double travel = kTravel;
    if (std::abs(d.x()) > std::abs(d.y())) {
        const double x = std::clamp(d.x(), -travel, travel);
        return {{x, 0}, x < 0 ? Left : Right};
    }
    const double y = std::clamp(d.y(), -travel, travel);
    return {{0, y}, y < 0 ? Up : Down};
}

// Tests against the knob where it is now drawn, as a circle of radius 28 with its edge included.
bool QVVirtualJoystick::onKnob(QPointF point) const
{
    const QPointF centre = QPointF(kSize, kSize) / 2 + m_knob;
    return QLineF(point, centre).length() <= kKnob / 2.0;
}

void QVVirtualJoystick::call(const Callback& callback)
{
    if (callback) callback();
}

void QVVirtualJoystick::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x9E, 0x9E, 0x9E, 80));
    painter.drawEllipse(rect());
    painter.setBrush(QColor(255, 255, 255, 220));
    const double rest = (kSize - kKnob) / 2.0;
    painter.drawEllipse(QRectF(rest + m_knob.x(), rest + m_knob.y(), kKnob, kKnob));
}

void QVVirtualJoystick::mousePressEvent(QMouseEvent* event)
{
    m_pressAt = event->position();
    m_globalAt = event->globalPosition();
    m_drag = onKnob(event->position()) ? Drag::KnobPressed : Drag::Pad;
}

void QVVirtualJoystick::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::Pad) {
        // The pad moves the joystick itself, without bounds.
        const QPointF delta = event->globalPosition() - m_globalAt;
        // Each step is measured from the one before. Global coordinates are needed because the
        // widget moves under the pointer, which shifts its local ones.
        m_globalAt = event->globalPosition();
        move(pos() + delta.toPoint());
        return;
    }
    if (m_drag == Drag::KnobPressed) {
        // Within the system's drag distance the press may still be a tap.
        if ((event->position() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) return;
        // A tap still waiting from an earlier click is dropped once a drag begins.
        m_tapTimer.stop();
        m_drag = Drag::Knob;
    }
    if (m_drag != Drag::Knob) return;
    const Step step = updateBallOffset(event->position());
    m_knob = step.offset;
    m_lastDirection = step.direction;
    update();
}

void QVVirtualJoystick::mouseReleaseEvent(QMouseEvent*)
{
    // Cleared before any callback runs. Releases after a pad move or a double tap need nothing
    // more.
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag == Drag::Knob)
        resetBall();
    else if (drag == Drag::KnobPressed)
        m_tapTimer.start();
}

void QVVirtualJoystick::resetBall()
{
    m_knob = {};
    update();
    // The move that turns the state to Knob also stores a direction, so None does not get here and
    // the default case means Down.
    switch (m_lastDirection) {
    case Left:
        call(m_callbacks.left);
        break;
    case Up:
        call(m_callbacks.up);
        break;
    case Right:
        call(m_callbacks.right);
        break;
    default:
        call(m_callbacks.down);
        break;
    }
}

void QVVirtualJoystick::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click's release started this timer; stopping it keeps the double tap from also
    // counting as a tap.
    m_tapTimer.stop();
    // The second press of a double tap: its release is no tap of its own.
    m_drag = Drag::DoubleTap;
    // Off the knob nothing is called, and the DoubleTap state also keeps this press from moving
    // the pad.
    if (onKnob(event->position())) call(m_callbacks.doubleTap);
}
