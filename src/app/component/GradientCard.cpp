/*
 * Paints a rounded, shaded card of fixed width and lets its layout's wrapped texts raise the
 * suggested height.
 */
#include "GradientCard.h"

#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

GradientCard::GradientCard(const QColor& top, QWidget* parent) : QWidget(parent), m_top(top)
{
    setFixedWidth(kWidth);
    setMinimumHeight(kHeight);
}

QSize GradientCard::sizeHint() const
{
    // A layout needing 400 at this width gives 400; one needing 300, or none, gives 335.
    const int needs = layout() && layout()->hasHeightForWidth() ? layout()->heightForWidth(kWidth) : 0;
    return {kWidth, qMax(kHeight, needs)};
}

QString GradientCard::outlinedButtonStyle()
{
    return QStringLiteral("QPushButton { min-height: 55px; max-height: 55px; border: 2px solid #333333;"
                          " border-radius: 27px; background: transparent; color: #333333; font-size: 18px;"
                          " font-weight: 500; }");
}

void GradientCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Spans the actual height, so a taller card still reaches white exactly at its bottom edge.
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, m_top);
    shade.setColorAt(1, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(rect(), 12, 12);
}
