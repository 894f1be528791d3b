#include "PickerPage.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace PickerPage {

QListWidget* build(QWidget* page, const QString& title)
{
    page->setAttribute(Qt::WA_StyledBackground, true);
    page->setStyleSheet(QStringLiteral("background: #F3F6FB;"));
    auto* back = new QPushButton(page);
    back->setFlat(true);
    back->setIcon(ImageAssets::pixmap(QStringLiteral("assets/images/qv_nav_back.png"), QSize(24, 24)));
    back->setIconSize(QSize(24, 24));
    back->setFixedSize(44, 44);
    back->setCursor(Qt::PointingHandCursor);
    back->setStyleSheet(QStringLiteral("border: none;"));
    auto* label = new QLabel(title, page);
    label->setStyleSheet(QStringLiteral("color: #333333; font-size: 17px; font-weight: 500;"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addStretch(1);
    bar->addWidget(label);
    bar->addStretch(1);
    bar->addSpacing(44);
    auto* list = new QListWidget(page);
    // Every item has a background of its own: without one the style sheet ignores its padding, and
    // only the selected row would be indented.
    list->setStyleSheet(QStringLiteral("QListWidget { border: none; background: white; font-size: 15px; }"
                                       "QListWidget::item { height: 48px; padding-left: 12px; color: #333333; "
                                       "background: white; }"
                                       "QListWidget::item:selected { background: #EAF9DA; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(list, 1);
    QObject::connect(back, &QPushButton::clicked, page, [page] { close(page); });
    return list;
}

void close(QWidget* page)
{
    for (QWidget* w = page; w; w = w->parentWidget()) {
        if (auto* route = qobject_cast<Route*>(w)) {
            route->close();
            return;
        }
    }
    App::app().pop();
}

} // namespace PickerPage
