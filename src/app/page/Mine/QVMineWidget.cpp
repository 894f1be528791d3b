#include "QVMineWidget.h"

#include "App.h"
#include "common/EventBus.h"

#include <QPushButton>
#include <QVBoxLayout>

QVMineWidget::QVMineWidget(QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("我的"), parent),
      m_signOut(new QPushButton(App::changeLangeString(this, QStringLiteral("退出登录")), this))
{
    m_signOut->setCursor(Qt::PointingHandCursor);
    m_signOut->setStyleSheet(
        QStringLiteral("QPushButton { min-height: 48px; min-width: 160px; max-width: 240px; border-radius: 24px;"
                       " padding: 0 28px;"
                       " border: 1px solid #333333; background: white; color: #333333;"
                       " font-size: 16px; }"));
    body()->addWidget(m_signOut, 0, Qt::AlignLeft);
    body()->addStretch(1);
    connect(m_signOut, &QPushButton::clicked, this,
            [] { EventBusUtils::getInstance().fire(QStringLiteral("loginOut")); });
}
