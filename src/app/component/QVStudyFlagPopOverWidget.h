#pragma once

#include <QPointer>
#include <QPushButton>

#include <functional>

#include "QVStudyFlagMenuWidget.h"
class Route;

// The card screens' flag control: the current flag's icon over "标记". A tap opens the flag menu in a
// pop-over above the control; a choice reaches `onChange` and closes the pop-over.
class QVStudyFlagPopOverWidget : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kWidth = 168;
    static constexpr int kHeight = 231;

    QVStudyFlagPopOverWidget(int flags, std::function<void(int)> onChange, QWidget* parent = nullptr);

    // The host has stored a new flag, or shows another card, and redraws: an open menu follows.
    void setFlags(int flags);
    int flags() const { return m_flags; }
    // Opens the pop-over, as a tap does.
    Route* open();
    QVStudyFlagMenuWidget* menu() const { return m_menu; }

private:
    int m_flags;
    std::function<void(int)> m_onChange;
    QPointer<QVStudyFlagMenuWidget> m_menu;
    QPointer<Route> m_route;
};
