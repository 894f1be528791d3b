#pragma once

#include "component/QVPlaceholderPage.h"

// The store, second tab of the shell.
class QVResourceWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVResourceWidget(QWidget* parent = nullptr) : QVPlaceholderPage(QStringLiteral("资源"), parent) {}
};
