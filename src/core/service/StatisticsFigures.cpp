/*
 * Turns the aggregates of the statistics service into the numbers, bars, curve points and texts of
 * the pages. The bar pages share one path: dayBars picks up to four values per day,
 * StatisticsPeriods::fold sums them into periods, and StatisticsFormat writes the total and
 * average. The curve pages go through the stored snapshot log instead, and snapshotCurve is the
 * one function here that writes to the preferences. The others work on their arguments alone.
 */
#include "StatisticsFigures.h"

#include "StatisticsFormat.h"
#include "common/Log.h"
#include "service/Preferences.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace StatisticsFigures {

using StatisticsPeriods::PeriodBar;

qint64 Overview::answersOn(const QDate& day) const
{
    const int value = heat.value(day, 0);
    // Takes off the offset of 19 that the heat values carry: 24 gives 5. A day without an entry
    // reads as 0 and must stay 0, not become -19.
    return value > 0 ? value - 19 : 0;
}

Overview overview(const ReviewDays& days, const ScopeCards& cards, const QDate& today)
{
    Overview out;
    out.reviews = days.reviews;
    out.studyDays = qint64(days.days.size());
    out.cardsStudied = days.cards;
    // Cut to whole minutes once, over the sum of all seconds, and the averages below start from
    // this cut figure: 119 seconds on 2 days give 1 minute and "0.50" per day.
    out.totalMinutes = days.seconds / 60;
    for (const auto& [date, day] : days.days)
        out.heat.insert(date, StudyHistoryService::heatValue(day.reviews));
    // Without an entry for today, todayMinutes keeps its initial 0.
    if (const auto found = days.days.find(today); found != days.days.end())
        out.todayMinutes = found->second.seconds / 60;
    out.masteredCards = cards.mastered;
    out.allCards = cards.cards;
    out.reviewsPerDay = StatisticsFormat::average(out.reviews, out.studyDays, 1);
    out.cardsPerDay = StatisticsFormat::averageWhole(out.cardsStudied, out.studyDays);
    out.minutesPerDay = StatisticsFormat::average(out.totalMinutes, out.studyDays, 2);
    out.minutesPerCard = StatisticsFormat::average(out.totalMinutes, out.cardsStudied, 2);
    // This share is cut while the one in mastery is rounded: 2 of 3 is "66" here and "67.0%"
    // there.
    out.masteredShare = StatisticsFormat::wholeShare(cards.mastered, cards.cards);
    return out;
}

namespace {

// The days that have a key on a page, with their values, in ascending date.
template <class Values> QList<PeriodBar> dayBars(const ReviewDays& days, Values valuesOf)
{
    QList<PeriodBar> out;
    for (const auto& [date, day] : days.days) {
        const std::optional<std::array<qint64, 4>> values = valuesOf(day);
        // A day without values gets no bar, so it also stays out of the bar count that the
        // averages divide by.
        if (values) out.append(PeriodBar{StatisticsPeriods::dayKey(date), date, *values});
    }
    return out;
}

} // namespace

Bars answers(const ReviewDays& days, int period)
{
    Bars out;
    out.bars = StatisticsPeriods::fold(dayBars(days,
                                               [](const StatsDay& day) -> std::optional<std::array<qint64, 4>> {
                                                   // A day whose four answer counts are all zero is
                                                   // dropped, though its reviews still count in the
                                                   // total below.
                                                   if (day.eases == std::array<qint64, 4>{}) return std::nullopt;
                                                   return day.eases;
                                               }),
                                       period);
    out.total = QString::number(days.reviews);
    // Divides by the periods that have a bar, not by calendar periods: 10 reviews in 4 bars give
    // "2.5", however many empty periods lie between them.
    out.average = StatisticsFormat::average(days.reviews, out.bars.size(), 1);
    return out;
}

Bars cardsPerPeriod(const ReviewDays& days, int period)
{
    Bars out;
    out.bars = StatisticsPeriods::fold(dayBars(days,
                                               [](const StatsDay& day) -> std::optional<std::array<qint64, 4>> {
                                                   if (day.firstCards == 0) return std::nullopt;
                                                   return std::array<qint64, 4>{day.firstCards, 0, 0, 0};
                                               }),
                                       period);
    out.total = QString::number(days.cards);
    out.average = StatisticsFormat::average(days.cards, out.bars.size(), 1);
    return out;
}

// The total reads "0.0" and the average "0", the same texts that minutes gives for days without
// entries.
Bars emptyMinutes()
{
    Bars out;
    out.total = StatisticsFormat::fixed(0, 1);
    return out;
}

