#pragma once

#include "StatsBarsPageState.h"

#include <QWidget>

class BarChartSample4;
class QLabel;
class QVBoxLayout;

// The view of pages 2, 4 and 5: the legend, the bar chart and the card with the total and the average.
// It shows the empty figures until its state's answer arrives.
class StatsBarsPage : public QWidget
{
    Q_OBJECT
public:
    explicit StatsBarsPage(StatsBarsPageState& state, QWidget* parent = nullptr);

    StatsBarsPageState& state() const { return m_state; }
    BarChartSample4* chart() const { return m_chart; }
    QString totalText() const;
    QString averageText() const;

private:
    void redraw();

    StatsBarsPageState& m_state;
    QVBoxLayout* m_column = nullptr;
    BarChartSample4* m_chart = nullptr;
    QList<QLabel*> m_values;
};

// Page 2: the answers per period by button.
class QVDataStudyActionWidget : public StatsBarsPage
{
    Q_OBJECT
public:
    using StatsBarsPage::StatsBarsPage;
};

// Page 4: the cards first studied per period.
class QVDataStudyCountWidget : public StatsBarsPage
{
    Q_OBJECT
public:
    using StatsBarsPage::StatsBarsPage;
};

// Page 5: the minutes studied per period.
class QVDataStudyTimeWidget : public StatsBarsPage
{
    Q_OBJECT
public:
    using StatsBarsPage::StatsBarsPage;
};
