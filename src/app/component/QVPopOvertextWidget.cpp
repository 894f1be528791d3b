/*
 * Makes a fresh flag menu for each opening and hands it to a pop-over. The menu's answer goes
 * through a lambda that holds copies of what it needs rather than this, so the answer, which comes
 * after a delay, does not read the control's members.
 */
#include "QVPopOvertextWidget.h"

#include "App.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/Route.h"

#include <memory>

QVPopOvertextWidget::QVPopOvertextWidget(std::function<void(int)> onSelect, QWidget* parent)
    : QPushButton(parent), m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("popOverText"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(44, 32);
    setText(App::changeLangeString(this, QStringLiteral("标记")));
    setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #76E00E;"
                                 " font-size: 16px; font-weight: 500; }"));
    connect(this, &QPushButton::clicked, this, &QVPopOvertextWidget::open);
}

Route* QVPopOvertextWidget::open()
{
    // The lambda is built before popOver() returns the route, so it gets a shared holder that is
    // filled in afterwards.
    auto route = std::make_shared<QPointer<Route>>();
    const std::function<void(int)> onSelect = m_onSelect;
    // The menu reports every tap; a second tap before the close must not act on the cards twice.
    auto reported = std::make_shared<bool>(false);
    m_menu = new QVStudyFlagMenuWidget(
        0,
        [route, onSelect, reported](int flag) {
            if (*reported) return;
            *reported = true;
            if (*route && (*route)->isOpen()) (*route)->close();
            if (onSelect) onSelect(flag);
        },
        App::app().timers());
    *route = App::app().popOver(this, m_menu, this, QSize(kWidth, kHeight), QColor(0xF9, 0xF9, 0xF9, 191));
    return *route;
}
