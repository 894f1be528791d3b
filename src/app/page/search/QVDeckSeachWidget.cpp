/*
 * Builds the card search page and mirrors its state object on screen. Tabs, sort, direction,
 * keyword and funnel each call the state, which starts a query and emits changed; redraw then
 * brings the chips, count, buttons and grid into line. Selection lives in the state's card
 * actions, and whether it is on decides which controls are visible and what a tap on a card does.
 * Pulling the grid and pressing F5 share one refresh, guarded against overlap.
 */
#include "QVDeckSeachWidget.h"

#include "App.h"
#include "QVDeckSearchFunnelBtnWidget.h"
#include "SearchPageParts.h"
#include "ShownText.h"
#include "common/CardGrid.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/NavBackButton.h"
#include "component/PullToRefresh.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVPopOverSortWidget.h"
#include "page/deck/CardListMenus.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The current chip is picked out by a dynamic property; a bool property set to true matches the
// text "true" in the selector.
constexpr auto kSearchTabChip = "QPushButton { border: none; border-radius: 14px; padding: 0 14px; min-height: 28px;"
                                " font-size: 14px; background: white; color: #999999; }"
                                "QPushButton[current=\"true\"] { background: #B6FF5D; color: #333333; }";

} // namespace

// The build functions and the lines after them fill member pointers that redraw uses without
// checking, so the connection to changed and the first redraw must stay last. The state has begun
// its first listing by then, and this redraw shows the page as it stands until the answer comes.
QVDeckSeachWidget::QVDeckSeachWidget(std::optional<DecksModel> model, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckSeachWidgetState(std::move(model), this))
{
    setObjectName(QStringLiteral("cardSearchPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cardSearchPage { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(buildTabs());
    column->addWidget(buildCountRow());

    m_pull = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator with no percentage, as the refresh has no
    // measurable progress.
    m_pull->setRange(0, 0);
    m_pull->setTextVisible(false);
    m_pull->setFixedHeight(4);
    m_pull->hide();
    column->addWidget(m_pull);

    m_scroll = CardGridArea::scrolled(m_state->rows(), this, &m_grid);
    m_scroll->setObjectName(QStringLiteral("searchGrid"));
    m_grid->setLongPressEnabled(true);
    // Asked for as cells are made, so a changed selection shows after the grid is rebuilt. Marks
    // go by card id, not by row: a card listed twice is marked in both places. Outside selection
    // the row is not read at all.
    m_grid->setCellOptions([this](int index, bool) {
        const CardListActions& actions = m_state->actions();
        QVDeckCardWidgetOptions options{.selectMode = actions.isSelecting};
        if (actions.isSelecting && index >= 0 && index < m_state->rows().size())
            options.selected =
                actions.selectedCardIds.contains(m_state->rows().at(index).value(QStringLiteral("id")).toLongLong());
        return options;
    });
    connect(m_grid, &CardGridArea::tapped, this, &QVDeckSeachWidget::tapCard);
    connect(m_grid, &CardGridArea::pressedDown, this,
            [this](int, QPoint global) { m_state->actions().pressPosition = global; });
    connect(m_grid, &CardGridArea::longPressed, this, &QVDeckSeachWidget::openCardMenu);
    // A pull on the grid takes the same path as the F5 key, including its guard against a second
    // refresh.
    new PullToRefresh(m_scroll, [this] { pullToRefresh(); });
    column->addWidget(m_scroll, 1);

    // Looks the deck up when called rather than now; a search over the whole collection has no
    // scope and gives nullopt.
    const auto parentDeck = [this]() -> std::optional<Json> {
        if (m_state->scope()) return m_state->scope()->deckMap;
        return std::nullopt;
    };
    m_batchBar = CardListMenus::makeBatchBar(this, m_state->actions(), parentDeck);
    m_batchBar->setObjectName(QStringLiteral("searchBatchBar"));
    column->addWidget(m_batchBar);

    // Left out of the column layout so that it can float over the page; redraw and resizeEvent
    // place it by hand.
    m_practice = SearchPageParts::practiceButton(this);
    connect(m_practice, &QPushButton::clicked, this, &QVDeckSeachWidget::practise);

    connect(m_state, &QVDeckSeachWidgetState::changed, this, &QVDeckSeachWidget::redraw);
    redraw();
}

// The select and done buttons both flip the same selecting state. They never show together: redraw
// shows select and the funnel outside selection, and done in their place during it.
QWidget* QVDeckSeachWidget::buildTopBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("searchTopBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#searchTopBar { background: white; }"));
    bar->setFixedHeight(52);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(8, 4, 12, 4);
    line->setSpacing(8);
    line->addWidget(new NavBackButton(bar));
    m_keyword =
        SearchPageParts::keywordField(bar, App::changeLangeString(this, QStringLiteral("以#号开头可以搜索标签")));
    connect(m_keyword, &QLineEdit::returnPressed, this, [this] { m_state->searchWithKeyWord(m_keyword->text()); });
    line->addWidget(m_keyword, 1);

    m_select = new QPushButton(bar);
    m_select->setObjectName(QStringLiteral("selectModeButton"));
    m_select->setFlat(true);
    m_select->setCursor(Qt::PointingHandCursor);
    m_select->setFixedSize(32, 32);
    m_select->setIconSize(QSize(22, 22));
    m_select->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    m_select->setIcon(QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/group_selected.png"), QSize(22, 22))));
    connect(m_select, &QPushButton::clicked, this, [this] { m_state->actions().toggleSelecting(); });
    line->addWidget(m_select);

    // A QPointer turns null when its object is destroyed, so the funnel's callback does nothing if
    // it is called after the state has gone.
    QPointer<QVDeckSeachWidgetState> state(m_state);
    m_funnel = new QVDeckSearchFunnelBtnWidget(
        [state](const QString& condition) {
            if (state) state->searchWithFunnel(condition);
        },
        bar);
    line->addWidget(m_funnel);

    m_done = new QPushButton(App::changeLangeString(this, QStringLiteral("完成")), bar);
    m_done->setObjectName(QStringLiteral("doneButton"));
    m_done->setCursor(Qt::PointingHandCursor);
    m_done->setFixedHeight(30);
    m_done->setStyleSheet(QStringLiteral("QPushButton { background: #333333; color: white; border: none;"
                                         " border-radius: 15px; padding: 0 14px; font-size: 14px; }"));
    connect(m_done, &QPushButton::clicked, this, [this] { m_state->actions().toggleSelecting(); });
    line->addWidget(m_done);
    return bar;
}

// The chips sit in a strip that can scroll sideways when the window is too narrow, with both
// scroll bars hidden. The height of 48 is the chip's minimum of 28 plus margins of 10 above and
// below.
QWidget* QVDeckSeachWidget::buildTabs()
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("searchTabs"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(48);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the strip grow to the full width of the area, so the stretch at its end can hold the
    // chips to the left.
    scroll->setWidgetResizable(true);
    auto* strip = new QWidget(scroll);
    strip->setStyleSheet(QLatin1String(kSearchTabChip));
    auto* line = new QHBoxLayout(strip);
    line->setContentsMargins(16, 10, 16, 10);
    line->setSpacing(10);
    const QStringList labels = QVDeckSeachWidgetState::tabLabels();
    // A chip's position is the tab number the state puts in its query, so chips must be made in
    // the order of tabLabels.
    for (int i = 0; i < labels.size(); ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, labels[i]), strip);
        chip->setObjectName(QStringLiteral("searchTab%1").arg(i));
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QPushButton::clicked, this, [this, i] { m_state->selectTab(i); });
        line->addWidget(chip);
        m_tabs.append(chip);
    }
    line->addStretch(1);
    scroll->setWidget(strip);
    return scroll;
}

