#pragma once

#include <QWidget>

// The launch screen: the logo and the line under it on white. When it is made it starts a 3-second
// delay that fires "luancherBack"; the delay runs on even when the screen goes away first.
class QVLuanchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVLuanchWidget(QWidget* parent = nullptr);

    static constexpr int kDelayMs = 3000;
};
