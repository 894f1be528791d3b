/*
 * Reads heat data by year and cards by day, and signals the page when either changes. loadData()
 * fixes today's date first, since the current year, the map's last day and the first card request
 * depend on it. Without a database m_requests stays null: the years can still be switched, but
 * nothing is read.
 */
#include "QVEasyStudyDataWidgetState.h"

#include "App.h"
#include "common/Log.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

QVEasyStudyDataWidgetState::QVEasyStudyDataWidgetState(QObject* parent)
    : QObject(parent), m_dayCards(new CardRowList({}, this))
{
    if (DbService* db = App::app().db()) m_requests = std::make_unique<StudyHistoryRequests>(*db, &App::app().clock());
    loadData();
}

QVEasyStudyDataWidgetState::~QVEasyStudyDataWidgetState() = default;

QDate QVEasyStudyDataWidgetState::firstDay() const
{
    return QDate(m_shownYear, 1, 1);
}

QDate QVEasyStudyDataWidgetState::lastDay() const
{
    return isCurrentYear() ? m_today : QDate(m_shownYear, 12, 31);
}

void QVEasyStudyDataWidgetState::loadData()
{
    // The system date serves only when there is no database; otherwise the request object decides
    // what today is.
    m_today = m_requests ? m_requests->today() : QDate::currentDate();
    m_currentYear = m_today.year();
    setYear(m_currentYear);
    getDayCards(m_today);
}

void QVEasyStudyDataWidgetState::setYear(int year)
{
    m_shownYear = year;
    m_heatData.clear();
    m_heatLoaded = false;
    Q_EMIT heatChanged();
    if (!m_requests) return;
    m_requests->heatData(this, year, [this](const Expected<HeatData>& heat) {
        if (!heat) {
            // After a failed read the year stays empty and heatLoaded() stays false.
            qCWarning(lcApp) << "heat data not read:" << heat.error().message;
            return;
        }
        m_heatData = *heat;
        m_heatLoaded = true;
        Q_EMIT heatChanged();
    });
}

void QVEasyStudyDataWidgetState::getDayCards(const QDate& day)
{
    m_day = day;
    if (!m_requests) return;
    m_requests->dayCards(this, day, [this](const Expected<RowBlock>& rows) {
        if (!rows) {
            qCWarning(lcApp) << "day cards not read:" << rows.error().message;
            return;
        }
        m_dayCards->setRowBlock(*rows);
        m_dayCardsLoaded = true;
        Q_EMIT dayCardsChanged();
    });
}

void QVEasyStudyDataWidgetState::previousYear()
{
    // The calendar has no year 0.
    setYear(m_shownYear == 1 ? -1 : m_shownYear - 1);
}

void QVEasyStudyDataWidgetState::nextYear()
{
    if (isCurrentYear()) return;
    // Skips the missing year 0 in this direction too: -1 leads to 1.
    setYear(m_shownYear == -1 ? 1 : m_shownYear + 1);
}
