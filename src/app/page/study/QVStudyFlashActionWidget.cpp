/*
 * Shows the key binding screen and rebuilds its content from the state object on every changed()
 * signal. Taps and switches do not alter the rows themselves: they call the state, which updates
 * the values and emits changed(), and redraw() then replaces the content of the scroll area. A tap
 * on a changeable row opens a second sheet, whose answer goes back to the state. Rows and links
 * are found again by object name in the newest content, so button pointers should not be kept
 * across a change.
 */
#include "QVStudyFlashActionWidget.h"

#include "App.h"
#include "AppCallbacks.h"
#include "QVStudyFlashActionListWidget.h"
#include "QVStudyFlashActionWidgetState.h"
#include "StudySheetUtil.h"
#include "component/QVSwitchButton.h"
#include "component/SheetRoute.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kBindingRowHeight = 54;
const QColor kBindingGreen(0x76, 0xE0, 0x0E);

// A tab label with the green bar under it when selected.
class BindingTabButton : public QPushButton
{
public:
    // The selection is fixed for the button's life; a tab change shows through the new buttons
    // redraw() makes.
    BindingTabButton(const QString& text, bool selected, QWidget* parent)
        : QPushButton(text, parent), m_selected(selected)
    {
        setFixedHeight(40);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(selected ? QStringLiteral("QPushButton { border: none; background: transparent;"
                                                " font-size: 17px; font-weight: 700; color: #222222; }")
                               : QStringLiteral("QPushButton { border: none; background: transparent;"
                                                " font-size: 14px; color: #777777; }"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!m_selected) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBindingGreen);
        // Centred, 40 wide and 4 high on the lower edge: a button 120 wide and 40 high gets its
        // bar from x 40 to 80 at y 36.
        p.drawRoundedRect(QRectF((width() - 40) / 2.0, height() - 4, 40, 4), 2, 2);
    }

private:
    bool m_selected;
};

QLabel* bindingText(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(style);
    return label;
}

// Returns the box for the caller to place and hands its inner layout out through `rows`, which
// must not be null. `parent` may be null, as in buildSwitchRow(); the layout the box is added to
// then gives it a parent.
QWidget* bindingGroup(QWidget* parent, QVBoxLayout** rows)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("bindingGroup"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#bindingGroup { background: #F5F6F8; border-radius: 12px; }"));
    *rows = new QVBoxLayout(box);
    (*rows)->setContentsMargins(16, 0, 12, 0);
    (*rows)->setSpacing(0);
    return box;
}

} // namespace

// Without an application the state gets no preferences and has to work with the values of the run
// alone. The state is a child of this widget and ends with it.
QVStudyFlashActionWidget::QVStudyFlashActionWidget(QWidget* parent)
    : QWidget(parent), m_state(new QVStudyFlashActionWidgetState(AppState::instance(), AppCallbacks::instance(),
                                                                 App::exists() ? App::app().sp() : nullptr, this))
{
    // The scroll area is made once and outlives the redraws, so it has to exist before the first
    // redraw() below.
    m_scroll = StudySheetUtil::titledScroll(this, QStringLiteral("快捷键设置"));
    connect(m_state, &QVStudyFlashActionWidgetState::changed, this, &QVStudyFlashActionWidget::redraw);
    redraw();
}

// `context` must not be null, as its window is measured. The height has a floor of 300: a window
// 700 high gives 612, one 350 high would give 262 and gets 300.
QVStudyFlashActionWidget* QVStudyFlashActionWidget::open(QWidget* context)
{
    auto* screen = new QVStudyFlashActionWidget;
    // The desktop window has no safe insets to take off.
    const int height = std::max(300, context->window()->height() - 88);
    // The close hook holds a guarded pointer, so it does nothing if the screen and its state have
    // gone first. Leaving here and again in the state's destructor is harmless, since leave() acts
    // once.
    QPointer<QVStudyFlashActionWidgetState> state(screen->state());
    App::app().modalPage(context, screen, SheetOptions{.height = double(height), .onTapCloseBefore = [state] {
                                                           if (state) state->leave();
                                                       }});
    return screen;
}

