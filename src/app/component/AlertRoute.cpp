#include "AlertRoute.h"

#include <QLabel>

AlertRoute::AlertRoute() : DialogRoute(nullptr, false, Kind::Alert)
{
    auto* label = new QLabel(QStringLiteral("好的"));
    label->setStyleSheet(QStringLiteral("color: white; font-size: 18px; background: transparent;"));
    setContent(label);
}
