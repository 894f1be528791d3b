/*
 * Builds the filter panel from a static table of groups and keeps its look in step with a separate
 * state object. A tap goes to the state, which changes the choice and emits `changed`, and
 * `redraw` then repaints the option buttons from the state's values; the buttons themselves decide
 * nothing. Applying asks the state for a condition, passes it to the caller's callback and closes
 * the route holding the panel. Options are numbered from 1 throughout, so an option's position in
 * the table is also its stored value.
 */
#include "QVDeckSearchFunnelWidget.h"

#include "App.h"
#include "ShownText.h"
#include "component/ImageAssets.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using enum QVDeckSearchFunnelWidgetState::Group;

// The gradient depends on the dynamic property `chosen`, so a button whose property changes later
// must be polished again, as `redraw` does.
constexpr auto kFunnelChip = "QPushButton { min-height: 34px; max-height: 34px; padding: 0 16px; border: 1px solid"
                             " #333333; border-radius: 17px; font-size: 14px; color: #333333; background: white; }"
                             "QPushButton[chosen=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                             " stop:0 #CAFF6C, stop:1 #9DFF4A); }";

struct FunnelGroupText
{
    QVDeckSearchFunnelWidgetState::Group group;
    const char* title;
    QList<const char*> options; // empty: the flag icons
    // Which meaning of a title the table gives where its words have more than one.
    const char* disambiguation = nullptr;
};

// The table is built on the first call and then shared. The order of the rows is the order on
// screen, but buttons are filed under the group's enum value. Reordering the texts inside a row
// changes which value each of them sends to the state.
const QList<FunnelGroupText>& funnelGroups()
{
    static const QList<FunnelGroupText> groups = {
        {CreateTime, "创建时间", {"近一个月", "近半年", "近一年"}},
        {Forget, "忘记次数", {"小于等于3次", "大于3次"}},
        {Grasp, "掌握程度", {"未学习", "学习中", "已掌握"}},
        {StudyTime, "学习时间", {"近一周", "近一个月", "近半年"}, "when the cards were studied"},
        {Flag, "标记", {}},
        {Answer, "回答选择", {" 忘记 ", " 困难 ", " 一般 ", " 简单 "}},
        {Collect, "收藏", {"未收藏", "已收藏"}},
    };
    return groups;
}

// A flag icon with the tick over its top-left corner while chosen.
QIcon funnelFlagIcon(int flag, bool chosen)
{
    // The canvas is 90x90 real pixels at ratio 3, so painting uses 30x30 logical units. The
    // 24-wide icon starts at 6 and ends at 30, and the 12-wide tick starts at 0, overlapping the
    // icon's corner by 6.
    QPixmap canvas(QSize(30, 30) * 3);
    canvas.setDevicePixelRatio(3);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawPixmap(QPoint(6, 6), QVStudyFlagMenuWidget::iconOf(flag).pixmap(QSize(24, 24), 3));
    if (chosen)
        painter.drawPixmap(QPoint(0, 0),
                           ImageAssets::pixmap(QStringLiteral("assets/images/card_cell_selected.png"), QSize(12, 12)));
    // Painting must be finished before the canvas is copied into the icon.
    painter.end();
    return QIcon(canvas);
}

} // namespace

