// The statistics pages' loads beside the bare GROUP BY of reviews per local day, for all decks and for the
// top-level deck with the most reviews.

#include "BenchSupport.h"

#include "service/DeckEntries.h"
#include "service/StatisticsFigures.h"
#include "service/StatisticsService.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <functional>

namespace {

// The top-level deck with the most reviews and the ids of its tree, found once.
struct BusiestDeck
{
    // When error is set, id stays 0 and tree stays empty, so callers test error before they use
    // either.
    qint64 id = 0;
    QList<qint64> tree;
    QString error;
};

const BusiestDeck& busiestDeck()
{
    // The lambda runs on the first call and its result is kept for the whole process, a failure
    // included. Nothing here is timed as long as callers ask before their loop starts.
    static const BusiestDeck found = [] {
        BusiestDeck out;
        QString error;
        auto db = openBenchCollection(benchCollection().path, error);
        if (!db) return BusiestDeck{0, {}, error};
        auto col = db->rawQuery(QStringLiteral("SELECT decks FROM col LIMIT 1"));
        // Reviews are credited to the deck the card is in now. The inner join drops log rows whose
        // card no longer exists, as the baseline's join does.
        auto perDeck = db->rawQuery(QStringLiteral("SELECT cards.did AS did, count(*) AS n FROM revlog"
                                                   " JOIN cards ON cards.id = revlog.cid GROUP BY cards.did"));
        if (!col || col->isEmpty() || !perDeck) return BusiestDeck{0, {}, QStringLiteral("cannot read the decks")};
        const Json decks = parseJson(col->first().value(QStringLiteral("decks")).toString().toStdString());
        QHash<qint64, qint64> reviewsOfDeck;
        for (const Row& row : *perDeck)
            reviewsOfDeck.insert(row.value(QStringLiteral("did")).toLongLong(),
                                 row.value(QStringLiteral("n")).toLongLong());
        // Starting below zero lets a deck without reviews still be chosen. A value that is still
        // negative after the loop means that no entry qualified.
        qint64 most = -1;
        for (const auto& [key, entry] : decks.items()) {
            const std::string name = entry.value("name", std::string());
            // A name with "::" is a subdeck, such as "Bench::Big"; its reviews count through its
            // parent's tree. Entries without an id cannot be looked up and are passed over.
            if (name.find("::") != std::string::npos || !entry.contains("id")) continue;
            auto tree = DecksService::childrenIdsIn(entry["id"].get<qint64>(), decks);
            if (!tree) continue;
            qint64 reviews = 0;
            // QHash::value gives 0 for a deck with no logged reviews, so such ids need no check.
            for (qint64 id : *tree)
                reviews += reviewsOfDeck.value(id);
            // The comparison is strict, so the first of two equal trees wins: with sums 120, 300
            // and 300 the second deck is kept.
            if (reviews > most) {
                most = reviews;
                out.id = entry["id"].get<qint64>();
                out.tree = *tree;
            }
        }
        if (most < 0) out.error = QStringLiteral("no top-level deck");
        return out;
    }();
    return found;
}

// The floor of every figure of a deck tree: the local-day GROUP BY over the subtree join.
void BM_Baseline_RevlogByDayDeck(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    if (!busiestDeck().error.isEmpty()) {
        state.SkipWithError(qPrintable(busiestDeck().error));
        return;
    }
    // revlog.id is a time in milliseconds, hence the division before SQLite turns it into a local
    // date. For example 1700000000000 becomes 1700000000, which is 2023-11-14 22:13 UTC but
    // already 15 November eight hours further east. The ids go into the text because one
    // placeholder cannot bind a list.
    const QByteArray sql = QStringLiteral("SELECT date(revlog.id / 1000, 'unixepoch', 'localtime') d, COUNT(*)"
                                          " FROM cards JOIN revlog ON revlog.cid = cards.id WHERE cards.did IN (%1)"
                                          " GROUP BY d")
                               .arg(DeckEntries::joinIds(busiestDeck().tree))
                               .toUtf8();
    Prepared byDay(db->database(), sql.constData());
    if (!byDay) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qint64 reviews = 0;
    for (auto _ : state) {
        reviews = 0;
        // Stepping to the end makes SQLite deliver every day's group. Column 1 is the day's count,
        // so the sum is the number of reviews in the tree, reported below for comparison with the
        // pages' own counter.
        while (sqlite3_step(byDay.get()) == SQLITE_ROW)
            reviews += sqlite3_column_int64(byDay.get(), 1);
        sqlite3_reset(byDay.get());
        benchmark::DoNotOptimize(reviews);
    }
    state.counters["reviews"] = double(reviews);
}
BENCHMARK(BM_Baseline_RevlogByDayDeck)->Unit(benchmark::kMillisecond);

// The floor of the mastery pie: its four counts as four raw statements.
void BM_Baseline_CardStateCounts(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // The four statements are compiled before the loop, so the timing covers their execution
    // alone. They overlap: a card with type 2, queue 2 and ivl 30 is counted by both the first and
    // the last.
    Prepared all(db->database(), "SELECT count(*) FROM cards");
    Prepared fresh(db->database(), "SELECT count(*) FROM cards WHERE queue = 0");
    Prepared learning(db->database(), "SELECT count(*) FROM cards WHERE queue != 0 and ivl < 10");
    Prepared mastered(db->database(), "SELECT count(*) FROM cards WHERE type = 2 and ivl >= 10");
    if (!all || !fresh || !learning || !mastered) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    // The sum has no meaning as a figure; it keeps the four results in use so that the reads are
    // not optimised away.
    qint64 sum = 0;
    for (auto _ : state) {
        sum = 0;
        // Pointers let one loop run the four statements without copying their handles.
        for (const Prepared* count : {&all, &fresh, &learning, &mastered}) {
            if (sqlite3_step(count->get()) == SQLITE_ROW) sum += sqlite3_column_int64(count->get(), 0);
            sqlite3_reset(count->get());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_CardStateCounts)->Unit(benchmark::kMillisecond);

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line looks like "VmRSS:   123456 kB". The colon makes the whole field name match, and
    // after trimming, the first word is the number. A missing field or an unreadable file gives
    // -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The memory one run of `load` adds to the process at its peak, in MB: the peak is reset to the current
// resident size first (Linux's clear_refs), so earlier work does not count.
double addedPeakMb(const std::function<void()>& load)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" asks the kernel to reset the peak. If that is refused, the result is -1, and
    // load does not run at all.
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1) return -1;
    // QFile buffers writes, so closing is what makes sure the request has reached the kernel
    // before the starting size is read and the load begins.
    reset.close();
    const qint64 before = statusKb("VmRSS");
    load();
    // With 200000 KiB before and a peak of 251200 KiB the result is 50.0, so a megabyte here is
    // 1024 KiB.
    return double(statusKb("VmHWM") - before) / 1024.0;
}

// Turns a failed result into a skipped benchmark carrying its message. Callers must leave their
// timing loop when this returns false.
template <class T> bool loaded(benchmark::State& state, const Expected<T>& value)
{
    if (value) return true;
    state.SkipWithError(qPrintable(value.error().message));
    return false;
}

// One page's load over a scope: the pass over the review log and the page's figures.
void statsPage(benchmark::State& state, bool deck,
               const std::function<qint64(const ReviewDays&, const ScopeCards*)>& page, bool withCards)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // Left as constructed, the scope stands for all decks; the deck variant fills in deckId.
    StatsScope scope;
    if (deck) {
        if (!busiestDeck().error.isEmpty()) {
            state.SkipWithError(qPrintable(busiestDeck().error));
            return;
        }
        scope.deckId = busiestDeck().id;
    }
    StatisticsService service(*db);
    // The first load on a fresh connection, before any other: run the benchmark alone in its process for a
    // figure that earlier benchmarks' freed memory does not hide.
    state.counters["addedPeakMB"] = addedPeakMb([&] { benchmark::DoNotOptimize(service.reviewDays(scope).ok()); });
    qint64 reviews = 0;
    for (auto _ : state) {
        auto days = service.reviewDays(scope);
        if (!loaded(state, days)) break;
        // The cards are counted inside the timed loop, and only for a page that asks for them.
        // Other pages are handed a null pointer and must not dereference it.
        std::optional<ScopeCards> cards;
        if (withCards) {
            auto counted = service.scopeCards(scope);
            if (!loaded(state, counted)) break;
            cards = *counted;
        }
        benchmark::DoNotOptimize(page(*days, cards ? &*cards : nullptr));
        reviews = days->reviews;
    }
    state.counters["reviews"] = double(reviews);
}

