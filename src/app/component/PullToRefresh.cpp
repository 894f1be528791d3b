#include "PullToRefresh.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

PullToRefresh::PullToRefresh(QAbstractScrollArea* list, std::function<void()> onPull)
    : QObject(list), m_list(list), m_viewport(list->viewport()), m_onPull(std::move(onPull))
{
    m_viewport->installEventFilter(this);
}

bool PullToRefresh::atTop() const
{
    return m_list->verticalScrollBar()->value() == m_list->verticalScrollBar()->minimum();
}

bool PullToRefresh::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the stored pointer: while the list is being destroyed its viewport still sends events,
    // and the list can no longer be asked for anything.
    if (watched != m_viewport) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        m_pressed = press->button() == Qt::LeftButton && atTop();
        m_pressAt = press->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressed) break;
        m_pressed = false;
        const QPoint d = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressAt;
        // Mostly downwards: a sideways drag (a row's swipe) is not a pull.
        if (d.y() >= kPullDistance && d.y() > 2 * std::abs(d.x()) && atTop() && m_onPull) m_onPull();
        break;
    }
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        if (delta.y() > 0 && std::abs(delta.y()) > std::abs(delta.x()) && atTop() && m_onPull) m_onPull();
        break;
    }
    default:
        break;
    }
    return false;
}
