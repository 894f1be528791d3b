/*
 * Slides its child in from the left edge and accepts every close cause.
 */
#include "HomeDrawerRoute.h"

HomeDrawerRoute::HomeDrawerRoute(QWidget* child) : Route(Kind::Sheet, child)
{
    setBarrierColor(QColor(0, 0, 0, 0x8A));
    m_entranceMs = 200;
}

bool HomeDrawerRoute::accepts(CloseCause) const
{
    return true;
}

void HomeDrawerRoute::layoutContent(qreal progress)
{
    if (!content()) return;
    // At progress 0.25 the child's x is -192.
    content()->setGeometry(int(-(1.0 - progress) * kWidth), 0, kWidth, height());
}