// m_shownTab keeps the tab of the last drawing until the end of this method, which is how a tab
// change is told from a change within the tab. It starts at -1, so the first drawing begins at the
// top.
void QVStudyFlashActionWidget::redraw()
{
    const int tabIndex = m_state->selectedTab();
    // A pick on a lower row keeps the list where it was.
    const int keptScroll = tabIndex == m_shownTab ? m_scroll->verticalScrollBar()->value() : 0;
    // Has to run before the rows are built, because buildRow() reads the actions from the run's
    // map that this call refreshes. It does not emit changed(), so redrawing does not start itself
    // again.
    m_state->loadTabMap();
    // Drops the buttons of the old content before buildTabs() appends the new ones, keeping the
    // index in m_tabs equal to the tab number.
    m_tabs.clear();
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("bindingContent"));
    content->setStyleSheet(QStringLiteral("#bindingContent { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(12);
    column->addWidget(buildTabs());
    const auto kind = m_state->kind();
    column->addWidget(buildSwitchRow(QString::fromUtf8(StudyBindings::info(kind).enableLabel), QString(),
                                     m_state->switchOn(), &QVStudyFlashActionWidgetState::setSwitch, m_enableSwitch));
    // Only the gamepad tab builds this switch. On the others m_calibrationSwitch becomes null once
    // the old content has been deleted.
    if (kind == StudyBindings::Kind::Gamepad)
        column->addWidget(buildSwitchRow(QStringLiteral("校准按键"), QStringLiteral("（已有默认配置，如无效请校准）"),
                                         m_state->calibrationOn(), &QVStudyFlashActionWidgetState::setCalibrationOn,
                                         m_calibrationSwitch));
    QVBoxLayout* rows = nullptr;
    column->addWidget(bindingGroup(content, &rows));
    for (const QString& trigger : StudyBindings::triggers(kind))
        rows->addWidget(buildRow(trigger, !StudyBindings::isFixed(kind, trigger)));
    column->addStretch();
    // Built before it is shown, so the kept scroll position finds its full height; the old content may
    // be the sender of the tap that led here, so it goes once the event is done.
    if (QWidget* old = m_scroll->takeWidget()) old->deleteLater();
    // The scroll area takes ownership here. It would delete a widget still set in it at once,
    // which is why the old content was taken out beforehand.
    m_scroll->setWidget(content);
    m_content = content;
    m_shownTab = tabIndex;
    content->adjustSize();
    // The bar limits the value to its range, so a position beyond the end of the new content ends
    // at the bottom.
    m_scroll->verticalScrollBar()->setValue(keptScroll);
}

QWidget* QVStudyFlashActionWidget::buildTabs()
{
    auto* bar = new QWidget;
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    // The tab index doubles as the StudyBindings::Kind number; selectTab() and tab() count the
    // same way.
    for (int i = 0; i < StudyBindings::kKindCount; ++i) {
        const QString label = QString::fromUtf8(StudyBindings::info(StudyBindings::Kind(i)).label);
        auto* button = new BindingTabButton(App::changeLangeString(this, label), i == m_state->selectedTab(), bar);
        // Named by the label as it stands in the table, so a lookup by name does not depend on the
        // interface language.
        button->setObjectName(label);
        connect(button, &QPushButton::clicked, this, [this, i] { m_state->selectTab(i); });
        line->addWidget(button, 1);
        m_tabs.append(button);
    }
    return bar;
}

// `changed` is the setter of the state the switch drives, and `toggle` the member that receives
// the new switch. The returned group has no parent until the caller adds it to a layout.
QWidget* QVStudyFlashActionWidget::buildSwitchRow(const QString& label, const QString& caption, bool on,
                                                  void (QVStudyFlashActionWidgetState::*changed)(bool),
                                                  QPointer<QVSwitchButton>& toggle)
{
    QVBoxLayout* rows = nullptr;
    QWidget* group = bindingGroup(nullptr, &rows);
    auto* row = new QWidget(group);
    row->setFixedHeight(kBindingRowHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(
        bindingText(App::changeLangeString(this, label), QStringLiteral("font-size: 15px; color: #333333;"), row));
    // An empty caption still gets a label: its stretch of 1 takes the free width and pushes the
    // switch to the far edge.
    auto* note = bindingText(caption.isEmpty() ? QString() : App::changeLangeString(this, caption),
                             QStringLiteral("font-size: 12px; color: #999999;"), row);
    note->setWordWrap(true);
    line->addWidget(note, 1);
    toggle = new QVSwitchButton(row);
    // Set before the connection below. The other way round, a switch that starts on would call the
    // setter from inside redraw(), storing a value and asking for another redraw halfway through
    // building.
    toggle->setChecked(on);
    connect(toggle, &QAbstractButton::toggled, m_state, changed);
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    rows->addWidget(row);
    return group;
}

// The trigger becomes the object name by which row() finds the button. `editable` only adds the
// arrow at the end; the row stays clickable without it, and tapRow() decides what the tap may do.
QWidget* QVStudyFlashActionWidget::buildRow(const QString& trigger, bool editable)
{
    auto* row = new QPushButton;
    row->setObjectName(trigger);
    row->setFixedHeight(kBindingRowHeight);
    row->setFocusPolicy(Qt::NoFocus);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(
        bindingText(App::changeLangeString(this, trigger), QStringLiteral("font-size: 15px; color: #333333;"), row));
    line->addStretch(1);
    // Both tests are needed, since the calibration switch keeps its value in the state while
    // another tab is shown.
    if (m_state->kind() == StudyBindings::Kind::Gamepad && m_state->calibrationOn()) {
        // The list starts empty with the state, so the finished label marks buttons calibrated
        // since this screen was opened, not those of a stored calibration.
        const bool done = m_state->calibratedButtons().contains(trigger);
        auto* link = new QPushButton(
            App::changeLangeString(this, done ? QStringLiteral("已校准") : QStringLiteral("校准")), row);
        link->setObjectName(QStringLiteral("calibrate"));
        link->setFocusPolicy(Qt::NoFocus);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; font-size: 12px;"
                                           " color: #76E00E; padding: 0 6px; }"));
        // The link is a button of its own on top of the row, so a click on it starts the
        // calibration without also opening the action list.
        connect(link, &QPushButton::clicked, m_state, [this, trigger] { m_state->startCalibration(trigger); });
        line->addWidget(link);
    }
    const int action = m_state->actionOf(trigger);
    auto* name =
        bindingText(App::flashActionNames.value(action), QStringLiteral("font-size: 14px; color: #888888;"), row);
    name->setObjectName(QStringLiteral("actionName"));
    name->setMaximumWidth(160);
    name->setText(name->fontMetrics().elidedText(name->text(), Qt::ElideRight, 160));
    // The visible text may have been shortened to fit 160 pixels; rowActionText() reads the whole
    // name from this property.
    name->setProperty("fullText", App::flashActionNames.value(action));
    line->addWidget(name);
    if (editable)
        line->addWidget(bindingText(QStringLiteral("›"), QStringLiteral("font-size: 20px; color: #BBBBBB;"), row));
    connect(row, &QPushButton::clicked, this, [this, trigger] { tapRow(trigger); });
    return row;
}

