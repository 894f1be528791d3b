#include "QVStudyFlagPopOverWidget.h"

#include "App.h"
#include "QVStudyFlagMenuWidget.h"
#include "Route.h"

QVStudyFlagPopOverWidget::QVStudyFlagPopOverWidget(int flags, std::function<void(int)> onChange, QWidget* parent)
    : QPushButton(parent), m_flags(flags), m_onChange(std::move(onChange))
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(24, 24));
    setText(App::changeLangeString(this, QStringLiteral("标记")));
    // A text alignment keeps the flag beside its label when the bar runs right to left as well.
    setStyleSheet(QStringLiteral("QPushButton { color: #333333; font-size: 13px; border: none; text-align: center; }"));
    setFlags(flags);
    connect(this, &QPushButton::clicked, this, &QVStudyFlagPopOverWidget::open);
}

void QVStudyFlagPopOverWidget::setFlags(int flags)
{
    m_flags = flags;
    setIcon(QVStudyFlagMenuWidget::iconOf(flags));
    if (m_menu && m_route && m_route->isOpen()) m_menu->setSelected(flags);
}

Route* QVStudyFlagPopOverWidget::open()
{
    m_menu = new QVStudyFlagMenuWidget(
        m_flags,
        [this](int flag) {
            // Closed first: the host's redraw may show another card.
            if (m_route) m_route->close();
            if (m_onChange) m_onChange(flag);
        },
        App::app().timers());
    m_route = App::app().popOver(this, m_menu, this, QSize(kWidth, kHeight), QColor(0xF9, 0xF9, 0xF9, 191));
    return m_route;
}
