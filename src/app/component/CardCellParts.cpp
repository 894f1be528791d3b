/*
 * Draws and measures the small parts of a card cell: icons, status dot, wrapped text, picture and
 * the rows of counters. Text of a card goes through ownDirection() and drawInDirection(), so its
 * script and not the interface decides how it runs. The counters take three steps that share one
 * list of runs: counterRuns() places them from (0, 0) for a left-to-right screen, countersHeight()
 * measures them, and drawCounters() moves them into the cell and mirrors them if needed. The
 * layout and the drawing have to use the same width.
 */
#include "CardCellParts.h"

#include "App.h"
#include "component/ImageAssets.h"
#include "component/MirrorUtil.h"
#include "notifier/ThemeStateNotifier.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace CardCellParts {

IconButton::IconButton(QWidget* parent, QString objectName) : QWidget(parent)
{
    setObjectName(std::move(objectName));
    setCursor(Qt::PointingHandCursor);
}

void IconButton::setIcon(const QPixmap& icon)
{
    m_icon = icon;
    update();
}

void IconButton::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = m_icon.deviceIndependentSize();
    // The target is in logical pixels and the source in the pixmap's own: a 40 × 40 pixmap of
    // ratio 2 counts as 20 × 20, so in a button 24 wide it starts at x = 2.
    p.drawPixmap(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_icon,
                 QRectF(m_icon.rect()));
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    // An ignored press would pass to the parent widget. Accepting it also brings the release here,
    // even when the pointer has left the icon by then.
    event->accept();
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release can come from outside the icon after a drag, so the position is tested: dragging
    // off cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

void IconButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The default handler would call mousePressEvent(). Qt sends a further release after the
    // double click, so two quick taps run the callback twice.
    event->accept();
}

QFont font(double pixelSize, QFont::Weight weight)
{
    QFont f = ThemeState::themeFont();
    // Qt takes whole pixel sizes only, so 12.5 becomes 13.
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setWeight(weight);
    return f;
}

void drawStatusDot(QPainter& painter, QPointF topLeft, int status)
{
    // Start and end colour of the gradient. They carry no alpha, which is fine because
    // QColor(QRgb) ignores it and makes them opaque. Status -1 has two equal stops and so a flat
    // fill; values not listed share the default pair.
    std::pair<QRgb, QRgb> stops;
    switch (status) {
    case 0:
        stops = {0xCAFF6C, 0x9DFF4A};
        break;
    case 1:
        stops = {0x6CFFFA, 0x4AB4FF};
        break;
    case 2:
        stops = {0xFFF36C, 0xFFB14A};
        break;
    case 3:
        stops = {0xFF6C6C, 0xDD2222};
        break;
    case -1:
        stops = {0xFFFFFF, 0xFFFFFF};
        break;
    default:
        stops = {0xFF93E2, 0xC142E7};
        break;
    }
    const QRectF dot(topLeft, QSizeF(6, 6));
    QLinearGradient fill(dot.topLeft(), dot.bottomRight());
    fill.setColorAt(0, QColor(stops.first));
    fill.setColorAt(1, QColor(stops.second));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x333333), 1));
    painter.setBrush(fill);
    // A pen 1 wide straddles its path, so the half-pixel inset keeps the border within the 6 × 6
    // box. The path is then 5 × 5, and a radius of 3 exceeds half of that, which makes it a
    // circle.
    painter.drawRoundedRect(dot.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

namespace {

void drawInDirection(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                     Qt::LayoutDirection direction)
{
    // The painter's direction both orders the line and turns a start alignment round.
    const Qt::LayoutDirection was = painter.layoutDirection();
    painter.setLayoutDirection(direction);
    painter.drawText(rect, flags, text);
    painter.setLayoutDirection(was);
}

} // namespace

double drawLines(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
                 int maxLines, Qt::Alignment align)
{
    if (text.isEmpty() || rect.width() <= 0) return 0;
    // The font needs a size set in pixels, as font() gives it: pixelSize() is -1 for a font sized
    // in points.
    const double lineHeight = font.pixelSize() * 1.2;
    int limit = maxLines;
    // A rect 40 high with a 12 px font has lines of 14.4, and 40 / 14.4 = 2.8 gives 2 lines. A
    // rect lower than one line still gets one.
    if (limit <= 0) limit = std::max(1, int(std::floor(rect.height() / lineHeight)));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const Qt::LayoutDirection direction = ownDirection(text);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    while (lines.size() < limit) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(rect.width());
        lines.append(line);
    }
    // One more line is asked for just to learn whether text is left over; it has to happen before
    // endLayout().
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    painter.save();
    painter.setPen(color);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double y = rect.top();
    for (int i = 0; i < lines.size(); ++i) {
        const QTextLine& line = lines[i];
        QString piece = text.mid(line.textStart(), line.textLength());
        // The last line is cut from all the remaining text, not from its own piece: that piece was
        // wrapped to fit, so it would get no ellipsis.
        if (i == lines.size() - 1 && more)
            piece = metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, rect.width());
        const QRectF box(rect.left(), y, rect.width(), lineHeight);
        // Every line in the direction of the whole text, not of the word it happens to start with.
        drawInDirection(painter, box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, piece.trimmed(), direction);
        y += lineHeight;
    }
    painter.restore();
    return lines.size() * lineHeight;
}

Qt::LayoutDirection ownDirection(const QString& text)
{
    // Digits and punctuation have no strong direction, so "123" counts as left to right.
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void drawOwnText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    drawInDirection(painter, rect, flags, text, ownDirection(text));
}

