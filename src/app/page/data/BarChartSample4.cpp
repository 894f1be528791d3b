#include "BarChartSample4.h"

#include "service/StatisticsFormat.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedBarSeries>

#include <cmath>

namespace {

// An interval of 1, 2 or 5 times a power of ten giving about five steps up to `top`.
double barChartInterval(double top)
{
    if (top <= 0) return 1;
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0})
        if (raw <= step * power) return step * power;
    return 10 * power;
}

} // namespace

BarChartSample4::BarChartSample4(QStringList barKeys, BarValues barValues, QList<QColor> barColors, QWidget* parent)
    : QWidget(parent), m_keys(std::move(barKeys)), m_values(std::move(barValues)), m_colours(std::move(barColors))
{
    setObjectName(QStringLiteral("barChart"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    build();
}

QList<qint64> BarChartSample4::stackOf(const BarValueMap& values)
{
    if (values.contains(QStringLiteral("4")))
        return {values.value(QStringLiteral("1")), values.value(QStringLiteral("2")), values.value(QStringLiteral("3")),
                values.value(QStringLiteral("4"))};
    return {values.value(QStringLiteral("1"))};
}

QList<qint64> BarChartSample4::totals() const
{
    QList<qint64> out;
    for (const QString& key : m_keys) {
        qint64 total = 0;
        for (const qint64 value : stackOf(m_values.value(key)))
            total += std::max<qint64>(value, 0);
        out.append(total);
    }
    return out;
}

int BarChartSample4::stripWidth() const
{
    return m_keys.isEmpty() ? 0 : kLeftBand + kPerKey * int(m_keys.size());
}

QWidget* BarChartSample4::strip() const
{
    return m_view ? static_cast<QWidget*>(m_view) : m_empty;
}

QStringList BarChartSample4::bottomLabels() const
{
    QStringList out;
    for (const QString& key : m_keys)
        out.append(StatisticsFormat::barLabel(key));
    return out;
}

int BarChartSample4::heightForWidth(int width) const
{
    return int(std::lround(width / kRatio));
}

QSize BarChartSample4::sizeHint() const
{
    return QSize(360, heightForWidth(360));
}

void BarChartSample4::build()
{
    if (m_keys.isEmpty()) {
        m_empty = new QWidget;
        m_empty->setObjectName(QStringLiteral("barStrip"));
        m_empty->setFixedWidth(0);
        m_scroll->setWidget(m_empty);
        m_empty->show();
        return;
    }
    const QList<qint64> bars = totals();
    const double top = double(std::max<qint64>(1, *std::max_element(bars.begin(), bars.end())));
    const double interval = barChartInterval(top);

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_chart->setBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);

    auto* series = new QStackedBarSeries;
    int levels = 1;
    for (const QString& key : m_keys)
        levels = std::max(levels, int(stackOf(m_values.value(key)).size()));
    for (int level = 0; level < levels; ++level) {
        auto* set = new QBarSet(QString::number(level + 1));
        const QColor colour = m_colours.value(level, m_colours.value(0, QColor(0x333333)));
        set->setColor(colour);
        set->setBorderColor(colour);
        for (const QString& key : m_keys)
            set->append(double(std::max<qint64>(stackOf(m_values.value(key)).value(level), 0)));
        series->append(set);
    }
    series->setBarWidth(double(kBarWidth) / kPerKey);
    m_chart->addSeries(series);

    auto* bottom = new QBarCategoryAxis;
    bottom->append(bottomLabels());
    QFont small = font();
    small.setPixelSize(10);
    bottom->setLabelsFont(small);
    bottom->setLabelsColor(QColor(0x333333));
    bottom->setLabelsAngle(int(std::lround(0.6 * 180 / M_PI)));
    bottom->setGridLineVisible(false);
    bottom->setLineVisible(false);
    bottom->setTruncateLabels(false);
    m_chart->addAxis(bottom, Qt::AlignBottom);
    series->attachAxis(bottom);

    // Labels at the automatic interval, without the one at the top of the range.
    auto* left = new QCategoryAxis;
    left->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    left->setRange(0, top);
    left->setLabelsFont(small);
    left->setLabelsColor(QColor(0x333333));
    left->setGridLineVisible(false);
    left->setLineVisible(false);
    left->setTruncateLabels(false);
    m_leftLabels.clear();
    m_grid.clear();
    for (int step = 0; step * interval < top - 1e-9; ++step) {
        const double value = step * interval;
        const QString label = StatisticsFormat::axisValue(value, top);
        left->append(label, value);
        m_leftLabels.append(label);
        if (value > 0 && std::fmod(value, 10.0) == 0) m_grid.append(value);
    }
    m_chart->addAxis(left, Qt::AlignLeft);
    series->attachAxis(left);

    // The grid of multiples of 10 on an axis of its own, with no labels and no line.
    auto* grid = new QCategoryAxis;
    grid->setRange(0, top);
    grid->setLabelsVisible(false);
    grid->setLineVisible(false);
    QColor tint = m_colours.value(0, QColor(0x333333));
    tint.setAlphaF(0.3);
    grid->setGridLinePen(QPen(tint, 1));
    for (const double value : std::as_const(m_grid))
        grid->append(QString::number(value), value);
    grid->setGridLineVisible(!m_grid.isEmpty());
    m_chart->addAxis(grid, Qt::AlignRight);
    series->attachAxis(grid);

    m_view = new QChartView(m_chart);
    m_view->setObjectName(QStringLiteral("barStrip"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setBackgroundBrush(Qt::white);
    m_view->setInteractive(false);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setFixedWidth(stripWidth());
    m_scroll->setWidget(m_view);
    m_view->show();
}

void BarChartSample4::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A box with a layout of its own is not sized by height-for-width: the ratio is kept here.
    const int height = heightForWidth(width());
    if (minimumHeight() != height) setFixedHeight(height);
    m_scroll->setGeometry(rect());
    layoutStrip();
}

void BarChartSample4::layoutStrip()
{
    // From the box's own height: the scroller is laid out after this box's resize.
    const int bar = stripWidth() > width() ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    const int height = std::max(0, this->height() - bar);
    strip()->setFixedHeight(height);
    if (m_chart)
        m_chart->setPlotArea(
            QRectF(kLeftBand, kTopGap, kPerKey * m_keys.size(), std::max(1, height - kTopGap - kBottomBand)));
}
