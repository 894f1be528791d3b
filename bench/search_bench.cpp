// The card search's queries on the generated collection: keyword scans, sorted listings and the
// answer-type lists, each beside the same statement raw and prepared on one connection, stepping ids;
// and one page of card rows read by id.

#include "BenchSupport.h"

#include "service/CardSearchService.h"
#include "service/DeckEntries.h"
#include "service/WorkerConnections.h"
#include "study/CardRowList.h"

#include <QByteArray>

#include <string>
#include <utility>

namespace {

// The subtree of the top deck "Bench": itself and Bench::Big.
QList<qint64> benchSubtree(DbService& db)
{
    QList<qint64> ids;
    auto row = db.queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    // Without a col row the list stays empty, so a caller gets no decks rather than an error.
    if (!row || !*row) return ids;
    const Json decks = Json::parse((*row)->value(QStringLiteral("decks")).toString().toStdString());
    for (const auto& [key, deck] : decks.items()) {
        const QString name = DeckEntries::nameOf(deck);
        // The prefix test includes the separator: Bench::Big matches, while a sibling named
        // Benchmark does not.
        if (name == QLatin1String("Bench") || name.startsWith(QLatin1String("Bench::")))
            ids.append(DeckEntries::idOf(deck));
    }
    return ids;
}

// Steps a statement to its end reading the id column, as the service does; returns the rows.
qint64 stepIds(sqlite3_stmt* statement)
{
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Passing the id to the benchmark library keeps the compiler from dropping a column read
        // whose result goes nowhere else.
        benchmark::DoNotOptimize(sqlite3_column_int64(statement, 0));
        ++rows;
    }
    // Rewinds the statement for the next iteration. A reset leaves bound values in place, so
    // listing statements without parameters and keyword statements can both be stepped again.
    sqlite3_reset(statement);
    return rows;
}

// Runs `query` as the measured work; reports the ids of its last run.
template <class Query> void measureIds(benchmark::State& state, Query&& query)
{
    qsizetype found = 0;
    for (auto _ : state) {
        // The query returns either a list or an error. An error marks the benchmark as skipped and
        // ends it at once, so a failed search never shows up as a fast one.
        auto ids = query();
        if (!ids) {
            state.SkipWithError(qPrintable(ids.error().message));
            return;
        }
        found = ids->size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["cards"] = double(found);
}

struct KeywordCase
{
    // Tab 4 makes the raw statement keep only cards of type 2 with an interval of 10 or more; the
    // other value used here, 0, adds no condition.
    int tab;
    // UTF-8 text; a leading # turns the raw statement to the notes' tags. The registered benchmark
    // keeps only the pointer, so the text must live as long as the program, as a literal does.
    const char* text;
    bool scoped;
};

// A term that matches nothing never reaches the row limit, so the scan has to go through every
// candidate note.
const char* const kMissTerm = "zqxjv";

void BM_CardSearchKeyword(benchmark::State& state, KeywordCase c)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const CardSearchScope scope = c.scoped ? CardSearchScope::ofDecks(benchSubtree(*db)) : CardSearchScope::whole();
    // As the search screen runs it: each search on the screen's worker connections, opened by its first
    // search (outside the timing) and kept warm between its searches.
    const auto connections = WorkerConnections::create();
    // The return type is spelled out because the branches return different things, an error and a
    // search result. Taking a connection and building the service happen inside, so both count in
    // each measured search.
    auto search = [&]() -> Expected<QList<qint64>> {
        auto worker = connections->take(*db);
        if (!worker) return worker.error();
        CardSearchService service(**worker, scope);
        service.setConnections(connections);
        return service.keyword(c.tab, QString::fromUtf8(c.text));
    };
    // This untimed run also catches a failing search before the measuring loop begins.
    if (auto first = search(); !first) {
        state.SkipWithError(qPrintable(first.error().message));
        return;
    }
    measureIds(state, search);
}

void BM_Baseline_CardSearchKeyword(benchmark::State& state, KeywordCase c)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    QByteArray text = c.text;
    // For #exam the mark is cut off and the pattern becomes %exam%, matched against the tags
    // through a single parameter. Plain text is matched against two columns and needs two.
    const bool tag = text.startsWith('#');
    if (tag) text = text.mid(1);
    QByteArray where;
    // The deck ids go into the SQL as text because one parameter cannot stand for a whole list.
    // Each optional condition ends in AND, so the text condition must come last.
    if (c.scoped) where += "cards.did IN (" + DeckEntries::joinIds(benchSubtree(*db)).toLatin1() + ") AND ";
    if (c.tab == 4) where += "cards.type = 2 AND cards.ivl >= 10 AND ";
    where += tag ? "notes.tags LIKE ? ESCAPE '\\'" : "(notes.sfld LIKE ? ESCAPE '\\' OR notes.flds LIKE ? ESCAPE '\\')";
    // In SQLite a CROSS JOIN fixes the order of the loops: notes outside, cards inside, so a
    // note's text is tested before its cards are looked up. The limit also caps the reported count
    // at 10000.
    const QByteArray sql =
        "SELECT cards.id FROM notes CROSS JOIN cards ON cards.nid = notes.id WHERE " + where + " LIMIT 10000";
    Prepared statement(db->database(), sql.constData());
    if (!statement) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    // The terms in the case table hold no %, _ or backslash, so they go into the pattern
    // unescaped. The array is bound without a copy and must therefore outlive the whole loop.
    const QByteArray pattern = "%" + text + "%";
    qint64 found = 0;
    for (auto _ : state) {
        for (int i = 1; i <= (tag ? 1 : 2); ++i)
            sqlite3_bind_text(statement.get(), i, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        found = stepIds(statement.get());
        benchmark::ClobberMemory();
    }
    state.counters["cards"] = double(found);
}

