/*
 * Draws a score as a row of five stars. The constructor takes the filled count once and chooses
 * every picture from it, so another score needs another widget.
 */
#include "QVResourceStarWidget.h"

#include "component/ImageAssets.h"
#include "store/ResourceSummary.h"

#include <QHBoxLayout>
#include <QLabel>

QVResourceStarWidget::QVResourceStarWidget(const Json& score, QWidget* parent)
    : QWidget(parent), m_filled(ResourceSummary::filledStars(score))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    for (int i = 1; i <= 5; ++i) {
        auto* star = new QLabel(this);
        star->setObjectName(QStringLiteral("star%1").arg(i));
        // With m_filled at 3, stars 1 to 3 get the selected picture and 4 and 5 the normal one.
        star->setProperty("filled", m_filled >= i);
        star->setPixmap(ImageAssets::pixmap(m_filled >= i ? QStringLiteral("assets/images/resource_star_selected.png")
                                                          : QStringLiteral("assets/images/resource_star_normal.png"),
                                            QSize(14, 14)));
        row->addWidget(star);
    }
    row->addStretch(1);
}
