#pragma once

#include "StatsPageState.h"
#include "service/StatisticsFigures.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QStringList>

// The values of one bar by stack position: "1" to "4", or "1" alone.
using BarValueMap = QMap<QString, qint64>;
using BarValues = QHash<QString, BarValueMap>;

// Pages 2, 4 and 5: values per day, week, month or year of the chosen decks, drawn as bars, with the
// total and the average under the chart.
class StatsBarsPageState : public StatsPageState
{
    Q_OBJECT
public:
    enum class Kind { Answers, Cards, Minutes };

    StatsBarsPageState(Kind kind, StatisticsRequests* requests, Json selecDeckMap, int timeType,
                       QObject* parent = nullptr);

    void loadData() override;
    Kind kind() const { return m_kind; }
    // Day, week, month or year (StatisticsPeriods::Period): what one bar counts.
    int period() const { return m_period; }
    const StatisticsFigures::Bars& figures() const { return m_figures; }

    // What the bar chart is given.
    QStringList barKeys() const;
    BarValues barValues() const;
    QList<QColor> barColors() const;

private:
    Kind m_kind;
    Json m_deckMap;
    int m_period;
    StatisticsFigures::Bars m_figures;
};
