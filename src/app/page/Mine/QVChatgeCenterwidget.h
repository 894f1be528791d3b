#pragma once

#include "component/QVPlaceholderPage.h"

// The coin wallet; its top-up comes with the store's purchases.
class QVChatgeCenterwidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVChatgeCenterwidget(QWidget* parent = nullptr) : QVPlaceholderPage(QStringLiteral("充值中心"), parent) {}
};
