// The deck service as the home screen and the study screen use it.

#include "BenchSupport.h"

#include "service/StudyHistoryService.h"

namespace {

// What the home screen does in steady state: the repaired top decks and one aggregate per top deck,
// over documents decoded once.
void BM_HomeDeckList(benchmark::State& state)
{
    PeakMemory memory;
    memory.startRun();
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    qint64 due = 0;
    qsizetype topDecks = 0;
    for (auto _ : state) {
        // As the home screen loads: a fresh read of the row, the documents it decodes once per change,
        // one pass of card sums, then each top deck's figures.
        if (auto row = bench.owner->reload(); !row) {
            state.SkipWithError(qPrintable(row.error().message));
            break;
        }
        Json dconf = **bench.owner->cachedDocument(QStringLiteral("dconf"));
        Json decks = **bench.owner->cachedDocument(QStringLiteral("decks"));
        auto top = bench.decks->getHomeAllTopDecks(dconf, decks);
        auto sums = bench.decks->deckCardSums();
        if (!top || !sums) {
            state.SkipWithError("cannot read the deck list");
            break;
        }
        due = 0;
        topDecks = top->size();
        for (const Json& deck : *top) {
            auto model = bench.decks->todayDeckCountInfoMap(deck, dconf, decks, *sums);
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
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_HomeDeckList)->Unit(benchmark::kMillisecond);

// The home screen's two lifetime totals over the whole review log (run on a worker connection).
void BM_HomeStudyTotals(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    StudyHistoryService history(*db);
    StudyTotals totals;
    for (auto _ : state) {
        auto read = history.totals();
        if (!read) {
            state.SkipWithError(qPrintable(read.error().message));
            break;
        }
        totals = *read;
        benchmark::DoNotOptimize(totals);
    }
    state.counters["cards"] = double(totals.studiedCardCount);
    state.counters["days"] = double(totals.studyDayCount);
}
BENCHMARK(BM_HomeStudyTotals)->Unit(benchmark::kMillisecond);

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
    const std::optional<Json> big = bigDeck(bench, state);
    if (!big) return;
    const std::string group = (*big)["conf"].dump();
    auto raised = bench.owner->modify({QStringLiteral("dconf")},
                                      [&](ColDocuments& docs) -> Expected<void> {
                                          docs.doc(QStringLiteral("dconf"))[group]["rev"]["perDay"] = 20000;
                                          return success();
                                      },
                                      {});
    if (!raised) {
        state.SkipWithError(qPrintable(raised.error().message));
        return;
    }
    qint64 reviews = 0;
    for (auto _ : state) {
        auto model = bench.decks->todayDeckInfoMap(*big);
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
