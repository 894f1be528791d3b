/*
 * Shows the cards of a deck as a sheet with a header, a placeholder for the empty case, a scrolled
 * grid and a batch bar. The state object holds the rows, the layout flag and the selection, and
 * the widgets merely mirror them. Taps, presses and long presses from the grid go to the state or
 * its card actions; a change there comes back as the changed signal, and redraw copies the state
 * into the widgets. Selection marks and cell callbacks are fixed when a cell is made, so redraw
 * also has to get the cells made again.
 */
#include "QVDeckModelCardWidget.h"

#include "App.h"
#include "CardListMenus.h"
#include "common/CardGrid.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVDeckCardWidget.h"
#include "component/RouteStack.h"
#include "component/ShownDeckName.h"
#include "route/Routes.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used twice: as the header's fixed height and as the strip that sizeHint leaves free on the
// screen.
constexpr int kModelCardHeaderHeight = 44;

} // namespace

QVDeckModelCardWidget::QVDeckModelCardWidget(const Json& deckMap, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckModelCardWidgetState(deckMap, this))
{
    setObjectName(QStringLiteral("deckCardSheet"));
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The rule is bound to the object name, so the background and the rounded corners do not
    // spread to child widgets.
    setStyleSheet(QStringLiteral("#deckCardSheet { background: #F5F6F8; border-top-left-radius: 12px;"
                                 " border-top-right-radius: 12px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget(this);
    header->setFixedHeight(kModelCardHeaderHeight);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(16, 0, 16, 0);
    auto* name = new QLabel(shownDeckName(DeckEntries::nameOf(deckMap)), header);
    name->setObjectName(QStringLiteral("sheetDeckName"));
    name->setStyleSheet(QStringLiteral("color: #333333; font-size: 16px; font-weight: 600;"));
    line->addWidget(name, 1);
    m_layout = new QPushButton(header);
    m_layout->setObjectName(QStringLiteral("layoutToggle"));
    m_layout->setFlat(true);
    m_layout->setFixedSize(24, 24);
    m_layout->setIconSize(QSize(20, 20));
    m_layout->setStyleSheet(QStringLiteral("border: none;"));
    m_layout->setCursor(Qt::PointingHandCursor);
    connect(m_layout, &QPushButton::clicked, m_state, &QVDeckModelCardWidgetState::toggleLayout);
    line->addWidget(m_layout);
    column->addWidget(header);

    m_empty = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(m_empty);
    emptyColumn->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel(m_empty);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/card_empty_holder.png")));
    auto* text = new QLabel(App::changeLangeString(this, QStringLiteral("当前分类暂没有卡片")), m_empty);
    text->setObjectName(QStringLiteral("emptyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    emptyColumn->addWidget(picture);
    emptyColumn->addWidget(text);
    column->addWidget(m_empty, 1);

    // The call returns the scroll area and hands back the grid inside it through the last
    // argument, so m_grid is set from here on. The grid works on the state's own row list, not on
    // one kept by the sheet.
    m_scroll = CardGridArea::scrolled(m_state->rows(), this, &m_grid);
    m_grid->setCellOptions([this](int index, bool listMode) { return cellOptions(index, listMode); });
    m_grid->setLongPressEnabled(true);
    connect(m_grid, &CardGridArea::tapped, this, &QVDeckModelCardWidget::tapCard);
    // Keeps the global point of the latest press in the actions object, which the menu calls below
    // are given.
    connect(m_grid, &CardGridArea::pressedDown, this,
            [this](int, QPoint global) { m_state->actions().pressPosition = global; });
    connect(m_grid, &CardGridArea::longPressed, this, &QVDeckModelCardWidget::openCardMenu);
    column->addWidget(m_scroll, 1);

    // The deck map is fetched through a callback, so the bar gets it from the state at the time it
    // asks.
    m_batchBar = CardListMenus::makeBatchBar(this, m_state->actions(),
                                             [this] { return std::optional<Json>(m_state->deckMap()); });
    m_batchBar->setObjectName(QStringLiteral("sheetBatchBar"));
    column->addWidget(m_batchBar);

    // The state has already read its cards in its own constructor, before this connection existed.
    // The direct redraw after it is what shows that first read.
    connect(m_state, &QVDeckModelCardWidgetState::changed, this, &QVDeckModelCardWidget::redraw);
    redraw();
}

// Takes the navigator's height less the header, but at least 320. Without a navigator the height
// is 700 - 44 = 656; with one of 300 the difference of 256 is raised to 320.
QSize QVDeckModelCardWidget::sizeHint() const
{
    RouteStack* stack = App::app().navigator();
    const int screen = stack ? stack->height() : 700;
    return QSize(375, std::max(320, screen - kModelCardHeaderHeight));
}

void QVDeckModelCardWidget::redraw()
{
    const QVDeckModelCardWidgetState& s = *m_state;
    const CardListActions& actions = s.actions();
    m_layout->setIcon(
        QIcon(ImageAssets::pixmap(s.isListMode ? QStringLiteral("assets/images/deckmenu_liebiaopailie.png")
                                               : QStringLiteral("assets/images/deckmenu_fanggepailie.png"),
                                  QSize(20, 20))));
    // Exactly one of the placeholder and the scroll area is visible. Both have stretch 1, so they
    // fill the same space in turn.
    const bool empty = s.rows().isEmpty();
    m_empty->setVisible(empty);
    m_scroll->setVisible(!empty);
    m_state->gridColumns = CardGrid::forWidth(width()).columns;
    // The selection marks are drawn when the cells are made.
    if (m_grid->listMode() == s.isListMode) m_grid->rebuild();
    // Must come after the comparison above. If the mode is unchanged, the cells were just rebuilt;
    // if it differs, the rebuild was skipped and this call makes the switch.
    m_grid->setListMode(s.isListMode);
    m_batchBar->setSelection(int(actions.selectedCardIds.size()), actions.isAllSelected);
    m_batchBar->setVisible(actions.isSelecting);
}

// Keeps the column count in step with the width between redraws. It emits nothing and does not
// touch the cells.
void QVDeckModelCardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_state->gridColumns = CardGrid::forWidth(width()).columns;
}

// Gives both layouts the same options, so the mode argument is unused. An index outside the rows
// still gets the select mode, but no mark and no callbacks.
QVDeckCardWidgetOptions QVDeckModelCardWidget::cellOptions(int index, bool) const
{
    const CardListActions& actions = m_state->actions();
    QVDeckCardWidgetOptions options{.selectMode = actions.isSelecting};
    if (index < 0 || index >= m_state->rows().size()) return options;
    // A copy, because the favourite callback keeps the row and may run after a reload has replaced
    // the list.
    const Row card = m_state->rows().at(index);
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    options.selected = actions.selectedCardIds.contains(cardId);
    // The method is const, but the callbacks need a sheet they can change. The guarded pointer
    // turns them into no-ops once the sheet is gone.
    QPointer<QVDeckModelCardWidget> sheet(const_cast<QVDeckModelCardWidget*>(this));
    options.flagCallback = [sheet, cardId] {
        if (sheet) CardListMenus::openFlagMenu(sheet, sheet->m_state->actions(), cardId);
    };
    options.collectionCallback = [sheet, card] {
        if (sheet) sheet->m_state->actions().toggleFavourite(card);
    };
    return options;
}

// While selecting, a tap goes to the actions object with the card's id; otherwise it opens the
// review browser at that row. An index that no longer fits the rows is ignored.
void QVDeckModelCardWidget::tapCard(int index)
{
    if (index < 0 || index >= m_state->rows().size()) return;
    CardListActions& actions = m_state->actions();
    if (actions.isSelecting) {
        actions.tapCard(m_state->rows().at(index).value(QStringLiteral("id")).toLongLong());
        return;
    }
    // The callback holds the state weakly, since the sheet may be gone when the browser calls
    // back. If it is still there, the cards are read again to pick up what was changed meanwhile.
    QPointer<QVDeckModelCardWidgetState> state(m_state);
    routes::reviewBrowser.open(this, m_state->rows(), index, [state] {
        if (state) state->loadDecks();
    });
}

void QVDeckModelCardWidget::openCardMenu(int index, QPoint global)
{
    if (index < 0 || index >= m_state->rows().size()) return;
    CardListMenus::openCardMenu(this, m_state->actions(), m_state->rows().at(index), global,
                                // Both cells place it at the press height, as the directory's list does.
                                {.listLayout = true});
}
