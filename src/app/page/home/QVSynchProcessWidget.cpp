#include "QVSynchProcessWidget.h"

#include "App.h"
#include "common/Timers.h"
#include "component/Route.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

QVSynchProcessWidget::QVSynchProcessWidget(std::function<void()> onSuccess, std::function<void()> onFail,
                                           QWidget* parent)
    : QWidget(parent), m_onSuccess(std::move(onSuccess)), m_onFail(std::move(onFail))
{
    setObjectName(QStringLiteral("syncDialog"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#syncDialog { background: white; border-radius: 12px; }"));
    setFixedSize(280, 120);
    auto* text = new QLabel(App::changeLangeString(this, QStringLiteral("同步功能即将推出")), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px;"));
    (new QVBoxLayout(this))->addWidget(text);

    // The failure is reported at once, so the button and the home screen go back to idle.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_onFail) m_onFail();
            QPointer<QVSynchProcessWidget> self(this);
            App::app().timers().singleShot(kCloseDelayMs, this, [self] {
                if (!self) return;
                if (Route* route = Route::of(self)) route->close();
            });
        },
        Qt::QueuedConnection);
}
