#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPointF>

#include <functional>

class Timers;

// How one node of a graph page looks.
struct GraphNodeLook
{
    QSizeF size;
    double margin = 6;
    double radius = 8;
    QColor fill = Qt::transparent;
    // No border when invalid.
    QColor border;
    double borderWidth = 2;
    QColor textColor = QColor(0x33, 0x33, 0x33);
    double pointSize = 12;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// One node of a graph page: a box with a text, and a touch screen's gestures as a mouse gives them: a
// tap, a double click as the double tap, and a press held for 500 ms within 8 px, or a right click (a
// mouse has no long press of its own), as the long press. Unset handlers leave their gesture without
// effect.
class GraphNodeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;
    static constexpr int kSlop = 8;

    struct Handlers
    {
        std::function<void()> onTap;
        std::function<void()> onDoubleTap;
        std::function<void()> onLongPress;
    };

    GraphNodeItem(qint64 id, const QString& text, const GraphNodeLook& look, Handlers handlers, Timers& timers);

    qint64 id() const { return m_id; }
    const QString& text() const { return m_text; }
    const GraphNodeLook& look() const { return m_look; }
    const Handlers& handlers() const { return m_handlers; }
    // Changes the look in place (a selection), so that a double click still reaches this item.
    void setLook(const GraphNodeLook& look);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    qint64 m_id;
    QString m_text;
    GraphNodeLook m_look;
    Handlers m_handlers;
    Timers& m_timers;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_longPressed = false;
    quint64 m_press = 0;
};
