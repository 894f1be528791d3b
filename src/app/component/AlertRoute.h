#pragma once

#include "DialogRoute.h"

// A notice without a button: "好的" over the dimmed window. Neither the barrier nor the back key
// closes it; its opener closes it by popping.
class AlertRoute : public DialogRoute
{
    Q_OBJECT
public:
    AlertRoute();

protected:
    bool accepts(CloseCause cause) const override { return cause == CloseCause::Pop; }
};
