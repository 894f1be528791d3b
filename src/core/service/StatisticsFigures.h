#pragma once

#include "StatisticsPeriods.h"
#include "StatisticsService.h"
#include "StudyHistoryService.h"

#include <QList>
#include <QPointF>
#include <QString>

class Preferences;

// What each statistics page shows, computed from the aggregates alone. Every struct starts as the page's
// empty figures, which a page keeps when its load fails.
namespace StatisticsFigures {

// Page 1: today's tiles, the heat map of every year and the overall figures.
struct Overview
{
    qint64 reviews = 0;
    qint64 studyDays = 0;
    qint64 cardsStudied = 0;
    qint64 totalMinutes = 0;
    qint64 todayMinutes = 0;
    HeatData heat;
    qint64 masteredCards = 0;
    qint64 allCards = 0;
    QString reviewsPerDay = QStringLiteral("0");
    QString cardsPerDay = QStringLiteral("0");
    QString minutesPerDay = QStringLiteral("0");
    QString minutesPerCard = QStringLiteral("0");
    QString masteredShare = QStringLiteral("0");

    // The reviews of a day, as its tap reports them.
    qint64 answersOn(const QDate& day) const;
};
Overview overview(const ReviewDays& days, const ScopeCards& cards, const QDate& today);

// Pages 2, 4 and 5: the bars of the chosen period and the two lines under the chart.
struct Bars
{
    QList<StatisticsPeriods::PeriodBar> bars;
    QString total = QStringLiteral("0");
    QString average = QStringLiteral("0");
};
// Page 2: the four answer counts per key; the total counts every review.
Bars answers(const ReviewDays& days, int period);
// Page 4: each card once, in the period of its first review.
Bars cardsPerPeriod(const ReviewDays& days, int period);
// Page 5: whole minutes per day, summed into periods; reviews with ids in seconds are left out.
Bars minutes(const ReviewDays& days, int period);
Bars emptyMinutes();

// Page 3.
struct Mastery
{
    CardStates counts;
    QString share = QStringLiteral("0");
};
Mastery mastery(const CardStates& counts);

// Page 6: the own curve from the snapshots, with the date labels, and the two totals.
struct Curve
{
    // False while nothing is to be drawn (a stored log that is not a JSON object).
    bool drawn = false;
    QList<QPointF> points;
    QString firstDay;
    QString lastDay;
    qint64 studiedCards = 0;
    qint64 masteredCards = 0;
};
// The snapshot indexes drawn of n: all up to 14, else 15 samples at round((n − 1) ÷ 14 × i).
QList<int> curveSampleIndexes(int n);
// The curve of a snapshot log: entries that are no object with two numbers are skipped, a total of 0
// draws no point, and y = grasp ÷ total × 10 is held between 0 and 10.
Curve curve(const Json& graspLog);
// Writes today's snapshot and returns the curve over the log; a stored text that is not a JSON object
// is left as it was and nothing is drawn.
Curve snapshotCurve(Preferences& preferences, const QString& todayDateString, const CurveTotals& totals);
// The bottom label at `position`: the first date at 2, " " at 7, the last date at 14.
QString curveBottomLabel(const Curve& curve, double position);
// The left label at `position`: "10" to "100" for 1 to 10, else none.
QString curveLeftLabel(double position);

// The reference forgetting curve.
const QList<QPointF>& referenceCurve();

} // namespace StatisticsFigures
