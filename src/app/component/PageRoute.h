#pragma once

#include "Route.h"

// A full page that slides in from the side and covers the screen below it, which keeps its state.
class PageRoute : public Route
{
    Q_OBJECT
public:
    explicit PageRoute(QWidget* page);

protected:
    bool accepts(CloseCause cause) const override;
    void layoutContent(qreal progress) override;
};
