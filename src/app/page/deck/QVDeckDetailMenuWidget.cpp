/*
 * Draws the deck page's directory tab: view chips, a header with count and sort controls, and a
 * column of deck headers and card sections. User actions go to the state or to its card list
 * actions, and the state's changed() leads to redraw(), which brings the controls and the item
 * column in line with it. Slots, headers and areas are parallel lists indexed like the state's
 * tree items, so a section's index identifies it in the callbacks. The practice pill and the batch
 * bar float above the scroll area and are placed by hand.
 */
#include "QVDeckDetailMenuWidget.h"

#include "CardListMenus.h"
#include "DeckTabFrame.h"
#include "ShownText.h"

#include "App.h"
#include "QVDeckDetailDckTitleWidget.h"
#include "common/CardGrid.h"
#include "common/Notices.h"
#include "component/CardGridArea.h"
#include "component/CardViewState.h"
#include "component/ImageAssets.h"
#include "component/PullToRefresh.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVPopOverSortWidget.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The literals in this file are UTF-8, so they are decoded before being looked up as a
// translation.
QString tr_(const QObject* context, const char* text)
{
    return App::changeLangeString(context, QString::fromUtf8(text));
}

} // namespace

// The order matters: redraw() uses the chips, header, pill and batch bar without null checks, so
// they are built first. The signal is connected before loadData(), so that a change during loading
// is drawn.
QVDeckDetailMenuWidget::QVDeckDetailMenuWidget(DecksModel model, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailMenuWidgetState(std::move(model), this)),
      m_scroll(new QScrollArea(this)), m_pull(new QProgressBar(this))
{
    QVBoxLayout* column = nullptr;
    DeckTabFrame::build(this, m_scroll, m_pull, QStringLiteral("directoryContent"), column);
    column->addWidget(chipRow());
    column->addWidget(headerRow());
    m_items = new QVBoxLayout;
    m_items->setSpacing(0);
    column->addLayout(m_items);
    // Room below the last cells for the bottom pill.
    column->addSpacing(96);
    column->addStretch(1);

    m_practice = new QPushButton(tr_(this, "筛选练习"), this);
    m_practice->setObjectName(QStringLiteral("practicePill"));
    // Height 55 and the 20 pixel gap from placePractice() take 75 pixels at the bottom, which fits
    // in the 96 kept free below the cells.
    m_practice->setFixedSize(140, 55);
    m_practice->setCursor(Qt::PointingHandCursor);
    m_practice->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #333333; border-radius: 27px; font-size: 16px; color: #333333;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #CAFF6C, stop:1 #9DFF4A); }"));
    connect(m_practice, &QPushButton::clicked, this, &QVDeckDetailMenuWidget::tapPractice);

    // The deck is fetched through a function at the time it is needed, so the bar works with the
    // state's current model, not a copy from construction.
    m_batchBar = CardListMenus::makeBatchBar(this, m_state->actions(),
                                             [this] { return std::optional<Json>(m_state->decksModel().deckMap); });
    m_batchBar->setObjectName(QStringLiteral("directoryBatchBar"));
    m_batchBar->hide();

    m_pullGesture = new PullToRefresh(m_scroll, [this] { pullToRefresh(); });
    m_pullGesture->setParent(this);
    connect(m_state, &QVDeckDetailMenuWidgetState::changed, this, &QVDeckDetailMenuWidget::redraw);
    // A fresh model goes straight to the state; the widget keeps no copy of its own that could
    // fall behind.
    refreshHook = [this](const DecksModel& fresh) { m_state->refresh(fresh); };
    redraw();
    m_state->loadData();
}

