/*
 * Answers questions about the review log by local calendar date: lifetime totals, a year's heat
 * map, the cards of one day, and study streaks. A date is first turned into two half-open id
 * ranges by dayIds, one for ids in milliseconds and one for ids in seconds, and SQL then counts or
 * probes those ranges. The year queries bind the ranges of a whole year as one table, while the
 * all-years streak asks day by day, going backwards. Both streaks are counted by streakOf, which
 * needs its dates newest first. The request methods at the end run the same queries on a worker
 * connection and fix today's date before handing over.
 */
#include "StudyHistoryService.h"

#include "DbService.h"
#include "common/TimeUtil.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <limits>

const char* const StudyHistoryService::kStudiedCardsSql = "SELECT COUNT(DISTINCT cid) AS cardCount FROM revlog";
// The CASE splits at the same id as kFirstMillisecondId, and the integer division drops the
// milliseconds because 'unixepoch' expects seconds.
const char* const StudyHistoryService::kStudyDaysSql =
    "SELECT COUNT(DISTINCT date(CASE WHEN id > 99999999999 THEN id / 1000 ELSE id END, 'unixepoch', 'localtime'))"
    " AS dayCount FROM revlog";

// Must stay in ascending order, since heatColour searches from the back. One answer has the value
// 20 and so already reaches the first step; 61 answers have 80 and reach the last.
const std::array<HeatThreshold, 4> StudyHistoryService::kHeatThresholds{
    {{20, 0xD9D9D9}, {40, 0x6FFF85}, {60, 0x3CEC57}, {80, 0x16D332}}};

namespace {

constexpr qint64 kHistoryFirstMsId = StudyHistoryService::kFirstMillisecondId;

// Rounds up to the first whole second at or after `ms`, so a seconds id lies in a range exactly
// when its moment does. 1500 gives 2 and 2000 gives 2; -1500 gives -1, because integer division
// already cuts negative values towards zero.
qint64 historyCeilSeconds(qint64 ms)
{
    return ms >= 0 ? (ms + 999) / 1000 : -((-ms) / 1000);
}

// For queries that select one column, as the first value of the first row is taken. No row counts
// as 0, not as an error.
Expected<qint64> historySingle(DbService& db, const char* sql)
{
    auto rows = db.rawQuery(QString::fromLatin1(sql));
    if (!rows) return rows.error();
    if (rows->isEmpty()) return qint64(0);
    return rows->first().first().toLongLong();
}

// A table `day(n, m0, m1, s0, s1)` of every date of `year`: n counts from 1 January, the others are the
// date's id ranges, bound to `args`.
QString historyYearDays(int year, const QTimeZone& zone, QVariantList& args)
{
    // `year` must form a valid date: an invalid one has 0 days and would leave VALUES without a
    // row. Both callers return before this point in that case.
    const QDate first(year, 1, 1);
    const int days = first.daysInYear();
    QStringList rows;
    rows.reserve(days);
    args.reserve(days * 5);
    for (int n = 0; n < days; ++n) {
        const auto ids = StudyHistoryService::dayIds(first.addDays(n), zone);
        // Five values per date, in the order of the columns of `day`; a common year binds 1,825 of
        // them.
        args << n << ids.msFrom << ids.msTo << ids.sFrom << ids.sTo;
        rows.append(QStringLiteral("(?, ?, ?, ?, ?)"));
    }
    return QStringLiteral("WITH day(n, m0, m1, s0, s1) AS (VALUES ") + rows.join(QStringLiteral(", ")) +
           QStringLiteral(") ");
}

} // namespace

// The clock is held as a plain pointer and must outlive the service; with null, today() reads the
// system time.
StudyHistoryService::StudyHistoryService(DbService& db, const Clock* clock, QTimeZone zone)
    : m_db(db), m_clock(clock), m_zone(std::move(zone))
{
}

Expected<StudyTotals> StudyHistoryService::totals()
{
    StudyTotals out;
    auto cards = historySingle(m_db, kStudiedCardsSql);
    if (!cards) return cards.error();
    auto days = historySingle(m_db, kStudyDaysSql);
    if (!days) return days.error();
    out.studiedCardCount = *cards;
    out.studyDayCount = *days;
    return out;
}

QDate StudyHistoryService::today() const
{
    const qint64 now = m_clock ? m_clock->nowMilliseconds() : TimeUtil::nowMilliseconds();
    return QDateTime::fromMSecsSinceEpoch(now, m_zone).date();
}

