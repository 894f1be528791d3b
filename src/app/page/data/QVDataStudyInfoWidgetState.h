#pragma once

#include "StatsPageState.h"
#include "service/StatisticsFigures.h"

#include <QDate>

// Page 1, the study overview: today's tiles, the heat map of one year and the overall figures, for the
// chosen decks. Stepping through the years reads nothing; the one load holds every year.
class QVDataStudyInfoWidgetState : public StatsPageState
{
    Q_OBJECT
public:
    QVDataStudyInfoWidgetState(StatisticsRequests* requests, Json selecDeckMap, QObject* parent = nullptr);

    void loadData() override;
    const StatisticsFigures::Overview& figures() const { return m_figures; }

    int shownYear() const { return m_shownYear; }
    int currentYear() const { return m_currentYear; }
    bool isCurrentYear() const { return m_shownYear >= m_currentYear; }
    QDate firstDay() const { return QDate(m_shownYear, 1, 1); }
    QDate lastDay() const { return isCurrentYear() ? m_today : QDate(m_shownYear, 12, 31); }
    void previousYear();
    void nextYear();

    // What a tap on `day` reports: "2024-05-06 学习了12张卡片", in the language in use.
    QString dayText(const QDate& day) const;
    void tapDay(const QDate& day);

Q_SIGNALS:
    void yearChanged();

private:
    Json m_deckMap;
    StatisticsFigures::Overview m_figures;
    QDate m_today;
    int m_shownYear;
    int m_currentYear;
};
