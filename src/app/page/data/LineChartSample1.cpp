/*
 * Draws a reference curve and the caller's curve as splines on fixed axes, with a floating label
 * for the values under the mouse. The constructor prepares an empty chart once, while setCurve()
 * drops the old series and axes and builds new ones on each call. m_own is null while no curve is
 * drawn, and the queries rely on that. Mouse events come in through a filter on the view's
 * viewport, which asks touchedValues() for the text.
 */
#include "LineChartSample1.h"

#include "StatsPageParts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QMouseEvent>
#include <QSplineSeries>
#include <QVBoxLayout>

namespace {

QSplineSeries* curveLine(const QColor& colour)
{
    auto* line = new QSplineSeries;
    QPen pen(colour, 2);
    pen.setCapStyle(Qt::RoundCap);
    line->setPen(pen);
    line->setPointsVisible(false);
    return line;
}

} // namespace

LineChartSample1::LineChartSample1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lineChart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setBackgroundPen(Qt::NoPen);
    m_chart->setMargins(QMargins(6, 37, 16, 10));
    m_chart->setAnimationOptions(QChart::SeriesAnimations);
    m_chart->setAnimationDuration(250);
    m_chart->setAnimationEasingCurve(QEasingCurve::Linear);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setMouseTracking(true);
    // The viewport receives the mouse events, not this widget, so they are watched there.
    m_view->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // A child of the view but in no layout, so eventFilter() is free to place it.
    m_tip = new QLabel(m_view);
    m_tip->setObjectName(QStringLiteral("curveTooltip"));
    m_tip->setStyleSheet(QStringLiteral("background: rgba(96, 125, 139, 204); color: white; border-radius: 4px; "
                                        "padding: 8px 16px; font-size: 12px;"));
    m_tip->setMaximumWidth(120);
    m_tip->setAlignment(Qt::AlignCenter);
    m_tip->hide();
}

int LineChartSample1::heightForWidth(int width) const
{
    return int(std::lround(width / kRatio));
}

void LineChartSample1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // It fills the height left, up to the box's ratio.
    setMaximumHeight(heightForWidth(width()));
}

bool LineChartSample1::isDrawn() const
{
    return m_own != nullptr;
}

QList<QPointF> LineChartSample1::ownPoints() const
{
    return m_own ? m_own->points() : QList<QPointF>();
}

void LineChartSample1::setCurve(const StatisticsFigures::Curve& curve)
{
    m_chart->removeAllSeries();
    // removeAllSeries() deletes the series itself, but removeAxis() hands the axis back to the
    // caller, who must delete it; otherwise each call would leave two axes behind.
    for (QAbstractAxis* axis : m_chart->axes())
        m_chart->removeAxis(axis), delete axis;
    // Cleared before the early return, so isDrawn() is false and touchedValues() is empty for a
    // curve that is not drawn.
    m_own = nullptr;
    if (!curve.drawn) return;
    m_reference = curveLine(QColor(0x76C179));
    m_reference->append(StatisticsFigures::referenceCurve());
    m_own = curveLine(QColor(0xDF5454));
    m_own->append(curve.points);
    // A lone snapshot (the first day) would draw no line at all.
    m_own->setPointsVisible(curve.points.size() == 1);
    m_chart->addSeries(m_reference);
    m_chart->addSeries(m_own);

    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(14);
    auto* left = new QCategoryAxis;
    left->setRange(0, 10);
    left->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    left->setLabelsFont(bold);
    left->setGridLineVisible(false);
    left->setLineVisible(false);
    m_leftLabels.clear();
    // The range starts at 0 but the labels start at 1, so the bottom edge carries none.
    for (int k = 1; k <= 10; ++k) {
        const QString label = StatisticsFigures::curveLeftLabel(k);
        left->append(label, k);
        m_leftLabels.append(label);
    }
    bold.setPixelSize(16);
    auto* bottom = new QCategoryAxis;
    bottom->setRange(0, 15);
    bottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    bottom->setLabelsFont(bold);
    bottom->setGridLineVisible(false);
    QColor edge(0x202020);
    edge.setAlphaF(0.2);
    bottom->setLinePen(QPen(edge, 4));
    m_bottomLabels.clear();
    // The same date at 2 and 14 (a single snapshot) needs two distinct category names.
    for (const int k : {2, 7, 14}) {
        const QString label = StatisticsFigures::curveBottomLabel(curve, k);
        m_bottomLabels.append(label);
        // U+200B has no width, so the label at 14 looks the same as the one at 2 while its name
        // differs; m_bottomLabels keeps the plain text.
        bottom->append(k == 14 && label == m_bottomLabels.first() ? label + QChar(0x200B) : label, k);
    }
    m_chart->addAxis(left, Qt::AlignLeft);
    m_chart->addAxis(bottom, Qt::AlignBottom);
    // attachAxis() works only once the line and the axis both belong to the chart, so this comes
    // after addSeries() and addAxis().
    for (QSplineSeries* line : {m_reference, m_own}) {
        line->attachAxis(left);
        line->attachAxis(bottom);
    }
}

QStringList LineChartSample1::touchedValues(const QPointF& viewPos) const
{
    QStringList out;
    if (!m_own) return out;
    // mapToPosition() answers in the chart's coordinates, so the mouse position is taken there
    // too, from view to scene to chart.
    const QPointF scenePos = m_view->mapToScene(viewPos.toPoint());
    const QPointF at = m_chart->mapFromScene(scenePos);
    for (QSplineSeries* line : {m_reference, m_own}) {
        const QList<QPointF> points = line->points();
        // Starts just beyond the limit, so a point exactly kTouchPixels away still counts.
        double best = kTouchPixels + 1;
        std::optional<QPointF> nearest;
        for (const QPointF& point : points) {
            // Only the horizontal distance matters: the pointer may be far above or below the
            // curve. Of two points equally near, the earlier one stays.
            const double distance = std::abs(m_chart->mapToPosition(point, line).x() - at.x());
            if (distance <= kTouchPixels && distance < best) {
                best = distance;
                nearest = point;
            }
        }
        // Each curve gives at most one line, the reference first; a y of 3.14 is passed on as
        // "3.1".
        if (nearest) out.append(StatsPageParts::shownFigure(QString::number(nearest->y(), 'f', 1)));
    }
    return out;
}

bool LineChartSample1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave)) {
        // Leaving the view gives an empty list, which hides the label just as a move away from
        // every point does.
        const QStringList values = event->type() == QEvent::MouseMove
                                       ? touchedValues(static_cast<QMouseEvent*>(event)->position())
                                       : QStringList();
        if (values.isEmpty()) {
            m_tip->hide();
        } else {
            m_tip->setText(values.join(QLatin1Char('\n')));
            // Sized to the new text first, because the placement below uses its width and height.
            m_tip->adjustSize();
            // The values are non-empty only for a MouseMove, so the cast holds here.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Centred above the pointer with a gap of 16. For a label of 100 by 40 in a view 360
            // wide, a pointer at (30, 100) gives x = -20, raised to 16, and y = 44. The inner max
            // keeps the upper bound from dropping below 16 in a narrow view, which std::clamp does
            // not allow.
            m_tip->move(
                std::clamp(at.x() - m_tip->width() / 2, 16, std::max(16, m_view->width() - m_tip->width() - 16)),
                std::max(0, at.y() - m_tip->height() - 16));
            m_tip->show();
            m_tip->raise();
        }
    }
    // The event is only observed: the base class returns false, so the view still gets it.
    return QWidget::eventFilter(watched, event);
}
