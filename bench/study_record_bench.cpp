// The study record's review-log aggregates on the generated collection: the current year's heat data,
// the cards of the collection's last day, and the streak.

#include "BenchSupport.h"

#include "service/StudyHistoryService.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

void BM_StudyRecordHeatMap(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // The clock stands still at a time taken from the collection, so "today" falls within its data
    // whatever the real date is. The service keeps a pointer to it, so the clock is declared first
    // and outlives it.
    const ManualClock clock(collectionNow(*db));
    StudyHistoryService history(*db, &clock);
    // Taken from the service's own clock, outside the loop, so that the year asked for is the one
    // the collection ends in.
    const int year = history.today().year();
    qsizetype days = 0;
    for (auto _ : state) {
        auto heat = history.heatData(year);
        if (!heat) {
            // A failed query skips the benchmark with the service's message; the counter below
            // then keeps the last good value, or 0.
            state.SkipWithError(qPrintable(heat.error().message));
            break;
        }
        days = heat->size();
        benchmark::DoNotOptimize(days);
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_StudyRecordHeatMap)->Unit(benchmark::kMillisecond);

void BM_StudyRecordDayCards(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const ManualClock clock(collectionNow(*db));
    StudyHistoryService history(*db, &clock);
    // A single day is queried over and over, and the counter tells how many rows that day gives,
    // without which the time says little.
    const QDate day = history.today();
    qsizetype cards = 0;
    for (auto _ : state) {
        auto rows = history.dayCards(day);
        if (!rows) {
            state.SkipWithError(qPrintable(rows.error().message));
            break;
        }
        cards = rows->size();
        benchmark::DoNotOptimize(cards);
    }
    state.counters["cards"] = double(cards);
}
BENCHMARK(BM_StudyRecordDayCards)->Unit(benchmark::kMillisecond);

void BM_StudyStreak(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const ManualClock clock(collectionNow(*db));
    StudyHistoryService history(*db, &clock);
    int streak = 0;
    for (auto _ : state) {
        // No day is passed here; the service works from the fixed clock it was given.
        auto run = history.studyStreak();
        if (!run) {
            state.SkipWithError(qPrintable(run.error().message));
            break;
        }
        streak = *run;
        benchmark::DoNotOptimize(streak);
    }
    state.counters["streak"] = double(streak);
}
BENCHMARK(BM_StudyStreak)->Unit(benchmark::kMillisecond);

// The Mine tab's run over every year: the newest answer, then one indexed look-up per day of the run.
void BM_StudyStreakAllYears(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const ManualClock clock(collectionNow(*db));
    StudyHistoryService history(*db, &clock);
    // This call takes the day as an argument, so it is read once from the same fixed clock. The
    // cost grows with the length of the run, which the streak counter reports beside the time.
    const QDate today = history.today();
    int streak = 0;
    for (auto _ : state) {
        auto run = history.studyStreakAllYears(today);
        if (!run) {
            state.SkipWithError(qPrintable(run.error().message));
            break;
        }
        streak = *run;
        benchmark::DoNotOptimize(streak);
    }
    state.counters["streak"] = double(streak);
}
BENCHMARK(BM_StudyStreakAllYears)->Unit(benchmark::kMillisecond);

} // namespace
