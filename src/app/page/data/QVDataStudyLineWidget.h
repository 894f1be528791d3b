#pragma once

#include "QVDataStudyLineWidgetState.h"

#include <QWidget>

class LineChartSample1;
class QLabel;

// Page 6: the legend, the forgetting-curve chart and the two totals of the whole collection.
class QVDataStudyLineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDataStudyLineWidget(QVDataStudyLineWidgetState& state, QWidget* parent = nullptr);

    QVDataStudyLineWidgetState& state() const { return m_state; }
    LineChartSample1* chart() const { return m_chart; }
    QString studiedText() const;
    QString masteredText() const;

private:
    void redraw();

    QVDataStudyLineWidgetState& m_state;
    LineChartSample1* m_chart = nullptr;
    QList<QLabel*> m_values;
};
