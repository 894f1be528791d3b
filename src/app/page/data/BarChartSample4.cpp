#include "BarChartSample4.h"

#include "StatsPageParts.h"
#include "service/StatisticsFormat.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QRegularExpression>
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

// Space between a label's lines and the plot area above them.
constexpr int kLabelGap = 4;

// Draws the bottom labels over the strip, each centred under its bar.
class BarChartLabelBand : public QWidget
{
public:
    explicit BarChartLabelBand(const BarChartSample4* chart, QWidget* parent) : QWidget(parent), m_chart(chart)
    {
        setObjectName(QStringLiteral("barLabels"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(m_chart->labelFont());
        painter.setPen(QColor(0x333333));
        const QStringList labels = m_chart->bottomLabels();
        const QList<QRect> rects = m_chart->labelRects();
        for (qsizetype i = 0; i < labels.size() && i < rects.size(); ++i)
            painter.drawText(rects[i], Qt::AlignHCenter | Qt::AlignTop,
                             BarChartSample4::labelLines(labels[i]).join(QLatin1Char('\n')));
    }

private:
    const BarChartSample4* m_chart;
};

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
    return m_keys.isEmpty() ? 0 : kLeftBand + m_perKey * int(m_keys.size());
}

QFont BarChartSample4::labelFont() const
{
    QFont small = font();
    small.setPixelSize(10);
    return small;
}

QStringList BarChartSample4::labelLines(const QString& label)
{
    // A year leading a longer label ("2025 week 10", "2025年第10周", "2026年12月") gets a line of its own.
    // U+5E74 is the year sign of the Chinese labels.
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4}\\x{5E74}?)\\s*([^\\x{5E74}\\s].*)$"));
    const QRegularExpressionMatch match = yearFirst.match(label);
    if (!match.hasMatch()) return {label};
    return {match.captured(1), match.captured(2)};
}

QList<QRect> BarChartSample4::labelRects() const
{
    QList<QRect> rects;
    if (!m_chart) return rects;
    const QFontMetrics metrics(labelFont());
    const int top = int(std::lround(m_chart->plotArea().bottom())) + kLabelGap;
    const QStringList labels = bottomLabels();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QStringList lines = labelLines(labels[i]);
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int centre = kLeftBand + int(i) * m_perKey + m_perKey / 2;
        rects.append(QRect(centre - width / 2, top, width + 1, int(lines.size()) * metrics.lineSpacing()));
    }
    return rects;
}

QWidget* BarChartSample4::strip() const
{
    return m_view ? static_cast<QWidget*>(m_view) : m_empty;
}

QStringList BarChartSample4::bottomLabels() const
{
    // Day keys lose their year under the bar; where the bars reach into another year, the first bar and
    // the first bar of each new year carry it on a line of their own.
    static const QRegularExpression dated(QStringLiteral("^(\\d{4})-"));
    QStringList out;
    QString shownYear;
    const QRegularExpressionMatch first = m_keys.isEmpty() ? QRegularExpressionMatch() : dated.match(m_keys.first());
    const QRegularExpressionMatch last = m_keys.isEmpty() ? QRegularExpressionMatch() : dated.match(m_keys.last());
    const bool spansYears = first.hasMatch() && last.hasMatch() && first.captured(1) != last.captured(1);
    for (const QString& key : m_keys) {
        const QString label = StatisticsFormat::barLabel(key);
        const QRegularExpressionMatch year = dated.match(key);
        if (spansYears && year.hasMatch() && year.captured(1) != shownYear) {
            shownYear = year.captured(1);
            out.append(shownYear + QLatin1Char(' ') + label);
        } else {
            out.append(label);
        }
    }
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
    // Each bar's room fits the widest line of its label with air on both sides.
    const QFontMetrics metrics(labelFont());
    for (const QString& label : bottomLabels())
        for (const QString& line : labelLines(label))
            m_perKey = std::max(m_perKey, metrics.horizontalAdvance(line) + 8);
    const QList<qint64> bars = totals();
    const double highest = double(std::max<qint64>(1, *std::max_element(bars.begin(), bars.end())));
    // Every bar counts whole things (answers, cards, whole minutes): no step between two whole numbers.
    const double interval = std::max(1.0, barChartInterval(highest));
    // The range ends on a labelled step at or above the highest bar, so that the labels reach the bars.
    const double top = std::ceil(highest / interval - 1e-9) * interval;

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
    series->setBarWidth(double(kBarWidth) / m_perKey);
    m_chart->addSeries(series);

    // The axis places the bars; their labels are drawn by the band, which hides none of them.
    auto* bottom = new QBarCategoryAxis;
    bottom->append(m_keys);
    bottom->setLabelsVisible(false);
    bottom->setGridLineVisible(false);
    bottom->setLineVisible(false);
    const QFont small = labelFont();
    m_chart->addAxis(bottom, Qt::AlignBottom);
    series->attachAxis(bottom);

    // Labels at every step of the interval, the top of the range included.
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
    for (int step = 0; step * interval < top + 1e-9; ++step) {
        const double value = step * interval;
        const QString label = StatsPageParts::shownFigure(StatisticsFormat::axisValue(value, top));
        left->append(label, value);
        m_leftLabels.append(label);
        if (value > 0 && value <= highest && std::fmod(value, 10.0) == 0) m_grid.append(value);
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
    m_labelBand = new BarChartLabelBand(this, m_view);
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
            QRectF(kLeftBand, kTopGap, m_perKey * m_keys.size(), std::max(1, height - kTopGap - kBottomBand)));
    if (m_labelBand) {
        m_labelBand->setGeometry(0, 0, stripWidth(), height);
        m_labelBand->raise();
        m_labelBand->update();
    }
}
