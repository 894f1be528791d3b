#include "NavBackButton.h"

#include "App.h"
#include "ImageAssets.h"
#include "Route.h"

NavBackButton::NavBackButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("back"));
    setAccessibleName(App::changeLangeString(this, QStringLiteral("返回")));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    setIconSize(QSize(24, 24));
    setFixedSize(44, 44);
    setStyleSheet(QStringLiteral("border: none;"));
    connect(this, &QPushButton::clicked, this, [this] { goBack(this); });
}

void NavBackButton::goBack(QWidget* widget)
{
    if (Route* route = Route::of(widget))
        route->back();
    else
        App::app().pop();
}
