// The deck page's own reads: today's lists of the top deck "Bench", beside the same statements as raw
// prepared statements, and the whole open (the deck's model plus the lists); the favourites tab's cards
// beside the same join as a raw statement.

#include "BenchSupport.h"

#include "service/DeckEntries.h"
#include "service/DeckPageService.h"
#include "service/TagService.h"

#include <QDateTime>

namespace {

struct PageBench
{
    std::unique_ptr<DbService> db;
    // The owner is given a plain pointer to this clock, so the clock has to outlive it. Members
    // are destroyed in reverse order, which is why it is declared first.
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<DecksService> decks;
    Json top;
    QString subIds;
};

// Callers test only db, which is null after any failure here. One todayDeckInfoMap call runs in
// this setup to get the subtree's ids, so it is not part of any timing.
PageBench openPageBench(benchmark::State& state)
{
    PageBench bench;
    const QString& copy = writableCopy();
    bench.db = copy.isEmpty() ? nullptr : openOrSkip(state, copy);
    if (copy.isEmpty()) state.SkipWithError("cannot copy the collection");
    if (!bench.db) return bench;
    // Time comes from the collection, not from the machine. The raw baseline takes its bounds from
    // this same clock.
    bench.clock = std::make_unique<ManualClock>(collectionNow(*bench.db));
    bench.owner = std::make_unique<ColRowOwner>(*bench.db, bench.clock.get());
    bench.decks = std::make_unique<DecksService>(*bench.owner);
    if (!bench.owner->reload()) {
        state.SkipWithError("cannot read the col row");
        bench.db.reset();
        return bench;
    }
    auto decks = bench.owner->cachedDocument(QStringLiteral("decks"));
    if (decks) {
        for (const auto& [key, entry] : (**decks).items()) {
            // Copies the entry, so top does not depend on the cached document staying alive.
            if (DeckEntries::nameOf(entry) == QLatin1String("Bench")) bench.top = entry;
        }
    }
    // When no entry matched, top is still a null Json, so an error result is made by hand and one
    // check covers both a missing deck and a model that failed.
    auto model = bench.top.is_object() ? bench.decks->todayDeckInfoMap(bench.top) : Expected<DecksModel>(Error{});
    if (!model) {
        state.SkipWithError("no deck \"Bench\"");
        bench.db.reset();
        return bench;
    }
    bench.subIds = model->subIdsStr;
    return bench;
}

void listCounters(benchmark::State& state, const DeckPageLists& lists)
{
    state.counters["record"] = double(lists.studyRecordList.size());
    state.counters["added"] = double(lists.todayAddCardList.size());
    state.counters["hard"] = double(lists.hardCardList.size());
    state.counters["minutes"] = double(lists.todayStudyMinutes);
}

void BM_DeckPageLists(benchmark::State& state)
{
    PageBench bench = openPageBench(state);
    if (!bench.db) return;
    DeckPageService page(*bench.owner);
    DeckPageLists lists;
    for (auto _ : state) {
        auto read = page.todayLists(bench.subIds);
        if (!read) {
            state.SkipWithError(qPrintable(read.error().message));
            return;
        }
        // Replacing the lists also frees those of the previous iteration, inside the timed loop.
        lists = std::move(*read);
        benchmark::DoNotOptimize(lists);
    }
    listCounters(state, lists);
}
BENCHMARK(BM_DeckPageLists)->Unit(benchmark::kMillisecond);

void BM_Baseline_DeckPageLists(benchmark::State& state)
{
    PageBench bench = openPageBench(state);
    if (!bench.db) return;
    sqlite3* raw = bench.db->database();
    // A bound parameter holds a single value, so the id list has to be spliced into the SQL text.
    // Parsing and joining again leaves only ids and separators in it.
    const QByteArray in = DeckEntries::joinIds(DeckPageService::parseIds(bench.subIds)).toLatin1();
    const QByteArray record = "SELECT cards.* FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE cards.did "
                              "IN (" +
                              in + ") AND revlog.id > ? LIMIT 0,10000";
    // The limit sits in the inner select so that it caps the rows being summed; on the outer one
    // it would only cap the single result row. COALESCE turns the null sum of no rows into 0.
    const QByteArray seconds = "SELECT COALESCE(SUM(time), 0) FROM (SELECT revlog.time FROM cards INNER JOIN revlog "
                               "ON revlog.cid = cards.id WHERE cards.did IN (" +
                               in + ") AND revlog.id > ? LIMIT 0,10000)";
    const QByteArray added = "SELECT * FROM cards WHERE id > ? AND did IN (" + in + ")";
    const QByteArray again =
        "SELECT cards.* FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE cards.did IN (" + in +
        ") AND revlog.ease = 1 AND revlog.id > ? LIMIT 0,10000";
    const QByteArray hard =
        "SELECT cards.* FROM revlog INNER JOIN cards ON revlog.cid = cards.id WHERE cards.did IN (" + in +
        ") AND revlog.ease = 2 AND revlog.type = 1 AND revlog.id > ? LIMIT 0,10000";
    // The loop and the counters go by position: 0 record, 1 seconds, 2 added, 3 again, 4 hard.
    // Reordering the entries would give them the wrong time bound.
    Prepared statements[] = {{raw, record.constData()},
                             {raw, seconds.constData()},
                             {raw, added.constData()},
                             {raw, again.constData()},
                             {raw, hard.constData()}};
    for (const Prepared& statement : statements) {
        if (!statement) {
            state.SkipWithError(sqlite3_errmsg(raw));
            return;
        }
    }
    const qint64 now = bench.clock->nowMilliseconds();
    const QDate day = QDateTime::fromMSecsSinceEpoch(now).date();
    // Midnight in local time, in milliseconds like the ids it is compared with.
    const qint64 midnight = day.startOfDay().toMSecsSinceEpoch();
    qint64 rows[5] = {};
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            // The last two statements look back 24 hours (86400000 ms), the others to midnight: at
            // 09:00 that is 24 hours against 9. SQLite refuses to bind on a statement in mid-run,
            // so drain has to leave it reset.
            sqlite3_bind_int64(statements[i].get(), 1, i >= 3 ? now - 86400000LL : midnight);
            rows[i] = drain(statements[i].get());
        }
        benchmark::ClobberMemory();
    }
    state.counters["record"] = double(rows[0]);
    state.counters["added"] = double(rows[2]);
    // No review has both ease 1 and ease 2, so the sum counts none twice, though a card reviewed
    // several times adds several rows. The seconds statement has no counter, as its aggregate
    // yields just one row.
    state.counters["hard"] = double(rows[3] + rows[4]);
}
BENCHMARK(BM_Baseline_DeckPageLists)->Unit(benchmark::kMillisecond);

