/*
 * Builds the white launch page, with the logo and its line kept as a centred group between two
 * equal stretches, and starts a one-shot timer whose end is announced on the event bus.
 */
#include "QVLuanchWidget.h"

#include "App.h"
#include "common/EventBus.h"
#include "common/Timers.h"
#include "component/ImageAssets.h"

#include <QLabel>
#include <QVBoxLayout>

QVLuanchWidget::QVLuanchWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("luanchPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#luanchPage { background: white; }"));
    auto* logo = new QLabel(this);
    logo->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/luanch_logo.png")));
    logo->setAlignment(Qt::AlignCenter);
    auto* slogan = new QLabel(App::changeLangeString(this, QStringLiteral("解锁高效学习新境界")), this);
    slogan->setAlignment(Qt::AlignCenter);
    slogan->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px;"));
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(slogan, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The callback captures nothing of this widget, so it can still run after the widget is
    // deleted. Whoever waits for the launch to end must listen on the bus, as no signal is emitted
    // here.
    App::app().timers().singleShot(kDelayMs, nullptr,
                                   [] { EventBusUtils::getInstance().fire(QStringLiteral("luancherBack")); });
}