QVDeckSearchFunnelWidget::QVDeckSearchFunnelWidget(OnFilter onFilter, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckSearchFunnelWidgetState(this)), m_onFilter(std::move(onFilter))
{
    setObjectName(QStringLiteral("funnelPanel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#funnelPanel { background: white; border-radius: 8px; }") +
                  QLatin1String(kFunnelChip));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 12);
    column->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget(scroll);
    body->setStyleSheet(QStringLiteral("background: white;"));
    auto* groups = new QVBoxLayout(body);
    groups->setContentsMargins(0, 0, 0, 22);
    groups->setSpacing(0);
    // Sized before the loop, which appends to `m_options[int(g.group)]` and would otherwise index
    // an empty list.
    m_options.resize(QVDeckSearchFunnelWidgetState::kGroupCount);
    for (const FunnelGroupText& g : funnelGroups()) {
        groups->addSpacing(10);
        auto* title = new QLabel(t(this, g.title, g.disambiguation), body);
        title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500; color: #333333;"));
        groups->addWidget(title);
        groups->addSpacing(10);
        auto* line = new QWidget(body);
        line->setFixedHeight(44);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(g.options.isEmpty() ? 24 : 16);
        // An empty option list marks the flag group, which gets five icon buttons. Their flags run
        // from 0 to 4 while their stored values run from 1 to 5.
        const int count = g.options.isEmpty() ? 5 : int(g.options.size());
        for (int i = 0; i < count; ++i) {
            auto* option = new QPushButton(line);
            option->setCursor(Qt::PointingHandCursor);
            // The name joins the enum value and the option value: the first flag button is
            // "funnel4_1", the last time option of the first group "funnel0_3".
            option->setObjectName(QStringLiteral("funnel%1_%2").arg(int(g.group)).arg(i + 1));
            if (g.options.isEmpty()) {
                option->setFlat(true);
                option->setStyleSheet(QStringLiteral("border: none; background: transparent; padding: 0;"));
                option->setFixedSize(30, 30);
                option->setIconSize(QSize(30, 30));
            } else {
                option->setText(App::changeLangeString(this, QString::fromUtf8(g.options[i])));
            }
            // Group and position are captured by value, because both loop variables are gone by
            // the time a click arrives.
            connect(option, &QPushButton::clicked, this, [this, group = g.group, i] { m_state->tap(group, i + 1); });
            row->addWidget(option);
            m_options[int(g.group)].append(option);
        }
        row->addStretch(1);
        groups->addWidget(line);
    }
    groups->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(16);
    m_reset = new QPushButton(App::changeLangeString(this, QStringLiteral("重置")), this);
    m_reset->setObjectName(QStringLiteral("funnelReset"));
    m_apply = new QPushButton(App::changeLangeString(this, QStringLiteral("筛选")), this);
    m_apply->setObjectName(QStringLiteral("funnelApply"));
    // Set once to borrow the gradient of a chosen option; `redraw` only walks the option buttons,
    // so this one keeps it.
    m_apply->setProperty("chosen", true);
    for (QPushButton* b : {m_reset, m_apply}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(44);
        // Overrides the chip height from the panel's style sheet: 42 of content plus the 1px
        // border above and below makes the fixed 44.
        b->setStyleSheet(QStringLiteral("min-height: 42px; max-height: 42px; border-radius: 21px;"));
    }
    connect(m_reset, &QPushButton::clicked, m_state, &QVDeckSearchFunnelWidgetState::reset);
    connect(m_apply, &QPushButton::clicked, this, &QVDeckSearchFunnelWidget::apply);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_apply, 1);
    column->addLayout(buttons);

    // The state signals only on a tap or a reset, so one explicit redraw is needed to give the
    // flag buttons their first icons.
    connect(m_state, &QVDeckSearchFunnelWidgetState::changed, this, &QVDeckSearchFunnelWidget::redraw);
    redraw();
}

QList<QPushButton*> QVDeckSearchFunnelWidget::options(QVDeckSearchFunnelWidgetState::Group group) const
{
    // A group value outside the table yields an empty list instead of an index failure.
    return m_options.value(int(group));
}

void QVDeckSearchFunnelWidget::redraw()
{
    // Every option is repainted on each change, since choosing one option in a group also has to
    // unmark the previous one. A stored value of 2 lights the button at position 1; a value that
    // matches no position lights none.
    for (int g = 0; g < m_options.size(); ++g) {
        const auto group = QVDeckSearchFunnelWidgetState::Group(g);
        const int chosen = m_state->valueOf(group);
        for (int i = 0; i < m_options[g].size(); ++i) {
            QPushButton* option = m_options[g][i];
            const bool on = chosen == i + 1;
            // Flag buttons show their choice in the icon's pixels, with the tick painted in, so
            // they skip the property and style steps below.
            if (group == Flag) {
                option->setIcon(funnelFlagIcon(i, on));
                option->setChecked(on);
                continue;
            }
            option->setProperty("chosen", on);
            // Qt does not re-evaluate property selectors when a dynamic property changes; taking
            // the style off and putting it back makes the new `chosen` value visible.
            option->style()->unpolish(option);
            option->style()->polish(option);
        }
    }
}

void QVDeckSearchFunnelWidget::apply()
{
    const auto condition = m_state->apply(App::app().clock());
    // Nothing was chosen and the state has already shown its toast, so the panel stays open with
    // its button still enabled.
    if (!condition) return;
    qInfo().noquote() << "answerIndex__" << m_state->filter().answerIndex;
    // At most once per opening: the panel goes with its pop-over.
    m_apply->setEnabled(false);
    // The callback is foreign code and may destroy this panel, so no member is touched after it
    // until the guard has been checked.
    QPointer<QVDeckSearchFunnelWidget> self(this);
    if (m_onFilter) m_onFilter(*condition);
    if (!self) return;
    if (Route* route = Route::of(this)) route->close();
}