// The strip sits in its own scroll area with both bars hidden, so the chips can be wider than the
// tab without forcing it to grow.
QWidget* QVDeckDetailMenuWidget::chipRow()
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Chip height 36 plus the strip's margins of 8 above and below gives 52.
    scroll->setFixedHeight(36 + 16);
    scroll->setWidgetResizable(true);
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("chipStrip"));
    strip->setStyleSheet(QStringLiteral("#chipStrip { background: #F5F6F8; }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(12);
    const QStringList texts = QVDeckDetailMenuWidgetState::chipTexts();
    for (int i = 0; i < texts.size(); ++i) {
        auto* chip = new QPushButton(App::changeLangeString(this, texts[i]), strip);
        chip->setFixedHeight(36);
        chip->setCursor(Qt::PointingHandCursor);
        // The chip's position doubles as the view index, so the order of chipTexts() has to match
        // the views the state knows.
        connect(chip, &QPushButton::clicked, this, [this, i] { m_state->selectView(i); });
        row->addWidget(chip);
        m_chips.append(chip);
    }
    row->addStretch(1);
    scroll->setWidget(strip);
    return scroll;
}

QWidget* QVDeckDetailMenuWidget::headerRow()
{
    auto* header = new QWidget;
    // A content height of 22 plus the 8 pixel bottom margin of the row.
    header->setFixedHeight(22 + 8);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 16, 8);
    row->setSpacing(8);
    m_count = new QLabel(header);
    m_count->setObjectName(QStringLiteral("directoryCount"));
    m_count->setStyleSheet(QStringLiteral("font-size: 12px; color: #686868;"));
    row->addWidget(m_count);
    row->addStretch(1);
    // Holds a fixed place for the sort pop-over, which redraw() replaces; without this inner
    // layout a new one would land behind the buttons added below.
    m_headerRight = new QHBoxLayout;
    m_headerRight->setSpacing(8);
    row->addLayout(m_headerRight);

    m_direction = new QPushButton(header);
    m_direction->setObjectName(QStringLiteral("directionButton"));
    m_direction->setFlat(true);
    m_direction->setLayoutDirection(Qt::RightToLeft);
    m_direction->setIcon(
        QIcon(ImageAssets::pixmap(QStringLiteral("assets/images/deck_menu_arrordown.png"), QSize(16, 16))));
    m_direction->setIconSize(QSize(16, 16));
    m_direction->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 12px; color: #333333; }"));
    m_direction->setCursor(Qt::PointingHandCursor);
    connect(m_direction, &QPushButton::clicked, m_state, &QVDeckDetailMenuWidgetState::flipDirection);
    row->addWidget(m_direction);

    // Shown untranslated.
    m_useOrder = new QPushButton(t(this, "使用排序"), header);
    m_useOrder->setObjectName(QStringLiteral("useOrderChip"));
    m_useOrder->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 9px; padding: 2px 8px;"
                                             " background: #76E00E; color: white; font-size: 10px; }"));
    connect(m_useOrder, &QPushButton::clicked, this, &QVDeckDetailMenuWidget::tapUseOrder);
    row->addWidget(m_useOrder);

    m_layout = new QPushButton(header);
    m_layout->setObjectName(QStringLiteral("layoutToggle"));
    m_layout->setFlat(true);
    m_layout->setFixedSize(22, 22);
    m_layout->setIconSize(QSize(20, 20));
    m_layout->setStyleSheet(QStringLiteral("border: none;"));
    m_layout->setCursor(Qt::PointingHandCursor);
    connect(m_layout, &QPushButton::clicked, m_state, &QVDeckDetailMenuWidgetState::toggleLayout);
    row->addWidget(m_layout);
    return header;
}

