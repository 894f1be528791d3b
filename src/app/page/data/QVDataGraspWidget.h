#pragma once

#include "QVDataGraspWidgetState.h"

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QPieSeries;

// Page 3: the legend, the pie of new, learning and mastered cards and the two mastery lines.
class QVDataGraspWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHole = 20;
    static constexpr int kGap = 4;
    static constexpr int kAnimationMs = 150;

    explicit QVDataGraspWidget(QVDataGraspWidgetState& state, QWidget* parent = nullptr);

    QVDataGraspWidgetState& state() const { return m_state; }
    QChart* chart() const { return m_chart; }
    // The titles of the slices drawn, in order.
    QStringList shownSlices() const;
    QString masteredText() const;
    QString shareText() const;
    // Whether the slice titled so shows its title inside its ring (else outside it, whole).
    bool labelInside(const QString& title) const;
    // Whether `label` in `font`, centred where the chart puts an inside label, lies wholly within the
    // ring sector from radius `inner` to `outer`, `span` degrees clockwise from `start` (twelve o'clock).
    static bool labelFitsInside(const QString& label, const QFont& font, double inner, double outer, double start,
                                double span);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void fitPies();
    void placeLabels();

    QVDataGraspWidgetState& m_state;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    // The outer ring (radius 80) and the inner one (radius 40): a slice's radius picks its series.
    QPieSeries* m_outer = nullptr;
    QPieSeries* m_inner = nullptr;
    QList<QLabel*> m_values;
};
