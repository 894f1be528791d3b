/*
 * Paints a range of days as week columns and weekday rows, scrolls them sideways and turns a tap
 * into a day. setRange() comes first: it fixes the days, clears the data and shows the newest
 * week; setData() then fills the colours. Positions are worked out as read from the left, and
 * onScreen() mirrors them for right-to-left languages. Painting and hit testing both use
 * dayRect(), so they agree. m_atNewest remembers whether the view stands at its end, so that a
 * resize can keep it there.
 */
#include "QVHeatMapWidget.h"

#include "common/AppState.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kHeatLabelWidth = 30;
constexpr int kHeatMonthRow = 18;
constexpr int kHeatEndPad = 8;
constexpr int kHeatPitch = QVHeatMapWidget::kCellSize + QVHeatMapWidget::kCellGap;
// A press that moves further scrolls the map instead of choosing a day.
constexpr int kHeatSlop = 8;
const QColor kHeatEmptyCell(0xEEEEEE);

// Sunday is row 0.
int heatRowOf(const QDate& day)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder gives Monday 1, Saturday 6 and
    // Sunday 0.
    return day.dayOfWeek() % 7;
}

} // namespace

QIcon QVHeatMapWidget::yearArrow(const char* image, const QColor& colour)
{
    QPixmap arrow = ImageAssets::pixmap(QString::fromLatin1(image), QSize(20, 20));
    QPainter tint(&arrow);
    // SourceIn keeps the picture's alpha and replaces its colour, so the fill tints only the
    // arrow's shape.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(arrow.rect(), colour);
    tint.end();
    QIcon icon;
    icon.addPixmap(arrow, QIcon::Normal);
    // Given explicitly, since Qt would otherwise derive its own greyed picture for a disabled
    // button.
    icon.addPixmap(arrow, QIcon::Disabled);
    return icon;
}

QToolButton* QVHeatMapWidget::yearArrowButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QVHeatMapWidget::QVHeatMapWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("heatMap"));
    setFixedHeight(kHeight);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal { height: 6px; background: transparent; }"
                       "QScrollBar::handle:horizontal { background: #D0D0D0;"
                       " border-radius: 3px; min-width: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"));
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        m_atNewest = value >= horizontalScrollBar()->maximum();
        viewport()->update();
    });
}

void QVHeatMapWidget::setRange(const QDate& first, const QDate& last)
{
    m_first = first;
    m_last = last;
    m_data.clear();
    updateScrollRange();
    // Set after updateScrollRange(), whose range change can move the bar and make the valueChanged
    // handler clear the flag.
    m_atNewest = true;
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    viewport()->update();
}

void QVHeatMapWidget::setData(const HeatData& data)
{
    m_data = data;
    viewport()->update();
}

int QVHeatMapWidget::columnOf(const QDate& day) const
{
    // Days are counted from the Sunday of the first week. In a year that starts on a Wednesday
    // (row 3), 4 January gives (3 + 3) / 7 = column 0, and 5 January, a Sunday, gives (3 + 4) / 7
    // = column 1.
    return int((heatRowOf(m_first) + m_first.daysTo(day)) / 7);
}

int QVHeatMapWidget::contentWidth() const
{
    if (!m_first.isValid() || !m_last.isValid() || m_last < m_first) return 0;
    return labelWidth() + (columnOf(m_last) + 1) * kHeatPitch + kHeatEndPad;
}

void QVHeatMapWidget::updateScrollRange()
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setPageStep(viewport()->width());
    bar->setSingleStep(kHeatPitch);
    bar->setRange(0, std::max(0, contentWidth() - viewport()->width()));
}

QRect QVHeatMapWidget::dayRect(const QDate& day) const
{
    // A day outside the range gets an empty rectangle, which contains no point; dayAt() relies on
    // that.
    if (!day.isValid() || day < m_first || day > m_last) return {};
    const int x = labelWidth() + columnOf(day) * kHeatPitch + kCellGap / 2 - horizontalScrollBar()->value();
    const int y = kHeatMonthRow + heatRowOf(day) * kHeatPitch + kCellGap / 2;
    return onScreen(QRect(x, y, kCellSize, kCellSize));
}

QRect QVHeatMapWidget::onScreen(const QRect& logical) const
{
    return MirrorUtil::place(MirrorUtil::rightToLeft(this), viewport()->rect(), logical);
}

QDate QVHeatMapWidget::dayAt(const QPoint& viewportPos) const
{
    // Worked out as read from the left.
    const QPoint pos = MirrorUtil::rightToLeft(this)
                           ? QPoint(viewport()->width() - 1 - viewportPos.x(), viewportPos.y())
                           : viewportPos;
    if (!m_first.isValid() || pos.x() < labelWidth() || pos.y() < kHeatMonthRow) return {};
    const int column = (pos.x() - labelWidth() + horizontalScrollBar()->value()) / kHeatPitch;
    const int row = (pos.y() - kHeatMonthRow) / kHeatPitch;
    if (row > 6) return {};
    // The inverse of columnOf(). With the first day in row 3, column 1 and row 0 give 7 + 0 - 3 =
    // 4 days after it; column 0 and row 0 give 3 days before it, which the next line rejects.
    const QDate day = m_first.addDays(qint64(column) * 7 + row - heatRowOf(m_first));
    // dayRect() is in screen coordinates, so the original point is tested, not the mirrored one. A
    // tap in the gap between cells yields no day.
    return dayRect(day).contains(viewportPos) ? day : QDate();
}

