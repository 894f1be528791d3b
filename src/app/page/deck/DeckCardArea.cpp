/*
 * Keeps widgets for just the card rows near the view and swaps them as the user scrolls. rebuild()
 * discards the cells, gives the area the height the whole list would take and calls fillVisible(),
 * which drops cells outside the band and makes the missing ones; scrolling calls fillVisible()
 * alone. cellRect() is the single source of positions, so height, culling and placing agree. Rows,
 * layout flag and selection live in the shared state, and gestures leave as signals carrying the
 * row index.
 */
#include "DeckCardArea.h"

#include "App.h"
#include "CardGestures.h"
#include "QVDeckDetailWidgetState.h"
#include "common/CardGrid.h"
#include "component/CardGridArea.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVDeckListCardWidget.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kEmptyHeight = 220;

} // namespace

DeckCardArea::DeckCardArea(QVDeckDetailWidgetState& state, QScrollArea* scroll, QWidget* parent)
    : QWidget(parent), m_state(state), m_scroll(scroll), m_empty(new QWidget(this))
{
    auto* column = new QVBoxLayout(m_empty);
    column->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel(m_empty);
    picture->setObjectName(QStringLiteral("emptyPicture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(ImageAssets::pixmap(QStringLiteral("assets/images/card_empty_holder.png")));
    auto* text = new QLabel(App::changeLangeString(this, QStringLiteral("当前分类暂没有卡片")), m_empty);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #999999; font-size: 14px;"));
    column->addWidget(picture);
    column->addWidget(text);
    if (m_scroll) connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &DeckCardArea::fillVisible);
    // The review browser writes into the shared rows and removes the deleted ones.
    connect(&m_state.cardList(), &CardRowList::reset, this, &DeckCardArea::rebuild);
    connect(&m_state.cardList(), &CardRowList::rowRemoved, this, &DeckCardArea::rebuild);
    // An index without a cell yields a null pointer, so both casts fail and nothing happens;
    // makeCell() reads the new row once it comes into view. The two casts cover the list and the
    // grid cell type.
    connect(&m_state.cardList(), &CardRowList::rowChanged, this, [this](int index, const Row& row) {
        if (auto* cell = qobject_cast<QVDeckCardWidget*>(m_cells.value(index).data())) cell->setCard(row);
        if (auto* cell = qobject_cast<QVDeckListCardWidget*>(m_cells.value(index).data())) cell->setCard(row);
    });
    rebuild();
}

int DeckCardArea::columns() const
{
    return CardGrid::forWidth(width()).columns;
}

QRect DeckCardArea::cellRect(int index) const
{
    // At width 400 a list cell is 400 - 32 = 368 wide, and row 3 starts at 3 * (150 + 10) = 480.
    const double inner = width() - 2.0 * kMargin;
    if (m_state.isListLayout) return QRect(kMargin, index * (kListRowHeight + kListGap), int(inner), kListRowHeight);
    // Rows fill from the side the reading starts on.
    return MirrorUtil::place(MirrorUtil::rightToLeft(this), rect(),
                             CardGrid::forWidth(width()).cellRect(index).toRect());
}

void DeckCardArea::updateHeight()
{
    const int count = m_state.cardList().size();
    m_empty->setVisible(count == 0);
    if (count == 0) {
        // No layout manages m_empty, so it gets its geometry here, again after each width change
        // through rebuild().
        m_empty->setGeometry(0, 0, width(), kEmptyHeight);
        setFixedHeight(kEmptyHeight);
        return;
    }
    // This height gives the scroll bar its range although few cells exist. Three list rows: the
    // last starts at 320, its bottom() is 469, and the area becomes 485 high.
    setFixedHeight(cellRect(count - 1).bottom() + kMargin);
}

void DeckCardArea::rebuild()
{
    for (const QPointer<QWidget>& cell : std::as_const(m_cells)) {
        if (!cell) continue;
        // A cell may be the one whose tap led here: it goes once its event is over.
        cell->hide();
        cell->deleteLater();
    }
    m_cells.clear();
    updateHeight();
    fillVisible();
}

void DeckCardArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // setFixedHeight() in rebuild() can cause a resize event of its own; comparing widths alone
    // keeps that from rebuilding again.
    if (event->oldSize().width() != event->size().width()) rebuild();
}

void DeckCardArea::fillVisible()
{
    const int count = m_state.cardList().size();
    if (count == 0 || width() <= 0) return;
    const QRect view = CardGridArea::visibleBand(this, m_scroll);
    // Entries whose widget has already been destroyed go too. erase() returns the next entry, so
    // the iterator advances by hand only in the other branch.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!it.value() || !cellRect(it.key()).intersects(view)) {
            if (it.value()) it.value()->deleteLater();
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    // Rows are laid out in order: find the first in view, then walk until one lies below it.
    const int perRow = m_state.isListLayout ? 1 : columns();
    const double pitch = m_state.isListLayout ? kListRowHeight + kListGap : cellRect(0).height() + kGap;
    // Starts one row early so that rounding cannot skip a row. In a list with the view's top at
    // 1000, 1000 / 160 gives 6, less 1 is row 5, while row 6 at 960 is the first in view.
    const int first = perRow * std::max(0, int(view.top() / std::max(1.0, pitch)) - 1);
    // The view may still stand past the end after the list has shrunk; the clamp keeps the index
    // valid.
    for (int i = std::min(first, count - 1); i < count; ++i) {
        const QRect r = cellRect(i);
        if (r.top() > view.bottom()) break;
        if (!r.intersects(view) || m_cells.contains(i)) continue;
        QWidget* cell = makeCell(i);
        cell->setGeometry(r);
        cell->show();
        m_cells.insert(i, cell);
    }
}

QWidget* DeckCardArea::makeCell(int index)
{
    const Row& row = m_state.cardList().at(index);
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    // Select mode and selection are read once, when the cell is made, which is why a change of
    // either calls for rebuild().
    const QVDeckCardWidgetOptions options{.selectMode = m_state.isSelecting,
                                          .selected = m_state.selectedIds.contains(id)};
    QWidget* cell = m_state.isListLayout ? static_cast<QWidget*>(new QVDeckListCardWidget(row, options, this))
                                         : new QVDeckCardWidget(row, cellRect(index).width(), options, this);
    // The captured index stays right because a reset or a removed row rebuilds the cells.
    new CardGestures(cell, {.onTap = [this, index] { Q_EMIT tapped(index); },
                            .onPressDown = [this, index](QPoint global) { Q_EMIT pressedDown(index, global); },
                            .onLongPress = [this, index](QPoint global) { Q_EMIT longPressed(index, global); }});
    return cell;
}
