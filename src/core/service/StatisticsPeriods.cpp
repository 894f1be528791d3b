/*
 * Groups per-day bars into weeks, months or years and labels the results. fold collects the sums
 * by year and period number, sorts the bars by their earliest day, and labels them last, since the
 * label form depends on the years they span.
 */
#include "StatisticsPeriods.h"

#include "common/Translate.h"

#include <QHash>

#include <cmath>

namespace StatisticsPeriods {

int getWeekNumber(const QDate& date)
{
    // Friday 1 January 2021 gives (1 - 5 + 10) / 7, cut to 0; Monday 30 December 2024 gives 374 /
    // 7, cut to 53.
    return int(std::floor(double(date.dayOfYear() - date.dayOfWeek() + 10) / 7.0));
}

QString dayKey(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

namespace {

// The number of the period within its year (the year itself for years).
int periodNumber(const QDate& day, int period)
{
    switch (period) {
    case Week:
        return getWeekNumber(day);
    case Month:
        return day.month();
    default:
        return day.year();
    }
}

QString periodLabel(int year, int number, int period, bool withYear)
{
    switch (period) {
    case Week:
        return withYear ? translated("%1年第%2周").arg(year).arg(number) : translated("第%1周").arg(number);
    case Month:
        return withYear ? translated("%1年%2月").arg(year).arg(number) : translated("%1月").arg(number);
    default:
        return translated("%1年").arg(year);
    }
}

} // namespace

QList<PeriodBar> fold(const QList<PeriodBar>& days, int period)
{
    if (period != Week && period != Month && period != Year) return days;
    QList<PeriodBar> bars;
    QHash<qint64, qsizetype> indexOf;
    for (const PeriodBar& day : days) {
        // Week and month numbers stay below 100, so different years cannot collide: week 10 of
        // 2024 is 202410.
        const qint64 code = qint64(day.firstDay.year()) * 100 + periodNumber(day.firstDay, period);
        auto found = indexOf.constFind(code);
        if (found == indexOf.cend()) {
            found = indexOf.insert(code, bars.size());
            bars.append(PeriodBar{QString(), day.firstDay, {}});
        }
        // Taken after the append, which may move the list's storage; the hash holds positions for
        // the same reason.
        PeriodBar& bar = bars[*found];
        for (size_t i = 0; i < bar.values.size(); ++i)
            bar.values[i] += day.values[i];
        if (day.firstDay < bar.firstDay) bar.firstDay = day.firstDay;
    }
    std::stable_sort(bars.begin(), bars.end(),
                     [](const PeriodBar& a, const PeriodBar& b) { return a.firstDay < b.firstDay; });
    // Relies on the sort above: the first and last bars hold the extreme years.
    const bool withYear = !bars.isEmpty() && bars.first().firstDay.year() != bars.last().firstDay.year();
    for (PeriodBar& bar : bars)
        bar.key = periodLabel(bar.firstDay.year(), periodNumber(bar.firstDay, period), period, withYear);
    return bars;
}

} // namespace StatisticsPeriods
