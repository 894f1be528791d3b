#pragma once

#include "Route.h"

#include <QColor>
#include <QPointer>
#include <QSize>

// A pop-over anchored to a control: the child in a panel of a fixed size above the control (below it
// when there is no room above), or below it (above when there is no room below), over a clear barrier. It stays open
// while the child is used; a tap outside it or the back key closes it.
class PopoverRoute : public Route
{
    Q_OBJECT
public:
    enum class Placement { Above, Below };

    PopoverRoute(QWidget* child, QWidget* anchor, QSize size, QColor background,
                 Placement placement = Placement::Above);

    // Where the panel lies in the route's coordinates.
    QRect panelGeometry() const;

protected:
    bool accepts(CloseCause) const override { return true; }
    void layoutContent(qreal progress) override;

private:
    QPointer<QWidget> m_anchor;
    QSize m_size;
    Placement m_placement;
};
