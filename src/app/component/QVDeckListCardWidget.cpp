/*
 * Paints one card as a list row, with the flag and star as child buttons lying over its header.
 * The data lives in the state object; its `changed` signal and a theme change both lead to
 * refresh(), which renews the button icons and asks for a repaint. paintEvent() fills the header
 * from its far end inwards and reserves the tag line and counters at the bottom, so the title,
 * text and thumbnail share what is left. Positions are worked out left to right and mirrored
 * afterwards where the side matters.
 */
#include "QVDeckListCardWidget.h"

#include "App.h"
#include "CardCellParts.h"
#include "MirrorUtil.h"
#include "QVDeckCardWidgetState.h"
#include "notifier/ThemeStateNotifier.h"
#include "service/CardCellRules.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using CardCellParts::kGreyText;
using CardCellParts::kHeader;
using CardCellParts::kTagLine;

constexpr double kListCellInset = 2;
constexpr double kGapBelow = 12;
constexpr double kSide = 6;
constexpr double kThumb = 76;

const ThemeState& theme()
{
    return ThemeStateNotifier::themeProvider().state();
}

} // namespace

// The state and both buttons are children of this widget, which deletes them. Pictures are decoded
// to cover 300 × 200, enough for the 76 wide thumbnail on a screen with two device pixels per unit
// (152).
QVDeckListCardWidget::QVDeckListCardWidget(const Row& cardMap, QVDeckCardWidgetOptions options, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckListCardWidgetState(cardMap, QSize(300, 200), this)),
      m_options(std::move(options)), m_flag(new CardCellParts::IconButton(this, QStringLiteral("cardCellFlag"))),
      m_star(new CardCellParts::IconButton(this, QStringLiteral("cardCellStar")))
{
    setObjectName(QStringLiteral("deckListCardCell"));
    setFixedHeight(kHeight);
    // The callback is looked up at each tap; without one the tap does nothing.
    m_flag->setOnTap([this] {
        if (m_options.flagCallback) m_options.flagCallback();
    });
    m_star->setOnTap([this] {
        if (m_options.collectionCallback) m_options.collectionCallback();
    });
    placeIcons();
    connect(m_state, &QVDeckCardWidgetState::changed, this, &QVDeckListCardWidget::refresh);
    connect(&ThemeStateNotifier::themeProvider(), &ThemeStateNotifier::changed, this, &QVDeckListCardWidget::refresh);
    // The state read its note before the connection above existed, so the first icons have to be
    // set here.
    refresh();
}

// The flag takes x 2 to 26 and the star 26 to 50. When mirrored they are measured from the right
// edge, which moves with the width, so each resize has to place them again.
void QVDeckListCardWidget::placeIcons()
{
    // At the start of the reading direction.
    const int top = int(kListCellInset + 2);
    const bool mirrored = MirrorUtil::rightToLeft(this);
    const QRect box(0, 0, width(), height());
    m_flag->setGeometry(MirrorUtil::place(mirrored, box, QRect(int(kListCellInset), top, 24, int(kHeader))));
    m_star->setGeometry(MirrorUtil::place(mirrored, box, QRect(int(kListCellInset) + 24, top, 24, int(kHeader))));
}

void QVDeckListCardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeIcons();
}

void QVDeckListCardWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only the buttons keep a stored position; paintEvent() asks for the direction each time it
    // runs.
    if (event->type() == QEvent::LayoutDirectionChange) placeIcons();
}

const Row& QVDeckListCardWidget::card() const
{
    return m_state->card();
}

void QVDeckListCardWidget::setCard(const Row& cardMap)
{
    m_state->setCard(cardMap);
}

void QVDeckListCardWidget::setSelection(bool selectMode, bool selected)
{
    m_options.selectMode = selectMode;
    m_options.selected = selected;
    // A repaint is enough, since the tick is painted and neither button depends on the selection.
    update();
}

void QVDeckListCardWidget::refresh()
{
    const QVariant flags = m_state->card().value(QStringLiteral("flags"));
    // A null value would also convert to 0, so it is told apart first: only a real 0 is tinted
    // with the text colour. The tint goes into the icon, which is why a theme change must come
    // through here and not just repaint.
    const bool plainFlag = !flags.isNull() && flags.toInt() == 0;
    m_flag->setIcon(
        CardCellParts::icon(CardCellRules::flagIcon(flags), QSize(12, 12), plainFlag ? theme().textColor : QColor()));
    m_star->setIcon(
        m_state->favourite()
            ? CardCellParts::icon(QStringLiteral("assets/images/study_card_collectioned.png"), QSize(12, 12))
            : CardCellParts::icon(QStringLiteral("assets/images/card_collectioned.png"), QSize(12, 12),
                                  theme().textColor));
    update();
}

