#pragma once

#include "service/StatisticsFigures.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QSplineSeries;

// The forgetting-curve chart: the reference curve (green) and the own curve from the mastery snapshots
// (red), smooth lines without dots over x 0–15 and y 0–10, labelled "10" to "100" on the left and with the
// first and last snapshot dates below. Pointing within 10 pixels along x of a point shows its value.
class LineChartSample1 : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kRatio = 1.23;
    static constexpr int kTouchPixels = 10;

    explicit LineChartSample1(QWidget* parent = nullptr);

    // Draws the curve; before this nothing is drawn.
    void setCurve(const StatisticsFigures::Curve& curve);
    bool isDrawn() const;
    QChart* chart() const { return m_chart; }
    QList<QPointF> ownPoints() const;
    QStringList bottomLabels() const { return m_bottomLabels; }
    QStringList leftLabels() const { return m_leftLabels; }
    // The values shown by a touch at `viewPos` (in the chart view), one per line with a point in reach.
    QStringList touchedValues(const QPointF& viewPos) const;
    QLabel* tooltip() const { return m_tip; }

    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QSplineSeries* m_reference = nullptr;
    QSplineSeries* m_own = nullptr;
    QLabel* m_tip = nullptr;
    QStringList m_bottomLabels;
    QStringList m_leftLabels;
};
