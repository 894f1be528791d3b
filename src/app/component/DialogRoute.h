#pragma once

#include "Route.h"

// A general dialog: the child centred at its own size over a dimmed window. The barrier and the back
// key close it only when it is barrier-dismissible; the child closes it by popping, and may change
// whether it is dismissible while it is shown (a dialog busy with a request refuses both).
class DialogRoute : public Route
{
    Q_OBJECT
public:
    DialogRoute(QWidget* child, bool barrierDismissible, Kind kind = Kind::Dialog);

    bool barrierDismissible() const { return m_barrierDismissible; }
    void setBarrierDismissible(bool dismissible) { m_barrierDismissible = dismissible; }

protected:
    bool accepts(CloseCause cause) const override;
    bool event(QEvent* event) override;
    void layoutContent(qreal progress) override;

    // How far below its place the child starts, as a share of the window's height.
    qreal m_slideFraction = 0.03;

private:
    bool m_barrierDismissible;
};