// Bars and total can differ, because the bars sum minutes already cut per day while the total and
// average use the uncut seconds. Two days of 90 seconds in one week give a bar of 2, but a total
// of "3.0" and an average of "3.00".
Bars minutes(const ReviewDays& days, int period)
{
    Bars out;
    qint64 seconds = 0;
    for (const auto& entry : days.days)
        seconds += entry.second.msSeconds;
    // Minutes are cut per day, before the days are summed into periods.
    out.bars = StatisticsPeriods::fold(dayBars(days,
                                               [](const StatsDay& day) -> std::optional<std::array<qint64, 4>> {
                                                   // Tests the review count, not the time: a day with
                                                   // reviews but under 60 seconds keeps a bar of 0 and
                                                   // still counts in the average.
                                                   if (day.msReviews == 0) return std::nullopt;
                                                   return std::array<qint64, 4>{day.msSeconds / 60, 0, 0, 0};
                                               }),
                                       period);
    out.total = StatisticsFormat::fixed(double(seconds) / 60.0, 1);
    out.average = out.bars.isEmpty() ? QStringLiteral("0")
                                     : StatisticsFormat::fixed(double(seconds) / double(out.bars.size()) / 60.0, 2);
    return out;
}

Mastery mastery(const CardStates& counts)
{
    return Mastery{counts, StatisticsFormat::roundedShare(counts.mastered, counts.cards)};
}

QList<int> curveSampleIndexes(int n)
{
    QList<int> out;
    if (n <= 14) {
        for (int i = 0; i < n; ++i)
            out.append(i);
        return out;
    }
    // With n of at least 15 the step is 1 or more, so no index repeats, and the samples run from 0
    // to n - 1. For n = 29 the step is 2, giving 0, 2, 4 up to 28.
    const double step = double(n - 1) / 14.0;
    for (int i = 0; i <= 14; ++i)
        out.append(int(std::round(step * i))); // std::round: half away from zero
    return out;
}

namespace {

struct CurveEntry
{
    QString day;
    double total;
    double grasp;
};

QList<CurveEntry> curveEntries(const Json& graspLog)
{
    QList<CurveEntry> out;
    if (!graspLog.is_object()) return out;
    // Entries keep the iteration order of the log; nothing sorts them here, and curve takes its
    // first and last day from that order.
    for (const auto& [key, value] : graspLog.items()) {
        if (!value.is_object()) continue;
        const auto total = value.find("totalCount");
        const auto grasp = value.find("graspCount");
        if (total == value.end() || grasp == value.end() || !total->is_number() || !grasp->is_number()) continue;
        out.append({QString::fromStdString(key), total->get<double>(), grasp->get<double>()});
    }
    return out;
}

} // namespace

// Here x is the position of a sample, not a distance in days, so missing dates leave no gap. An
// empty log still counts as drawn, with no points or labels.
Curve curve(const Json& graspLog)
{
    Curve out;
    out.drawn = true;
    const QList<CurveEntry> entries = curveEntries(graspLog);
    if (entries.isEmpty()) return out;
    out.firstDay = entries.first().day;
    out.lastDay = entries.last().day;
    const QList<int> indexes = curveSampleIndexes(int(entries.size()));
    for (int x = 0; x < indexes.size(); ++x) {
        const CurveEntry& entry = entries[indexes[x]];
        // Skipping the point does not shift the later ones, since x comes from the loop; the date
        // labels may still name such a day.
        if (!(entry.total > 0)) continue; // no ratio without cards
        // The scale runs to 10, so 30 of 120 cards gives 2.5, which stands for 25 per cent.
        const double y = std::clamp(entry.grasp / entry.total * 10.0, 0.0, 10.0);
        out.points.append(QPointF(x, y));
    }
    return out;
}

Curve snapshotCurve(Preferences& preferences, const QString& todayDateString, const CurveTotals& totals)
{
    Curve out;
    // The stored text must be checked before the save, which would otherwise work on a log that is
    // not an object. The log is read again after the save so that the curve includes today's
    // entry.
    if (GraspSnapshot::readStored(preferences).state == GraspSnapshot::StoredState::NotAnObject) {
        qCWarning(lcDb) << "studyGraspLog is not a JSON object; the curve is not drawn";
    } else if (auto saved = GraspSnapshot::save(preferences, todayDateString, totals.snapshot); !saved) {
        qCWarning(lcDb) << "today's mastery snapshot not written:" << saved.error().message;
    } else {
        out = curve(GraspSnapshot::read(preferences));
    }
    // The totals are filled in on all three paths, so they are available even when no curve is
    // drawn.
    out.studiedCards = totals.studiedCards;
    out.masteredCards = totals.snapshot.grasp;
    return out;
}

QString curveBottomLabel(const Curve& curve, double position)
{
    // The cast drops the fraction, so 2.9 is labelled like 2. Position 14 is the last of the 15
    // possible samples.
    switch (int(position)) {
    case 2:
        return curve.firstDay;
    case 7:
        return QStringLiteral(" ");
    case 14:
        return curve.lastDay;
    default:
        return {};
    }
}

QString curveLeftLabel(double position)
{
    const int k = int(position);
    // Axis values are tenths of the whole, so 7 is labelled "70".
    return k >= 1 && k <= 10 ? QString::number(k * 10) : QString();
}

const QList<QPointF>& referenceCurve()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<QPointF> points{{1, 10},  {2, 5.8}, {3, 4.4}, {4, 3.6},  {5, 3.2},  {6, 2.8},
                                       {7, 2.5}, {8, 2.2}, {9, 2.0}, {10, 1.8}, {12, 1.7}, {13, 1.7}};
    return points;
}

} // namespace StatisticsFigures
