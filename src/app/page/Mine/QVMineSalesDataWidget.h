#pragma once

#include "component/QVPlaceholderPage.h"

// A certified author's sales menu; its pages come with the creator programme's earnings.
class QVMineSalesDataWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVMineSalesDataWidget(QWidget* parent = nullptr) : QVPlaceholderPage(QStringLiteral("销售数据"), parent) {}
};