// Registers 14 benchmarks: for each of two scopes, one overview and three bar pages in two
// periods. A name reads, for example, "BM_StatsAnswers/deck/week".
void registerStatsPages()
{
    struct Scope
    {
        const char* name;
        bool deck;
    };
    struct PeriodName
    {
        const char* name;
        int period;
    };
    const Scope scopes[] = {{"all", false}, {"deck", true}};
    const PeriodName periods[] = {{"day", StatisticsPeriods::Day}, {"week", StatisticsPeriods::Week}};
    using BarsOf = StatisticsFigures::Bars (*)(const ReviewDays&, int);
    const std::pair<const char*, BarsOf> barPages[] = {{"BM_StatsAnswers", &StatisticsFigures::answers},
                                                       {"BM_StatsCardsPerPeriod", &StatisticsFigures::cardsPerPeriod},
                                                       {"BM_StatsMinutes", &StatisticsFigures::minutes}};
    for (const Scope& scope : scopes) {
        // The registered lambdas run after this function has returned, so they capture values and
        // not references to its local tables.
        benchmark::RegisterBenchmark(
            (std::string("BM_StatsOverview/") + scope.name).c_str(),
            [deck = scope.deck](benchmark::State& state) {
                statsPage(
                    state, deck,
                    [](const ReviewDays& days, const ScopeCards* cards) {
                        // Dereferencing cards is sound because this registration passes true for
                        // withCards.
                        return StatisticsFigures::overview(days, *cards, QDate::currentDate()).reviews;
                    },
                    true);
            })
            ->Unit(benchmark::kMillisecond);
        // The init-capture of figures copies the function pointer out of the structured binding,
        // which C++17 does not allow to be captured by its plain name.
        for (const auto& [name, figures] : barPages)
            for (const PeriodName& period : periods)
                benchmark::RegisterBenchmark(
                    (std::string(name) + "/" + scope.name + "/" + period.name).c_str(),
                    [deck = scope.deck, figures = figures, period = period.period](benchmark::State& state) {
                        statsPage(
                            state, deck,
                            [figures, period](const ReviewDays& days, const ScopeCards*) {
                                return qint64(figures(days, period).bars.size());
                            },
                            false);
                    })
                    ->Unit(benchmark::kMillisecond);
    }
}

// The comma expression runs the registration during static initialisation, as the BENCHMARK macro
// does for the others; the constant itself carries no information.
const bool kStatsPagesRegistered = (registerStatsPages(), true);

void BM_StatsCurveTotals(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    StatisticsService service(*db);
    for (auto _ : state) {
        auto totals = service.curveTotals();
        if (!loaded(state, totals)) break;
        benchmark::DoNotOptimize(totals->studiedCards);
    }
}
BENCHMARK(BM_StatsCurveTotals)->Unit(benchmark::kMillisecond);

// The counterpart of BM_Baseline_CardStateCounts: the service's counts plus the share computed
// from them.
void BM_StatsMasteryPie(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    StatisticsService service(*db);
    for (auto _ : state) {
        auto counts = service.cardStates();
        if (!loaded(state, counts)) break;
        benchmark::DoNotOptimize(StatisticsFigures::mastery(*counts).share);
    }
}
BENCHMARK(BM_StatsMasteryPie)->Unit(benchmark::kMillisecond);

} // namespace
