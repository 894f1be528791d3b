#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/RowBlock.h"
#include "service/WorkerCall.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QTimeZone>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DbService;

// The two lifetime study totals of the home screen.
struct StudyTotals
{
    // Distinct cards with at least one review-log row.
    qint64 studiedCardCount = 0;
    // Distinct local calendar dates with review-log rows.
    qint64 studyDayCount = 0;
};

// The answers of each local date that has any, as the heat map colours them (19 + answers).
using HeatData = QMap<QDate, int>;

// One colour step of the heat map: a day whose value reaches `value` takes `rgb` (0xRRGGBB).
struct HeatThreshold
{
    int value;
    quint32 rgb;
};

// Aggregates over the review log. A review-log id of 99999999999 or less is a time in seconds (rows
// written by older programs), a larger one in milliseconds; dates are local to the service's zone.
// The whole log can hold millions of rows, so screens run these on a worker connection (see
// StudyHistoryRequests); the per-date queries read only the rows of the dates they ask about.
class StudyHistoryService
{
public:
    explicit StudyHistoryService(DbService& db, const Clock* clock = nullptr,
                                 QTimeZone zone = QTimeZone::systemTimeZone());

    // The lifetime totals; these follow SQLite's local time, that of the process.
    Expected<StudyTotals> totals();

    // The heat value of every date of `year` with answers.
    Expected<HeatData> heatData(int year);
    // The cards answered on `day`, one row per answer in review-log order; answers of cards deleted since
    // are skipped.
    Expected<RowBlock> dayCards(const QDate& day);
    // The run of consecutive study days of the current calendar year that ends today or yesterday.
    Expected<int> studyStreak();
    Expected<int> studyStreak(const QDate& today);
    // The same run over every year: it may reach back past 1 January. Only the newest date's chain can
    // count, so it reads the newest answer and then each earlier day through the id index.
    Expected<int> studyStreakAllYears(const QDate& today);

    QDate today() const;
    const QTimeZone& zone() const { return m_zone; }

    // The review-log ids of a local date: [msFrom, msTo) among the millisecond ids, [sFrom, sTo) among
    // the second ids. Either range may be empty.
    struct DayIds
    {
        qint64 msFrom = 0;
        qint64 msTo = 0;
        qint64 sFrom = 0;
        qint64 sTo = 0;
    };
    static DayIds dayIds(const QDate& day, const QTimeZone& zone);
    // The moment of a review-log id in milliseconds since the epoch.
    static qint64 reviewMilliseconds(qint64 id) { return id >= kFirstMillisecondId ? id : id * 1000; }
    // The smallest id read as milliseconds.
    static constexpr qint64 kFirstMillisecondId = 100000000000LL;

    static int heatValue(qint64 answers) { return answers > 0 ? int(19 + answers) : 0; }
    static const std::array<HeatThreshold, 4> kHeatThresholds;
    // The colour of the highest threshold `value` reaches; none below the first (the empty cell).
    static std::optional<quint32> heatColour(int value);

    // Counts the walk over distinct dates, newest first: a date more than one calendar day before the
    // last one counted (at first today) ends the run.
    static int streakOf(const QList<QDate>& datesNewestFirst, const QDate& today);

    static const char* const kStudiedCardsSql;
    static const char* const kStudyDaysSql;

private:
    Expected<QList<QDate>> studyDatesOf(int year);

    DbService& m_db;
    const Clock* m_clock;
    QTimeZone m_zone;
};

// Runs the service's queries on worker connections of a collection and hands each result to `onDone` on
// the thread of `context`. A request supersedes the earlier requests of its kind made through the same
// object: their results, and any result whose context is gone, are dropped.
class StudyHistoryRequests
{
public:
    explicit StudyHistoryRequests(DbService& db, const Clock* clock = nullptr,
                                  QTimeZone zone = QTimeZone::systemTimeZone())
        : m_db(db), m_clock(clock), m_zone(std::move(zone))
    {
    }

    void heatData(QObject* context, int year, std::function<void(const Expected<HeatData>&)> onDone);
    void dayCards(QObject* context, const QDate& day, std::function<void(const Expected<RowBlock>&)> onDone);
    void studyStreak(QObject* context, std::function<void(const Expected<int>&)> onDone);
    void studyStreakAllYears(QObject* context, std::function<void(const Expected<int>&)> onDone);

    QDate today() const { return StudyHistoryService(m_db, m_clock, m_zone).today(); }

private:
    enum Kind { Heat, Cards, Streak, AllYearsStreak, KindCount };

    template <class T>
    void run(Kind kind, QObject* context, std::function<Expected<T>(StudyHistoryService&)> query,
             std::function<void(const Expected<T>&)> onDone);

    DbService& m_db;
    const Clock* m_clock;
    QTimeZone m_zone;
    // Shared with the deliveries, which may outlive this object.
    std::shared_ptr<std::array<quint64, KindCount>> m_generations = std::make_shared<std::array<quint64, KindCount>>();
};

template <class T>
void StudyHistoryRequests::run(Kind kind, QObject* context, std::function<Expected<T>(StudyHistoryService&)> query,
                               std::function<void(const Expected<T>&)> onDone)
{
    const quint64 generation = ++(*m_generations)[kind];
    runOnWorkerConnection<T>(
        m_db, context,
        [clock = m_clock, zone = m_zone, query = std::move(query)](DbService& connection) {
            StudyHistoryService service(connection, clock, zone);
            return query(service);
        },
        std::move(onDone),
        [generations = m_generations, kind, generation] { return (*generations)[kind] == generation; });
}
