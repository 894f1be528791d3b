/*
 * Breaks a text into the lines that fit the widget and paints them from the top down. Painting and
 * line fitting share one font and one line step, so the number of lines kept matches the space
 * they are drawn in. Nothing is cached: each paint lays the text out again at the current size.
 */
#include "ShareBodyText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

ShareBodyText::ShareBodyText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QFont ShareBodyText::bodyFont()
{
    QFont font;
    font.setPixelSize(kFontSize);
    font.setWeight(QFont::Medium);
    return font;
}

QStringList ShareBodyText::fitLines(const QString& text, const QFont& font, double lineHeight, int width, int height)
{
    if (width <= 0 || lineHeight <= 0) return {};
    // Rounds down so that no line is half shown: a height of 50 at 19.6 a line gives 2 lines.
    const int maxLines = int(std::floor(height / lineHeight));
    if (maxLines <= 0) return {};
    QStringList lines;
    bool cut = false;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size() && !cut; ++p) {
        const QString& paragraph = paragraphs[p];
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // A line created once the box is full proves that text remains, so it is dropped and
            // only marks the cut.
            if (lines.size() == maxLines) {
                cut = true;
                break;
            }
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        // Keeps a blank line of the text visible when the layout produced no line for it.
        if (paragraph.isEmpty() && lines.size() < maxLines && layout.lineCount() == 0) lines.append(QString());
        // A paragraph that ends exactly on the last line creates no surplus line, so the
        // paragraphs still to come mark the cut here.
        if (!cut && lines.size() == maxLines && p + 1 < paragraphs.size()) cut = true;
    }
    if (cut && !lines.isEmpty()) {
        const QFontMetricsF metrics(font);
        const QString ellipsis(QChar(0x2026));
        QString last = lines.last();
        // Makes room for the ellipsis; in a box narrower than the ellipsis the text runs out and
        // the ellipsis stands alone.
        while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width)
            last.chop(1);
        lines.last() = last + ellipsis;
    }
    return lines;
}

QStringList ShareBodyText::shownLines() const
{
    return fitLines(m_text, bodyFont(), kFontSize * kLineHeight, width(), height());
}

void ShareBodyText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(bodyFont());
    painter.setPen(QColor(0x333333));
    const double step = kFontSize * kLineHeight;
    // drawText takes the baseline, hence the ascent: with a font height of 17 and an ascent of 13,
    // the offset is (19.6 - 17) / 2 + 13 = 14.3.
    const QFontMetricsF metrics(bodyFont());
    // Each line centred in its 1.4 line box.
    const double offset = (step - metrics.height()) / 2 + metrics.ascent();
    double y = 0;
    for (const QString& line : shownLines()) {
        painter.drawText(QPointF(0, y + offset), line);
        y += step;
    }
}