// Safe to repeat for any change: chips and texts are simply set again, while the sort pop-over and
// the item slots are remade when what they were built from has changed.
void QVDeckDetailMenuWidget::redraw()
{
    const QVDeckDetailMenuWidgetState& s = *m_state;
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool current = i == s.viewIndex;
        m_chips[i]->setProperty("current", current);
        m_chips[i]->setStyleSheet(
            current ? QStringLiteral("QPushButton { border: none; border-radius: 18px; padding: 0 14px;"
                                     " background: #B6FF5D; color: #333333; font-size: 14px; }")
                    : QStringLiteral("QPushButton { border: none; border-radius: 18px; padding: 0 14px;"
                                     " background: white; color: #C5C5C5; font-size: 14px; }"));
    }
    // View 0 lists directories and the others list cards, so the unit of the count changes with
    // the view.
    m_count->setText(s.viewIndex == 0 ? tn(this, "共 %n 个目录", s.countNumber())
                                      : tn(this, "共 %n 张卡片", s.countNumber()));

    // The pop-over's label reads its index when made: made anew for a new view or choice.
    if (!m_sort || m_sortView != s.viewIndex || m_sortIndex != s.shownSort()) {
        // Deleted later because the new choice may come from this very widget's callback, which
        // would then still be running.
        if (m_sort) m_sort->deleteLater();
        std::optional<QStringList> labels = QVDeckDetailMenuWidgetState::sortLabels(s.viewIndex);
        if (labels)
            for (QString& label : *labels)
                label = App::changeLangeString(this, label);
        QPointer<QVDeckDetailMenuWidgetState> state(m_state);
        m_sort = new QVPopOverSortWidget(s.shownSort(), labels, [state](int index) {
            if (state) state->selectSort(index);
        });
        m_sort->setObjectName(QStringLiteral("directorySort"));
        // A push button sizes itself by its own text, not by the label and arrow it lays out.
        if (m_sort->layout()) m_sort->setMinimumWidth(m_sort->layout()->sizeHint().width());
        m_headerRight->addWidget(m_sort);
        // Remembered for the comparison above: while view and sort index stay equal, the next
        // redraw() keeps this widget.
        m_sortView = s.viewIndex;
        m_sortIndex = s.shownSort();
    }
    m_direction->setText(App::changeLangeString(this, QVDeckDetailMenuWidgetState::directionText(s.sortOrder)));
    m_useOrder->setVisible(s.showsUseOrder());
    m_layout->setIcon(
        QIcon(ImageAssets::pixmap(s.isListMode ? QStringLiteral("assets/images/deckmenu_liebiaopailie.png")
                                               : QStringLiteral("assets/images/deckmenu_fanggepailie.png"),
                                  QSize(20, 20))));
    // A plain field write that emits nothing, so it can't set off another redraw().
    m_state->gridColumns = QVDeckDetailMenuWidgetState::gridColumnsFor(width());
    rebuildItems();
    const CardListActions& actions = m_state->actions();
    // The pill and the batch bar share the bottom of the tab. While selecting, the bar takes over;
    // in the directory view the pill is hidden as well.
    m_practice->setVisible(!actions.isSelecting && s.viewIndex != 0);
    m_batchBar->setSelection(int(actions.selectedCardIds.size()), actions.isAllSelected);
    m_batchBar->setVisible(actions.isSelecting);
    placePractice();
}