// Each case beside its floor. The scan may run on several worker connections: the CPU column counts
// every thread of the process.
void registerKeywordCases()
{
    // miss, tab4 and scoped search for the same term, so their times differ only by the tab's
    // condition or the deck scope.
    const std::pair<const char*, KeywordCase> cases[] = {
        {"miss", {0, kMissTerm, false}}, {"frequent", {0, "river", false}}, {"cjk2", {0, "记忆", false}},
        {"tag", {0, "#exam", false}},    {"tab4", {4, kMissTerm, false}},   {"scoped", {0, kMissTerm, true}}};
    using Run = void (*)(benchmark::State&, KeywordCase);
    // Both functions take the same arguments, so one table of cases serves both: six cases on two
    // sides give twelve benchmarks, with names such as BM_CardSearchKeyword/miss.
    const std::pair<const char*, Run> sides[] = {{"BM_CardSearchKeyword/", &BM_CardSearchKeyword},
                                                 {"BM_Baseline_CardSearchKeyword/", &BM_Baseline_CardSearchKeyword}};
    for (const auto& [prefix, run] : sides)
        for (const auto& [name, keywordCase] : cases)
            benchmark::RegisterBenchmark((std::string(prefix) + name).c_str(), run, keywordCase)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
}

// Initialising this constant runs the registration before main, in time for the library to list
// the cases. The comma expression only supplies a value to store.
const bool kKeywordCasesRegistered = (registerKeywordCases(), true);

// The tab and sort drive the service, the statements drive the floor. Both must describe the same
// listing for the two times to be comparable, so change them together.
struct ListingCase
{
    int tab;
    int sort;
    // The statements the listing runs, in order.
    QList<const char*> statements;
};

const ListingCase kListingById{0, 0, {"SELECT cards.id FROM cards ORDER BY cards.id ASC"}};
// The card id after the sort field settles ties, such as several cards of one note, and makes the
// order fully determined.
const ListingCase kListingBySfld{0,
                                 1,
                                 {"SELECT cards.id FROM notes INNER JOIN cards ON cards.nid = notes.id ORDER BY "
                                  "notes.sfld ASC, cards.id ASC"}};
const ListingCase kListingByReps{0, 5, {"SELECT cards.id FROM cards ORDER BY cards.reps ASC, cards.id ASC"}};
// The four queue groups do not overlap: queue 3 falls only under the first statement and queue -1
// only under the last. Adding up their rows therefore counts no card twice.
const ListingCase kListingByDue{
    0,
    4,
    {"SELECT cards.id FROM cards WHERE cards.queue in (1,3) ORDER BY cards.due ASC, cards.id ASC",
     "SELECT cards.id FROM cards WHERE cards.queue = 2 ORDER BY cards.due ASC, cards.id ASC",
     "SELECT cards.id FROM cards WHERE cards.queue = 0 ORDER BY cards.due ASC, cards.id ASC",
     "SELECT cards.id FROM cards WHERE cards.queue not in (0,1,2,3) ORDER BY cards.due ASC, cards.id ASC"}};
// One row per review, not per card: a card with three log entries appears three times, until the
// limit cuts the listing off.
const ListingCase kListingRevlog{1,
                                 5,
                                 {"SELECT cards.id FROM revlog INNER JOIN cards ON revlog.cid = cards.id ORDER BY "
                                  "cards.reps ASC, cards.id ASC, revlog.id ASC LIMIT 10000"}};

void BM_CardSearchListing(benchmark::State& state, const ListingCase& c)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    CardSearchService service(*db);
    // The direction must stay ASC to match the raw statements of the cases.
    measureIds(state, [&] { return service.listing(c.tab, c.sort, QStringLiteral("ASC")); });
}
BENCHMARK_CAPTURE(BM_CardSearchListing, id, kListingById)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardSearchListing, sfld, kListingBySfld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardSearchListing, reps, kListingByReps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardSearchListing, due, kListingByDue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardSearchListing, revlog, kListingRevlog)->Unit(benchmark::kMillisecond);

