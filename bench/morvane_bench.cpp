// Baselines of the collection's hot queries on a large generated collection, written with raw
// prepared statements so that the services' own versions have a floor to be compared with.

#include "CollectionGenerator.h"

#include "common/Json.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"
#include "service/FileService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Takes the card count from the environment. An unset, non-numeric, zero or negative value leaves
// the generator's defaults as they are.
GeneratorOptions benchOptions()
{
    GeneratorOptions options;
    bool ok = false;
    const int cards = qEnvironmentVariableIntValue("MORVANE_BENCH_CARDS", &ok);
    // Multiplying before dividing keeps the fraction: 200 decks for 100000 cards, asked for 1000
    // cards, give 200 * 1000 / 100000 = 2 decks. The product is taken in 64 bits because a large
    // card count would overflow an int, and the floor of 1 keeps a tiny collection from having no
    // deck at all.
    if (ok && cards > 0 && cards != options.cards) {
        // Smaller or larger, the collection keeps the full size's proportions.
        options.decks = std::max<int>(1, int(qint64(options.decks) * cards / options.cards));
        options.revlog = options.revlog * cards / options.cards;
        // Set last, because both scalings above divide by the default card count.
        options.cards = cards;
    }
    return options;
}

// Each setting that shapes the collection is part of the file name, so a changed size or generator
// version leads to a new file instead of silently reusing one that does not match.
QString cachedPath(const GeneratorOptions& options)
{
    return QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR))
        .filePath(QStringLiteral("collection-v%1-c%2-d%3-r%4.anki2")
                      .arg(kGeneratorVersion)
                      .arg(options.cards)
                      .arg(options.decks)
                      .arg(options.revlog));
}

// On failure returns null and puts the reason in `error`; on success `error` is left untouched.
std::unique_ptr<DbService> openCollection(const QString& path, QString& error)
{
    auto db = DbService::open(path, {.preferences = nullptr, .languageCode = QStringLiteral("en"), .clock = nullptr});
    if (!db) {
        error = db.error().message;
        return nullptr;
    }
    return std::move(*db);
}

// The cached collection with what the baselines precompute from col.decks.
struct BenchCollection
{
    QString path;
    QString error;
    // The collection's creation time as stored in its col row; day numbers are counted from it.
    qint64 crt = 0;
    // Stays 0 when no deck bears the big deck's name.
    qint64 bigDeckId = 0;
    // Maps a deck id to the slot of its top-level deck, from 0 to topDecks - 1. Subdecks share
    // their top deck's slot, and a deck whose first level names no existing deck has no entry.
    QHash<qint64, int> topIndexOfDeck;
    int topDecks = 0;
};

// Generates the collection if the cache lacks it, then reads the col row once. A failure comes
// back in `error` with the remaining fields at their defaults, so callers must look at `error`
// before using them.
BenchCollection prepare()
{
    BenchCollection made;
    const GeneratorOptions options = benchOptions();
    made.path = cachedPath(options);
    if (!QFileInfo::exists(made.path)) {
        QDir().mkpath(QFileInfo(made.path).absolutePath());
        std::fprintf(stderr, "Generating %s once (%d cards, %d decks, %lld review-log rows)...\n",
                     qPrintable(made.path), options.cards, options.decks, qlonglong(options.revlog));
        QElapsedTimer timer;
        timer.start();
        auto report = generateCollection(made.path, options);
        // Another run may have made it meanwhile; its file is as good as ours.
        if (!report && !QFileInfo::exists(made.path)) {
            made.error = report.error().message;
            return made;
        }
        std::fprintf(stderr, "Generated in %.1f s\n", double(timer.elapsed()) / 1000.0);
    }

    auto db = openCollection(made.path, made.error);
    if (!db) return made;
    auto row = db->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    // Two failures are told apart here: the query itself failing, which carries its own message,
    // and a query that worked but found no row.
    if (!row || !*row) {
        made.error = row ? QStringLiteral("no col row") : row.error().message;
        return made;
    }
    made.crt = (*row)->value(QStringLiteral("crt")).toLongLong();
    const Json decks = Json::parse((*row)->value(QStringLiteral("decks")).toString().toStdString());
    // A top-level deck is the first entry, in document order, named as the deck's first level.
    QHash<QString, int> topByName;
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        // The counter moves only when a name is inserted, so slots stay gapless. Decks A, A::B and
        // C give A slot 0 and C slot 1.
        if (!name.contains(QStringLiteral("::")) && !topByName.contains(name)) topByName.insert(name, made.topDecks++);
    }
    // A second pass, since a subdeck may stand before its parent in the document and the parent's
    // slot must be known by then. With the decks above, A::B is cut to A and gets slot 0.
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        const qint64 id = deck["id"].get<qint64>();
        if (name == QLatin1String(kBigDeckName)) made.bigDeckId = id;
        const auto top = topByName.constFind(name.section(QStringLiteral("::"), 0, 0));
        if (top != topByName.cend()) made.topIndexOfDeck.insert(id, *top);
    }
    return made;
}

