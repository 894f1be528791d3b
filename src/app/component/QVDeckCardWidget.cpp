/*
 * Draws one card as a cell of fixed proportions: a header, a body with title and text or picture,
 * and rows of counters at the bottom. The flag and the star are child widgets that take their own
 * taps, while the rest is painted in paintEvent from the state's values. When the state emits
 * changed, refresh sets the two icons and asks for a repaint. Selection is kept in the options
 * instead, and setSelection only repaints.
 */
#include "QVDeckCardWidget.h"

#include "App.h"
#include "CardCellParts.h"
#include "MirrorUtil.h"
#include "QVDeckCardWidgetState.h"
#include "common/CardGrid.h"
#include "service/CardCellRules.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using CardCellParts::kGreyText;
using CardCellParts::kHeader;
using CardCellParts::kTagLine;

constexpr double kPad = 8;
constexpr double kTitle = 24;
const QColor kDark(0x333333);

} // namespace

QVDeckCardWidget::QVDeckCardWidget(const Row& cardMap, double width, QVDeckCardWidgetOptions options, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckCardWidgetState(cardMap, QSize(), this)), m_options(std::move(options)),
      m_flag(new CardCellParts::IconButton(this, QStringLiteral("cardCellFlag"))),
      m_star(new CardCellParts::IconButton(this, QStringLiteral("cardCellStar")))
{
    setObjectName(QStringLiteral("deckCardCell"));
    // The callback is looked up in m_options at the tap, and an empty one is skipped.
    m_flag->setOnTap([this] {
        if (m_options.flagCallback) m_options.flagCallback();
    });
    m_star->setOnTap([this] {
        if (m_options.collectionCallback) m_options.collectionCallback();
    });
    connect(m_state, &QVDeckCardWidgetState::changed, this, &QVDeckCardWidget::refresh);
    setCellWidth(width);
    refresh();
}

const Row& QVDeckCardWidget::card() const
{
    return m_state->card();
}

void QVDeckCardWidget::setCard(const Row& cardMap)
{
    // Nothing is repainted here: the cell follows when the state emits changed.
    m_state->setCard(cardMap);
}

void QVDeckCardWidget::setSelection(bool selectMode, bool selected)
{
    // Only the painted tick depends on these two values, so a repaint is enough and the icons need
    // no refresh.
    m_options.selectMode = selectMode;
    m_options.selected = selected;
    update();
}

void QVDeckCardWidget::setCellWidth(double width)
{
    // The height follows from the width at 155 to 136: a width of 136 gives 155, and 200 gives 227
    // after the fraction is cut off.
    resize(int(width), int(width * 155 / 136));
    // Boxes a little larger than the 12 × 12 icons, so that a finger finds them; at the start of the
    // reading direction.
    const bool mirrored = MirrorUtil::rightToLeft(this);
    // Before mirroring, the flag's box spans x = 4 to 24 and the star's 28 to 48, so the two tap
    // areas do not overlap.
    m_flag->setGeometry(MirrorUtil::place(mirrored, rect(), QRect(int(kPad) - 4, int(kPad), 20, int(kHeader))));
    m_star->setGeometry(MirrorUtil::place(mirrored, rect(), QRect(int(kPad) + 20, int(kPad), 20, int(kHeader))));
}

void QVDeckCardWidget::changeEvent(QEvent* event)
{
    // Only a change of direction matters here; setCellWidth then works out the boxes again from
    // the present whole width.
    QWidget::changeEvent(event);
    // The icons move to the other side.
    if (event->type() == QEvent::LayoutDirectionChange) setCellWidth(width());
}

void QVDeckCardWidget::refresh()
{
    // The icons live in child widgets, so update() alone would not exchange them; each must be
    // given its new picture.
    m_flag->setIcon(
        CardCellParts::icon(CardCellRules::flagIcon(m_state->card().value(QStringLiteral("flags"))), QSize(12, 12)));
    m_star->setIcon(CardCellParts::icon(m_state->favourite()
                                            ? QStringLiteral("assets/images/study_card_collectioned.png")
                                            : QStringLiteral("assets/images/card_collectioned.png"),
                                        QSize(12, 12)));
    update();
}

void QVDeckCardWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(card, Qt::white);

    const QRectF inner = QRectF(rect()).adjusted(kPad, kPad, -kPad, -kPad);
    // Header: status dot, label and (selecting) the tick, from the far end of the reading direction.
    const bool mirrored = MirrorUtil::rightToLeft(this);
    const auto at = [&](const QRectF& logical) { return MirrorUtil::place(mirrored, QRectF(rect()), logical); };
    // Marks the free end of the header and moves inwards as items are placed. In a cell 136 wide
    // it starts at 128; the tick takes 116 to 128 and, with a gap of 4, the label ends at 112.
    // Without select mode the label ends at 128.
    double right = inner.right();
    if (m_options.selectMode) {
        const QString tick = m_options.selected ? QStringLiteral("assets/images/card_cell_selected.png")
                                                : QStringLiteral("assets/images/card_cell_noselected.png");
        p.drawPixmap(at(QRectF(int(right) - 12, int(inner.top()) + 4, 12, 12)).toRect(),
                     CardCellParts::icon(tick, QSize(12, 12)));
        right -= 12 + 4;
    }
    const QFont small = CardCellParts::font(10);
    const QString label = m_state->statusLabel();
    const double labelWidth = QFontMetricsF(small).horizontalAdvance(label);
    p.setFont(small);
    p.setPen(kDark);
    // The extra pixel leaves room for rounding of the measured width.
    p.drawText(at(QRectF(right - labelWidth, inner.top(), labelWidth + 1, kHeader)), Qt::AlignVCenter, label);
    // The whole box is mirrored before its corner is taken; mirroring the corner alone would put
    // the dot off by its own width. With the label starting at 82, the unmirrored dot spans 72 to
    // 78.
    CardCellParts::drawStatusDot(p, at(QRectF(right - labelWidth - 4 - 6, inner.top() + 7, 6, 6)).topLeft(),
                                 m_state->status());

    double y = inner.top() + kHeader;
    const bool hasNote = m_state->note().has_value();
    const QString tags = m_state->tagsStr();
    // The counters take the rows their words need; the body gives up that room.
    const auto [reviews, lapses] = CardCellRules::counters(m_state->card());
    // These runs serve both to measure the height and to draw at the end, so the space reserved
    // and the rows drawn agree.
    const QList<CardCellParts::CounterRun> counters =
        CardCellParts::counterRuns(this, inner.width(), reviews, lapses, m_state->cardInfoString());
    const double countersHeight = CardCellParts::countersHeight(counters);
    // The tag line is reserved under the same conditions as it is drawn below, a note with tags;
    // change both together.
    const double footer = (hasNote && !tags.isEmpty() ? kTagLine : 0) + countersHeight;
    const double bodyBottom = inner.bottom() - footer;
    if (hasNote) {
        p.setFont(CardCellParts::font(16, QFont::Medium));
        p.setPen(kDark);
        // Measured with the painter's font, so the font must be set before this line.
        const QString title = QFontMetricsF(p.font()).elidedText(m_state->title(), Qt::ElideRight, inner.width());
        CardCellParts::drawOwnText(p, QRectF(inner.left(), y, inner.width(), kTitle),
                                   Qt::AlignVCenter | Qt::TextSingleLine, title);
        y += kTitle;
        const QFont textFont = CardCellParts::font(14);
        const QString text = m_state->plainText();
        if (m_state->hasImage()) {
            // Beside a picture the text gets at most two lines, 2 * 14 * 1.2 = 33.6 high. With 80
            // free the picture is 46.4 high, and with blank text it takes all 80.
            const double textHeight = text.trimmed().isEmpty() ? 0 : std::min(2 * 14 * 1.2, bodyBottom - y);
            const QRectF picture(inner.left(), y, inner.width(), std::max(0.0, bodyBottom - y - textHeight));
            CardCellParts::drawPicture(p, picture, 6, m_state->image(), m_state->imageBox());
            CardCellParts::drawLines(p, QRectF(inner.left(), picture.bottom(), inner.width(), textHeight), text,
                                     textFont, QColor(0xAAAAAA), 2);
        } else {
            y += 6;
            const QRectF area(inner.left(), y, inner.width(), std::max(0.0, bodyBottom - y));
            // Without a picture the number of lines depends on the height left. That height is
            // held at 0 or more, since tall counters may leave no room for a body.
            CardCellParts::drawLines(p, area, text, textFont, QColor(0xAAAAAA),
                                     CardCellRules::fittingLines(14, area.height()));
        }
        if (!tags.isEmpty()) {
            p.setFont(CardCellParts::font(12));
            p.setPen(QColor(0xF89706));
            const QString line = QFontMetricsF(p.font()).elidedText(tags, Qt::ElideRight, inner.width());
            // Starts where the body ends and is kTagLine high, so it finishes exactly where the
            // counters begin.
            p.drawText(QRectF(inner.left(), bodyBottom, inner.width(), kTagLine), Qt::AlignVCenter | Qt::TextSingleLine,
                       line);
        }
    }

    // Bottom rows: the counters from the start, the due text at the far end.
    const QRectF bottom(inner.left(), inner.bottom() - countersHeight, inner.width(), countersHeight);
    // Drawn outside the note's block, so a card without a note still shows its counters.
    CardCellParts::drawCounters(p, this, bottom, counters, kDark);
}
