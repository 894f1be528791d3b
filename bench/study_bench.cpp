// Answering cards as the study screen does, on the large collection.

#include "BenchSupport.h"

#include "service/CardService.h"
#include "service/Preferences.h"
#include "study/GraspSnapshot.h"
#include "study/StudySession.h"

#include <QTemporaryDir>

#include <functional>

namespace {

// Good answers on the due reviews of Bench::Big until the time is up. Each run sets its own state (cards
// due, counters cleared, a limit no run reaches), so it measures the same work after whatever ran before.
// `shown`, when given, runs after each answer on the next card and says whether it succeeded.
void answerCards(benchmark::State& state, Preferences* preferences,
                 const std::function<bool(DeckBench&, const Row&)>& shown = {})
{
    DeckBench bench = openDeckBench(state);
    if (!bench.db) return;
    const std::optional<Json> big = bigDeck(bench, state);
    if (!big) return;
    std::unique_ptr<StudySession> session;
    auto reopen = [&] {
        if (!prepareBigDeckForAnswers(bench, *big, state)) return false;
        auto model = bench.decks->todayDeckInfoMap(*big);
        if (!model) return false;
        StudySession::Dependencies deps{*bench.db, *bench.owner};
        deps.preferences = preferences;
        if (preferences) deps.todayDateString = QStringLiteral("2026-12-14");
        session = std::make_unique<StudySession>(*model, deps);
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
        if (shown && session->hasCard() && !shown(bench, session->currentCard())) {
            state.SkipWithError("the next card was not rendered");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Preview, apply and the one transaction (card, review log and the daily counters through the col owner).
void BM_AnswerCard(benchmark::State& state)
{
    answerCards(state, nullptr);
}
// Wall time: the commit waits for the disk; the CPU column shows the work of the process itself.
BENCHMARK(BM_AnswerCard)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same answers with the day's mastery snapshot recorded after each, as the study screen runs them.
void BM_AnswerCardWithSnapshot(benchmark::State& state)
{
    QTemporaryDir folder;
    auto preferences = Preferences::open(folder.filePath(QStringLiteral("preferences.json")));
    if (!preferences) {
        state.SkipWithError("no preferences file");
        return;
    }
    answerCards(state, preferences->get());
}
BENCHMARK(BM_AnswerCardWithSnapshot)->Unit(benchmark::kMicrosecond)->UseRealTime();

// An answer, then the next card's page data as the card view asks for it: the card and its note read
// and rendered, without the back-links, which the view reads afterwards on a worker connection.
void BM_NextCardShown(benchmark::State& state)
{
    std::unique_ptr<CardService> cards;
    answerCards(state, nullptr, [&](DeckBench& bench, const Row& next) {
        if (!cards) cards = std::make_unique<CardService>(*bench.owner);
        const Result view = cards->getViewCard(next.value(QStringLiteral("id")).toLongLong(), {});
        benchmark::DoNotOptimize(view.data());
        return view.ok();
    });
}
BENCHMARK(BM_NextCardShown)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The day's mastery snapshot from scratch: two counts over all cards and the preference write.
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