// Lays out the count, a stretch and the direction button. The sort control is missing here because
// it depends on the current sort; rebuildSort puts it between the last two.
QWidget* QVDeckSeachWidget::buildCountRow()
{
    auto* row = new QWidget(this);
    row->setFixedHeight(36);
    m_countLine = new QHBoxLayout(row);
    m_countLine->setContentsMargins(16, 0, 16, 0);
    m_countLine->setSpacing(8);
    m_count = new QLabel(row);
    m_count->setObjectName(QStringLiteral("cardCount"));
    m_count->setStyleSheet(QStringLiteral("color: #666666; font-size: 13px;"));
    m_countLine->addWidget(m_count);
    m_countLine->addStretch(1);
    m_order = new QPushButton(row);
    m_order->setObjectName(QStringLiteral("orderToggle"));
    m_order->setFlat(true);
    m_order->setCursor(Qt::PointingHandCursor);
    // Reversed direction puts the arrow to the right of the text instead of before it.
    m_order->setLayoutDirection(Qt::RightToLeft);
    m_order->setIcon(
        QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrordown.png"), QSize(16, 16))));
    m_order->setIconSize(QSize(16, 16));
    m_order->setStyleSheet(QStringLiteral("border: none; color: #333333; font-size: 13px;"));
    connect(m_order, &QPushButton::clicked, m_state, &QVDeckSeachWidgetState::toggleOrder);
    m_countLine->addWidget(m_order);
    return row;
}

// Replaces the sort control when the state's sort differs from the one it was built with;
// m_sortShown starts at -1, and without a control one is made at once. A choice in the control
// calls selectSort, whose changed signal can lead straight back here while the control's callback
// is still running. That is why the old one goes through deleteLater: deleting it on the spot
// would destroy it under its own call.
void QVDeckSeachWidget::rebuildSort()
{
    if (m_sort && m_sortShown == m_state->sortType) return;
    // The control shows the order it was made with.
    if (m_sort) m_sort->deleteLater();
    QPointer<QVDeckSeachWidgetState> state(m_state);
    m_sort = new QVPopOverSortWidget(m_state->sortType, std::nullopt, [state](int index) {
        if (state) state->selectSort(index);
    });
    m_sort->setObjectName(QStringLiteral("searchSort"));
    // A button's own size ignores the label and arrow it lays out.
    if (m_sort->layout()) m_sort->setMinimumWidth(m_sort->layout()->sizeHint().width());
    // Position 2 follows the count at 0 and the stretch at 1, so the control lands before the
    // direction button. It was made without a parent, and inserting it gives it to the row, which
    // then owns it.
    m_countLine->insertWidget(2, m_sort);
    m_sortShown = m_state->sortType;
}

// Runs on each changed signal, both when a query starts and when it is answered, so it must be
// able to repeat without side effects beyond the display. The count is the number of rows listed
// now, so a keyword or funnel result changes it too.
void QVDeckSeachWidget::redraw()
{
    const CardListActions& actions = m_state->actions();
    for (int i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i]->setProperty("current", i == m_state->selectType);
        // Qt does not apply property selectors again when a property changes; without unpolish and
        // polish the chips would keep their old colours.
        m_tabs[i]->style()->unpolish(m_tabs[i]);
        m_tabs[i]->style()->polish(m_tabs[i]);
    }
    m_count->setText(tn(this, "共  %n张卡片", int(m_state->rows().size())));
    rebuildSort();
    m_order->setText(App::changeLangeString(this, m_state->orderToggleText()));
    m_select->setVisible(!actions.isSelecting);
    m_funnel->setVisible(!actions.isSelecting);
    m_done->setVisible(actions.isSelecting);
    m_batchBar->setSelection(int(actions.selectedCardIds.size()), actions.isAllSelected);
    m_batchBar->setVisible(actions.isSelecting);
    m_practice->setVisible(!actions.isSelecting);
    SearchPageParts::placePractice(m_practice);
    // The selection marks are drawn as the cells are made.
    m_grid->rebuild();
}

