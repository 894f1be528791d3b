// Answering cards as the study screen does, on the large collection.

#include "BenchSupport.h"

#include "service/Preferences.h"
#include "study/GraspSnapshot.h"
#include "study/StudySession.h"

#include <QTemporaryDir>

namespace {

// Preview, apply and the one transaction (card, review log, daily counters through the col owner);
// the mastery snapshot is measured on its own below.
void BM_AnswerCard(benchmark::State& state)
{
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    const std::optional<Json> big = bigDeck(bench, state);
    if (!big) return;
    std::unique_ptr<StudySession> session;
    auto reopen = [&] {
        auto model = bench.decks->todayDeckInfoMap(*big);
        if (!model) return false;
        session = std::make_unique<StudySession>(*model, StudySession::Dependencies{*bench.db, *bench.owner});
        session->start();
        return session->hasCard();
    };
    if (!reopen()) {
        state.SkipWithError("nothing to study in Bench::Big");
        return;
    }
    for (auto _ : state) {
        if (!session->hasCard()) {
            state.PauseTiming();
            const bool more = reopen();
            state.ResumeTiming();
            if (!more) break;
        }
        session->onTapShowAnswer();
        if (!session->answerByNumber(3)) {
            state.SkipWithError("an answer was not saved");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerCard)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The day's mastery snapshot: two counts over all cards and the preference write.
void BM_GraspSnapshot(benchmark::State& state)
{
    auto db = openOrSkip(state, benchCollection().path);
    if (!db) return;
    QTemporaryDir folder;
    auto preferences = Preferences::open(folder.filePath(QStringLiteral("preferences.json")));
    if (!preferences) {
        state.SkipWithError("no preferences file");
        return;
    }
    for (auto _ : state) {
        if (!GraspSnapshot::saveCardGraspCount(*db, **preferences, QStringLiteral("2026-12-14"))) {
            state.SkipWithError("snapshot failed");
            break;
        }
    }
}
BENCHMARK(BM_GraspSnapshot)->Unit(benchmark::kMillisecond);

} // namespace
