#include "PageRoute.h"

PageRoute::PageRoute(QWidget* page) : Route(Kind::Page, page)
{
    // Opaque, so the page below never shows through a page without a background of its own.
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    m_entranceMs = 220;
}

bool PageRoute::accepts(CloseCause cause) const
{
    return cause == CloseCause::Pop || cause == CloseCause::Back;
}

void PageRoute::layoutContent(qreal progress)
{
    if (!content()) return;
    const int offset = int((1.0 - progress) * width());
    content()->setGeometry(rect().translated(offset, 0));
}
