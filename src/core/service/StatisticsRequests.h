#pragma once

#include "StatisticsFigures.h"
#include "StatisticsService.h"
#include "WorkerCall.h"
#include "common/Log.h"

#include <QObject>
#include <QTimeZone>

#include <functional>

// Loads the figures of the statistics pages on worker connections and hands each to `onDone` on the
// thread of `context`, the page; a page destroyed before its answer arrives never receives it. The loads
// are virtual so that screens can be driven by a stand-in.
class StatisticsRequests
{
public:
    template <class T> using Done = std::function<void(const Expected<T>&)>;

    explicit StatisticsRequests(DbService& db, const Clock* clock = nullptr,
                                QTimeZone zone = QTimeZone::systemTimeZone())
        : m_db(db), m_clock(clock), m_zone(std::move(zone))
    {
    }
    virtual ~StatisticsRequests() = default;

    virtual void overview(QObject* context, const StatsScope& scope, Done<StatisticsFigures::Overview> onDone);
    virtual void answers(QObject* context, const StatsScope& scope, int period, Done<StatisticsFigures::Bars> onDone);
    virtual void cardsPerPeriod(QObject* context, const StatsScope& scope, int period,
                                Done<StatisticsFigures::Bars> onDone);
    virtual void minutes(QObject* context, const StatsScope& scope, int period, Done<StatisticsFigures::Bars> onDone);
    virtual void mastery(QObject* context, Done<StatisticsFigures::Mastery> onDone);
    // The curve's totals; the snapshot itself is written on the page's thread (snapshotCurve).
    virtual void curveTotals(QObject* context, Done<CurveTotals> onDone);

    // Any load of the statistics' service; a failure is logged and handed on, and the page keeps its empty
    // figures.
    template <class T> void run(QObject* context, std::function<Expected<T>(StatisticsService&)> query, Done<T> onDone)
    {
        runOnWorkerConnection<T>(
            m_db, context,
            [zone = m_zone, query = std::move(query)](DbService& connection) {
                StatisticsService service(connection, zone);
                return query(service);
            },
            [onDone = std::move(onDone)](const Expected<T>& result) {
                if (!result) qCWarning(lcDb) << "statistics not loaded:" << result.error().message;
                onDone(result);
            });
    }

    QDate today() const;

private:
    void bars(QObject* context, const StatsScope& scope, int period,
              StatisticsFigures::Bars (*figures)(const ReviewDays&, int), Done<StatisticsFigures::Bars> onDone);

    DbService& m_db;
    const Clock* m_clock;
    QTimeZone m_zone;
};
