/*
 * Turns the raw mouse events of one widget into press, tap and long-press callbacks. A left press
 * starts a timer and is then settled by whichever comes first: the timer, a drag or the release.
 * The object is a child of its target, so it goes when the widget does.
 */
#include "CardGestures.h"

#include "App.h"
#include "common/Timers.h"

#include <QMouseEvent>
#include <QWidget>

CardGestures::CardGestures(QWidget* target, Handlers handlers)
    : QObject(target), m_target(target), m_handlers(std::move(handlers))
{
    target->installEventFilter(this);
}

void CardGestures::longPress(QPoint global)
{
    m_longPressed = true;
    if (m_handlers.onLongPress) m_handlers.onLongPress(global);
}

bool CardGestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (m_handlers.onPressDown) m_handlers.onPressDown(global);
        if (mouse->button() == Qt::RightButton) {
            ++m_press;
            m_pressed = false;
            longPress(global);
            return true;
        }
        if (mouse->button() != Qt::LeftButton) return false;
        m_pressed = true;
        m_longPressed = false;
        m_pressAt = global;
        // Numbers the press so that an old timer can tell it is out of date. If press 5 is
        // released, the counter becomes 6, and a new press makes it 7; the first timer still holds
        // 5 and does nothing.
        const quint64 press = ++m_press;
        App::app().timers().singleShot(kLongPressMs, this, [this, press, global] {
            if (press == m_press && m_pressed) longPress(global);
        });
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: 5 px across and 4 down make 9, which ends the
        // press.
        if (m_pressed && (mouse->globalPosition().toPoint() - m_pressAt).manhattanLength() > kSlop) {
            // A drag (a scroll or a swipe), not a press on the card.
            m_pressed = false;
            ++m_press;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return mouse->button() == Qt::RightButton;
        const bool tap = m_pressed && !m_longPressed;
        m_pressed = false;
        ++m_press;
        if (tap && m_handlers.onTap) m_handlers.onTap();
        return true;
    }
    // Qt sends this in place of the second press. m_pressed stays false, so the release after it
    // makes no second tap.
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
