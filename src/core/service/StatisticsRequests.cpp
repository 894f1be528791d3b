/*
 * Builds the query for each statistics page and passes it to run, which executes it on a worker
 * connection and returns the result to the page. The queries fetch aggregates from
 * StatisticsService and convert them with the functions of StatisticsFigures. A failed fetch ends
 * its query with that error, so no figures are computed from partial data.
 */
#include "StatisticsRequests.h"

#include "common/TimeUtil.h"

#include <QDateTime>

QDate StatisticsRequests::today() const
{
    // The given clock wins over the system time. The date is taken in m_zone, the zone that run
    // also gives the service, so today and the review days share one calendar.
    const qint64 now = m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds();
    return QDateTime::fromMSecsSinceEpoch(now, m_zone).date();
}

void StatisticsRequests::overview(QObject* context, const StatsScope& scope, Done<StatisticsFigures::Overview> onDone)
{
    // The capture calls today() before the query is handed over, so the date is fixed at the
    // request, even if the worker runs after midnight.
    run<StatisticsFigures::Overview>(
        context,
        [scope, day = today()](StatisticsService& service) -> Expected<StatisticsFigures::Overview> {
            auto days = service.reviewDays(scope);
            if (!days) return days.error();
            auto cards = service.scopeCards(scope);
            if (!cards) return cards.error();
            return StatisticsFigures::overview(*days, *cards, day);
        },
        std::move(onDone));
}

// Shared by the three bar pages, which differ just in the function passed as `figures`. It runs
// inside the worker's query and gets nothing but the loaded days and the period.
void StatisticsRequests::bars(QObject* context, const StatsScope& scope, int period,
                              StatisticsFigures::Bars (*figures)(const ReviewDays&, int),
                              Done<StatisticsFigures::Bars> onDone)
{
    run<StatisticsFigures::Bars>(
        context,
        [scope, period, figures](StatisticsService& service) -> Expected<StatisticsFigures::Bars> {
            auto days = service.reviewDays(scope);
            if (!days) return days.error();
            return figures(*days, period);
        },
        std::move(onDone));
}

void StatisticsRequests::answers(QObject* context, const StatsScope& scope, int period,
                                 Done<StatisticsFigures::Bars> onDone)
{
    bars(context, scope, period, &StatisticsFigures::answers, std::move(onDone));
}

void StatisticsRequests::cardsPerPeriod(QObject* context, const StatsScope& scope, int period,
                                        Done<StatisticsFigures::Bars> onDone)
{
    bars(context, scope, period, &StatisticsFigures::cardsPerPeriod, std::move(onDone));
}

void StatisticsRequests::minutes(QObject* context, const StatsScope& scope, int period,
                                 Done<StatisticsFigures::Bars> onDone)
{
    bars(context, scope, period, &StatisticsFigures::minutes, std::move(onDone));
}

void StatisticsRequests::mastery(QObject* context, Done<StatisticsFigures::Mastery> onDone)
{
    // No scope is passed on here, unlike for the overview and the bar pages.
    run<StatisticsFigures::Mastery>(
        context,
        [](StatisticsService& service) -> Expected<StatisticsFigures::Mastery> {
            auto counts = service.cardStates();
            if (!counts) return counts.error();
            return StatisticsFigures::mastery(*counts);
        },
        std::move(onDone));
}

void StatisticsRequests::curveTotals(QObject* context, Done<CurveTotals> onDone)
{
    // The service's result, value or error, is handed on unchanged.
    run<CurveTotals>(
        context, [](StatisticsService& service) { return service.curveTotals(); }, std::move(onDone));
}
