#pragma once

#include "component/Route.h"

// The home screen's side drawer: its child fills the window's height at a fixed width on the left and
// slides in from there; a tap beside it, the back key or a pop closes it.
class HomeDrawerRoute : public Route
{
    Q_OBJECT
public:
    static constexpr int kWidth = 256;

    explicit HomeDrawerRoute(QWidget* child);

protected:
    bool accepts(CloseCause cause) const override;
    void layoutContent(qreal progress) override;
};
