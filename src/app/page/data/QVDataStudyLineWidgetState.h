#pragma once

#include "StatsPageState.h"
#include "service/StatisticsFigures.h"

class Preferences;

// Page 6: today's mastery snapshot is written once the counts arrive, then the own curve is drawn from
// every snapshot beside the reference curve; the two totals of the whole collection show with it.
class QVDataStudyLineWidgetState : public StatsPageState
{
    Q_OBJECT
public:
    QVDataStudyLineWidgetState(StatisticsRequests* requests, Preferences* preferences, QString todayDateString,
                               QObject* parent = nullptr);

    void loadData() override;
    const StatisticsFigures::Curve& curve() const { return m_curve; }

private:
    Preferences* m_preferences;
    QString m_today;
    StatisticsFigures::Curve m_curve;
};
