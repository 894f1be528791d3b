#pragma once

#include <QWidget>

#include <functional>

class Preferences;

// The "布局样式" sheet: the card's font size and a reset of the layout preferences. `onChanged` follows
// every change it stores.
class QVStudyStyleSettingWidget : public QWidget
{
    Q_OBJECT
public:
    QVStudyStyleSettingWidget(std::function<void()> onChanged, QWidget* parent = nullptr);
};
