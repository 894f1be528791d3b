/*
 * Hangs an event filter on a widget that cuts the widget's mask to a rounded rectangle at every
 * resize.
 */
#include "RoundedCorners.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace RoundedCorners {
namespace {

class Clipper : public QObject
{
public:
    Clipper(QWidget* widget, int radius) : QObject(widget), m_radius(radius) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainterPath path;
            path.addRoundedRect(QRectF(widget->rect()), m_radius, m_radius);
            // A mask is a fixed region in widget coordinates, so each new size needs a new one.
            widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
        }
        return false;
    }

private:
    int m_radius;
};

} // namespace

void keepClipped(QWidget* widget, int radius)
{
    // Not leaked: the widget is the parent and deletes it.
    new Clipper(widget, radius);
}

} // namespace RoundedCorners