// The column count follows the page width, and the floating practice button needs a new place for
// the new size.
void QVDeckSeachWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_state->layoutFor(width());
    SearchPageParts::placePractice(m_practice);
}

void QVDeckSeachWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        pullToRefresh();
        return;
    }
    // Other keys go to the base class, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}

// A tap means one of two things. During selection it passes the card's id to the actions, so the
// choice holds by card and not by position; otherwise it opens the browser on the whole list at
// the tapped index.
void QVDeckSeachWidget::tapCard(int index)
{
    if (index < 0 || index >= m_state->rows().size()) return;
    CardListActions& actions = m_state->actions();
    if (actions.isSelecting) {
        actions.tapCard(m_state->rows().at(index).value(QStringLiteral("id")).toLongLong());
        return;
    }
    // Not listed again when the browser closes.
    routes::reviewBrowser.open(this, m_state->rows(), index, {});
}

// Unlike a tap, the menu opens in the same way whether or not selection is on.
void QVDeckSeachWidget::openCardMenu(int index, QPoint global)
{
    if (index < 0 || index >= m_state->rows().size()) return;
    CardListMenus::openCardMenu(this, m_state->actions(), m_state->rows().at(index), global, {});
}

void QVDeckSeachWidget::practise()
{
    // The check itself shows the notice for an empty list, so nothing more is needed here.
    if (!m_state->canPractise()) return;
    App::app().routerPush(this, routes::selectedStudyOfList.open(m_state->rows()));
}

// The flag goes up before the state is called and comes down in its callback, so a pull or F5 in
// between is ignored and timers do not pile up. With the state's two waits of 500 and 1300 ms, the
// bar shows for about 1.8 seconds. The callback checks the page first, as it may have been closed
// meanwhile.
void QVDeckSeachWidget::pullToRefresh()
{
    if (m_refreshing) return;
    m_refreshing = true;
    m_pull->show();
    QPointer<QVDeckSeachWidget> self(this);
    m_state->pullToRefresh([self] {
        if (!self) return;
        self->m_refreshing = false;
        self->m_pull->hide();
    });
}
