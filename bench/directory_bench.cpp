// The directory tab's all-cards view of the top deck "Bench" ordered by first field (the notes join over
// Bench::Big's cards), beside the same SELECT as a raw prepared statement.

#include "BenchSupport.h"

#include "service/DeckEntries.h"
#include "service/DeckPageService.h"
#include "service/DirectoryLoader.h"

namespace {

// Times listing all cards of one deck through DirectoryLoader, and the bare SQL query for the same
// decks. Both benchmarks start in openDirectoryBench, which opens the cached collection, looks the
// deck up by name in the decks document and builds its model. The loader works from the model and
// the services, while the raw query takes only the deck ids and the connection. The members are
// declared in the order they depend on each other, so normal destruction runs from the services
// back to the database.
struct DirectoryBench
{
    std::unique_ptr<DbService> db;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<DecksService> decks;
    DecksModel model;
};

// Reads only, so it runs on the cached collection as made, whatever ran before it.
DirectoryBench openDirectoryBench(benchmark::State& state)
{
    DirectoryBench bench;
    bench.db = openOrSkip(state, benchCollection().path);
    if (!bench.db) return bench;
    bench.clock = std::make_unique<ManualClock>(collectionNow(*bench.db));
    bench.owner = std::make_unique<ColRowOwner>(*bench.db, bench.clock.get());
    bench.decks = std::make_unique<DecksService>(*bench.owner);
    Json top;
    if (bench.owner->reload()) {
        if (auto decks = bench.owner->cachedDocument(QStringLiteral("decks"))) {
            for (const auto& [key, entry] : (**decks).items()) {
                if (DeckEntries::nameOf(entry) == QLatin1String("Bench")) top = entry;
            }
        }
    }
    // A failed reload, an absent document and an unmatched name all leave top null, so this one
    // check turns them into the same error.
    auto model = top.is_object() ? bench.decks->todayDeckInfoMap(top) : Expected<DecksModel>(Error{});
    if (!model) {
        state.SkipWithError("no deck \"Bench\"");
        // Callers test only db, so emptying it tells them that the state is already marked as
        // skipped.
        bench.db.reset();
        return bench;
    }
    bench.model = std::move(*model);
    return bench;
}

void BM_DirectoryAllCards(benchmark::State& state)
{
    DirectoryBench bench = openDirectoryBench(state);
    if (!bench.db) return;
    DirectoryLoader loader(*bench.decks, *bench.owner);
    const DirectoryRequest request{.viewIndex = 1, .cardSortType = 2, .decksModel = bench.model};
    qsizetype rows = 0;
    for (auto _ : state) {
        auto result = loader.loadData(request);
        if (!result) {
            state.SkipWithError(qPrintable(result.error().message));
            return;
        }
        // Overwritten on each pass, so the counter shows the cards of one load and not a sum.
        rows = result->treeItems.first().cards.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["cards"] = double(rows);
}
BENCHMARK(BM_DirectoryAllCards)->Unit(benchmark::kMillisecond);

void BM_Baseline_DirectoryAllCards(benchmark::State& state)
{
    DirectoryBench bench = openDirectoryBench(state);
    if (!bench.db) return;
    const QList<qint64> ids = DeckPageService::parseIds(bench.model.subIdsStr);
    QByteArray group;
    // Ranks rows by the deck's place in the id list before the first field. Ids 7 and 9 give "CASE
    // cards.did WHEN 7 THEN 0 WHEN 9 THEN 1 ELSE 999999999999 END, ". A single id would give each
    // row the same rank, so the term is left out.
    if (ids.size() >= 2) {
        group = "CASE cards.did";
        for (qsizetype i = 0; i < ids.size(); ++i)
            group += " WHEN " + QByteArray::number(ids[i]) + " THEN " + QByteArray::number(i);
        group += " ELSE 999999999999 END, ";
    }
    const QByteArray sql = "select cards.* from notes inner join cards on cards.nid = notes.id where did in(" +
                           DeckEntries::joinIds(ids).toLatin1() + ") ORDER BY " + group + "notes.sfld ASC;";
    // Prepared once before the loop, so compiling the SQL is not part of the measured time.
    Prepared statement(bench.db->database(), sql.constData());
    if (!statement) {
        state.SkipWithError(sqlite3_errmsg(bench.db->database()));
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) {
        rows = drain(statement.get());
        benchmark::ClobberMemory();
    }
    state.counters["cards"] = double(rows);
}
BENCHMARK(BM_Baseline_DirectoryAllCards)->Unit(benchmark::kMillisecond);

} // namespace
