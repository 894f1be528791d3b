#pragma once

// A stand-in for the statistics' loads: every request is recorded with its scope and period and waits
// until the test answers it. An answer reaches its page only while the page's state lives, as a worker's
// answer does.

#include "service/StatisticsRequests.h"

#include <QPointer>
#include <QStringList>

template <class T> struct PendingStats
{
    QPointer<QObject> context;
    StatisticsRequests::Done<T> done;

    // False when the page that asked is gone, so nothing was delivered.
    bool answer(const T& value) const
    {
        if (!context) return false;
        done(Expected<T>(value));
        return true;
    }
};

class RecordingStatistics : public StatisticsRequests
{
public:
    using StatisticsRequests::StatisticsRequests;

    void overview(QObject* context, const StatsScope& scope, Done<StatisticsFigures::Overview> onDone) override
    {
        note(QStringLiteral("overview"), scope, -1);
        overviews.append({context, std::move(onDone)});
    }
    void answers(QObject* context, const StatsScope& scope, int period, Done<StatisticsFigures::Bars> onDone) override
    {
        note(QStringLiteral("answers"), scope, period);
        bars.append({context, std::move(onDone)});
    }
    void cardsPerPeriod(QObject* context, const StatsScope& scope, int period,
                        Done<StatisticsFigures::Bars> onDone) override
    {
        note(QStringLiteral("cards"), scope, period);
        bars.append({context, std::move(onDone)});
    }
    void minutes(QObject* context, const StatsScope& scope, int period, Done<StatisticsFigures::Bars> onDone) override
    {
        note(QStringLiteral("minutes"), scope, period);
        bars.append({context, std::move(onDone)});
    }
    void mastery(QObject* context, Done<StatisticsFigures::Mastery> onDone) override
    {
        note(QStringLiteral("mastery"), StatsScope{}, -1);
        masteries.append({context, std::move(onDone)});
    }
    void curveTotals(QObject* context, Done<CurveTotals> onDone) override
    {
        note(QStringLiteral("curve"), StatsScope{}, -1);
        curves.append({context, std::move(onDone)});
    }

    // "answers deck=all period=1", "overview deck=7", "mastery".
    QStringList log;
    QList<PendingStats<StatisticsFigures::Overview>> overviews;
    QList<PendingStats<StatisticsFigures::Bars>> bars;
    QList<PendingStats<StatisticsFigures::Mastery>> masteries;
    QList<PendingStats<CurveTotals>> curves;

private:
    void note(const QString& kind, const StatsScope& scope, int period)
    {
        QString line = kind;
        if (kind != QLatin1String("mastery") && kind != QLatin1String("curve"))
            line +=
                QStringLiteral(" deck=%1").arg(scope.deckId ? QString::number(*scope.deckId) : QStringLiteral("all"));
        if (period >= 0) line += QStringLiteral(" period=%1").arg(period);
        log.append(line);
    }
};
