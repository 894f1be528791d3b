/*
 * Builds the back arrow and the bar it sits in; each click hands the button itself to goBack,
 * which finds the route from it.
 */
#include "NavBackButton.h"

#include "App.h"
#include "ImageAssets.h"
#include "Route.h"

#include <QHBoxLayout>
#include <QLabel>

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

// App's pop is the fallback for a widget that no route encloses; with no App either, the call does
// nothing.
void NavBackButton::goBack(QWidget* widget)
{
    if (Route* route = Route::of(widget))
        route->back();
    else if (App::exists())
        App::app().pop();
}

QHBoxLayout* NavBackButton::titledBar(QWidget* page, const QString& title)
{
    auto* back = new NavBackButton(page);
    auto* heading = new QLabel(title, page);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #333333; font-size: 18px; font-weight: 600;"));
    // Made without a parent: the caller has to put it into the page's layout, while both widgets
    // already belong to the page.
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(heading, 1);
    // As wide as the back control, so the title stays centred on the page.
    bar->addSpacing(44);
    return bar;
}
