#pragma once

#include "service/StudyHistoryService.h"

#include <QDate>
#include <QObject>

#include <memory>

class CardRowList;

// The study record's data: the year the heat map shows, that year's heat data, and the cards answered
// on one day. Each is read on a worker connection; a newer read of a kind supersedes an older one, and
// the map is drawn for its year at once and fills when the answer arrives. The day's rows are shared
// with the review browser the page opens, which writes into them.
class QVEasyStudyDataWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVEasyStudyDataWidgetState(QObject* parent = nullptr);
    ~QVEasyStudyDataWidgetState() override;

    int shownYear() const { return m_shownYear; }
    int currentYear() const { return m_currentYear; }
    bool isCurrentYear() const { return m_shownYear >= m_currentYear; }
    // The days the map covers: 1 January of the shown year to today, or to 31 December of a past year.
    QDate firstDay() const;
    QDate lastDay() const;
    const HeatData& heatData() const { return m_heatData; }
    // Whether the shown year's heat data has arrived.
    bool heatLoaded() const { return m_heatLoaded; }
    const QDate& day() const { return m_day; }
    CardRowList& dayCards() const { return *m_dayCards; }
    bool dayCardsLoaded() const { return m_dayCardsLoaded; }

    // Back to the current year and today's cards, all read afresh (at the start and after the browser).
    void loadData();
    void getDayCards(const QDate& day);
    // The left arrow has no lower bound; the right one stops at the current year. The day's cards stay.
    void previousYear();
    void nextYear();

Q_SIGNALS:
    void heatChanged();
    void dayCardsChanged();

private:
    void setYear(int year);

    std::unique_ptr<StudyHistoryRequests> m_requests;
    int m_shownYear = 0;
    int m_currentYear = 0;
    QDate m_today;
    HeatData m_heatData;
    bool m_heatLoaded = false;
    QDate m_day;
    CardRowList* m_dayCards;
    bool m_dayCardsLoaded = false;
};