// Works in two stages. If the generation, load count or number of items differs from the last
// build, all slots are discarded and empty ones are made. Then each slot is brought in line with
// the state: headers are created once and updated, and card areas exist while their section is
// open.
void QVDeckDetailMenuWidget::rebuildItems()
{
    const QVDeckDetailMenuWidgetState& s = *m_state;
    const QList<DirectoryItem>& items = s.treeItems();
    if (m_builtGeneration != s.load().shownGeneration() || m_builtLoadCount != s.loadCount() ||
        m_slots.size() != items.size()) {
        // Deletion waits for the event loop, since this can run inside a click handler of a widget
        // within a slot. Hiding first keeps old and new slots from showing together until then.
        for (QWidget* slot : std::as_const(m_slots)) {
            slot->hide();
            slot->deleteLater();
        }
        m_slots.clear();
        m_headers.clear();
        m_areas.clear();
        // Stored with the new slots so that a later change, such as opening a section, reuses
        // them. Headers then survive and their cards aren't counted again.
        m_builtGeneration = s.load().shownGeneration();
        m_builtLoadCount = s.loadCount();
        for (int i = 0; i < items.size(); ++i) {
            auto* slot = new QWidget;
            auto* box = new QVBoxLayout(slot);
            box->setSpacing(0);
            box->setContentsMargins(0, items[i].isDeck() ? 0 : 8, 0, items[i].isDeck() ? 0 : 8);
            m_items->addWidget(slot);
            m_slots.append(slot);
            // Null entries keep the three lists the same length, so index i fits each of them
            // whether the item is a deck or a card section.
            m_headers.append(nullptr);
            m_areas.append(nullptr);
        }
    }
    const QList<QVDeckDetailMenuWidgetState::ItemShown> shown = s.visibility();
    for (int i = 0; i < items.size(); ++i) {
        QWidget* slot = m_slots[i];
        if (items[i].isDeck()) {
            // Copied, because the callbacks below keep the deck for as long as the header lives,
            // while the items belong to the state.
            const Json deck = *items[i].deck;
            const QString name = DeckEntries::nameOf(deck);
            // Sections are tracked by the full stored deck name, not by the shown last part, so
            // "A::X" and "B::X" open and close separately.
            const bool expanded = s.expandedDeckNames.contains(name);
            QVDeckDetailDckTitleWidget* header = m_headers[i];
            if (header && header->arrowButton()->property("expanded").toBool() != expanded) {
                // The arrow follows the tab; the count stays the one this load made.
                header->arrowButton()->setProperty("expanded", expanded);
                header->arrowButton()->setIcon(
                    QIcon(ImageAssets::pixmap(expanded ? QStringLiteral("assets/images/deck_menu_arrordown.png")
                                                       : QStringLiteral("assets/images/deck_menu_arrorright.png"),
                                              QSize(24, 24))));
            }
            if (!header) {
                // The callbacks reach the tab through this guard. The shown name is split at "::",
                // so "A::B" arrives as two parts and the header displays "B".
                QPointer<QVDeckDetailMenuWidget> tab(this);
                header = new QVDeckDetailDckTitleWidget(
                    s.levelOf(name), expanded, shownDeckName(name).split(QStringLiteral("::")), deck,
                    [tab, name] {
                        if (tab) tab->m_state->toggleSection(name);
                    },
                    [tab, deck] {
                        if (tab) tab->openDeck(deck, true);
                    },
                    [tab, deck] {
                        if (tab) tab->openDeck(deck, true);
                    },
                    slot);
                // Lets eventFilter() treat a click beside the three buttons as a tap on the whole
                // row.
                header->installEventFilter(this);
                slot->layout()->addWidget(header);
                m_headers[i] = header;
            }
            slot->setVisible(shown[i].header);
            continue;
        }
        CardGridArea* area = m_areas[i];
        // Cells are costly to keep for closed sections, so the area is made when its cards are
        // first to be seen.
        if (shown[i].cards && !area) {
            CardRowList* rows = m_state->sectionCards(i);
            if (!rows) continue;
            area = new CardGridArea(*rows, m_scroll, slot);
            area->setCellOptions([this, i](int index, bool listMode) { return cellOptions(i, index, listMode); });
            area->setLongPressEnabled(true);
            // The captured i stays right because areas go away together with their slots when the
            // items are rebuilt.
            connect(area, &CardGridArea::tapped, this, [this, i](int index) { tapCard(i, index); });
            // Records where the press began, so the card list actions have a screen position at
            // hand.
            connect(area, &CardGridArea::pressedDown, this,
                    [this](int, QPoint global) { m_state->actions().pressPosition = global; });
            connect(area, &CardGridArea::longPressed, this,
                    [this, i](int index, QPoint global) { openCardMenu(i, index, global); });
            slot->layout()->addWidget(area);
            m_areas[i] = area;
        } else if (!shown[i].cards && area) {
            // Closing a section drops its area. Opening it again makes a new one from the state's
            // current rows.
            area->hide();
            area->deleteLater();
            m_areas[i] = nullptr;
            area = nullptr;
        }
        if (area) {
            // The marks of the selection are drawn when the cells are made.
            if (area->listMode() == s.isListMode) area->rebuild();
            // The rebuild above covers an unchanged mode; when the mode differs, the switch is
            // left to this call alone, so the cells aren't handled twice.
            area->setListMode(s.isListMode);
        }
        slot->setVisible(shown[i].cards);
    }
}

