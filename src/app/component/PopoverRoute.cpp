#include "PopoverRoute.h"

#include <QVBoxLayout>

PopoverRoute::PopoverRoute(QWidget* child, QWidget* anchor, QSize size, QColor background)
    : Route(Kind::Popover, nullptr), m_anchor(anchor), m_size(size)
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
    const int x = qBound(0, anchor.center().x() - size.width() / 2, width() - size.width());
    // Upwards from the control; below it only when the window has no room above.
    int y = anchor.top() - size.height();
    if (y < 0) y = qMin(anchor.bottom() + 1, height() - size.height());
    return QRect(QPoint(x, y), size);
}

void PopoverRoute::layoutContent(qreal)
{
    if (content()) content()->setGeometry(panelGeometry());
}