QColor QVHeatMapWidget::dayColour(const QDate& day) const
{
    // A day missing from the data is looked up as 0, and a count without a colour gets the empty
    // grey.
    const auto rgb = StudyHistoryService::heatColour(m_data.value(day, 0));
    return rgb ? QColor(QRgb(*rgb)) : kHeatEmptyCell;
}

int QVHeatMapWidget::labelWidth() const
{
    const QString& language = AppState::instance().languageCode;
    QFont small = font();
    small.setPixelSize(10);
    // Measured again when the language or the font changes (the map is first sized before it is polished).
    const QString key = language + QLatin1Char('|') + small.key();
    // dayRect() asks for this width for each cell painted, so the names are measured only when the
    // key changes.
    if (key == m_labelLanguage) return m_labelWidth;
    m_labelLanguage = key;
    const QFontMetrics metrics(small);
    const QLocale names = language.isEmpty() ? QLocale::c() : QLocale(language);
    int widest = 0;
    for (int day = 1; day <= 7; ++day)
        widest = qMax(widest, metrics.horizontalAdvance(names.dayName(day, QLocale::ShortFormat)));
    // Names up to 20 pixels wide fit the default 30; a 25-pixel name gives 35.
    m_labelWidth = qMax(kHeatLabelWidth, widest + 10);
    return m_labelWidth;
}

void QVHeatMapWidget::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    if (!m_first.isValid() || m_last < m_first) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Weeks scrolled towards the start pass under the weekday names, which sit on the side the reading
    // starts from; the newest week is at the far end.
    p.setClipRect(onScreen(QRect(labelWidth(), 0, viewport()->width() - labelWidth(), viewport()->height())));
    const int scroll = horizontalScrollBar()->value();
    // Starts one column before the first visible one, but not below 0: scrolled by 3.5 pitches, it
    // begins at column 2.
    const int firstColumn = std::max(0, (scroll - kHeatPitch) / kHeatPitch);
    const int lastColumn = (scroll + viewport()->width()) / kHeatPitch + 1;
    for (QDate day = m_first.addDays(qint64(firstColumn) * 7 - heatRowOf(m_first)); day <= m_last;
         day = day.addDays(1)) {
        // The loop begins on a Sunday, which in the first week can lie before the range.
        if (day < m_first) continue;
        if (columnOf(day) > lastColumn) break;
        p.setBrush(dayColour(day));
        p.drawRoundedRect(dayRect(day), 4, 4);
    }

    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(0x999999));
    // Month and weekday names in the interface's language.
    const QString& language = AppState::instance().languageCode;
    const QLocale names = language.isEmpty() ? QLocale::c() : QLocale(language);
    // Month names over the week of each month's first day, in the form that stands alone ("май", not "мая").
    for (QDate month(m_first.year(), m_first.month(), 1); month <= m_last; month = month.addMonths(1)) {
        // If the range starts in mid-month, that month's name stands over the first day shown.
        const QDate shown = std::max(month, m_first);
        const int x = labelWidth() + columnOf(shown) * kHeatPitch + kCellGap / 2 - scroll;
        p.drawText(onScreen(QRect(x, 0, 40, kHeatMonthRow)), Qt::AlignLeft | Qt::AlignVCenter,
                   names.standaloneMonthName(month.month(), QLocale::ShortFormat));
    }
    // The weekday names stay put while the weeks scroll.
    p.setClipping(false);
    for (int row = 0; row < 7; ++row)
        p.drawText(onScreen(QRect(0, kHeatMonthRow + row * kHeatPitch, labelWidth() - 4, kHeatPitch)),
                   Qt::AlignRight | Qt::AlignVCenter, names.dayName(row == 0 ? 7 : row, QLocale::ShortFormat));
}

void QVHeatMapWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Copied before the range changes, since that can move the bar and overwrite m_atNewest.
    const bool atNewest = m_atNewest;
    updateScrollRange();
    if (atNewest) horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
}

void QVHeatMapWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    m_pressed = true;
    m_dragged = false;
    m_pressAt = event->position().toPoint();
    // Each move scrolls relative to this value, so dragging back to the press point restores the
    // old position.
    m_pressScroll = horizontalScrollBar()->value();
}

void QVHeatMapWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) return QAbstractScrollArea::mouseMoveEvent(event);
    const int dx = event->position().toPoint().x() - m_pressAt.x();
    // Exactly 8 pixels still counts as a tap, 9 as a drag. The flag stays set until the next
    // press, so moving back does not choose a day.
    if (std::abs(dx) > kHeatSlop) m_dragged = true;
    // The weeks follow the pointer: towards older weeks on the side the reading starts from.
    if (m_dragged) horizontalScrollBar()->setValue(m_pressScroll - (MirrorUtil::rightToLeft(this) ? -dx : dx));
}

void QVHeatMapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    m_pressed = false;
    if (m_dragged) return;
    const QDate day = dayAt(event->position().toPoint());
    if (day.isValid()) Q_EMIT dayTapped(day);
}

void QVHeatMapWidget::wheelEvent(QWheelEvent* event)
{
    // Sideways turns scroll the weeks; upright ones belong to the page.
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        // An ignored event goes on to the parent, which lets the page scroll; equal amounts count
        // as upright.
        event->ignore();
        return;
    }
    // A turn of 120 moves the weeks by 60 pixels.
    const int step = delta.x() / 2;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (MirrorUtil::rightToLeft(this) ? -step : step));
    event->accept();
}
