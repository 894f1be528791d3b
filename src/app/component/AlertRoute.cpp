/*
 * Fills an alert dialog with a single white label as its whole content.
 */
#include "AlertRoute.h"
#include "ShownText.h"

#include <QLabel>

AlertRoute::AlertRoute() : DialogRoute(nullptr, false, Kind::Alert)
{
    auto* label = new QLabel(t(this, "好的"));
    label->setStyleSheet(QStringLiteral("color: white; font-size: 18px; background: transparent;"));
    setContent(label);
}
