#include "PopoverRoute.h"

#include <QVBoxLayout>

namespace {
constexpr int kEdgeMargin = 8;
} // namespace

PopoverRoute::PopoverRoute(QWidget* child, QWidget* anchor, QSize size, QColor background, Placement placement)
    : Route(Kind::Popover, nullptr), m_anchor(anchor), m_size(size), m_placement(placement)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("popover"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#popover { background: rgba(%1, %2, %3, %4); border-radius: 8px; }")
                             .arg(background.red())
                             .arg(background.green())
                             .arg(background.blue())
                             .arg(background.alpha()));
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(child, 0, Qt::AlignCenter);
    setContent(panel);
}

QRect PopoverRoute::panelGeometry() const
{
    const QSize size = m_size.boundedTo(this->size());
    QRect anchor(QPoint(width() / 2, height() / 2), QSize(0, 0));
    if (m_anchor)
        anchor = QRect(m_anchor->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)), m_anchor->size());
    // Kept a little off the window's sides when there is room, so it never sits against an edge.
    const int margin = width() >= size.width() + 2 * kEdgeMargin ? kEdgeMargin : 0;
    const int x = qBound(margin, anchor.center().x() - size.width() / 2, width() - size.width() - margin);
    int y = 0;
    if (m_placement == Placement::Below) {
        // Downwards from the control; above it only when the window has no room below.
        y = anchor.bottom() + 1;
        if (y + size.height() > height()) y = qMax(0, anchor.top() - size.height());
    } else {
        // Upwards from the control; below it only when the window has no room above.
        y = anchor.top() - size.height();
        if (y < 0) y = qMin(anchor.bottom() + 1, height() - size.height());
    }
    // Nor against the top or the bottom: a tall menu above a control low in the window stops short of it.
    const int topMargin = height() >= size.height() + 2 * kEdgeMargin ? kEdgeMargin : 0;
    y = qBound(topMargin, y, height() - size.height() - topMargin);
    return QRect(QPoint(x, y), size);
}

void PopoverRoute::layoutContent(qreal)
{
    if (content()) content()->setGeometry(panelGeometry());
}
