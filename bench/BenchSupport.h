#pragma once

// What every benchmark file shares: the generated collection (made once and cached in the build
// folder), connections opened the way the application opens them, and a per-run writable copy.

#include "CollectionGenerator.h"

#include "common/Json.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DecksService.h"

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

// The resident memory a run adds at its peak, from the kernel's high-water mark of the process (Linux),
// which `startRun` resets to the current size so that earlier work does not count. Reported as
// `peakRssMB` (the process's peak) and `addedPeakMB` (above its size when the run started), the
// largest over the runs of a benchmark.
class PeakMemory
{
public:
    void startRun();
    void endRun();
    void report(benchmark::State& state) const;

private:
    qint64 m_startKb = 0;
    qint64 m_peakKb = 0;
    qint64 m_addedKb = 0;
};

// The cached collection with what the baselines precompute from col.decks.
struct BenchCollection
{
    QString path;
    QString error;
    qint64 crt = 0;
    qint64 bigDeckId = 0;
    QHash<qint64, int> topIndexOfDeck;
    int topDecks = 0;
};

const BenchCollection& benchCollection();
// Generates a collection at `path` unless it is there already; false with `error` set when it fails.
bool generateOnce(const QString& path, const GeneratorOptions& options, QString& error);
// A file of the benchmarks' cache folder.
QString benchCachePath(const QString& fileName);
// Today's day number of the cached collection.
int today();

std::unique_ptr<DbService> openBenchCollection(const QString& path, QString& error);
// Opens a collection for one benchmark, or marks the benchmark skipped.
std::unique_ptr<DbService> openOrSkip(benchmark::State& state, const QString& path);
// A copy of the cached collection for benchmarks that write; one per run, so the cache stays as made.
const QString& writableCopy();

// The collection's "now" is when it was made: the newest review-log row (a minute after it).
qint64 collectionNow(DbService& db);
// Steps a statement to its end, reading every column as the service's rows do; returns the rows.
qint64 drain(sqlite3_stmt* statement);

// A raw prepared statement, for baselines.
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

// The deck service on the per-run copy: its reads repair and write the col row.
struct DeckBench
{
    std::unique_ptr<DbService> db;
    std::unique_ptr<ColRowOwner> owner;
    std::unique_ptr<DecksService> decks;
};

DeckBench openDeckBench(benchmark::State& state);
// The deck entry of "Bench::Big", or nullopt with the benchmark marked skipped.
std::optional<Json> bigDeck(DeckBench& bench, benchmark::State& state);
// Makes every review card of Bench::Big due today, so a benchmark that answers them finds the same
// day list whatever ran before it on the copy.
bool makeBigDeckDue(DbService& db, benchmark::State& state);
// Before a benchmark answers cards of Bench::Big: its cards due, today's counters of its subtree
// cleared and a review limit that no run reaches. Marks the benchmark skipped on failure.
bool prepareBigDeckForAnswers(DeckBench& bench, const Json& big, benchmark::State& state);

// The floor of one good answer on a review card: the scheduler's card write and its review-log row in
// one transaction, as raw prepared statements.
class BareAnswer
{
public:
    explicit BareAnswer(sqlite3* db);
    bool ready() const { return m_begin && m_update && m_insert && m_counters && m_commit; }
    bool answer(qint64 cardId);

private:
    sqlite3* m_db;
    Prepared m_begin, m_update, m_insert, m_counters, m_commit;
    // The stored decks text, written back whole with each answer as the day's counters are.
    std::string m_decksText;
    qint64 m_lastRevlogId = 0;
    int m_today;
};

// The floor of a card's page data: the card and note rows read raw and the render of its template, with
// the note types and deck names decoded once.
class BareCardView
{
public:
    explicit BareCardView(DbService& db);
    bool ready() const { return m_card && m_note && !m_models.isEmpty(); }
    // The rendered view data; empty on a missing card, note or note type.
    std::optional<QVariantMap> render(qint64 cardId);

private:
    Prepared m_card, m_note;
    QHash<qint64, Json> m_models;
    QHash<qint64, QString> m_deckNames;
};
