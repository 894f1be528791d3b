#pragma once

#include "component/QVStudyFlagMenuWidget.h"

#include <QPointer>
#include <QPushButton>

#include <functional>

class Route;

// "标记" in a batch bar: a tap opens the flag menu in a pop-over above it, always on "无色", since a
// selection has no one flag. The chosen flag (0 to 4) closes the pop-over and then reaches `onSelect`.
class QVPopOvertextWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 124;
    static constexpr int kHeight = 231;

    explicit QVPopOvertextWidget(std::function<void(int)> onSelect, QWidget* parent = nullptr);

    Route* open();
    QVStudyFlagMenuWidget* menu() const { return m_menu; }

private:
    std::function<void(int)> m_onSelect;
    QPointer<QVStudyFlagMenuWidget> m_menu;
};
