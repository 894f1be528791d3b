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
#include <vector>

namespace {

void BM_Baseline_DeckCounts(benchmark::State& state)
{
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

void BM_Baseline_Answer(benchmark::State& state)
{
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db || !makeBigDeckDue(*db, state)) return;
    sqlite3* raw = db->database();
    std::vector<qint64> cards;
    {
        Prepared due(raw, "SELECT id FROM cards WHERE did = ? AND queue = 2 ORDER BY id");
        sqlite3_bind_int64(due.get(), 1, benchCollection().bigDeckId);
        while (sqlite3_step(due.get()) == SQLITE_ROW)
            cards.push_back(sqlite3_column_int64(due.get(), 0));
    }
    // Ids follow the clock as the application's do; a second answer in the same millisecond takes the next.
    qint64 lastRevlogId = 0;
    {
        Prepared newest(raw, "SELECT max(id) FROM revlog");
        if (sqlite3_step(newest.get()) == SQLITE_ROW) lastRevlogId = sqlite3_column_int64(newest.get(), 0);
    }
    if (cards.empty()) {
        state.SkipWithError("Bench::Big holds no review card");
        return;
    }

    // A "good" answer on a review card: the scheduler's card write and its review-log row.
    Prepared begin(raw, "BEGIN IMMEDIATE");
    Prepared update(raw, "UPDATE cards SET type = 2, queue = 2, due = ?, ivl = ?, factor = ?, reps = reps + 1, "
                         "left = ?, mod = ? WHERE id = ?");
    Prepared insert(raw, "INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time, type) "
                         "VALUES (?, ?, 0, 3, ?, ?, 2500, ?, 1)");
    Prepared commit(raw, "COMMIT");
    if (!begin || !update || !insert || !commit) {
        state.SkipWithError(sqlite3_errmsg(raw));
        return;
    }
    const int day = today();
    size_t next = 0;
    for (auto _ : state) {
        const qint64 cid = cards[next++ % cards.size()];
        const qint64 ivl = 10;
        bool ok = sqlite3_step(begin.get()) == SQLITE_DONE;
        sqlite3_bind_int64(update.get(), 1, day + ivl);
        sqlite3_bind_int64(update.get(), 2, ivl);
        sqlite3_bind_int64(update.get(), 3, 2500);
        sqlite3_bind_int64(update.get(), 4, 2002);
        sqlite3_bind_int64(update.get(), 5, QDateTime::currentSecsSinceEpoch());
        sqlite3_bind_int64(update.get(), 6, cid);
        ok = ok && sqlite3_step(update.get()) == SQLITE_DONE;
        lastRevlogId = std::max(QDateTime::currentMSecsSinceEpoch(), lastRevlogId + 1);
        sqlite3_bind_int64(insert.get(), 1, lastRevlogId);
        sqlite3_bind_int64(insert.get(), 2, cid);
        sqlite3_bind_int64(insert.get(), 3, ivl);
        sqlite3_bind_int64(insert.get(), 4, 13 * 86400);
        sqlite3_bind_int64(insert.get(), 5, 7);
        ok = ok && sqlite3_step(insert.get()) == SQLITE_DONE;
        ok = ok && sqlite3_step(commit.get()) == SQLITE_DONE;
        for (const Prepared* statement : {&begin, &update, &insert, &commit})
            sqlite3_reset(statement->get());
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(raw));
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time: the commit waits for the disk, which CPU time does not see.
BENCHMARK(BM_Baseline_Answer)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor of the deck tree: read the col row's decks, decode them in order and walk the names into
// top decks with the size of each subtree.
void BM_Baseline_DeckTree(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    Prepared read(db->database(), "SELECT decks FROM col WHERE id = 1");
    if (!read) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qsizetype decks = 0;
    for (auto _ : state) {
        if (sqlite3_step(read.get()) != SQLITE_ROW) {
            state.SkipWithError("no col row");
            break;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
        const Json all = Json::parse(text, text + sqlite3_column_bytes(read.get(), 0));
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