StudyHistoryService::DayIds StudyHistoryService::dayIds(const QDate& day, const QTimeZone& zone)
{
    // startOfDay takes the first moment of the date also where a change of offset skips midnight.
    const qint64 start = day.startOfDay(zone).toMSecsSinceEpoch();
    const qint64 end = day.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
    DayIds ids;
    // Ids below the limit mean seconds, so the millisecond range starts there at the earliest. A
    // date that ends before it, such as one in 1970, gets msTo equal to msFrom, an empty range.
    ids.msFrom = std::max(start, kHistoryFirstMsId);
    ids.msTo = std::max(end, ids.msFrom);
    // A seconds id stands for id × 1000 ms.
    ids.sFrom = historyCeilSeconds(start);
    // The cap keeps seconds ids out of the millisecond ids, and the outer max keeps the range from
    // turning negative. For 1 January 2024 in UTC the range is 1704067200 to 1704153600, the end
    // excluded.
    ids.sTo = std::max(std::min(historyCeilSeconds(end), kHistoryFirstMsId), ids.sFrom);
    return ids;
}

std::optional<quint32> StudyHistoryService::heatColour(int value)
{
    // Highest step first, so the first match is the right one: 45 fails 80 and 60 and takes the
    // colour of 40.
    for (auto it = kHeatThresholds.rbegin(); it != kHeatThresholds.rend(); ++it)
        if (value >= it->value) return it->rgb;
    return std::nullopt;
}

Expected<HeatData> StudyHistoryService::heatData(int year)
{
    HeatData out;
    const QDate first(year, 1, 1);
    if (!first.isValid()) return out;
    QVariantList args;
    // The two counts can be added because the ranges of a date never share an id.
    const QString sql = historyYearDays(year, m_zone, args) +
                        QStringLiteral("SELECT n, (SELECT COUNT(*) FROM revlog WHERE id >= m0 AND id < m1) + "
                                       "(SELECT COUNT(*) FROM revlog WHERE id >= s0 AND id < s1) AS answers FROM day");
    auto rows = m_db.rawQuery(sql, args);
    if (!rows) return rows.error();
    for (const Row& row : *rows) {
        const qint64 answers = row.value(QStringLiteral("answers")).toLongLong();
        if (answers > 0) out.insert(first.addDays(row.value(QStringLiteral("n")).toInt()), heatValue(answers));
    }
    return out;
}

// CROSS JOIN makes SQLite read the log as the outer table, so the date's id ranges limit the work
// and cards are looked up per answer.
Expected<RowBlock> StudyHistoryService::dayCards(const QDate& day)
{
    if (!day.isValid()) return RowBlock{};
    const DayIds ids = dayIds(day, m_zone);
    // Seconds ids all lie below millisecond ids, so id order is the table's order over both ranges.
    return m_db.rawBlock(
        QStringLiteral("SELECT cards.* FROM revlog CROSS JOIN cards ON cards.id = revlog.cid"
                       " WHERE (revlog.id >= ? AND revlog.id < ?) OR (revlog.id >= ? AND revlog.id < ?)"
                       " ORDER BY revlog.id"),
        {ids.sFrom, ids.sTo, ids.msFrom, ids.msTo});
}

// Newest first, as streakOf requires; EXISTS stops at the first answer of a date instead of
// counting them all.
Expected<QList<QDate>> StudyHistoryService::studyDatesOf(int year)
{
    QList<QDate> out;
    const QDate first(year, 1, 1);
    if (!first.isValid()) return out;
    QVariantList args;
    const QString sql =
        historyYearDays(year, m_zone, args) +
        QStringLiteral("SELECT n FROM day WHERE EXISTS (SELECT 1 FROM revlog WHERE id >= m0 AND id < m1)"
                       " OR EXISTS (SELECT 1 FROM revlog WHERE id >= s0 AND id < s1) ORDER BY n DESC");
    auto rows = m_db.rawQuery(sql, args);
    if (!rows) return rows.error();
    out.reserve(rows->size());
    for (const Row& row : *rows)
        out.append(first.addDays(row.value(QStringLiteral("n")).toInt()));
    return out;
}

