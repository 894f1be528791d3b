/*
 * A click on the icon builds a new filter panel inside a holder widget that adds a margin, and
 * gives the holder to the application's pop-over. The condition string chosen there comes back
 * through a lambda to the callback passed at construction. That lambda holds only a guarded
 * pointer to the button, so a condition that arrives after the button is gone is logged and then
 * dropped.
 */
#include "QVDeckSearchFunnelBtnWidget.h"

#include "App.h"
#include "QVDeckSearchFunnelWidget.h"
#include "component/ImageAssets.h"
#include "component/RouteStack.h"

#include <QPointer>
#include <QVBoxLayout>

QVDeckSearchFunnelBtnWidget::QVDeckSearchFunnelBtnWidget(OnFilter onFilter, QWidget* parent)
    : QPushButton(parent), m_onFilter(std::move(onFilter))
{
    setObjectName(QStringLiteral("funnelButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(32, 32);
    setIconSize(QSize(22, 22));
    setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/card_search_saixuan.png"), QSize(22, 22))));
    connect(this, &QPushButton::clicked, this, [this] { open(); });
}

QSize QVDeckSearchFunnelBtnWidget::popOverSize(QSize window)
{
    // Clamped at zero so a tiny window cannot give a negative size: 400x700 becomes 368x600, while
    // 20x90 becomes 0x0.
    return QSize(std::max(0, window.width() - 32), std::max(0, window.height() - 100));
}

Route* QVDeckSearchFunnelBtnWidget::open()
{
    RouteStack* stack = App::app().navigator();
    // Without a navigator the top-level window is measured instead. `this->` is required because
    // the local `window` already hides the method of that name here.
    const QSize window = stack ? stack->size() : this->window()->size();
    const QSize size = popOverSize(window);
    // The pop-over centres its child at the child's own size: the panel fills it.
    auto* holder = new QWidget;
    holder->setFixedSize(size);
    auto* inset = new QVBoxLayout(holder);
    inset->setContentsMargins(12, 12, 12, 12);
    QPointer<QVDeckSearchFunnelBtnWidget> self(this);
    inset->addWidget(new QVDeckSearchFunnelWidget([self](const QString& condition) {
        qInfo().noquote() << "123:" << condition;
        qInfo().noquote() << "FunnelSql:" << condition;
        if (self && self->m_onFilter) self->m_onFilter(condition);
    }));
    return App::app().popOver(this, holder, this, size, kPopOverBackground,
                              [](const QVariant&) { qInfo() << "Popover was popped!"; });
}
