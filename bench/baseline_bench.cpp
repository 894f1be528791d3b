// Baselines of the collection's hot queries, written with raw prepared statements so that the services'
// own versions have a floor to be compared with in the same run.

#include "BenchSupport.h"

#include "service/StudyHistoryService.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

void BM_Baseline_DeckCounts(benchmark::State& state)
{
    PeakMemory memory;
    memory.startRun();
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const BenchCollection& collection = benchCollection();
    Prepared counts(db->database(), "SELECT did, SUM(queue = 0), SUM(queue = 2 AND due <= ?) FROM cards GROUP BY did");
    if (!counts) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    // Like the day number, computed once when the deck tree is read, not per deck.
    const int day = today();
    std::vector<qint64> fresh(size_t(collection.topDecks)), due(size_t(collection.topDecks));
    for (auto _ : state) {
        std::fill(fresh.begin(), fresh.end(), 0);
        std::fill(due.begin(), due.end(), 0);
        sqlite3_bind_int64(counts.get(), 1, day);
        while (sqlite3_step(counts.get()) == SQLITE_ROW) {
            const auto top = collection.topIndexOfDeck.constFind(sqlite3_column_int64(counts.get(), 0));
            if (top == collection.topIndexOfDeck.cend()) continue;
            fresh[size_t(*top)] += sqlite3_column_int64(counts.get(), 1);
            due[size_t(*top)] += sqlite3_column_int64(counts.get(), 2);
        }
        sqlite3_reset(counts.get());
        benchmark::DoNotOptimize(fresh.data());
        benchmark::DoNotOptimize(due.data());
        benchmark::ClobberMemory();
    }
    state.counters["topDecks"] = double(collection.topDecks);
    state.counters["dueToday"] = double(std::accumulate(due.begin(), due.end(), qint64(0)));
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_DeckCounts)->Unit(benchmark::kMillisecond);

// The two COUNT(DISTINCT ...) statements of the home screen's study totals, raw.
void BM_Baseline_StudyTotals(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared cards(db->database(), StudyHistoryService::kStudiedCardsSql);
    Prepared days(db->database(), StudyHistoryService::kStudyDaysSql);
    if (!cards || !days) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qint64 cardCount = 0;
    qint64 dayCount = 0;
    for (auto _ : state) {
        if (sqlite3_step(cards.get()) == SQLITE_ROW) cardCount = sqlite3_column_int64(cards.get(), 0);
        sqlite3_reset(cards.get());
        if (sqlite3_step(days.get()) == SQLITE_ROW) dayCount = sqlite3_column_int64(days.get(), 0);
        sqlite3_reset(days.get());
        benchmark::DoNotOptimize(cardCount);
        benchmark::DoNotOptimize(dayCount);
    }
    state.counters["cards"] = double(cardCount);
    state.counters["days"] = double(dayCount);
}
BENCHMARK(BM_Baseline_StudyTotals)->Unit(benchmark::kMillisecond);

// The review cards of Bench::Big on the per-run copy, due today; empty with the benchmark skipped.
std::vector<qint64> bigDeckReviewCards(DbService& db, benchmark::State& state)
{
    std::vector<qint64> cards;
    if (!makeBigDeckDue(db, state)) return cards;
    Prepared due(db.database(), "SELECT id FROM cards WHERE did = ? AND queue = 2 ORDER BY id");
    sqlite3_bind_int64(due.get(), 1, benchCollection().bigDeckId);
    while (sqlite3_step(due.get()) == SQLITE_ROW)
        cards.push_back(sqlite3_column_int64(due.get(), 0));
    if (cards.empty()) state.SkipWithError("Bench::Big holds no review card");
    return cards;
}