void drawPicture(QPainter& painter, const QRectF& rect, double radius, const QImage& image,
                 std::optional<QColor> failedBox)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    // This replaces a clip the caller may have set, until restore() brings it back.
    painter.setClipPath(clip);
    painter.fillRect(rect, failedBox.value_or(QColor(0xF2F2F2)));
    if (!image.isNull()) {
        // Covering a 100 × 100 rect with a 400 × 200 image scales it to 200 × 100; centred, it
        // loses 50 on the left and 50 on the right to the clip.
        const QSizeF scaled = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(rect.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
        painter.drawImage(target, image);
    }
    painter.restore();
}

QPixmap icon(const QString& path, QSize size, QColor tint)
{
    QPixmap pixmap = ImageAssets::pixmap(path, size);
    if (!tint.isValid() || pixmap.isNull()) return pixmap;
    QPainter p(&pixmap);
    // SourceIn keeps the icon's alpha and takes the colour from the fill, so the shape stays and
    // only its colour changes.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), tint);
    return pixmap;
}

QList<CounterRun> counterRuns(const QWidget* context, double width, qint64 reviews, qint64 lapses,
                              const QString& dueText)
{
    const QFont words = font(10);
    const QFont numbers = font(12);
    const QFontMetricsF wordMetrics(words);
    const QFontMetricsF numberMetrics(numbers);
    const double space = wordMetrics.horizontalAdvance(QLatin1Char(' '));
    // Runs that must share a row, placed from x = 0 within the group. The gap applies only when
    // something stands before the group on its row.
    struct Group
    {
        QList<CounterRun> runs;
        double gapBefore = 0;
        bool atEnd = false;
    };
    // A word and its number stay together on one row, so that a number never joins another word.
    const auto counter = [&](const char* label, qint64 value, double gapBefore) {
        // Trimmed because the space before the number is added as a measured width, not as a
        // character.
        const QString word = App::changeLangeString(context, QString::fromUtf8(label)).trimmed();
        const QString number = QString::number(value);
        const double wordWidth = wordMetrics.horizontalAdvance(word);
        return Group{
            {{word, words, QRectF(0, 0, wordWidth, kBottom), false},
             {number, numbers, QRectF(wordWidth + space, 0, numberMetrics.horizontalAdvance(number), kBottom), true}},
            gapBefore};
    };
    QList<Group> groups{counter("复习", reviews, 0), counter("忘记", lapses, 6)};
    const auto textGroup = [&](const QString& text, double gapBefore, bool atEnd) {
        return Group{
            {{text, words, QRectF(0, 0, wordMetrics.horizontalAdvance(text), kBottom), false}}, gapBefore, atEnd};
    };
    // An empty text measures 0 and takes this branch, where it adds no group.
    if (wordMetrics.horizontalAdvance(dueText) <= width) {
        if (!dueText.isEmpty()) groups.append(textGroup(dueText, 4, true));
    } else {
        // Wider than the cell: its words go on from row to row, each whole.
        const QStringList parts = dueText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < parts.size(); ++i)
            groups.append(textGroup(parts[i], i == 0 ? 4 : space, false));
    }

    QList<CounterRun> placed;
    double x = 0;
    double y = 0;
    for (const Group& group : groups) {
        const double groupWidth = group.runs.last().box.right();
        // At width 100, groups of 40 and 40 end at 40 + 6 + 40 = 86. A due text of 30 would reach
        // 86 + 4 + 30 = 120, so it starts a new row at y = 26 and, being at the end, sits at x =
        // 70. A group at the start of a row is placed there even when it is wider than the cell.
        if (x > 0 && x + group.gapBefore + groupWidth > width) {
            x = 0;
            y += kBottom;
        } else if (x > 0) {
            x += group.gapBefore;
        }
        // The due text sits at the far end of its row.
        const double left = group.atEnd ? std::max(x, width - groupWidth) : x;
        for (CounterRun run : group.runs) {
            run.box.translate(left, y);
            placed.append(run);
        }
        x = left + groupWidth;
    }
    return placed;
}

double countersHeight(const QList<CounterRun>& runs)
{
    // Starting at one row gives an empty list a height of 26; a run on the second row makes it 26
    // + 26 = 52.
    double bottom = kBottom;
    for (const CounterRun& run : runs)
        bottom = std::max(bottom, run.box.bottom());
    return bottom;
}

void drawCounters(QPainter& painter, const QWidget* context, const QRectF& rect, const QList<CounterRun>& runs,
                  const QColor& numberColor)
{
    static const QColor kGreyText(0x686868);
    // Each word and number is a run of its own, placed from the side the reading starts on, so that a
    // number never joins the word beside it whatever the directions of the two.
    const bool mirrored = MirrorUtil::rightToLeft(context);
    for (const CounterRun& run : runs) {
        // Font and pen are set without save(), so the painter keeps those of the last run
        // afterwards.
        painter.setFont(run.font);
        painter.setPen(run.number ? numberColor : kGreyText);
        // The box moves into the cell before mirroring, so that it and rect are in the same
        // coordinates. The extra pixel leaves room for text that comes out slightly wider than
        // measured.
        const QRectF box = run.box.translated(rect.topLeft()).adjusted(0, 0, 1, 0);
        painter.drawText(MirrorUtil::place(mirrored, rect, box),
                         Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine, run.text);
    }
}

} // namespace CardCellParts
