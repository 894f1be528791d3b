/*
 * Holds the figures of one deck choice and the year that the heat map shows. loadData() fills the
 * figures, while the year steps only change a number and send yearChanged(). Today is read once at
 * construction, from the requests if there are any, and bounds the years from then on.
 */
#include "QVDataStudyInfoWidgetState.h"

#include "ShownText.h"
#include "common/Notices.h"
#include "service/StatisticsRequests.h"

QVDataStudyInfoWidgetState::QVDataStudyInfoWidgetState(StatisticsRequests* requests, Json selecDeckMap, QObject* parent)
    : StatsPageState(requests, parent), m_deckMap(std::move(selecDeckMap)),
      m_today(requests ? requests->today() : QDate::currentDate()), m_shownYear(m_today.year()),
      m_currentYear(m_today.year())
{
}

void QVDataStudyInfoWidgetState::loadData()
{
    if (!requests()) return;
    requests()->overview(this, StatsScope::ofDeckMap(m_deckMap),
                         [this](const Expected<StatisticsFigures::Overview>& result) {
                             // A failed read leaves the earlier figures in place and skips
                             // markLoaded().
                             if (!result) return;
                             m_figures = *result;
                             markLoaded();
                         });
}

void QVDataStudyInfoWidgetState::previousYear()
{
    // There is no year 0 in the calendar.
    m_shownYear = m_shownYear == 1 ? -1 : m_shownYear - 1;
    Q_EMIT yearChanged();
}

void QVDataStudyInfoWidgetState::nextYear()
{
    if (isCurrentYear()) return;
    // Mirrors previousYear(): from -1 the next year is 1, because QDate has no valid date in a
    // year 0.
    m_shownYear = m_shownYear == -1 ? 1 : m_shownYear + 1;
    Q_EMIT yearChanged();
}

QString QVDataStudyInfoWidgetState::dayText(const QDate& day) const
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           tn(this, "学习了%n张卡片", int(m_figures.answersOn(day)));
}

void QVDataStudyInfoWidgetState::tapDay(const QDate& day)
{
    Notices::current().toast(dayText(day));
}
