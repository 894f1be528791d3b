/*
 * Builds a one-row bar for a selection and passes its taps on through callbacks given at
 * construction. The constructor creates the widgets in layout order and copies each callback into
 * the control that fires it, so m_actions is not looked up again when a tap arrives. Data comes
 * back the other way through setSelection, which the host calls after its selection changes; a tap
 * by itself alters neither the count nor the switch's label.
 */
#include "QVCardBatchBarWidget.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/QVPopOverMoreWidget.h"
#include "component/QVPopOvertextWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The callbacks are read when a tap arrives, so the host may run anything, even replace the bar.
std::function<void()> call(const std::function<void()>& action)
{
    // Captured by value, so the control owns its copy of the function. An empty action is allowed
    // and makes the tap do nothing.
    return [action] {
        if (action) action();
    };
}

} // namespace

QVCardBatchBarWidget::QVCardBatchBarWidget(Actions actions, QWidget* parent)
    : QWidget(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("cardBatchBar"));
    // A QWidget subclass does not paint its style sheet's background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    // By class, not by name: a host may name its bar.
    setStyleSheet(QStringLiteral("QVCardBatchBarWidget { background: white; border-top: 1px solid #EEEEEE; }"));
    setFixedHeight(kHeight);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(16, 0, 12, 0);
    line->setSpacing(8);

    auto* icon = new QLabel(this);
    icon->setFixedSize(24, 24);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/search_card_selected.png"), QSize(24, 24)));
    line->addWidget(icon);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("batchCount"));
    m_count->setStyleSheet(QStringLiteral("color: #333333; font-size: 15px; font-weight: 500;"));
    line->addWidget(m_count);
    m_toggleAll = new QPushButton(this);
    m_toggleAll->setObjectName(QStringLiteral("batchToggleAll"));
    m_toggleAll->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, for instance in the host's list.
    m_toggleAll->setFocusPolicy(Qt::NoFocus);
    m_toggleAll->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #DDDDDD; border-radius: 12px;"
                                              " padding: 2px 10px; color: #333333; font-size: 13px;"
                                              " background: #F5F6F8; }"));
    connect(m_toggleAll, &QPushButton::clicked, this, call(m_actions.onToggleAll));
    line->addWidget(m_toggleAll);
    // The stretch takes the spare width, keeping the count and switch at one end and the actions
    // at the other.
    line->addStretch(1);

    const std::function<void(int)> onFlag = m_actions.onFlag;
    m_flag = new QVPopOvertextWidget(
        [onFlag](int flag) {
            if (onFlag) onFlag(flag);
        },
        this);
    line->addWidget(m_flag);
    m_move = new QPushButton(App::changeLangeString(this, QStringLiteral("移动")), this);
    m_move->setObjectName(QStringLiteral("batchMove"));
    m_move->setCursor(Qt::PointingHandCursor);
    m_move->setFocusPolicy(Qt::NoFocus);
    m_move->setFixedHeight(32);
    m_move->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: #76E00E;"
                                         " font-size: 16px; font-weight: 500; padding: 0 6px; }"));
    connect(m_move, &QPushButton::clicked, this, call(m_actions.onMove));
    line->addWidget(m_move);
    m_more = new QVPopOverMoreWidget(QStringLiteral("deck_detail_more.png"), call(m_actions.onDelete),
                                     call(m_actions.onSuspend), call(m_actions.onResume), call(m_actions.onSetNew),
                                     call(m_actions.onCopy), call(m_actions.onChangeTemplate), this);
    line->addWidget(m_more);
    // Gives the count and the switch their first texts, so it must come after both are created.
    setSelection(0, false);
}

void QVCardBatchBarWidget::setSelection(int count, bool allSelected)
{
    // The number follows the translated word directly, without a space: 3 selected cards give
    // "已选3" in the untranslated text.
    m_count->setText(App::changeLangeString(this, QStringLiteral("已选")) + QString::number(count));
    m_toggleAll->setText(allSelected ? App::changeLangeString(this, QStringLiteral("反选"))
                                     : App::changeLangeString(this, QStringLiteral("全选")));
}