// Card sections hold a null header and are left out, so positions in the result don't match item
// indexes. With items deck, cards, deck the second entry belongs to item 2.
QList<QVDeckDetailDckTitleWidget*> QVDeckDetailMenuWidget::headerRows() const
{
    QList<QVDeckDetailDckTitleWidget*> rows;
    for (const auto& header : m_headers)
        if (header) rows.append(header);
    return rows;
}

// Gives null for an index out of range, for a deck item and for a section that is closed.
CardGridArea* QVDeckDetailMenuWidget::cardArea(int itemIndex) const
{
    return itemIndex >= 0 && itemIndex < m_areas.size() ? m_areas[itemIndex].data() : nullptr;
}

// Called for each cell as it is made. The select mode is filled in before the range check, so even
// an index past the rows gets options that fit the current mode.
QVDeckCardWidgetOptions QVDeckDetailMenuWidget::cellOptions(int itemIndex, int index, bool listMode) const
{
    const CardListActions& actions = m_state->actions();
    CardRowList* rows = m_state->sectionCards(itemIndex);
    QVDeckCardWidgetOptions options{.selectMode = actions.isSelecting};
    if (!rows || index < 0 || index >= rows->size()) return options;
    const Row card = rows->at(index);
    options.selected = actions.selectedCardIds.contains(card.value(QStringLiteral("id")).toLongLong());
    // The grid cells here carry neither icon action.
    if (!listMode) return options;
    // The method is const, yet the callbacks it hands out act on the tab later, hence the cast.
    // The guard covers a cell whose callback outlives the tab.
    QPointer<QVDeckDetailMenuWidget> tab(const_cast<QVDeckDetailMenuWidget*>(this));
    // The callbacks capture the id and a copy of the row rather than the list, so they don't
    // depend on the row keeping its index.
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    options.flagCallback = [tab, cardId] {
        if (tab) CardListMenus::openFlagMenu(tab, tab->m_state->actions(), cardId);
    };
    options.collectionCallback = [tab, card] {
        if (tab) tab->m_state->actions().toggleFavourite(card);
    };
    return options;
}

// The row is looked up again on each press, and an index that no longer fits opens no menu.
void QVDeckDetailMenuWidget::openCardMenu(int itemIndex, int index, QPoint global)
{
    CardRowList* rows = m_state->sectionCards(itemIndex);
    if (!rows || index < 0 || index >= rows->size()) return;
    // A menu action may finish after the page is gone; the reload is then skipped.
    QPointer<QVDeckDetailMenuWidgetState> state(m_state);
    CardListMenus::openCardMenu(
        this, m_state->actions(), rows->at(index), global,
        {.listLayout = m_state->isListMode, .orderRow = true, .listClearsSelection = true, .reload = [state] {
             if (state) state->loadData();
         }});
}

// Writes the order on screen back as the study order once confirmed. The ids are read when the
// user agrees, not when the question appears, so they reflect the list at that moment.
void QVDeckDetailMenuWidget::tapUseOrder()
{
    QPointer<QVDeckDetailMenuWidgetState> state(m_state);
    App::app().confirm(
        this,
        [state] {
            if (state) state->sortCardList(state->cardList().integers(QStringLiteral("id")));
        },
        tr_(this, "使用此排序学习将会按照当前排序来重新排序卡片"), tr_(this, "按照此排序学习？"));
}

