#pragma once

#include "CollectionGenerator.h"

#include <string>
#include <vector>

struct sqlite3;

inline constexpr qint64 kDayMs = 86400000;

// splitmix64: one sequence per seed on every platform and standard library, which the
// distributions of <random> do not promise.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // [0, n); 0 when n < 1.
    qint64 below(qint64 n) { return n <= 1 ? 0 : qint64(next() % quint64(n)); }
    qint64 between(qint64 low, qint64 high) { return low + below(high - low + 1); }
    int percent() { return int(below(100)); }
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

private:
    quint64 m_state;
};

struct Timeline
{
    qint64 nowMs = 0;
    qint64 historyStartMs = 0;
    int today = 0;
    qint64 nowSeconds() const { return nowMs / 1000; }
};

struct GeneratedDeck
{
    qint64 id = 0;
    std::string shortName;
    int weight = 0; // share of the generated cards
};

struct DeckPlan
{
    std::vector<GeneratedDeck> subjects;
    GeneratedDeck big;
    int deckEntries = 0;
};

// Notes with one card each, in every card state, on the open transaction of `db`. Returns the ids of
// the cards that have been studied, ascending. `mediaRefs` pictures "media_00000.jpg", … are named in
// the answers, spread evenly over the notes.
Expected<std::vector<qint64>> writeNotesAndCards(sqlite3* db, Rng& rng, const Timeline& time, const DeckPlan& decks,
                                                 int cards, int bigDeckCards, StateCounts& counts, int mediaRefs = 0);

// `count` review-log rows with distinct ids spread over the history, each on a studied card that
// existed at the time.
Expected<void> writeRevlog(sqlite3* db, Rng& rng, const Timeline& time, const std::vector<qint64>& studied,
                           qint64 count);
