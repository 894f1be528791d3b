/*
 * Keeps cell widgets only for the rows near the scroll viewport and turns mouse events on them
 * into signals that carry a row index. rebuild() drops the cells and sets the full height from the
 * row count, then fillVisible() makes the cells for the current band. Scrolling calls
 * fillVisible() alone, while a change of width, mode or reading direction goes through rebuild().
 * Both work on m_cells, where a row with an entry is not made again. Each cell carries its row
 * index as a property and has this area as its event filter, which is how a press finds its way
 * back to a row.
 */
#include "CardGridArea.h"

#include "App.h"
#include "MirrorUtil.h"
#include "QVDeckCardWidget.h"
#include "QVDeckListCardWidget.h"
#include "common/CardGrid.h"
#include "common/Timers.h"
#include "study/CardRowList.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Written on each cell by fillVisible() and read back by eventFilter(). The number is fixed when
// the cell is made, so a removed row has to lead to rebuild(), or the cells after it would report
// the wrong row.
const char* const kIndexProperty = "cardGridIndex";
// The deck study page's list: 150-high rows 10 apart, inset as the grid.
constexpr int kListGap = 10;

} // namespace

// `grid` must point to a variable, as it is written without a check. The scroll area belongs to
// `parent`, and the caller must delete it when that is null.
QScrollArea* CardGridArea::scrolled(CardRowList& rows, QWidget* parent, CardGridArea** grid)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    *grid = new CardGridArea(rows, scroll, content);
    column->addWidget(*grid);
    // Takes the height left over when the rows are shorter than the view, so the grid stays at the
    // top.
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

// `rows` is held by reference and must outlive the area. `scroll` may be null: nothing then
// follows a scroll bar, and visibleBand() answers with the whole area. The first cells are made
// here, before a host can set options, so they have the default ones until the next rebuild.
CardGridArea::CardGridArea(CardRowList& rows, QScrollArea* scroll, QWidget* parent)
    : QWidget(parent), m_rows(rows), m_scroll(scroll)
{
    if (m_scroll) {
        connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &CardGridArea::fillVisible);
        // A taller view shows more rows.
        connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CardGridArea::fillVisible);
    }
    // The review browser writes into the shared rows and removes the deleted ones.
    connect(&m_rows, &CardRowList::reset, this, &CardGridArea::rebuild);
    connect(&m_rows, &CardRowList::rowRemoved, this, &CardGridArea::rebuild);
    // Only a row that has a cell needs work here. Any other row is read from m_rows when its cell
    // is made, so it shows the new content then.
    connect(&m_rows, &CardRowList::rowChanged, this, [this](int index, const Row& row) {
        QWidget* cell = m_cells.value(index);
        if (auto* tile = qobject_cast<QVDeckCardWidget*>(cell)) tile->setCard(row);
        if (auto* line = qobject_cast<QVDeckListCardWidget*>(cell)) line->setCard(row);
    });
    rebuild();
}

void CardGridArea::setListMode(bool listMode)
{
    if (m_listMode == listMode) return;
    m_listMode = listMode;
    rebuild();
}

int CardGridArea::columns() const
{
    return m_listMode ? 1 : CardGrid::forWidth(width()).columns;
}

QRect CardGridArea::cellRect(int index) const
{
    // Row 3 starts at 3 × (150 + 10) = 480. The width stops at 0 when the area is narrower than
    // its two margins. The index is not checked against the row count.
    if (m_listMode) {
        const int margin = int(CardGrid::kMargin);
        return QRect(margin, index * (QVDeckListCardWidget::kHeight + kListGap), std::max(0, width() - 2 * margin),
                     QVDeckListCardWidget::kHeight);
    }
    // Rows fill from the side the reading starts on.
    return MirrorUtil::place(MirrorUtil::rightToLeft(this), rect(),
                             CardGrid::forWidth(width()).cellRect(index).toRect());
}

QMap<int, QPointer<QVDeckCardWidget>> CardGridArea::cells() const
{
    QMap<int, QPointer<QVDeckCardWidget>> tiles;
    // In the map a cell may already be null, or be a list cell; the cast drops both.
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it)
        if (auto* tile = qobject_cast<QVDeckCardWidget*>(it.value().data())) tiles.insert(it.key(), tile);
    return tiles;
}

void CardGridArea::rebuild()
{
    for (const QPointer<QWidget>& cell : std::as_const(m_cells)) {
        if (!cell) continue;
        // A cell may be the one whose tap led here: it goes once its event is over.
        cell->hide();
        cell->deleteLater();
    }
    // Must come before fillVisible(), which skips an index that still has an entry.
    m_cells.clear();
    const int count = m_rows.size();
    // The gap lies between rows only, so three list rows take 3 × 160 − 10 = 470. No rows give 0,
    // where the formula would give −10. A fractional grid height is rounded up so that the last
    // row is not cut.
    if (m_listMode)
        setFixedHeight(count == 0 ? 0 : count * (QVDeckListCardWidget::kHeight + kListGap) - kListGap);
    else
        setFixedHeight(int(std::ceil(CardGrid::forWidth(width()).height(count))));
    fillVisible();
}

void CardGridArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // rebuild() sets the height itself, which leads back here with the same width. Without the
    // comparison that would start another rebuild.
    if (event->oldSize().width() != event->size().width()) rebuild();
}

