#pragma once

#include "component/QVPlaceholderPage.h"

// The statistics tab, third tab of the shell; its deck choice lives in App::selectShowDataDeckMap().
class QVDataRelogWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVDataRelogWidget(QWidget* parent = nullptr) : QVPlaceholderPage(QStringLiteral("统计"), parent) {}
};
