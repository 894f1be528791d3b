#include "DialogRoute.h"

#include <QEvent>

DialogRoute::DialogRoute(QWidget* child, bool barrierDismissible, Kind kind)
    : Route(kind, child), m_barrierDismissible(barrierDismissible)
{
    setBarrierColor(QColor(0, 0, 0, 0x8A));
    m_fadeContent = true;
    m_entranceMs = 180;
}

bool DialogRoute::accepts(CloseCause cause) const
{
    if (cause == CloseCause::Pop) return true;
    return m_barrierDismissible && (cause == CloseCause::Barrier || cause == CloseCause::Back);
}

bool DialogRoute::event(QEvent* event)
{
    // A child that grows or shrinks while shown (a row appearing under a card) stays centred.
    if (event->type() == QEvent::LayoutRequest) layoutContent(progress());
    return Route::event(event);
}

void DialogRoute::layoutContent(qreal progress)
{
    if (!content()) return;
    // A card of fixed size may hint wider (a word-wrapped label does): centre the size it will take.
    QSize size = content()
                     ->sizeHint()
                     .expandedTo(content()->minimumSize())
                     .boundedTo(content()->maximumSize())
                     .boundedTo(this->size());
    const int rise = int((1.0 - progress) * m_slideFraction * height());
    content()->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2 + rise, size.width(),
                           size.height());
}
