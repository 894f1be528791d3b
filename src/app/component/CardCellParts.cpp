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
    p.drawPixmap(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_icon,
                 QRectF(m_icon.rect()));
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void IconButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

void IconButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

QFont font(double pixelSize, QFont::Weight weight)
{
    QFont f = ThemeState::themeFont();
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setWeight(weight);
    return f;
}

void drawStatusDot(QPainter& painter, QPointF topLeft, int status)
{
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
    const double lineHeight = font.pixelSize() * 1.2;
    int limit = maxLines;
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
    painter.setClipPath(clip);
    painter.fillRect(rect, failedBox.value_or(QColor(0xF2F2F2)));
    if (!image.isNull()) {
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
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pixmap.rect(), tint);
    return pixmap;
}

void drawCounters(QPainter& painter, const QWidget* context, const QRectF& rect, qint64 reviews, qint64 lapses,
                  const QColor& numberColor, const QString& dueText)
{
    static const QColor kGreyText(0x686868);
    const QString reviewsText = App::changeLangeString(context, QStringLiteral("复习")).trimmed();
    const QString lapsesText = App::changeLangeString(context, QStringLiteral("忘记")).trimmed();
    const QFont count = font(12);
    // A longer language's words take a smaller type, down to 8 px, before the date is cut short.
    QFont small = font(10);
    const QFontMetricsF numbers(count);
    const double numbersWidth =
        numbers.horizontalAdvance(QString::number(reviews)) + numbers.horizontalAdvance(QString::number(lapses));
    double needs = 0;
    double space = 0;
    for (int size = 10; size >= 8; --size) {
        small = font(size);
        const QFontMetricsF words(small);
        space = words.horizontalAdvance(QLatin1Char(' '));
        needs = words.horizontalAdvance(reviewsText) + words.horizontalAdvance(lapsesText) +
                words.horizontalAdvance(dueText) + numbersWidth + 2 * space + 6 + 4;
        if (needs <= rect.width()) break;
    }
    // Still too long: the due date says most and stays whole; the counters' words give up their room.
    QString reviewsWord = reviewsText;
    QString lapsesWord = lapsesText;
    if (needs > rect.width()) {
        const QFontMetricsF words(small);
        const double room =
            std::max(0.0, rect.width() - words.horizontalAdvance(dueText) - numbersWidth - 2 * space - 6 - 4);
        reviewsWord = words.elidedText(reviewsText, Qt::ElideRight, room / 2);
        lapsesWord = words.elidedText(lapsesText, Qt::ElideRight, room / 2);
    }
    // Each word and number is a run of its own, placed from the side the reading starts on, so that a
    // number never joins the word beside it whatever the directions of the two.
    const bool mirrored = MirrorUtil::rightToLeft(context);
    double x = rect.left();
    const auto drawRun = [&](const QString& run, const QFont& runFont, const QColor& color) {
        const double w = QFontMetricsF(runFont).horizontalAdvance(run);
        painter.setFont(runFont);
        painter.setPen(color);
        painter.drawText(MirrorUtil::place(mirrored, rect, QRectF(x, rect.top(), w + 1, rect.height())),
                         Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine, run);
        x += w;
    };
    drawRun(reviewsWord, small, kGreyText);
    x += space;
    drawRun(QString::number(reviews), count, numberColor);
    x += 6;
    drawRun(lapsesWord, small, kGreyText);
    x += space;
    drawRun(QString::number(lapses), count, numberColor);
    x += 4;
    const QRectF dueBox(x, rect.top(), std::max(0.0, rect.right() - x), rect.height());
    painter.setFont(small);
    painter.setPen(kGreyText);
    painter.drawText(MirrorUtil::place(mirrored, rect, dueBox), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(small).elidedText(dueText, Qt::ElideRight, dueBox.width()));
}

} // namespace CardCellParts