void QVDeckListCardWidget::paintEvent(QPaintEvent*)
{
    const QColor background = theme().cardColor;
    const QColor text = theme().textColor;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // With the fixed height of 150 the card is 150 - 12 - 4 = 134 high, from y 2 to y 136; the gap
    // to the next row lies inside the widget.
    const QRectF cardRect(kListCellInset, kListCellInset, width() - 2 * kListCellInset,
                          height() - kGapBelow - 2 * kListCellInset);
    QPainterPath card;
    card.addRoundedRect(cardRect, 12, 12);
    p.fillPath(card, background);

    // Header: the icons are child buttons; the status dot, label and tick stand at the far end of the
    // reading direction, and so does the thumbnail.
    const bool mirrored = MirrorUtil::rightToLeft(this);
    const auto at = [&](const QRectF& logical) { return MirrorUtil::place(mirrored, QRectF(rect()), logical); };
    const double headerTop = cardRect.top() + 2;
    // The edge that the header's pieces are set against, moving inwards. At width 300 it starts at
    // 292; a tick takes 280 to 292 and moves it to 276. A label 40 wide then starts at 236, and
    // the dot takes 226 to 232.
    double right = cardRect.right() - 6;
    if (m_options.selectMode) {
        const QString tick = m_options.selected ? QStringLiteral("assets/images/card_cell_selected.png")
                                                : QStringLiteral("assets/images/card_cell_noselected.png");
        p.drawPixmap(at(QRectF(int(right) - 12, int(headerTop) + 4, 12, 12)).toRect(),
                     CardCellParts::icon(tick, QSize(12, 12)));
        right -= 12 + 4;
    }
    const QFont small = CardCellParts::font(10);
    const QString label = m_state->statusLabel();
    const double labelWidth = QFontMetricsF(small).horizontalAdvance(label);
    p.setFont(small);
    p.setPen(text);
    p.drawText(at(QRectF(right - labelWidth, headerTop, labelWidth + 1, kHeader)), Qt::AlignVCenter, label);
    // The whole 6 × 6 box is mirrored before its corner is taken; mirroring the corner alone would
    // put the dot one dot's width off.
    CardCellParts::drawStatusDot(p, at(QRectF(right - labelWidth - 4 - 6, headerTop + 7, 6, 6)).topLeft(),
                                 m_state->status());

    // The side margins are equal, so pieces that span the full body need no mirroring.
    const QRectF body(cardRect.left() + kSide, headerTop + kHeader, cardRect.width() - 2 * kSide,
                      cardRect.bottom() - headerTop - kHeader);
    const bool hasNote = m_state->note().has_value();
    const QString tags = m_state->tagsStr();
    const auto [reviews, lapses] = CardCellRules::counters(m_state->card());
    const QList<CardCellParts::CounterRun> counters =
        CardCellParts::counterRuns(this, body.width(), reviews, lapses, m_state->cardInfoString());
    const double countersHeight = CardCellParts::countersHeight(counters);
    // Height kept free at the bottom; the tag line counts only when it will be drawn.
    const double footer = (hasNote && !tags.isEmpty() ? kTagLine : 0) + countersHeight;
    if (hasNote) {
        const double titleHeight =
            CardCellParts::drawLines(p, body, m_state->title(), CardCellParts::font(16, QFont::DemiBold), text, 2);
        const double rowTop = body.top() + titleHeight + 2;
        // Never below 0, even when the title and footer use up the body.
        const double rowHeight = std::max(0.0, body.bottom() - footer - rowTop);
        double textWidth = body.width() - 2;
        // True as soon as the note names a picture, so the text keeps its narrower width while a
        // download runs and does not shift when the picture arrives.
        if (m_state->hasImage()) {
            // The row rarely has the full 80 for the thumbnail; it keeps square within what is there.
            const double side = std::max(0.0, std::min(kThumb, rowHeight - 4));
            // The 20 is a margin of 10 on either side of the thumbnail. In a body 284 wide with a
            // row 60 high, the side is 56 and the text gets 208.
            textWidth = body.width() - side - 20;
            const QRectF thumb(body.left() + textWidth + 10, rowTop + 2, side, side);
            CardCellParts::drawPicture(p, at(thumb), 8, m_state->image(), m_state->imageBox());
        }
        CardCellParts::drawLines(p, at(QRectF(body.left(), rowTop, textWidth, rowHeight)), m_state->plainText(),
                                 CardCellParts::font(14), QColor(0xAAAAAA), CardCellRules::fittingLines(14, rowHeight));
        if (!tags.isEmpty()) {
            // Set before the text is elided, because the metrics are taken from the painter's
            // current font.
            p.setFont(CardCellParts::font(12));
            p.setPen(QColor(0xF89706));
            p.drawText(QRectF(body.left(), body.bottom() - footer, body.width(), kTagLine),
                       Qt::AlignVCenter | Qt::TextSingleLine,
                       QFontMetricsF(p.font()).elidedText(tags, Qt::ElideRight, body.width()));
        }
    }

    // Outside the note block: the counters come from the card row and are drawn even when the note
    // is missing.
    const QRectF bottom(body.left(), body.bottom() - countersHeight, body.width(), countersHeight);
    CardCellParts::drawCounters(p, this, bottom, counters, text);
}
