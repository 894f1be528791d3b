/*
 * A fixed-size widget that shows a centred label with a one-pixel divider and holds the command as
 * a callback. A left release inside its bounds goes through press(), which other code can call to
 * run the same command without a mouse.
 */
#include "SelectionToolBarButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

SelectionToolBarButton::SelectionToolBarButton(int width, int height, const QString& label,
                                               std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(label, this)), m_onPressed(std::move(onPressed))
{
    // A longer translation widens its button rather than lose its ends.
    QFont shown = font();
    shown.setPixelSize(15);
    // Measured at 15 pixels because the label's style sheet draws at that size, so change both
    // together. Text 70 pixels wide needs 84: a width of 60 grows to 84, one of 100 stays.
    setFixedSize(qMax(width, QFontMetrics(shown).horizontalAdvance(label) + 14), height);
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(1);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 400; color: black; background: transparent;"));
    row->addWidget(m_label, 1);
    auto* divider = new QWidget(this);
    divider->setFixedSize(1, 12);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background: #44FFFFFF;"));
    row->addWidget(divider, 0, Qt::AlignVCenter);
}

QString SelectionToolBarButton::label() const
{
    return m_label->text();
}

void SelectionToolBarButton::press()
{
    if (m_onPressed) m_onPressed();
}

void SelectionToolBarButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Moving off the box before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) press();
}