void CardGridArea::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The rows fill from the other side.
    if (event->type() == QEvent::LayoutDirectionChange) rebuild();
}

QRect CardGridArea::visibleBand(const QWidget* area, const QScrollArea* scroll)
{
    // mapFrom() needs the viewport to be an ancestor of the area, so this is settled first.
    if (!scroll || !scroll->viewport()->isAncestorOf(area)) return area->rect();
    const QPoint origin = area->mapFrom(scroll->viewport(), QPoint(0, 0));
    const int h = scroll->viewport()->height();
    // With a viewport 600 high and the grid scrolled by 1000, the origin is at 1000 and the band
    // runs from 400 for 1800 pixels.
    return QRect(0, origin.y() - h, area->width(), 3 * h);
}

void CardGridArea::fillVisible()
{
    const int count = m_rows.size();
    if (count == 0 || width() <= 0) return;
    const QRect view = visibleBand(this, m_scroll);
    // Drops the cells that left the band, and entries whose widget is already gone, before new
    // ones are made. erase() returns the next position, so the iterator moves on only in the other
    // branch.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!it.value() || !cellRect(it.key()).intersects(view)) {
            if (it.value()) it.value()->deleteLater();
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    const CardGrid grid = CardGrid::forWidth(width());
    // The distance between the tops of two rows. The lower limit of 1 keeps the division below
    // away from zero.
    const double pitch =
        m_listMode ? double(QVDeckListCardWidget::kHeight + kListGap) : std::max(1.0, grid.cellHeight + CardGrid::kGap);
    // Starts one row early, so rounding cannot miss a row. A list band from 400 gives int(400 /
    // 160) − 1 = 1; row 1 ends above the band and is skipped, and row 2, at 320 to 469, gets the
    // first cell. A band that starts above the grid gives 0.
    const int first = columns() * std::max(0, int(view.top() / pitch) - 1);
    for (int i = std::min(first, count - 1); i < count; ++i) {
        const QRect r = cellRect(i);
        // Tops do not decrease as the index grows, so no later row can reach the band.
        if (r.top() > view.bottom()) break;
        if (!r.intersects(view) || m_cells.contains(i)) continue;
        QVDeckCardWidgetOptions options;
        if (m_cellOptions)
            options = m_cellOptions(i, m_listMode);
        else if (m_listMode && m_listActions)
            options = m_listActions(i);
        QWidget* cell = m_listMode ? static_cast<QWidget*>(new QVDeckListCardWidget(m_rows.at(i), options, this))
                                   : new QVDeckCardWidget(m_rows.at(i), r.width(), options, this);
        // No layout manages the cells, so each is placed by hand. A child added to a parent
        // already on screen stays hidden until show().
        cell->setGeometry(r);
        cell->setProperty(kIndexProperty, i);
        cell->setCursor(Qt::PointingHandCursor);
        cell->installEventFilter(this);
        cell->show();
        m_cells.insert(i, cell);
    }
}

bool CardGridArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        m_pressedCell = press->button() == Qt::LeftButton ? watched : nullptr;
        m_pressAt = press->globalPosition().toPoint();
        m_longPressed = false;
        // A pending timer is not cancelled but outdated. If this press is number 5, its release or
        // a drag raises the count to 6, and the callback finds that 5 no longer matches.
        const quint64 pressNumber = ++m_press;
        if (m_longPressEnabled) {
            const int index = watched->property(kIndexProperty).toInt();
            Q_EMIT pressedDown(index, m_pressAt);
            // Returning true keeps this press from the cell. m_pressedCell is null for a right
            // press, so its release gives no tap.
            if (press->button() == Qt::RightButton) {
                Q_EMIT longPressed(index, m_pressAt);
                return true;
            }
            if (press->button() == Qt::LeftButton) {
                // A rebuild may delete the cell during the wait, and the guarded pointer then
                // reads as null.
                QPointer<QObject> cell(watched);
                App::app().timers().singleShot(kLongPressMs, this, [this, cell, pressNumber, index] {
                    if (pressNumber != m_press || !cell || m_pressedCell != cell) return;
                    // Set before the signal, so that the release ending this press is not reported
                    // as a tap as well.
                    m_longPressed = true;
                    Q_EMIT longPressed(index, m_pressAt);
                });
            }
        }
    } else if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        // A drag (a scroll or a swipe) is no long press.
        if (m_pressedCell == watched && (move->globalPosition().toPoint() - m_pressAt).manhattanLength() > kSlop)
            ++m_press;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* release = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: 5 across and 3 down make 8 and still count as a
        // tap, 5 and 4 do not.
        const bool tap = m_pressedCell == watched && release->button() == Qt::LeftButton && !m_longPressed &&
                         (release->globalPosition().toPoint() - m_pressAt).manhattanLength() <= kSlop;
        // The press is closed before the signal goes out, since a host may rebuild the grid in its
        // handler. The cell is still there for the rest of this call because rebuild() deletes it
        // later.
        m_pressedCell = nullptr;
        ++m_press;
        if (tap) Q_EMIT tapped(watched->property(kIndexProperty).toInt());
    }
    return QWidget::eventFilter(watched, event);
}
