/*
 * Draws the mastery figures as two concentric pie series and writes two of them on a card below. A
 * redraw refills both rings from the state's sections, sets their sizes from the plot area and
 * then picks a place for each visible title. The rings carry the same slices, and each hides those
 * belonging to the other with an empty brush and pen. A resize repeats the sizing step alone,
 * since the placing of titles works with fixed radii.
 */
#include "QVDataGraspWidget.h"

#include "ShownText.h"
#include "StatsPageParts.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The ring sector of a slice, centred on 0: the pie's angles run clockwise from twelve o'clock.
QPainterPath graspSlicePath(double inner, double outer, double start, double span)
{
    // Qt's arcs start at three o'clock and run counter-clockwise, hence 90 - start and the
    // negative span: a start of 90 gives 0, which is three o'clock. The second arc runs back along
    // the inner radius, so the closed path leaves the hole out.
    QPainterPath path;
    path.arcMoveTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90 - start);
    path.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90 - start, -span);
    path.arcTo(QRectF(-inner, -inner, 2 * inner, 2 * inner), 90 - start - span, span);
    path.closeSubpath();
    return path;
}

} // namespace

QVDataGraspWidget::QVDataGraspWidget(QVDataGraspWidgetState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("graspPage"));
    // A QWidget subclass needs this attribute to paint its style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#graspPage { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(12);
    column->addWidget(StatsPageParts::legend({{QColor(0x76E00E), t(this, "新卡")},
                                              {QColor(0x7177FF), t(this, "学习中")},
                                              {QColor(0xE962FF), t(this, "已掌握")}},
                                             this));

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundVisible(false);
    m_chart->setAnimationOptions(QChart::SeriesAnimations);
    m_chart->setAnimationDuration(kAnimationMs);
    m_chart->setAnimationEasingCurve(QEasingCurve::Linear);
    m_outer = new QPieSeries;
    m_inner = new QPieSeries;
    // The chart takes ownership of both series and the view of the chart, so nothing here deletes
    // them by hand.
    m_chart->addSeries(m_outer);
    m_chart->addSeries(m_inner);
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("graspPie"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setBackgroundBrush(Qt::white);
    m_view->setMinimumHeight(200);
    column->addWidget(m_view, 1);

    auto* card = StatsPageParts::figureCard({t(this, "总掌握数量："), t(this, "掌握数量占比：")}, m_values, this);
    card->setStyleSheet(card->styleSheet() + QStringLiteral(" #figureCard { background: #F5F7FA; }"));
    column->addWidget(card);
    connect(&m_state, &StatsPageState::changed, this, &QVDataGraspWidget::redraw);
    // Draws what the state already holds, as the signal reports only later changes. It fills the
    // two value labels, so it has to come after figureCard.
    redraw();
}

QStringList QVDataGraspWidget::shownSlices() const
{
    QStringList out;
    // Each section sits in both rings; skipping the copies without a brush keeps a title from
    // being listed twice.
    for (QPieSeries* series : {m_outer, m_inner})
        for (QPieSlice* slice : series->slices())
            if (slice->brush().style() != Qt::NoBrush && slice->value() > 0) out.append(slice->label());
    return out;
}

QString QVDataGraspWidget::masteredText() const
{
    return m_values[0]->text();
}

QString QVDataGraspWidget::shareText() const
{
    return m_values[1]->text();
}

void QVDataGraspWidget::redraw()
{
    // Both rings hold the three sections in order, so their angles match; a ring shows only its own
    // sections, the others being transparent. Empty sections are left out.
    m_outer->clear();
    m_inner->clear();
    QFont bold = font();
    bold.setPixelSize(16);
    bold.setBold(true);
    for (const auto& section : m_state.getSections()) {
        if (section.value <= 0) continue;
        for (QPieSeries* series : {m_outer, m_inner}) {
            // Radius 80 is own in the outer ring (true == true) and not in the inner (false ==
            // true); radius 40 is own in the inner ring (false == false).
            const bool own = (series == m_outer) == (section.radius > 40);
            auto* slice = series->append(section.title, double(section.value));
            slice->setBrush(own ? QBrush(section.colour) : QBrush(Qt::NoBrush));
            slice->setPen(own ? QPen(Qt::white, kGap) : QPen(Qt::NoPen));
            slice->setLabelVisible(own);
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            slice->setLabelColor(Qt::white);
            slice->setLabelFont(bold);
        }
    }
    m_values[0]->setText(QString::number(m_state.figures().counts.mastered));
    m_values[1]->setText(StatsPageParts::shownFigure(m_state.figures().share));
    fitPies();
    placeLabels();
}

bool QVDataGraspWidget::labelFitsInside(const QString& label, const QFont& font, double inner, double outer,
                                        double start, double span)
{
    // Where the chart centres an inside label: halfway across the ring, on the slice's middle angle.
    const double middle = (start + span / 2) * M_PI / 180;
    // Between 20 and 80 the middle radius is 50; a slice from 0 spanning 180 degrees has its
    // middle at 90, so the centre is (50, 0). The cosine is negated because y grows downwards.
    const double radius = inner + (outer - inner) / 2;
    const QPointF centre(radius * std::sin(middle), -radius * std::cos(middle));
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, label);
    const QRectF text(centre - QPointF(size.width() / 2, size.height() / 2), size);
    return graspSlicePath(inner, outer, start, span).contains(text);
}

void QVDataGraspWidget::placeLabels()
{
    // The chart clips an inside label to its slice: a title that does not fit goes outside, whole, on
    // the white around the rings.
    for (QPieSeries* series : {m_outer, m_inner}) {
        const double outer = series == m_outer ? 80 : 40;
        for (QPieSlice* slice : series->slices()) {
            if (!slice->isLabelVisible()) continue;
            const bool inside = labelFitsInside(slice->label(), slice->labelFont(), kHole, outer, slice->startAngle(),
                                                slice->angleSpan());
            slice->setLabelPosition(inside ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
            slice->setLabelColor(inside ? QColor(Qt::white) : QColor(0x333333));
            slice->setLabelArmLengthFactor(0.15);
        }
    }
}

bool QVDataGraspWidget::labelInside(const QString& title) const
{
    // The hidden copy in the other ring is passed over, so the ring that shows the title decides.
    // A title without a visible slice gives false.
    for (QPieSeries* series : {m_outer, m_inner})
        for (QPieSlice* slice : series->slices())
            if (slice->isLabelVisible() && slice->label() == title)
                return slice->labelPosition() == QPieSlice::LabelInsideHorizontal;
    return false;
}

void QVDataGraspWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPies();
}

void QVDataGraspWidget::fitPies()
{
    // Sizes are relative to the plot area: keep the radii in pixels whatever the page's size.
    const double side = std::max(1.0, std::min(m_chart->plotArea().width(), m_chart->plotArea().height()));
    // These are diameters over the side: 320 gives 0.5, 0.25 and a hole of 0.125, while 100 caps
    // the outer ring at 1 and gives 0.8 and 0.4. The floor of 1 on the side rules out a division
    // by zero.
    const double outer = std::min(1.0, 160 / side);
    const double inner = std::min(1.0, 80 / side);
    const double hole = std::min(1.0, 2.0 * kHole / side);
    m_outer->setPieSize(outer);
    // The hole is set after the pie size and capped by it, so that Qt has no reason to adjust one
    // to the other.
    m_outer->setHoleSize(std::min(hole, outer));
    m_inner->setPieSize(inner);
    m_inner->setHoleSize(std::min(hole, inner));
}