// Prepared on the first call and shared by the benchmarks from then on, so generating and parsing
// happen once per process. A failed preparation is kept as well and not tried again.
const BenchCollection& benchCollection()
{
    static const BenchCollection collection = prepare();
    return collection;
}

// The day number that due values of review cards are compared with, for the present moment.
int today()
{
    return collectionDay(benchCollection().crt, QDateTime::currentMSecsSinceEpoch());
}

// Owns one statement. If the SQL does not compile, SQLite leaves the pointer null: the object then
// tests false, and finalizing null does nothing. Declare it after the database it uses, so that it
// is finalized before the connection closes. Copying is barred because two owners would finalize
// the same statement.
class Prepared
{
public:
    Prepared(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Prepared() { sqlite3_finalize(m_stmt); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Opens the cached collection for one benchmark, or marks the benchmark skipped.
std::unique_ptr<DbService> openOrSkip(benchmark::State& state, const QString& path)
{
    // A copy, because openCollection writes its own reason into it. If preparing the cache already
    // failed, that reason is reported and no file is opened.
    QString error = benchCollection().error;
    std::unique_ptr<DbService> db = error.isEmpty() ? openCollection(path, error) : nullptr;
    if (!db) state.SkipWithError(qPrintable(error));
    return db;
}

// Written to by the answer baseline; one copy per run, so the cache stays as generated.
const QString& writableCopy()
{
    // Made on the first call, and an empty path means it failed, which callers must test.
    // Benchmarks that write share this one copy, so each sees the changes left by those before it.
    static const QString path = []() -> QString {
        const BenchCollection& collection = benchCollection(); // makes the cache folder
        if (!collection.error.isEmpty()) return {};
        // Static, so the folder outlives this lambda and is removed when the process ends. It is
        // created only after the cache folder exists, as a temporary folder needs its parent.
        static QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/run-XXXXXX"));
        const QString target = folder.filePath(QStringLiteral("collection.anki2"));
        QString error;
        auto source = openCollection(collection.path, error);
        if (!folder.isValid() || !source || !source->backupTo(target)) return {};
        return target;
    }();
    return path;
}

void BM_Baseline_DeckCounts(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    const BenchCollection& collection = benchCollection();
    // A comparison yields 0 or 1 in SQLite, so each SUM counts the matching cards. On day 7, a
    // deck with one card in queue 0 and two in queue 2, due on days 5 and 9, gives 1 and 1.
    Prepared counts(db->database(), "SELECT did, SUM(queue = 0), SUM(queue = 2 AND due <= ?) FROM cards GROUP BY did");
    if (!counts) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    // Like the day number, computed once when the deck tree is read, not per deck.
    const int day = today();
    std::vector<qint64> fresh(size_t(collection.topDecks)), due(size_t(collection.topDecks));
    for (auto _ : state) {
        // Cleared in each iteration, since the rows are added up below; otherwise the counts would
        // grow with the number of iterations.
        std::fill(fresh.begin(), fresh.end(), 0);
        std::fill(due.begin(), due.end(), 0);
        sqlite3_bind_int64(counts.get(), 1, day);
        while (sqlite3_step(counts.get()) == SQLITE_ROW) {
            const auto top = collection.topIndexOfDeck.constFind(sqlite3_column_int64(counts.get(), 0));
            // Cards of a deck without a top-level deck are left out of the counts.
            if (top == collection.topIndexOfDeck.cend()) continue;
            fresh[size_t(*top)] += sqlite3_column_int64(counts.get(), 1);
            due[size_t(*top)] += sqlite3_column_int64(counts.get(), 2);
        }
        // A statement must be reset before it can be bound and stepped again; the next iteration
        // depends on this.
        sqlite3_reset(counts.get());
        // Nothing in the loop reads the totals, so these calls keep the optimizer from dropping
        // the work that fills them.
        benchmark::DoNotOptimize(fresh.data());
        benchmark::DoNotOptimize(due.data());
        benchmark::ClobberMemory();
    }
    state.counters["topDecks"] = double(collection.topDecks);
    state.counters["dueToday"] = double(std::accumulate(due.begin(), due.end(), qint64(0)));
}
BENCHMARK(BM_Baseline_DeckCounts)->Unit(benchmark::kMillisecond);

void BM_Baseline_Answer(benchmark::State& state)
{
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    sqlite3* raw = db->database();
    std::vector<qint64> cards;
    {
        // The block ends the read and finalizes its statement before the timed writes begin. The
        // answers below leave cards in queue 2, so a repeated run on the same copy finds the same
        // list.
        Prepared due(raw, "SELECT id FROM cards WHERE did = ? AND queue = 2 ORDER BY id");
        sqlite3_bind_int64(due.get(), 1, benchCollection().bigDeckId);
        while (sqlite3_step(due.get()) == SQLITE_ROW)
            cards.push_back(sqlite3_column_int64(due.get(), 0));
    }
    // Review-log ids are milliseconds and must be unique, so numbering starts at the clock or just
    // past the newest row, whichever is greater. Earlier runs on this copy may have pushed ids
    // ahead of the clock. With an empty log, max(id) is NULL and reads as 0, and the clock wins.
    qint64 revlogId = QDateTime::currentMSecsSinceEpoch();
    {
        Prepared newest(raw, "SELECT max(id) FROM revlog");
        if (sqlite3_step(newest.get()) == SQLITE_ROW)
            revlogId = std::max(revlogId, sqlite3_column_int64(newest.get(), 0) + 1);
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
        // Walks the cards in id order and starts over at the end: with three cards the indexes run
        // 0, 1, 2, 0.
        const qint64 cid = cards[next++ % cards.size()];
        const qint64 ivl = 10;
        bool ok = sqlite3_step(begin.get()) == SQLITE_DONE;
        // The next due day is counted from today: on day 500 an interval of 10 gives 510.
        sqlite3_bind_int64(update.get(), 1, day + ivl);
        sqlite3_bind_int64(update.get(), 2, ivl);
        sqlite3_bind_int64(update.get(), 3, 2500);
        sqlite3_bind_int64(update.get(), 4, 2002);
        sqlite3_bind_int64(update.get(), 5, QDateTime::currentSecsSinceEpoch());
        sqlite3_bind_int64(update.get(), 6, cid);
        // After a failed step `ok` stays false and the later steps are skipped, the commit among
        // them, so a half-made answer is not committed.
        ok = ok && sqlite3_step(update.get()) == SQLITE_DONE;
        // Columns with a literal value take no placeholder, so parameters 3, 4 and 5 are ivl,
        // lastIvl and time.
        sqlite3_bind_int64(insert.get(), 1, revlogId++);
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
            // Ends the transaction that the missing commit left open, which would otherwise keep
            // the write lock on the shared copy.
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time: the commit waits for the disk, which CPU time does not see.
BENCHMARK(BM_Baseline_Answer)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Baseline_RevlogByDay(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    // Ids are milliseconds, so the integer division gives seconds, and 'localtime' makes days
    // break at the machine's own midnight. In UTC, id 86400500 becomes 86400 and falls on
    // 1970-01-02.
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

// The deck service on the per-run copy: its reads repair and write the col row.
struct DeckBench
{
    // Each member is built from the one above it. Keep this order, as members are destroyed in
    // reverse and the services then go before the database they work on.
    std::unique_ptr<DbService> db;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<DecksService> decks;
};

// A null `db` in the result tells the caller that the benchmark is already marked as skipped and
// must return.
DeckBench openDeckBench(benchmark::State& state)
{
    DeckBench bench;
    const QString& copy = writableCopy();
    if (copy.isEmpty()) {
        state.SkipWithError("cannot copy the collection");
        return bench;
    }
    bench.db = openOrSkip(state, copy);
    if (!bench.db) return bench;
    bench.owner = std::make_unique<ColRowOwner>(*bench.db);
    bench.decks = std::make_unique<DecksService>(*bench.owner);
    // This first read is made off the clock, so that the repair it may write does not count in the
    // timed loop.
    auto top = bench.decks->getAllTopDecks();
    if (!top) {
        state.SkipWithError(qPrintable(top.error().message));
        bench.db.reset();
    }
    return bench;
}

// What the home screen does in steady state: the repaired top decks and one aggregate per top deck,
// over documents decoded once.
void BM_HomeDeckList(benchmark::State& state)
{
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    qint64 due = 0;
    qsizetype topDecks = 0;
    for (auto _ : state) {
        // Decoding is part of the timed work, once per iteration; all top decks then share the
        // same three documents, so its cost does not grow with the number of decks.
        const Row row = *bench.owner->colRowCache();
        Json dconf = ColRowOwner::decode(row, QStringLiteral("dconf")).value();
        const Json conf = ColRowOwner::decode(row, QStringLiteral("conf")).value();
        Json decks = ColRowOwner::decode(row, QStringLiteral("decks")).value();
        auto top = bench.decks->getHomeAllTopDecks(dconf, decks);
        if (!top) {
            state.SkipWithError(qPrintable(top.error().message));
            break;
        }
        // Restarted so that the counter reports one pass over the decks, not the sum of all
        // iterations.
        due = 0;
        topDecks = top->size();
        for (const Json& deck : *top) {
            auto model = bench.decks->todayDeckCountInfoMap(deck, dconf, conf, decks);
            if (!model) {
                state.SkipWithError(qPrintable(model.error().message));
                return;
            }
            due += model->todayRevCout;
        }
        benchmark::DoNotOptimize(due);
    }
    state.counters["topDecks"] = double(topDecks);
    state.counters["dueToday"] = double(due);
}
BENCHMARK(BM_HomeDeckList)->Unit(benchmark::kMillisecond);

// The whole tree: every top deck with its subtree in deck-name order.
void BM_DeckTree(benchmark::State& state)
{
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    qsizetype decks = 0;
    for (auto _ : state) {
        auto top = bench.decks->getAllTopDecks();
        auto all = bench.decks->getAllDecks();
        if (!top || !all) {
            state.SkipWithError("cannot read the deck tree");
            break;
        }
        decks = 0;
        for (const Json& deck : *top) {
            // The full deck list read above is passed in for each top deck, so it is fetched once
            // per iteration. A subtree that cannot be read adds 0.
            auto ids = bench.decks->getChildrenId(deck["id"].get<qint64>(), *all);
            decks += ids ? ids->size() : 0;
        }
        benchmark::DoNotOptimize(decks);
    }
    state.counters["decks"] = double(decks);
}
BENCHMARK(BM_DeckTree)->Unit(benchmark::kMillisecond);

// Opening the big deck for study: counters and all three lists, with every due review fetched.
void BM_DecksModel(benchmark::State& state)
{
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    // The result is checked twice: the lookup may fail, or succeed without finding a deck.
    auto big = bench.decks->reDeckMap(benchCollection().bigDeckId);
    if (!big || !big->has_value()) {
        state.SkipWithError("no Bench::Big deck");
        return;
    }
    // JSON object keys are strings, while the deck holds its options group as a number: 1 is
    // dumped as "1", the key under which dconf keeps the group.
    const std::string group = (**big)["conf"].dump();
    // The group's daily review limit would cut the list short, so it is raised before timing
    // starts, in the per-run copy and not in the cached collection.
    auto raised = bench.owner->modify({QStringLiteral("dconf")}, [&](ColDocuments& docs) -> Expected<void> {
        docs.doc(QStringLiteral("dconf"))[group]["rev"]["perDay"] = 20000;
        return success();
    }, {});
    if (!raised) {
        state.SkipWithError(qPrintable(raised.error().message));
        return;
    }
    qint64 reviews = 0;
    for (auto _ : state) {
        // The deck document was fetched before the loop, so only building the model is timed.
        auto model = bench.decks->todayDeckInfoMap(**big);
        if (!model) {
            state.SkipWithError(qPrintable(model.error().message));
            break;
        }
        reviews = model->todayRevCardList.size();
        benchmark::DoNotOptimize(reviews);
    }
    state.counters["reviews"] = double(reviews);
}
BENCHMARK(BM_DecksModel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The benchmarks never read or write the user's own folders.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    // Set before the application object and any service exist, so that no folder is looked up
    // under the user's real home first. The temporary folder is declared first and therefore
    // removed last.
    qputenv(FileService::kHomeVariable, home.path().toUtf8());
    QCoreApplication app(argc, argv);
    // Silences only the info messages of the application's own categories, which would clutter the
    // results; warnings still appear.
    QLoggingCategory::setFilterRules(QStringLiteral("morvane.*.info=false"));

    // Takes the flags it knows out of argv. What remains is unknown, and the check below ends the
    // run with 1 rather than ignoring a mistyped flag.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
