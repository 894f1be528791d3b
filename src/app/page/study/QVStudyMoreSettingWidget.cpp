#include "QVStudyMoreSettingWidget.h"

#include "App.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "service/Preferences.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QVStudyMoreSettingWidget::QVStudyMoreSettingWidget(const Row& card, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_callbacks(std::move(callbacks))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto* title = new QLabel(App::changeLangeString(this, QStringLiteral("学习设置")), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 600; color: #333333;"));
    column->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    column->addLayout(grid);
    const auto close = [] { App::app().pop(); };
    const bool suspended = card.value(QStringLiteral("queue")).toInt() == -1;
    addEntry(QStringLiteral("撤销"), [this, close] {
        if (m_callbacks.cancelCallBack) m_callbacks.cancelCallBack();
        close();
    });
    addEntry(QStringLiteral("分享知识卡片"), [this, close] {
        close();
        if (m_callbacks.share) m_callbacks.share();
    });
    addEntry(QStringLiteral("朗读设置"), [this, close] {
        close();
        if (m_callbacks.readSettings) m_callbacks.readSettings();
    });
    addEntry(QStringLiteral("布局样式"), [this, close] {
        close();
        if (m_callbacks.styleSettings) m_callbacks.styleSettings();
    });
    addEntry(QStringLiteral("删除卡片"), [this] {
        confirmThen(App::changeLangeString(this, QStringLiteral("删除这张卡片")) + QStringLiteral("?"),
                    QStringLiteral("删除这张卡片这张卡片相关的笔记均会被删除"), QStringLiteral("删除"),
                    m_callbacks.deleteCard);
    });
    addEntry(suspended ? QStringLiteral("恢复学习") : QStringLiteral("暂停学习"), [this, suspended] {
        confirmThen(App::changeLangeString(this, suspended ? QStringLiteral("恢复学习此卡？")
                                                           : QStringLiteral("暂停学习此卡片?")),
                    suspended ? QStringLiteral("恢复学习卡片将重新安排学习此卡")
                              : QStringLiteral("暂停学习会导致不再安排本卡片的学习"),
                    suspended ? QStringLiteral("确认恢复") : QStringLiteral("确认暂停"), m_callbacks.suspend);
    });
    addEntry(QStringLiteral("重置为新卡"), [this] {
        confirmThen(App::changeLangeString(this, QStringLiteral("重置为新卡")),
                    QStringLiteral("重置为新卡会导致此卡之前的学习记录清空"), QStringLiteral("重置"),
                    m_callbacks.reset);
    });
    for (int i = 0; i < m_entries.size(); ++i)
        grid->addWidget(m_entries[i], i / 2, i % 2);

    // The switches write their setting and preference at once.
    AppState& state = AppState::instance();
    const auto addSwitch = [&](const QString& text, bool on, std::function<void(bool)> changed) {
        auto* box = new QCheckBox(App::changeLangeString(this, text), this);
        box->setChecked(on);
        box->setStyleSheet(QStringLiteral("font-size: 15px; color: #333333; padding: 6px 0;"));
        connect(box, &QCheckBox::toggled, this, std::move(changed));
        column->addWidget(box);
    };
    addSwitch(QStringLiteral("全屏学习"), state.fullScreenStudy, [this](bool on) {
        AppState::instance().fullScreenStudy = on;
        if (m_callbacks.redraw) m_callbacks.redraw();
    });
    addSwitch(QStringLiteral("内置音频显示播放器"), state.audioPlayControlEnabled, [this](bool on) {
        AppState::instance().audioPlayControlEnabled = on;
        if (Preferences* sp = App::app().sp()) (void)sp->setBool(QStringLiteral("showAudioPlayControl"), on);
        if (m_callbacks.redraw) m_callbacks.redraw();
    });
    addSwitch(QStringLiteral("朗读显示播放控制器"), state.mediaPlayControlEnabled, [this](bool on) {
        AppState::instance().mediaPlayControlEnabled = on;
        if (Preferences* sp = App::app().sp()) (void)sp->setBool(QStringLiteral("showMediaPlayControl"), on);
        if (m_callbacks.showMediaCallBack) m_callbacks.showMediaCallBack(on);
    });
    column->addStretch();
}

QPushButton* QVStudyMoreSettingWidget::addEntry(const QString& text, std::function<void()> onTap)
{
    auto* button = new QPushButton(App::changeLangeString(this, text), this);
    button->setObjectName(text);
    button->setFixedHeight(52);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: #F3F6FB; border: none; border-radius: 10px; "
                                         "font-size: 15px; color: #333333; }"));
    connect(button, &QPushButton::clicked, this, std::move(onTap));
    m_entries.append(button);
    return button;
}

QPushButton* QVStudyMoreSettingWidget::entry(const QString& text) const
{
    for (QPushButton* b : m_entries)
        if (b->objectName() == text) return b;
    return nullptr;
}

void QVStudyMoreSettingWidget::confirmThen(const QString& title, const QString& text, const QString& confirmText,
                                           const Callback& then)
{
    App::app().confirm(
        this,
        [then] {
            if (then) then();
            // The confirmation has closed; the sheet goes too.
            App::app().pop();
        },
        App::changeLangeString(this, text), title,
        ConfirmOptions{.cancelText = App::changeLangeString(this, QStringLiteral("取消")),
                       .confirmText = App::changeLangeString(this, confirmText)});
}