// What opening the page reads: the deck's model for today, then the page's lists.
void BM_DeckPageOpen(benchmark::State& state)
{
    PageBench bench = openPageBench(state);
    if (!bench.db) return;
    DeckPageService page(*bench.owner);
    DeckPageLists lists;
    for (auto _ : state) {
        // The model is built anew in each iteration and its own ids feed the lists, so the gap to
        // BM_DeckPageLists is roughly the cost of the model.
        auto model = bench.decks->todayDeckInfoMap(bench.top);
        if (!model) {
            state.SkipWithError(qPrintable(model.error().message));
            return;
        }
        auto read = page.todayLists(model->subIdsStr);
        if (!read) {
            state.SkipWithError(qPrintable(read.error().message));
            return;
        }
        lists = std::move(*read);
        benchmark::DoNotOptimize(lists);
    }
    listCounters(state, lists);
}
BENCHMARK(BM_DeckPageOpen)->Unit(benchmark::kMillisecond);

// The favourites tab: the subtree's cards whose note carries the whole tag "marked".
void BM_FavouriteCards(benchmark::State& state)
{
    PageBench bench = openPageBench(state);
    if (!bench.db) return;
    DeckPageService page(*bench.owner);
    // Parsed once before the loop, so only the query and the building of its result are timed.
    const QList<qint64> ids = DeckPageService::parseIds(bench.subIds);
    qsizetype rows = 0;
    for (auto _ : state) {
        auto read = page.favouriteCards(ids);
        if (!read) {
            state.SkipWithError(qPrintable(read.error().message));
            return;
        }
        rows = read->size();
        benchmark::DoNotOptimize(*read);
    }
    state.counters["cards"] = double(rows);
}
BENCHMARK(BM_FavouriteCards)->Unit(benchmark::kMillisecond);

void BM_Baseline_FavouriteCards(benchmark::State& state)
{
    PageBench bench = openPageBench(state);
    if (!bench.db) return;
    sqlite3* raw = bench.db->database();
    const QByteArray in = DeckEntries::joinIds(DeckPageService::parseIds(bench.subIds)).toLatin1();
    // Padding the tags with :: gives a tag at either end the same delimiters as one in the middle:
    // "marked" becomes "::marked::". The function instr returns a position from 1, or 0 when
    // nothing matches.
    const QByteArray sql = "SELECT cards.* FROM cards INNER JOIN notes ON notes.id = cards.nid WHERE cards.did IN (" +
                           in + ") AND instr('::' || notes.tags || '::', ?) > 0";
    Prepared statement(raw, sql.constData());
    if (!statement) {
        state.SkipWithError(sqlite3_errmsg(raw));
        return;
    }
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so these bytes must stay alive
    // and unchanged until the last run of the statement.
    const QByteArray pattern = TagService::wholeTagArgument(QStringLiteral("marked")).toUtf8();
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(statement.get(), 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
        rows = drain(statement.get());
        benchmark::ClobberMemory();
    }
    state.counters["cards"] = double(rows);
}
BENCHMARK(BM_Baseline_FavouriteCards)->Unit(benchmark::kMillisecond);

} // namespace