// Raw prepared statements, run in turn; the ids are kept as the service keeps them.
void runBaselineStatements(benchmark::State& state, const QList<const char*>& sql)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // Declared after the connection, so the statements are destroyed before it.
    std::vector<std::unique_ptr<Prepared>> statements;
    for (const char* text : sql) {
        statements.push_back(std::make_unique<Prepared>(db->database(), text));
        // The error text belongs to the connection's latest call, so it is read before anything
        // else runs on it.
        if (!*statements.back()) {
            state.SkipWithError(sqlite3_errmsg(db->database()));
            return;
        }
    }
    qint64 found = 0;
    for (auto _ : state) {
        // Cleared in each iteration, so the counter shows the rows of one run and not a sum over
        // all of them.
        found = 0;
        for (const auto& statement : statements)
            found += stepIds(statement->get());
        benchmark::ClobberMemory();
    }
    state.counters["cards"] = double(found);
}

void BM_Baseline_CardSearchListing(benchmark::State& state, const ListingCase& c)
{
    runBaselineStatements(state, c.statements);
}
BENCHMARK_CAPTURE(BM_Baseline_CardSearchListing, id, kListingById)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_CardSearchListing, sfld, kListingBySfld)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_CardSearchListing, reps, kListingByReps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_CardSearchListing, due, kListingByDue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_CardSearchListing, revlog, kListingRevlog)->Unit(benchmark::kMillisecond);

// The four tabs of an answer-type page over the whole collection.
void BM_AnswerTypeLists(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    CardSearchService service(*db);
    const int kind = int(state.range(0));
    qsizetype found = 0;
    for (auto _ : state) {
        // The sum is of list lengths, not of distinct cards: one found under two tabs counts
        // twice.
        found = 0;
        for (int tab = 0; tab < 4; ++tab) {
            auto ids = service.answerTypeList(kind, tab);
            if (!ids) {
                state.SkipWithError(qPrintable(ids.error().message));
                return;
            }
            found += ids->size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["cards"] = double(found);
}
BENCHMARK(BM_AnswerTypeLists)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Baseline_AnswerTypeLists(benchmark::State& state)
{
    // The outer index is the benchmark's argument, the inner one the tab. DISTINCT folds repeated
    // answers of one ease: a card answered twice with ease 1 and once with ease 4 adds one row to
    // the first list and one to the last.
    static const QList<const char*> kinds[] = {
        {"SELECT DISTINCT cards.id FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE revlog.ease = 1 "
         "LIMIT 10000",
         "SELECT DISTINCT cards.id FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE revlog.ease = 2 "
         "LIMIT 10000",
         "SELECT DISTINCT cards.id FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE revlog.ease = 3 "
         "LIMIT 10000",
         "SELECT DISTINCT cards.id FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE revlog.ease = 4 "
         "LIMIT 10000"},
        {"SELECT cards.id FROM cards WHERE cards.flags = 1", "SELECT cards.id FROM cards WHERE cards.flags = 2",
         "SELECT cards.id FROM cards WHERE cards.flags = 3", "SELECT cards.id FROM cards WHERE cards.flags = 4"},
        {"SELECT cards.id FROM cards WHERE cards.queue != 0 AND cards.ivl < 10",
         "SELECT cards.id FROM cards WHERE cards.queue = 0",
         "SELECT cards.id FROM cards WHERE cards.type = 2 AND cards.ivl >= 10",
         "SELECT cards.id FROM cards WHERE cards.lapses >= 3"},
    };
    // The argument indexes the table directly, so each Arg registered below needs its own entry
    // there.
    runBaselineStatements(state, kinds[state.range(0)]);
}
BENCHMARK(BM_Baseline_AnswerTypeLists)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One page of rows as a grid reads it: 200 cards by id, scattered over the collection.
void BM_CardRowListPage(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // Sorted by repetitions rather than by id, so that neighbours in the list need not be
    // neighbours in the table.
    auto listed = CardSearchService(*db).listing(0, 5, QStringLiteral("ASC"));
    if (!listed || listed->size() < CardRowList::kPageSize) {
        state.SkipWithError("no cards to page");
        return;
    }
    // Taken from the middle of the listing. mid stops at the end of the list, so a listing of 1000
    // ids gives those from position 500 on, one page long.
    const QList<qint64> ids = listed->mid(listed->size() / 2, CardRowList::kPageSize);
    CardRowList list;
    for (auto _ : state) {
        // The ids are set again in each iteration, so the time covers handing them over with a new
        // reader as well as asking for the first row.
        list.setIds(ids, CardRowList::cardReader(*db));
        benchmark::DoNotOptimize(list.at(0));
    }
}
BENCHMARK(BM_CardRowListPage)->Unit(benchmark::kMillisecond);

} // namespace