void BM_Baseline_Answer(benchmark::State& state)
{
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    const std::vector<qint64> cards = bigDeckReviewCards(*db, state);
    if (cards.empty()) return;
    BareAnswer answer(db->database());
    if (!answer.ready()) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        if (!answer.answer(cards[next++ % cards.size()])) {
            state.SkipWithError(sqlite3_errmsg(db->database()));
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time: the commit waits for the disk, which CPU time does not see.
BENCHMARK(BM_Baseline_Answer)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The bare answer, then the bare reads of the next card and its note and the render of its template.
void BM_Baseline_NextCardShown(benchmark::State& state)
{
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    const std::vector<qint64> cards = bigDeckReviewCards(*db, state);
    if (cards.empty()) return;
    BareAnswer answer(db->database());
    BareCardView view(*db);
    if (!answer.ready() || !view.ready()) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        const qint64 answered = cards[next++ % cards.size()];
        if (!answer.answer(answered)) {
            state.SkipWithError(sqlite3_errmsg(db->database()));
            break;
        }
        const std::optional<QVariantMap> shown = view.render(cards[next % cards.size()]);
        if (!shown) {
            state.SkipWithError("the next card was not rendered");
            break;
        }
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Baseline_NextCardShown)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor of the deck tree: read the col row's decks, decode them only when their text changed (the
// real call keeps its decoded document the same way), and walk the names into top decks with the size
// of each subtree.
void BM_Baseline_DeckTree(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared read(db->database(), "SELECT decks FROM col WHERE id = 1");
    if (!read) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    std::string keptText;
    Json all;
    qsizetype decks = 0;
    for (auto _ : state) {
        if (sqlite3_step(read.get()) != SQLITE_ROW) {
            state.SkipWithError("no col row");
            break;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
        const std::string_view stored(text, size_t(sqlite3_column_bytes(read.get(), 0)));
        if (stored != keptText) {
            keptText.assign(stored);
            all = Json::parse(keptText);
        }
        sqlite3_reset(read.get());
        std::vector<std::string> names;
        names.reserve(all.size());
        for (const auto& [key, deck] : all.items())
            names.push_back(deck["name"].get<std::string>());
        std::sort(names.begin(), names.end());
        QHash<QByteArray, qsizetype> subtree;
        for (const std::string& name : names) {
            const auto end = name.find("::");
            ++subtree[QByteArray::fromStdString(name.substr(0, end))];
        }
        decks = 0;
        for (qsizetype size : std::as_const(subtree))
            decks += size;
        benchmark::DoNotOptimize(decks);
    }
    state.counters["decks"] = double(decks);
}
BENCHMARK(BM_Baseline_DeckTree)->Unit(benchmark::kMillisecond);

void BM_Baseline_RevlogByDay(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared byDay(db->database(),
                   "SELECT date(id / 1000, 'unixepoch', 'localtime') d, COUNT(*) FROM revlog GROUP BY d");
    if (!byDay) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qint64 days = 0;
    for (auto _ : state) {
        days = 0;
        qint64 reviews = 0;
        while (sqlite3_step(byDay.get()) == SQLITE_ROW) {
            ++days;
            reviews += sqlite3_column_int64(byDay.get(), 1);
        }
        sqlite3_reset(byDay.get());
        benchmark::DoNotOptimize(reviews);
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_Baseline_RevlogByDay)->Unit(benchmark::kMillisecond);

// The heat map's and the streak's floors: the real calls' own range counts, stepped raw. Each date of the
// current year is two id ranges (seconds and milliseconds); the heat map counts the answers in both, the
// streak asks only whether either holds one, from today back to the first day without.
struct YearRanges
{
    std::vector<StudyHistoryService::DayIds> days; // January 1st first
    int todayIndex = 0;
};

YearRanges yearRanges(DbService& db)
{
    const ManualClock clock(collectionNow(db));
    StudyHistoryService history(db, &clock);
    const QDate today = history.today();
    YearRanges ranges;
    for (QDate day(today.year(), 1, 1); day.year() == today.year(); day = day.addDays(1))
        ranges.days.push_back(StudyHistoryService::dayIds(day, history.zone()));
    ranges.todayIndex = int(QDate(today.year(), 1, 1).daysTo(today));
    return ranges;
}

void BM_Baseline_HeatMapRanges(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared count(db->database(), "SELECT COUNT(*) FROM revlog WHERE id >= ? AND id < ?");
    if (!count) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    const YearRanges ranges = yearRanges(*db);
    auto answers = [&](qint64 from, qint64 to) {
        sqlite3_bind_int64(count.get(), 1, from);
        sqlite3_bind_int64(count.get(), 2, to);
        const qint64 n = sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
        sqlite3_reset(count.get());
        return n;
    };
    qint64 days = 0;
    for (auto _ : state) {
        days = 0;
        for (const auto& day : ranges.days)
            days += answers(day.msFrom, day.msTo) + answers(day.sFrom, day.sTo) > 0 ? 1 : 0;
        benchmark::DoNotOptimize(days);
    }
    state.counters["days"] = double(days);
}
BENCHMARK(BM_Baseline_HeatMapRanges)->Unit(benchmark::kMillisecond);

void BM_Baseline_StreakRanges(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared any(db->database(), "SELECT EXISTS (SELECT 1 FROM revlog WHERE id >= ? AND id < ?)");
    if (!any) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    const YearRanges ranges = yearRanges(*db);
    auto answered = [&](qint64 from, qint64 to) {
        sqlite3_bind_int64(any.get(), 1, from);
        sqlite3_bind_int64(any.get(), 2, to);
        const bool found = sqlite3_step(any.get()) == SQLITE_ROW && sqlite3_column_int(any.get(), 0) != 0;
        sqlite3_reset(any.get());
        return found;
    };
    int streak = 0;
    for (auto _ : state) {
        // The real call finds every study date of the year, then walks back from today.
        std::vector<bool> studied(ranges.days.size());
        for (size_t i = 0; i < ranges.days.size(); ++i)
            studied[i] = answered(ranges.days[i].msFrom, ranges.days[i].msTo) ||
                         answered(ranges.days[i].sFrom, ranges.days[i].sTo);
        streak = 0;
        for (int i = ranges.todayIndex; i >= 0 && studied[size_t(i)]; --i)
            ++streak;
        benchmark::DoNotOptimize(streak);
    }
    state.counters["streak"] = double(streak);
}
BENCHMARK(BM_Baseline_StreakRanges)->Unit(benchmark::kMillisecond);

// The floor of a day's cards: the local date's two id ranges (seconds and milliseconds) joined to the
// cards, every column read, in review-log order.
void BM_Baseline_RevlogDayCards(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared cards(db->database(), "SELECT cards.* FROM revlog CROSS JOIN cards ON cards.id = revlog.cid"
                                   " WHERE (revlog.id >= ? AND revlog.id < ?) OR (revlog.id >= ? AND revlog.id < ?)"
                                   " ORDER BY revlog.id");
    if (!cards) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate day = QDateTime::fromMSecsSinceEpoch(collectionNow(*db), zone).date();
    const auto ids = StudyHistoryService::dayIds(day, zone);
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(cards.get(), 1, ids.sFrom);
        sqlite3_bind_int64(cards.get(), 2, ids.sTo);
        sqlite3_bind_int64(cards.get(), 3, ids.msFrom);
        sqlite3_bind_int64(cards.get(), 4, ids.msTo);
        rows = drain(cards.get());
        sqlite3_reset(cards.get());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["cards"] = double(rows);
}
BENCHMARK(BM_Baseline_RevlogDayCards)->Unit(benchmark::kMillisecond);

// The floor of any search of note text: one LIKE over every note's fields.
void BM_Baseline_FldsScan(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared scan(db->database(), "SELECT count(*) FROM notes WHERE flds LIKE ?");
    Prepared firstCard(db->database(), "SELECT min(id) FROM cards");
    if (!scan || !firstCard || sqlite3_step(firstCard.get()) != SQLITE_ROW) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    const QByteArray pattern =
        QStringLiteral("%data-card-id=\"%1\"%").arg(sqlite3_column_int64(firstCard.get(), 0)).toUtf8();
    qint64 matches = 0;
    for (auto _ : state) {
        sqlite3_bind_text(scan.get(), 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        if (sqlite3_step(scan.get()) == SQLITE_ROW) matches = sqlite3_column_int64(scan.get(), 0);
        sqlite3_reset(scan.get());
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = double(matches);
}
BENCHMARK(BM_Baseline_FldsScan)->Unit(benchmark::kMillisecond);

} // namespace
