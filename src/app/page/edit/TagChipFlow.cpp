/*
 * Draws all tags as chips in a single widget and works out itself which chip a click meant.
 * place() is the one layout routine: it serves both the height query and relayout, which stores
 * the boxes. Painting and hit testing search those stored boxes by halving, which relies on their
 * running from top to bottom. A click counts only if press and release meet the same part of the
 * same chip.
 */
#include "TagChipFlow.h"

#include "component/ImageAssets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Room above each chip for the raised delete icon. It is reserved outside manage mode too, so rows
// keep their height when the mode changes.
constexpr int kChipTop = 6;
constexpr int kPadding = 12;
constexpr int kIconSide = 16;
// The delete icon sits on the chip's top corner, half over it.
constexpr int kIconOverhang = 8;
const QColor kChipText(0xF8, 0x97, 0x06);
const QColor kChipFill(0xF3, 0xF6, 0xFF);

} // namespace

TagChipFlow::TagChipFlow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tagChips"));
    setCursor(Qt::PointingHandCursor);
    QFont chipFont = font();
    chipFont.setPixelSize(13);
    setFont(chipFont);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TagChipFlow::setTags(const QStringList& tags, bool manage)
{
    m_tags = tags;
    m_manage = manage;
    // An index from a press on the old list could name another tag in the new one, so a press in
    // progress is forgotten.
    m_pressed = -1;
    // Measured once per list: a resize only moves the chips.
    const QFontMetrics metrics(font());
    m_textWidths.clear();
    m_textWidths.reserve(m_tags.size());
    for (const QString& tag : std::as_const(m_tags))
        m_textWidths.append(metrics.horizontalAdvance(tag));
    relayout();
}

// Fills rows from the left and returns the total height; placed may be null when only the height
// is wanted. Boxes are laid out left to right here and mirrored later by relayout.
int TagChipFlow::place(int width, QList<Placed>* placed) const
{
    const int available = std::max(1, width);
    const int iconRoom = m_manage ? kIconOverhang : 0;
    int x = 0;
    int y = 0;
    int rowHeight = kChipHeight + kChipTop;
    for (int i = 0; i < m_tags.size(); ++i) {
        // A text 50 wide gives a chip of 74, and in manage mode a box of 82. With 100 available in
        // manage mode, a text 200 wide is capped at 92 so that its icon still fits. The floor of
        // 24 holds even where the width is smaller.
        const int chip = std::min(m_textWidths.at(i) + 2 * kPadding, std::max(2 * kPadding, available - iconRoom));
        const int boxWidth = chip + iconRoom;
        // The test for x > 0 keeps a chip that is wider than the row from leaving an empty row
        // before it.
        if (x > 0 && x + boxWidth > available) {
            x = 0;
            y += rowHeight + kGap;
        }
        if (placed) placed->append(Placed{QRect(x, y, boxWidth, rowHeight), chip});
        x += boxWidth + kGap;
    }
    return m_tags.isEmpty() ? 0 : y + rowHeight;
}

int TagChipFlow::heightForWidth(int width) const
{
    return place(width, nullptr);
}

void TagChipFlow::relayout()
{
    m_placed.clear();
    m_placed.reserve(m_tags.size());
    const int height = place(width(), &m_placed);
    if (isRightToLeft()) {
        // Mirrors the box within the width. In a width of 300, a box 80 wide at 0 has right() 79
        // and moves to 220, so it ends at 299.
        for (Placed& chip : m_placed)
            chip.box.moveLeft(width() - chip.box.right() - 1);
    }
    // The minimum height lets the scroll area around this widget scroll. The layout depends on the
    // width alone, so a resize that changes only the height gives the same result.
    setMinimumHeight(height);
    updateGeometry();
    update();
}

QRect TagChipFlow::chipRect(int i) const
{
    if (i < 0 || i >= m_placed.size()) return {};
    const Placed& chip = m_placed.at(i);
    // In a right-to-left layout the icon's room is on the left of the box, so the chip starts
    // after it.
    const int left = isRightToLeft() && m_manage ? chip.box.left() + kIconOverhang : chip.box.left();
    return QRect(left, chip.box.top() + kChipTop, chip.chipWidth, kChipHeight);
}

QRect TagChipFlow::deleteRect(int i) const
{
    if (!m_manage || i < 0 || i >= m_placed.size()) return {};
    const QRect chip = chipRect(i);
    // Left to right, a chip 74 wide at 0 puts the icon at 66 to 81, the last column of its box of
    // 82. An icon thus never reaches a neighbour's box.
    const int left = isRightToLeft() ? chip.left() - kIconOverhang : chip.right() + 1 - kIconOverhang;
    return QRect(left, m_placed.at(i).box.top(), kIconSide, kIconSide);
}

void TagChipFlow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TagChipFlow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect dirty = event->rect();
    // Rows run top to bottom: the first chip in view is found by halving.
    const auto first = std::lower_bound(m_placed.cbegin(), m_placed.cend(), dirty.top(),
                                        [](const Placed& chip, int top) { return chip.box.bottom() < top; });
    const QPixmap icon =
        m_manage ? ImageAssets::pixmap(QStringLiteral("assets/images/tag_delete.png"), QSize(14, 14)) : QPixmap();
    for (auto it = first; it != m_placed.cend() && it->box.top() <= dirty.bottom(); ++it) {
        const int i = int(it - m_placed.cbegin());
        const QRect chip = chipRect(i);
        QPainterPath shape;
        shape.addRoundedRect(chip, 6, 6);
        painter.fillPath(shape, kChipFill);
        painter.setPen(kChipText);
        const QRect textRoom = chip.adjusted(kPadding, 0, -kPadding, 0);
        painter.drawText(textRoom, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(m_tags.at(i), Qt::ElideRight, textRoom.width()));
        if (m_manage) painter.drawPixmap(deleteRect(i).adjusted(1, 1, -1, -1), icon);
    }
}

// Returns the chip's index, or -1 for a point in a gap, in which case onDelete is not written.
int TagChipFlow::hitAt(const QPoint& point, bool* onDelete) const
{
    const auto first = std::lower_bound(m_placed.cbegin(), m_placed.cend(), point.y(),
                                        [](const Placed& chip, int y) { return chip.box.bottom() < y; });
    for (auto it = first; it != m_placed.cend() && it->box.top() <= point.y(); ++it) {
        const int i = int(it - m_placed.cbegin());
        // The icon overlaps the chip's corner: it takes the tap there.
        if (deleteRect(i).contains(point)) {
            *onDelete = true;
            return i;
        }
        if (chipRect(i).contains(point)) {
            *onDelete = false;
            return i;
        }
    }
    return -1;
}

void TagChipFlow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint(), &m_pressedDelete) : -1;
    event->accept();
}

void TagChipFlow::mouseReleaseEvent(QMouseEvent* event)
{
    bool onDelete = false;
    const int released = hitAt(event->position().toPoint(), &onDelete);
    const int pressed = std::exchange(m_pressed, -1);
    // Pressing a chip's text and releasing on its delete icon does nothing, since the parts
    // differ. A press that met no chip left -1, which cannot equal a valid index.
    if (event->button() != Qt::LeftButton || released < 0 || released != pressed || onDelete != m_pressedDelete) return;
    // The tag is copied because a receiver may replace m_tags while the signal is being handled.
    const QString tag = m_tags.at(released);
    onDelete ? Q_EMIT deleteAsked(tag) : Q_EMIT chosen(tag);
}
