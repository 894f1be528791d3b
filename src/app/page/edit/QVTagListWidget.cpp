/*
 * Lays out the tag sheet and passes its input on to QVTagListWidgetState, which holds the tags and
 * does the work. Each changed signal from the state leads to rebuild, which redraws chips, manage
 * button and empty label from the state alone. A tapped chip and an added text both end in choose,
 * which closes the route before the caller hears of the tag. Deleting goes through a confirmation
 * first and leaves the sheet open.
 */
#include "QVTagListWidget.h"

#include "App.h"
#include "QVTagListWidgetState.h"
#include "ShownText.h"
#include "TagChipFlow.h"
#include "component/ImageAssets.h"
#include "component/Route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Without an App the state gets a null database and clock, so the sheet can still be built and
// simply stays empty.
QVTagListWidget::QVTagListWidget(std::function<void(const QString&)> onChosen, std::function<void()> onTagsChanged,
                                 QWidget* parent)
    : QWidget(parent), m_entry(new QLineEdit(this))
{
    // The chosen callback runs after the sheet has closed: it may open another sheet.
    m_state = new QVTagListWidgetState(App::exists() ? App::app().db() : nullptr,
                                       App::exists() ? &App::app().clock() : nullptr, std::move(onChosen),
                                       std::move(onTagsChanged), this);
    setObjectName(QStringLiteral("tagListSheet"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tagListSheet { background: white; border-top-left-radius: 12px; "
                                 "border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    // The limit covers searching as well as adding, since both read this one field.
    m_entry->setMaxLength(QVTagListWidgetState::kMaxEntry);
    m_entry->setPlaceholderText(t(this, "搜索/添加"));
    m_entry->setMinimumHeight(36);
    m_entry->addAction(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/home_top_search.png"), QSize(16, 16))),
                       QLineEdit::LeadingPosition);
    m_entry->setStyleSheet(QStringLiteral("QLineEdit { background: #F5F6F8; border: none; border-radius: 18px; "
                                          "padding: 0 12px; font-size: 14px; color: #333333; }"));
    top->addWidget(m_entry, 1);
    m_manage = new QPushButton(t(this, "管理"), this);
    auto* add = new QPushButton(t(this, "添加"), this);
    for (QPushButton* button : {m_manage, add}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(32);
        top->addWidget(button);
    }
    add->setStyleSheet(QStringLiteral("QPushButton { color: #F89706; background: white; border: none; "
                                      "border-radius: 6px; padding: 0 10px; font-size: 14px; }"));
    column->addLayout(top);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_flow = new TagChipFlow(m_scroll);
    m_scroll->setWidget(m_flow);
    // The chips lie on the white sheet, not on a grey viewport.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns on the background fill of the widget it is given, so this has
    // to come after that call.
    m_flow->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    m_empty = new QLabel(t(this, "暂无标签"), this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    column->addWidget(m_empty, 1);

    connect(m_manage, &QPushButton::clicked, m_state, &QVTagListWidgetState::toggleManage);
    connect(add, &QPushButton::clicked, this, &QVTagListWidget::confirm);
    // The field searches when it is submitted, not at each key: a search over thousands of tags
    // redraws them all.
    connect(m_entry, &QLineEdit::returnPressed, this, &QVTagListWidget::search);
    connect(m_flow, &TagChipFlow::chosen, this, &QVTagListWidget::choose);
    connect(m_flow, &TagChipFlow::deleteAsked, this, &QVTagListWidget::askDelete);
    connect(m_state, &QVTagListWidgetState::changed, this, &QVTagListWidget::rebuild);
    // The first rebuild is needed because initTagsList may return without a signal, for example
    // when there is no database; the sheet then already shows the empty label. The changed
    // connection is made before loading starts, so the switch to the loading state is drawn too.
    rebuild();
    m_state->initTagsList();
}

// The text is used as typed, without trimming, and takes the same way as a tapped chip. Whether
// the tag already exists is not checked here.
void QVTagListWidget::confirm()
{
    const QString text = m_entry->text();
    if (text.isEmpty()) return App::app().toast(t(this, "请输入标签"));
    choose(text);
}

void QVTagListWidget::search()
{
    m_state->searchTags(m_entry->text());
}

void QVTagListWidget::choose(const QString& tag)
{
    // The route first: the callback may open another sheet.
    QPointer<QVTagListWidgetState> state(m_state);
    if (Route* route = Route::of(this)) route->close();
    if (state) state->creatTags(tag);
}

// The answer can come after the sheet has gone, so the callback holds a guarded pointer to the
// state and a copy of the tag, and does not touch this widget.
void QVTagListWidget::askDelete(const QString& tag)
{
    QPointer<QVTagListWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state, tag] {
            if (state) state->deleteTag(tag);
        },
        t(this, "删除此标签，所有包含此标签的卡片均不再包含此标签"), t(this, "确定要删除此标签吗？"));
}

// Label and chips are never visible together: no tags while loading shows neither, no tags
// afterwards shows the label, and one tag or more shows the chips. A search without a match
// therefore also ends at the label.
void QVTagListWidget::rebuild()
{
    const bool manage = m_state->manageMode();
    m_manage->setStyleSheet(QStringLiteral("QPushButton { color: #F89706; background: %1; border: none; "
                                           "border-radius: 6px; padding: 0 10px; font-size: 14px; }")
                                .arg(manage ? QStringLiteral("#F3F6FF") : QStringLiteral("white")));
    m_flow->setTags(m_state->tags(), manage);
    // While the tags are read the sheet shows neither chips nor "no tags".
    const bool empty = m_state->tags().isEmpty();
    m_empty->setVisible(empty && !m_state->loading());
    m_scroll->setVisible(!empty);
}

QSize QVTagListWidget::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    // A maximum below QWIDGETSIZE_MAX means that someone has set a height limit. With a fixed
    // height of 480 the hint is 480 high, whatever the layout would ask for.
    return maximumHeight() < QWIDGETSIZE_MAX ? QSize(hint.width(), maximumHeight()) : hint;
}
