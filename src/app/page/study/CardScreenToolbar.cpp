/*
 * Lays four buttons of equal stretch in a white bar 64 px high and passes their use on to the
 * callbacks given at construction. It holds no card data: its owner calls update() whenever flag,
 * own note or favourite change, and until then the flag is 0 and the labels carry no marks.
 */
#include "CardScreenToolbar.h"

#include "App.h"
#include "CardScreenTopBar.h"
#include "component/QVStudyFlagPopOverWidget.h"

#include <QHBoxLayout>
#include <QPushButton>

CardScreenToolbar::CardScreenToolbar(Actions actions, QWidget* parent) : QWidget(parent), m_actions(std::move(actions))
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: white;"));
    setFixedHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    m_flag = new QVStudyFlagPopOverWidget(
        0,
        [this](int flag) {
            if (m_actions.flagChosen) m_actions.flagChosen(flag);
        },
        this);
    m_note = CardScreenTopBar::toolButton(this, QStringLiteral("笔记"));
    m_favourite = CardScreenTopBar::toolButton(this, QStringLiteral("收藏"));
    m_edit = CardScreenTopBar::toolButton(this, QStringLiteral("编辑"));
    // The pointer to member names the callback, which is looked up in m_actions at the click; an
    // empty one is skipped.
    const auto forward = [this](QPushButton* button, std::function<void()> Actions::*action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (m_actions.*action) (m_actions.*action)();
        });
    };
    forward(m_note, &Actions::note);
    forward(m_favourite, &Actions::favourite);
    forward(m_edit, &Actions::edit);
    // The cast gives the list one element type; without it the flag's own pointer type would keep
    // the loop from compiling.
    for (QPushButton* b : {static_cast<QPushButton*>(m_flag), m_note, m_favourite, m_edit})
        row->addWidget(b, 1);
}

void CardScreenToolbar::update(int flags, bool hasRemark, bool isMarked)
{
    m_flag->setFlags(flags);
    m_note->setText((hasRemark ? QStringLiteral("✎ ") : QString()) +
                    App::changeLangeString(this, QStringLiteral("笔记")));
    m_favourite->setText((isMarked ? QStringLiteral("★ ") : QStringLiteral("☆ ")) +
                         App::changeLangeString(this, QStringLiteral("收藏")));
}
