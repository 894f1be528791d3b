/*
 * Paints question and answer cards side by side and lets the user page through them. The shared
 * state is m_position, a fractional page index: 1.5 is halfway between the second and the third
 * card. Drags set it directly, while wheel turns, releases and outside calls glide it through
 * animateTo; each change asks for a repaint, and cardRect turns it into pixels. A new drag or
 * glide stops the running glide first, so m_position has one driver at a time.
 */
#include "AiPairPager.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kCardPadding = 16;
constexpr int kQuestionLines = 5;
constexpr int kAnswerFontPx = 16;
constexpr double kAnswerLineHeight = 1.2;

QFont pairFont(int pixels, bool bold)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Draws `text` in at most `maxLines` lines of `width`, the last shown one ending with an ellipsis when
// text remains; returns the height used.
qreal drawLines(QPainter& painter, const QString& text, const QFont& font, qreal lineHeight, const QPointF& at,
                qreal width, int maxLines)
{
    if (maxLines <= 0 || text.isEmpty()) return 0;
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QList<QTextLine> lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lines.append(line);
    }
    // One more line is asked for only to learn whether text remains; it is invalid once everything
    // has been laid out.
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    painter.setFont(font);
    qreal y = at.y();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString shown = text.mid(lines[i].textStart(), lines[i].textLength());
        // The last line is given all the remaining text, not just its own part, so that elidedText
        // has something to cut. simplified() turns line breaks into spaces, which keeps it on one
        // line.
        if (i == lines.size() - 1 && more)
            shown = metrics.elidedText(text.mid(lines[i].textStart()).simplified(), Qt::ElideRight, width);
        painter.drawText(QRectF(at.x(), y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, shown.trimmed());
        y += lineHeight;
    }
    return y - at.y();
}

} // namespace

AiPairPager::AiPairPager(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aiPairPager"));
    setMinimumHeight(200);
}

void AiPairPager::setPairs(const QList<AiCardText::Pair>& pairs)
{
    m_pairs = pairs;
    // A shorter list pulls the position back to its last page: at position 4, a new list of 2
    // pairs gives 1, and an empty list gives 0.
    if (m_position > count() - 1) setPosition(qMax(0, count() - 1));
    update();
}

void AiPairPager::setPosition(double position)
{
    m_position = position;
    update();
}

void AiPairPager::animateTo(int page, int durationMs)
{
    // The inner qMax keeps the upper bound at 0 when there are no pairs, where count() - 1 would
    // be -1.
    page = qBound(0, page, qMax(0, count() - 1));
    if (m_animation) m_animation->stop();
    auto* animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setStartValue(m_position);
    animation->setEndValue(double(page));
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setPosition(v.toDouble()); });
    // The animation deletes itself when it stops, and the QPointer m_animation then becomes null,
    // so later checks never meet a dangling pointer.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QRectF AiPairPager::cardRect(int page) const
{
    const double w = pageWidth();
    // At width 500 a page is 400 wide. With position 0, page 0 starts at 50 and page 1 at 450,
    // whose card begins at 470 and so shows 30 pixels.
    const double left = (width() - w) / 2 + (page - m_position) * w;
    const QRectF pageRect(left, 0, w, height());
    // The card takes 0.9 of its page, centred.
    return QRectF(pageRect.center().x() - w * 0.45, height() * 0.05, w * 0.9, height() * 0.9);
}

int AiPairPager::answerLinesThatFit() const
{
    const QRectF card = cardRect(0);
    const qreal questionHeight = QFontMetricsF(pairFont(17, true)).lineSpacing() * kQuestionLines;
    // Counts the question at its full five lines, so a card with a shorter question has room for
    // more. The 21 matches the two gaps of 10 and the 1 pixel rule that paintEvent puts between
    // the texts.
    const qreal available = card.height() - 2 * kCardPadding - questionHeight - 21;
    return qMax(0, int(std::floor(available / (kAnswerFontPx * kAnswerLineHeight))));
}

void AiPairPager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont questionFont = pairFont(17, true);
    const QFont answerFont = pairFont(kAnswerFontPx, false);
    const qreal questionLine = QFontMetricsF(questionFont).lineSpacing();
    const qreal answerLine = kAnswerFontPx * kAnswerLineHeight;
    for (int page = 0; page < count(); ++page) {
        const QRectF card = cardRect(page);
        if (card.right() < 0 || card.left() > width()) continue;
        // A soft raised look: a faint shadow under a white rounded card.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawRoundedRect(card.translated(0, 3), 14, 14);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, 14, 14);

        const qreal textWidth = card.width() - 2 * kCardPadding;
        QPointF at(card.left() + kCardPadding, card.top() + kCardPadding);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        const qreal used =
            drawLines(painter, m_pairs[page].question, questionFont, questionLine, at, textWidth, kQuestionLines);
        at.ry() += used + 10;
        painter.setPen(QPen(QColor(0xE5, 0xE5, 0xEA), 1));
        painter.drawLine(QPointF(at.x(), at.y()), QPointF(at.x() + textWidth, at.y()));
        at.ry() += 10;
        painter.setPen(QColor(0x55, 0x55, 0x55));
        // The room left depends on the height the question really used: 100 pixels at 19.2 a line
        // give 5 lines. At zero or below, drawLines draws nothing.
        const int lines = int(std::floor((card.bottom() - kCardPadding - at.y()) / answerLine));
        drawLines(painter, m_pairs[page].answer, answerFont, answerLine, at, textWidth, lines);
    }
}

void AiPairPager::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    if (m_animation) m_animation->stop();
    m_dragging = true;
    m_dragStartX = event->position().x();
    m_dragStartPosition = m_position;
}

void AiPairPager::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || pageWidth() <= 0) return;
    // Measured in pages from the press point; dragging left makes this negative and so raises the
    // position.
    const double moved = (event->position().x() - m_dragStartX) / pageWidth();
    // The drag may pull 0.3 of a page past either end: 3 pairs allow -0.3 to 2.3, and the release
    // rounds back to page 0 or 2.
    setPosition(qBound(-0.3, m_dragStartPosition - moved, count() - 0.7));
}

void AiPairPager::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_dragging) return;
    m_dragging = false;
    animateTo(qRound(m_position), 250);
}

void AiPairPager::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // A mostly vertical turn is ignored, so it can pass on to a parent that scrolls.
    if (std::abs(delta.x()) <= std::abs(delta.y()) || delta.x() == 0) {
        event->ignore();
        return;
    }
    animateTo(currentPage() + (delta.x() < 0 ? 1 : -1), 250);
    event->accept();
}
