#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The grouping of the statistics' per-day values into weeks, months and years.
namespace StatisticsPeriods {

enum Period : int { Day = 0, Week = 1, Month = 2, Year = 3 };

// floor((day of year − weekday + 10) ÷ 7), weekday 1 on Monday: days early in January can give 0 and days
// late in December 53; neither is moved into the neighbouring year.
int getWeekNumber(const QDate& date);

// One bar of a page: its label, the first day it holds, and up to four values (the answer buttons, or
// only the first for a single value).
struct PeriodBar
{
    QString key;
    QDate firstDay;
    std::array<qint64, 4> values{};
};

// The day key "yyyy-MM-dd".
QString dayKey(const QDate& date);

// Sums days (ascending dates, keyed by day) into the bars of `period`, in ascending date. Week and month
// bars of different years stay apart; their labels carry the year only when the bars span several years
// ("第10周" and "3月" within one year, else "2024年第10周" and "2024年3月"). Any period other than a week,
// month or year leaves the days as they are.
QList<PeriodBar> fold(const QList<PeriodBar>& days, int period);

} // namespace StatisticsPeriods
