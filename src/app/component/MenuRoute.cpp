#include "MenuRoute.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// As far from the window's edges as a pop-over keeps.
constexpr int kMenuEdgeMargin = 8;
} // namespace

MenuRoute::MenuRoute(const QList<PopupMenuItem>& items, const QPoint& anchor)
    : Route(Kind::Menu, nullptr), m_items(items), m_anchor(anchor)
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("popupMenu"));
    // The items start on the side the reading starts on. The panel paints through its shadow, and painted so a
    // style sheet's "left" stays the left side as seen, also in a language read from the right.
    const bool mirrored = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    panel->setStyleSheet(QStringLiteral("#popupMenu { background: white; border-radius: 8px; }"
                                        "QPushButton { border: none; text-align: %1; padding: 0 16px;"
                                        " min-height: 44px; font-size: 16px; color: #333333; }"
                                        "QPushButton:hover { background: #F3F6FB; }")
                             .arg(mirrored ? QStringLiteral("right") : QStringLiteral("left")));
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    panel->setGraphicsEffect(shadow);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    for (int i = 0; i < m_items.size(); ++i) {
        auto* button = new QPushButton(m_items.at(i).text, panel);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        column->addWidget(button);
    }
    setContent(panel);
}

void MenuRoute::choose(int index)
{
    if (index >= 0 && index < m_items.size()) close(m_items.at(index).value, CloseCause::Pop);
}

void MenuRoute::layoutContent(qreal)
{
    if (!content()) return;
    const QSize size = content()->sizeHint().expandedTo(QSize(160, 0)).boundedTo(this->size());
    // The menu opens below the point and towards the reading direction (to the left of it for a language
    // read from the right), moved back inside the window when needed, and then a little off its edges as
    // pop-overs keep, where there is room for that.
    const int start = layoutDirection() == Qt::RightToLeft ? m_anchor.x() - size.width() : m_anchor.x();
    const int side = width() >= size.width() + 2 * kMenuEdgeMargin ? kMenuEdgeMargin : 0;
    const int x = qBound(side, start, width() - size.width() - side);
    const int topAndBottom = height() >= size.height() + 2 * kMenuEdgeMargin ? kMenuEdgeMargin : 0;
    const int y = qBound(topAndBottom, m_anchor.y(), height() - size.height() - topAndBottom);
    content()->setGeometry(x, y, size.width(), size.height());
}
