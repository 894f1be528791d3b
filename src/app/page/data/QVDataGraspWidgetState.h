#pragma once

#include "StatsPageState.h"
#include "service/StatisticsFigures.h"

#include <QColor>

// Page 3: the new, learning and mastered cards of the whole collection.
class QVDataGraspWidgetState : public StatsPageState
{
    Q_OBJECT
public:
    struct Section
    {
        qint64 value;
        QColor colour;
        QString title;
        int radius;
    };

    explicit QVDataGraspWidgetState(StatisticsRequests* requests, QObject* parent = nullptr);

    void loadData() override;
    const StatisticsFigures::Mastery& figures() const { return m_figures; }
    // New, learning and mastered, in that order; the mastered slice has half the radius.
    QList<Section> getSections() const;

private:
    StatisticsFigures::Mastery m_figures;
};
