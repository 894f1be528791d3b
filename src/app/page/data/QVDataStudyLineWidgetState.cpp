/*
 * Loads the totals and turns them into the curve that the page draws. A failed read changes
 * nothing, and without requests no load starts.
 */
#include "QVDataStudyLineWidgetState.h"

#include "service/StatisticsRequests.h"

QVDataStudyLineWidgetState::QVDataStudyLineWidgetState(StatisticsRequests* requests, Preferences* preferences,
                                                       QString todayDateString, QObject* parent)
    : StatsPageState(requests, parent), m_preferences(preferences), m_today(std::move(todayDateString))
{
}

void QVDataStudyLineWidgetState::loadData()
{
    if (!requests()) return;
    requests()->curveTotals(this, [this](const Expected<CurveTotals>& result) {
        if (!result) return;
        if (m_preferences) {
            // With preferences the curve is built from them, today's date string and the new
            // totals.
            m_curve = StatisticsFigures::snapshotCurve(*m_preferences, m_today, *result);
        } else {
            // Without preferences only the two totals are filled in; the rest of the curve keeps
            // its initial state.
            m_curve.studiedCards = result->studiedCards;
            m_curve.masteredCards = result->snapshot.grasp;
        }
        markLoaded();
    });
}
