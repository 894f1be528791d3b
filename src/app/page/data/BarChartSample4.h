#pragma once

#include "StatsBarsPageState.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QChart;
class QChartView;
class QScrollArea;

// Bars of period values, each stacked from four values when its map holds "4", else one bar of "1",
// side by side at 40 per key in a strip that scrolls sideways. The box keeps a width-to-height ratio of
// 3.2. Grid lines stand only at multiples of 10; a bar answers no tap. Every bar has its label under it,
// broken after its year onto a second line when it is wider than a bar's room; a key wider still widens
// every bar's room, so no label is left out or overlaps its neighbour.
class BarChartSample4 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPerKey = 40;
    static constexpr int kBarWidth = 15;
    static constexpr int kLeftBand = 40;
    static constexpr int kBottomBand = 48;
    static constexpr int kTopGap = 16;
    static constexpr double kRatio = 3.2;

    BarChartSample4(QStringList barKeys, BarValues barValues, QList<QColor> barColors, QWidget* parent = nullptr);

    // The values a bar stacks: the four of "1" to "4" when "4" is present, else "1" alone.
    static QList<qint64> stackOf(const BarValueMap& values);
    // The width of the strip of bars and labels: 0 without keys.
    int stripWidth() const;
    // The room of one bar and its label: kPerKey unless a label needs more.
    int perKey() const { return m_perKey; }
    // A label as drawn: whole, or broken after its year ("2025 week 10", "2025年第10周").
    static QStringList labelLines(const QString& label);
    // Where each bottom label is drawn, in the strip's coordinates, in key order.
    QList<QRect> labelRects() const;
    // The font of the bottom labels.
    QFont labelFont() const;
    QWidget* strip() const;
    QChart* chart() const { return m_chart; }
    // The bar totals in key order.
    QList<qint64> totals() const;
    // The values of the automatic scale at which grid lines are drawn, and the left labels shown.
    QList<double> gridValues() const { return m_grid; }
    QStringList leftLabels() const { return m_leftLabels; }
    QStringList bottomLabels() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void layoutStrip();

    QStringList m_keys;
    BarValues m_values;
    QList<QColor> m_colours;
    QScrollArea* m_scroll = nullptr;
    QChartView* m_view = nullptr;
    QWidget* m_empty = nullptr;
    QWidget* m_labelBand = nullptr;
    QChart* m_chart = nullptr;
    int m_perKey = kPerKey;
    QList<double> m_grid;
    QStringList m_leftLabels;
};
