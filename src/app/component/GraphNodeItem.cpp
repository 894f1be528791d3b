/*
 * Draws a node's box and text and turns mouse events into tap, double tap and long press. A left
 * press starts a timer and takes a new number from m_press; moving too far, releasing or
 * double-clicking raises that number, which makes the pending timer void. A release counts as a
 * tap only if the press is still valid and has not become a long press.
 */
#include "GraphNodeItem.h"

#include "common/Timers.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextOption>

GraphNodeItem::GraphNodeItem(qint64 id, const QString& text, const GraphNodeLook& look, Handlers handlers,
                             Timers& timers)
    : m_id(id), m_text(text), m_look(look), m_handlers(std::move(handlers)), m_timers(timers)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setCursor(Qt::PointingHandCursor);
}

void GraphNodeItem::setLook(const GraphNodeLook& look)
{
    // The scene must be told before boundingRect() changes, or its index keeps the old area.
    if (look.size != m_look.size) prepareGeometryChange();
    m_look = look;
    update();
}

QRectF GraphNodeItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_look.size);
}

void GraphNodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const bool bordered = m_look.border.isValid();
    // The pen is centred on the outline: a border of 2 needs an inset of 1 to stay within
    // boundingRect().
    const double inset = bordered ? m_look.borderWidth / 2 : 0;
    const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter->setPen(bordered ? QPen(m_look.border, m_look.borderWidth) : QPen(Qt::NoPen));
    painter->setBrush(m_look.fill);
    painter->drawRoundedRect(box, m_look.radius, m_look.radius);

    QFont font = painter->font();
    font.setPointSizeF(m_look.pointSize);
    painter->setFont(font);
    painter->setPen(m_look.textColor);
    QTextOption option(m_look.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRectF textBox = boundingRect().adjusted(m_look.margin, m_look.margin, -m_look.margin, -m_look.margin);
    painter->save();
    painter->setClipRect(textBox);
    painter->drawText(textBox, m_text, option);
    painter->restore();
}

void GraphNodeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        if (m_handlers.onLongPress) m_handlers.onLongPress();
        return;
    }
    m_pressed = true;
    m_longPressed = false;
    m_pressAt = event->screenPos();
    // If press 1 is released (2) and a new press follows (3), the first timer finds 1 != 3 and
    // stops, although m_pressed is true again.
    const quint64 press = ++m_press;
    m_timers.singleShot(kLongPressMs, this, [this, press] {
        if (!m_pressed || press != m_press) return;
        m_longPressed = true;
        if (m_handlers.onLongPress) m_handlers.onLongPress();
    });
}

void GraphNodeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The distance is horizontal plus vertical: 5 across and 4 down make 9 and cancel the press,
    // while exactly 8 keeps it.
    if (m_pressed && (QPointF(event->screenPos()) - m_pressAt).manhattanLength() > kSlop) {
        m_pressed = false;
        ++m_press;
    }
}

void GraphNodeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    const bool tap = m_pressed && !m_longPressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    ++m_press;
    if (tap && m_handlers.onTap) m_handlers.onTap();
}

// Qt sends this in place of the second press, after the first click has already called onTap. With
// m_pressed false, the release that follows is no second tap.
void GraphNodeItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_pressed = false;
    ++m_press;
    if (event->button() == Qt::LeftButton && m_handlers.onDoubleTap) m_handlers.onDoubleTap();
}