void QVDeckDetailMenuWidget::tapCard(int itemIndex, int index)
{
    CardRowList* rows = m_state->sectionCards(itemIndex);
    if (!rows || index < 0 || index >= rows->size()) return;
    // While selecting, a tap goes to the selection and returns before the browser can open.
    if (m_state->actions().isSelecting) {
        m_state->actions().tapCard(rows->at(index).value(QStringLiteral("id")).toLongLong());
        return;
    }
    QPointer<QVDeckDetailMenuWidgetState> state(m_state);
    // The browser gets this section's own list, not the cards of the whole tab, so index counts
    // within the section. Its return reloads the state.
    routes::reviewBrowser.open(this, *rows, index, [state] {
        if (state) state->loadData();
    });
}

void QVDeckDetailMenuWidget::tapPractice()
{
    // Takes the cards of the whole current view. With none, a notice is shown and no study page is
    // pushed.
    const RowList cards = m_state->viewCards();
    if (cards.isEmpty()) {
        Notices::current().toast(tr_(this, "当前无可练习卡片"));
        return;
    }
    App::app().routerPush(this, routes::selectedStudy.open(cards));
}

// The flag ignores a second pull while the first is running. It is cleared in the completion
// callback, together with hiding the progress bar, so the state has to call back for pulling to
// work again.
void QVDeckDetailMenuWidget::pullToRefresh()
{
    if (m_refreshing) return;
    m_refreshing = true;
    m_pull->show();
    QPointer<QVDeckDetailMenuWidget> tab(this);
    m_state->pullToRefresh([tab] {
        if (!tab) return;
        tab->m_refreshing = false;
        tab->m_pull->hide();
    });
}

// With reloadOnReturn false the callback stays empty and the tab keeps what it has loaded. The
// name and count buttons pass true, a tap on the rest of the row passes false.
void QVDeckDetailMenuWidget::openDeck(const Json& deck, bool reloadOnReturn)
{
    std::function<void()> onBack;
    if (reloadOnReturn) {
        QPointer<QVDeckDetailMenuWidgetState> state(m_state);
        onBack = [state] {
            if (state) state->loadData();
        };
    }
    App::app().routerPush(this, routes::deckPage.open(deck, std::move(onBack)));
}

// Updates the column number and moves the floating controls. The slots aren't rebuilt here, which
// keeps resizing cheap.
void QVDeckDetailMenuWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_state->gridColumns = QVDeckDetailMenuWidgetState::gridColumnsFor(width());
    placePractice();
}

// Neither control is in a layout, so this must run whenever the size changes. In a tab of 400 by
// 800 the pill goes to x = (400 - 140) / 2 = 130 and y = 800 - 55 - 20 = 725. raise() keeps both
// above the scroll area.
void QVDeckDetailMenuWidget::placePractice()
{
    m_practice->move((width() - m_practice->width()) / 2, height() - m_practice->height() - 20);
    m_practice->raise();
    m_batchBar->setGeometry(0, height() - QVCardBatchBarWidget::kHeight, width(), QVCardBatchBarWidget::kHeight);
    m_batchBar->raise();
}

// The buttons inside a header consume their own releases, so what arrives here comes from the
// space around them.
bool QVDeckDetailMenuWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* header = qobject_cast<QVDeckDetailDckTitleWidget*>(watched);
        auto* release = static_cast<QMouseEvent*>(event);
        // A release at y = 50 on a row 44 high lies outside and opens nothing.
        if (header && release->button() == Qt::LeftButton && header->rect().contains(release->position().toPoint())) {
            // A copy, so the deck stays valid even if the header is removed while the new page
            // opens.
            const Json deck = header->deckMap();
            openDeck(deck, false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The pointer is good until redraw() replaces the pop-over, so callers should ask again instead of
// keeping it.
QVPopOverSortWidget* QVDeckDetailMenuWidget::sortWidget() const
{
    return m_sort;
}