void QVStudyFlashActionWidget::tapRow(const QString& trigger)
{
    // Fixed triggers stop here with a message, before a list is opened.
    if (StudyBindings::isFixed(m_state->kind(), trigger)) {
        App::app().toast(App::changeLangeString(this, QStringLiteral("当前默认操作不能修改")));
        return;
    }
    // The list sits in a sheet of its own, so its answer is guarded against a state that is gone
    // by then.
    QPointer<QVStudyFlashActionWidgetState> state(m_state);
    // choose() writes to the map of whichever tab is selected when it runs. Comparing with the tab
    // at the tap drops a late answer that would otherwise bind this trigger in another input
    // kind's map.
    const int kindAtTap = m_state->selectedTab();
    m_picker = new QVStudyFlashActionListWidget(m_state->actionOf(trigger), [state, trigger, kindAtTap](int action) {
        if (state && state->selectedTab() == kindAtTap) state->choose(trigger, action);
    });
    App::app().modalPage(this, m_picker, SheetOptions{.height = QVStudyFlashActionListWidget::kSheetHeight});
}

QPushButton* QVStudyFlashActionWidget::tab(int index) const
{
    // Null for an index outside the tabs.
    return m_tabs.value(index);
}

QPushButton* QVStudyFlashActionWidget::row(const QString& trigger) const
{
    // Searches the current content only, so a row replaced by redraw() is not returned.
    return m_content ? m_content->findChild<QPushButton*>(trigger) : nullptr;
}

QString QVStudyFlashActionWidget::rowActionText(const QString& trigger) const
{
    const QPushButton* r = row(trigger);
    const QLabel* name = r ? r->findChild<QLabel*>(QStringLiteral("actionName")) : nullptr;
    // An unknown trigger gives an empty string.
    return name ? name->property("fullText").toString() : QString();
}

QPushButton* QVStudyFlashActionWidget::calibrationLink(const QString& trigger) const
{
    const QPushButton* r = row(trigger);
    // Null for an unknown trigger as well as for a row drawn without a link.
    return r ? r->findChild<QPushButton*>(QStringLiteral("calibrate")) : nullptr;
}

QVSwitchButton* QVStudyFlashActionWidget::enableSwitch() const
{
    return m_enableSwitch;
}

QVSwitchButton* QVStudyFlashActionWidget::calibrationSwitch() const
{
    return m_calibrationSwitch;
}

QVStudyFlashActionListWidget* QVStudyFlashActionWidget::picker() const
{
    // The pointer is guarded and turns null when the list is destroyed.
    return m_picker;
}
