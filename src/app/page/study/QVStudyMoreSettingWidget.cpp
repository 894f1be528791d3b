/*
 * Builds the study settings sheet: one group of switches, then groups of entries that open other
 * sheets or act on the card. A switch changes its value for the run at once, and those with a
 * preference key store it too. Entries close this sheet and call back to the opener, the ones that
 * change the card only after a confirmation, except undo, which acts directly. Callbacks may be
 * empty and are tested before use. The labels double as object names, by which switchFor() and
 * entry() find the controls.
 */
#include "QVStudyMoreSettingWidget.h"

#include "StudySheetUtil.h"

#include "App.h"
#include "common/AppState.h"
#include "component/ConfirmRoute.h"
#include "component/QVSwitchButton.h"
#include "service/Preferences.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Stores a switch's preference; the switch keeps its new value even when the write fails, as the
// application-wide value has already changed for this run.
void storeSwitch(const QString& key, bool on)
{
    // The existence test comes first because App::app() needs an application. Without one, or
    // without preferences, nothing is stored.
    if (Preferences* sp = App::exists() ? App::app().sp() : nullptr) (void)sp->setBool(key, on);
}

bool storedTrue(const QString& key)
{
    const Preferences* sp = App::exists() ? App::app().sp() : nullptr;
    // Only a stored true counts; a key without a value and an absent preference store both give
    // false.
    return sp && sp->getBool(key) == true;
}

} // namespace