int StudyHistoryService::streakOf(const QList<QDate>& datesNewestFirst, const QDate& today)
{
    // Calendar days, not 24-hour spans: the 25-hour day of a daylight-saving change keeps the run.
    QDate reference = today;
    // With today the 10th and dates 9, 8 and 6, the 9th and 8th count; the 6th is two days before
    // the 8th, so the result is 2.
    int count = 0;
    for (const QDate& date : datesNewestFirst) {
        if (date.daysTo(reference) > 1) break;
        ++count;
        reference = date;
    }
    return count;
}

Expected<int> StudyHistoryService::studyStreak()
{
    return studyStreak(today());
}

Expected<int> StudyHistoryService::studyStreak(const QDate& today)
{
    // Reads this year's dates alone, so a run begun in December counts from 1 January.
    auto dates = studyDatesOf(today.year());
    if (!dates) return dates.error();
    return streakOf(*dates, today);
}

Expected<int> StudyHistoryService::studyStreakAllYears(const QDate& today)
{
    // A seconds id may stand for a later moment than the largest millisecond id, so both are read.
    auto newest = m_db.rawQuery(QStringLiteral("SELECT (SELECT MAX(id) FROM revlog WHERE id >= ?) AS ms,"
                                               " (SELECT MAX(id) FROM revlog WHERE id < ?) AS s"),
                                {kFirstMillisecondId, kFirstMillisecondId});
    if (!newest) return newest.error();
    if (newest->isEmpty()) return 0;
    const QVariant ms = newest->first().value(QStringLiteral("ms"));
    const QVariant s = newest->first().value(QStringLiteral("s"));
    // MAX over no rows is NULL, so two NULLs mean an empty log.
    if (ms.isNull() && s.isNull()) return 0;
    // A missing side becomes the smallest number and loses the comparison; seconds are scaled
    // first so that both sides are moments in milliseconds.
    const qint64 latestMs = std::max(ms.isNull() ? std::numeric_limits<qint64>::min() : ms.toLongLong(),
                                     s.isNull() ? std::numeric_limits<qint64>::min() : s.toLongLong() * 1000);
    QList<QDate> dates{QDateTime::fromMSecsSinceEpoch(latestMs, m_zone).date()};
    // A newest date before yesterday ends the run at once; else each earlier day with answers joins it.
    if (dates.first().daysTo(today) <= 1) {
        // One small query per day, ending at the first day without answers, so the cost grows with
        // the run and not with the log.
        for (QDate day = dates.first().addDays(-1); day.isValid(); day = day.addDays(-1)) {
            const DayIds ids = dayIds(day, m_zone);
            auto hit =
                m_db.rawQuery(QStringLiteral("SELECT EXISTS (SELECT 1 FROM revlog WHERE id >= ? AND id < ?)"
                                             " OR EXISTS (SELECT 1 FROM revlog WHERE id >= ? AND id < ?) AS hit"),
                              {ids.msFrom, ids.msTo, ids.sFrom, ids.sTo});
            if (!hit) return hit.error();
            if (hit->isEmpty() || !hit->first().value(QStringLiteral("hit")).toBool()) break;
            dates.append(day);
        }
    }
    return streakOf(dates, today);
}

void StudyHistoryRequests::heatData(QObject* context, int year, std::function<void(const Expected<HeatData>&)> onDone)
{
    // The year is captured by value because the query runs later, on the worker's own service.
    run<HeatData>(
        Heat, context, [year](StudyHistoryService& service) { return service.heatData(year); }, std::move(onDone));
}

void StudyHistoryRequests::dayCards(QObject* context, const QDate& day,
                                    std::function<void(const Expected<RowBlock>&)> onDone)
{
    run<RowBlock>(
        Cards, context, [day](StudyHistoryService& service) { return service.dayCards(day); }, std::move(onDone));
}

void StudyHistoryRequests::studyStreak(QObject* context, std::function<void(const Expected<int>&)> onDone)
{
    // Today is read here, when the request is made.
    const QDate day = today();
    run<int>(
        Streak, context, [day](StudyHistoryService& service) { return service.studyStreak(day); }, std::move(onDone));
}

void StudyHistoryRequests::studyStreakAllYears(QObject* context, std::function<void(const Expected<int>&)> onDone)
{
    const QDate day = today();
    // Has its own kind, so a request for this streak does not supersede one for the current year's
    // streak.
    run<int>(
        AllYearsStreak, context, [day](StudyHistoryService& service) { return service.studyStreakAllYears(day); },
        std::move(onDone));
}