QVStudyMoreSettingWidget::QVStudyMoreSettingWidget(const Row& card, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_callbacks(std::move(callbacks))
{
    AppState& state = AppState::instance();
    // Three switches take their stored value on opening, and only a stored "on".
    if (storedTrue(QStringLiteral("audioAutoPlayEnable"))) m_autoPlayEnabled = true;
    // Runs before the rows are built, since they take their starting position from these values. A
    // stored off changes nothing here: a value already on in the run stays on.
    if (storedTrue(QStringLiteral("doubleChangeFront"))) state.doubleTapFlipEnabled = true;
    if (storedTrue(QStringLiteral("changeBackToFront"))) state.backToFrontEnabled = true;

    // The content scrolls when the window is too short for it.
    QVBoxLayout* column =
        StudySheetUtil::scrollContent(StudySheetUtil::titledScroll(this, QStringLiteral("学习设置")), 4);

    QVBoxLayout* switches = addGroup(column);
    // Kept for the run only; no preference is written for this one.
    addSwitch(switches, QStringLiteral("分屏画板"), state.splitBoardEnabled,
              [](bool on) { AppState::instance().splitBoardEnabled = on; });
    // The opener is told directly, so the player controls can follow the switch while the sheet is
    // still open.
    addSwitch(switches, QStringLiteral("朗读显示播放控制器"), state.mediaPlayControlEnabled, [this](bool on) {
        AppState::instance().mediaPlayControlEnabled = on;
        if (m_callbacks.showMediaCallBack) m_callbacks.showMediaCallBack(on);
        storeSwitch(QStringLiteral("showMediaPlayControl"), on);
    });
    addSwitch(switches, QStringLiteral("正反面互换"), state.backToFrontEnabled, [](bool on) {
        AppState::instance().backToFrontEnabled = on;
        storeSwitch(QStringLiteral("changeBackToFront"), on);
    });
    // The current value lives in this widget and not in AppState, so the preference is what
    // carries it beyond the sheet.
    addSwitch(switches, QStringLiteral("自动播放内置音频"), m_autoPlayEnabled, [this](bool on) {
        m_autoPlayEnabled = on;
        storeSwitch(QStringLiteral("audioAutoPlayEnable"), on);
    });
    // The redraw comes after the new value is set, so that it draws with it.
    addSwitch(switches, QStringLiteral("内置音频显示播放器"), state.audioPlayControlEnabled, [this](bool on) {
        AppState::instance().audioPlayControlEnabled = on;
        storeSwitch(QStringLiteral("showAudioPlayControl"), on);
        if (m_callbacks.redraw) m_callbacks.redraw();
    });
    // The value may be unset, which shows as off; the first toggle gives it a definite one.
    addSwitch(switches, QStringLiteral("双击切换正反面"), state.doubleTapFlipEnabled.value_or(false), [](bool on) {
        AppState::instance().doubleTapFlipEnabled = on;
        storeSwitch(QStringLiteral("doubleChangeFront"), on);
    });
    // Applies at once through the redraw, but is not stored as a preference.
    addSwitch(switches, QStringLiteral("全屏学习"), state.fullScreenStudy, [this](bool on) {
        AppState::instance().fullScreenStudy = on;
        if (m_callbacks.redraw) m_callbacks.redraw();
    });
    addSwitch(switches, QStringLiteral("翻转动画"), state.flipAnimationEnabled, [](bool on) {
        AppState::instance().flipAnimationEnabled = on;
        storeSwitch(QStringLiteral("fanZhuanAnimation"), on);
    });
    addSwitch(switches, QStringLiteral("背面自动显示挖空"), state.backCoverEnabled, [](bool on) {
        AppState::instance().backCoverEnabled = on;
        storeSwitch(QStringLiteral("backCoverShow"), on);
    });

    const auto close = [] { App::app().pop(); };
    // A queue of -1 means the card is suspended and the entry offers to resume it. A missing value
    // converts to 0 and counts as not suspended. This is read once, while the sheet is built.
    const bool suspended = card.value(QStringLiteral("queue")).toInt() == -1;
    QVBoxLayout* bindings = addGroup(column);
    // Closes first: pop() is not told which sheet to close, so it has to run before a callback
    // that may open another one.
    addEntry(bindings, QStringLiteral("快捷键设置"), [this, close] {
        close();
        if (m_callbacks.bindingSettings) m_callbacks.bindingSettings();
    });
    QVBoxLayout* history = addGroup(column);
    // Here the callback runs first and the sheet closes after it, so the callback must not leave a
    // sheet of its own on top.
    addEntry(history, QStringLiteral("撤销"), [this, close] {
        if (m_callbacks.cancelCallBack) m_callbacks.cancelCallBack();
        close();
    });
    addEntry(history, QStringLiteral("分享知识卡片"), [this, close] {
        close();
        if (m_callbacks.share) m_callbacks.share();
    });
    QVBoxLayout* commands = addGroup(column);
    addEntry(commands, QStringLiteral("删除卡片"), [this] {
        // The callback is copied into the confirmation, which therefore does not reach back into
        // this widget when it is accepted.
        askDeleteCard(this, [remove = m_callbacks.deleteCard] {
            if (remove) remove();
            // The confirmation has closed; the sheet goes too.
            App::app().pop();
        });
    });
    // One flag picks the label, title, text and button together. Both directions call the same
    // suspend callback without an argument, so the receiver has to work out the direction itself.
    addEntry(commands, suspended ? QStringLiteral("恢复学习") : QStringLiteral("暂停学习"), [this, suspended] {
        confirmThen(App::changeLangeString(this, suspended ? QStringLiteral("恢复学习此卡？")
                                                           : QStringLiteral("暂停学习此卡片?")),
                    suspended ? QStringLiteral("恢复学习卡片将重新安排学习此卡")
                              : QStringLiteral("暂停学习会导致不再安排本卡片的学习"),
                    suspended ? QStringLiteral("确认恢复") : QStringLiteral("确认暂停"), m_callbacks.suspend);
    });
    addEntry(commands, QStringLiteral("重置为新卡"), [this] {
        confirmThen(App::changeLangeString(this, QStringLiteral("重置为新卡")),
                    QStringLiteral("重置为新卡会导致此卡之前的学习记录清空"), QStringLiteral("重置"),
                    m_callbacks.reset);
    });
    QVBoxLayout* sheets = addGroup(column);
    addEntry(sheets, QStringLiteral("朗读设置"), [this, close] {
        close();
        if (m_callbacks.readSettings) m_callbacks.readSettings();
    });
    addEntry(sheets, QStringLiteral("布局样式"), [this, close] {
        close();
        if (m_callbacks.styleSettings) m_callbacks.styleSettings();
    });
    // Takes up the spare height, so the groups stay together at the top of a tall sheet.
    column->addStretch();
}

// Uses nothing of this widget but its arguments, and closes no sheet itself; a caller that sits in
// a sheet adds that to `deleteCard`, as the entry above does. The question mark is appended after
// the lookup, so the text looked up has none.
ConfirmRoute* QVStudyMoreSettingWidget::askDeleteCard(QWidget* opener, Callback deleteCard)
{
    return App::app().confirm(
        opener, std::move(deleteCard),
        App::changeLangeString(opener, QStringLiteral("删除这张卡片这张卡片相关的笔记均会被删除")),
        App::changeLangeString(opener, QStringLiteral("删除这张卡片")) + QStringLiteral("?"),
        ConfirmOptions{.cancelText = App::changeLangeString(opener, QStringLiteral("取消")),
                       .confirmText = App::changeLangeString(opener, QStringLiteral("删除")),
                       .escapeCancels = true});
}

// Adds the box to `column` and returns the layout inside it, to which addSwitch() and addEntry()
// append their rows.
QVBoxLayout* QVStudyMoreSettingWidget::addGroup(QVBoxLayout* column)
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("moreSheetGroup"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#moreSheetGroup { background: #F5F6F8; border-radius: 12px; }"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(16, 0, 16, 0);
    rows->setSpacing(0);
    column->addWidget(box);
    return rows;
}

// `changed` runs on later toggles only; `on` has to match the value it controls, as nothing
// updates the switch afterwards.
void QVStudyMoreSettingWidget::addSwitch(QVBoxLayout* group, const QString& label, bool on,
                                         std::function<void(bool)> changed)
{
    auto* row = new QWidget(this);
    row->setFixedHeight(kRowHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(App::changeLangeString(this, label), row);
    text->setStyleSheet(QStringLiteral("font-size: 15px; color: #333333;"));
    line->addWidget(text, 1, Qt::AlignVCenter);
    auto* toggle = new QVSwitchButton(row);
    toggle->setObjectName(label);
    // Set before connecting, so that opening the sheet with a switch on does not run its handler
    // and write the preference again.
    toggle->setChecked(on);
    connect(toggle, &QAbstractButton::toggled, this, std::move(changed));
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    group->addWidget(row);
    m_switches.append(toggle);
}

QVSwitchButton* QVStudyMoreSettingWidget::switchFor(const QString& label) const
{
    // Compares the label as passed to addSwitch(), not the text shown; null when there is none.
    for (QVSwitchButton* s : m_switches)
        if (s->objectName() == label) return s;
    return nullptr;
}

// `text` is both the key of the shown label and the object name, so it should be unique among the
// entries: entry() returns the first match.
QPushButton* QVStudyMoreSettingWidget::addEntry(QVBoxLayout* group, const QString& text, std::function<void()> onTap)
{
    auto* button = new QPushButton(App::changeLangeString(this, text), this);
    button->setObjectName(text);
    button->setFixedHeight(kRowHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    // "left" is the start of the reading: Qt turns a style sheet's sides over for a right-to-left screen.
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; text-align: left;"
                                         " font-size: 15px; color: #333333; }"));
    connect(button, &QPushButton::clicked, this, std::move(onTap));
    group->addWidget(button);
    m_entries.append(button);
    return button;
}

QPushButton* QVStudyMoreSettingWidget::entry(const QString& text) const
{
    // The suspend entry has one of two names: looking up "暂停学习" gives null while the card is
    // suspended, as the row is then "恢复学习".
    for (QPushButton* b : m_entries)
        if (b->objectName() == text) return b;
    return nullptr;
}

// `title` has to come ready for display, while `text` and `confirmText` are looked up here and
// must be passed as raw keys.
void QVStudyMoreSettingWidget::confirmThen(const QString& title, const QString& text, const QString& confirmText,
                                           const Callback& then)
{
    // `then` is captured as a copy and runs before the sheet is closed, so it must leave this
    // sheet on top for the pop() that follows.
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
