// Collections at scale: the home list's figures over many decks (a deep tree under a few subjects, and as
// many decks at the top level; each size its own collection, cards in proportion to the decks), and the
// start's recovery of a killed import over the notes of the largest.

#include "BenchSupport.h"

#include "service/DeckIndex.h"
#include "service/MediaUsage.h"
#include "service/TodayStudyPlan.h"
#include "service/import/ImportJournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <vector>

namespace {

constexpr int kCardsPerDeck = 15;

struct ScaleCollection
{
    QString path;
    QString error;
};

// Made once per shape and size and kept in the cache folder.
const ScaleCollection& scaleCollection(int decks, bool flat)
{
    static std::map<std::pair<int, bool>, ScaleCollection> made;
    auto [it, fresh] = made.try_emplace({decks, flat});
    if (!fresh) return it->second;
    GeneratorOptions options;
    options.decks = decks;
    options.flatDecks = flat;
    options.cards = decks * kCardsPerDeck;
    // The figures read no review log.
    options.revlog = decks;
    it->second.path = benchCachePath(QStringLiteral("home-v%1-d%2-%3.anki2")
                                         .arg(kGeneratorVersion)
                                         .arg(decks)
                                         .arg(flat ? QStringLiteral("flat") : QStringLiteral("deep")));
    generateOnce(it->second.path, options, it->second.error);
    return it->second;
}

std::unique_ptr<DbService> openScale(benchmark::State& state, int decks, bool flat)
{
    const ScaleCollection& collection = scaleCollection(decks, flat);
    QString error = collection.error;
    std::unique_ptr<DbService> db = error.isEmpty() ? openBenchCollection(collection.path, error) : nullptr;
    if (!db) state.SkipWithError(qPrintable(error));
    return db;
}

// A tenfold step in decks, as a deep tree and all at the top.
void deckSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"decks", "flat"});
    for (const int flat : {0, 1})
        for (const int decks : {2000, 20000})
            b->Args({decks, flat});
    b->Unit(benchmark::kMillisecond);
}

void reportPerDeck(benchmark::State& state, qsizetype entries, qsizetype topDecks)
{
    state.counters["decks"] = double(entries);
    state.counters["topDecks"] = double(topDecks);
    // Seconds per deck entry of the collection.
    state.counters["perDeck"] = benchmark::Counter(double(entries), benchmark::Counter::kIsIterationInvariantRate |
                                                                        benchmark::Counter::kInvert);
}

// The figures of every top deck as the home list counts them once its rows are drawn: the index over
// the documents it decoded, one pass of card sums, then each row's figures written into it.
void BM_HomeDeckCounts(benchmark::State& state)
{
    auto db = openScale(state, int(state.range(0)), state.range(1) != 0);
    if (!db) return;
    ColRowOwner owner(*db);
    DecksService service(owner);
    if (auto ensured = service.ensureColRow(); !ensured) {
        state.SkipWithError(qPrintable(ensured.error().message));
        return;
    }
    Json dconf = **owner.cachedDocument(QStringLiteral("dconf"));
    Json decks = **owner.cachedDocument(QStringLiteral("decks"));
    auto top = service.getHomeAllTopDecks(dconf, decks);
    if (!top) {
        state.SkipWithError(qPrintable(top.error().message));
        return;
    }
    std::vector<DecksModel> rows(size_t(top->size()));
    qint64 due = 0;
    qint64 cards = 0;
    for (auto _ : state) {
        // Each load draws fresh rows from the documents (stale day counters and all) before counting.
        state.PauseTiming();
        for (qsizetype i = 0; i < top->size(); ++i)
            rows[size_t(i)] = DecksModel{.deckMap = top->at(i)};
        state.ResumeTiming();
        DeckIndex index(decks, dconf);
        auto sums = service.deckCardSums();
        if (!sums) {
            state.SkipWithError(qPrintable(sums.error().message));
            return;
        }
        due = 0;
        cards = 0;
        for (DecksModel& row : rows) {
            if (auto counted = service.todayDeckCountsInto(row, dconf, index, *sums); !counted) {
                state.SkipWithError(qPrintable(counted.error().message));
                return;
            }
            due += row.todayRevCout + row.todayNwCount;
            cards += row.totalCount;
        }
        benchmark::DoNotOptimize(due);
    }
    state.counters["dueAndNew"] = double(due);
    state.counters["cards"] = double(cards);
    reportPerDeck(state, qsizetype(decks.size()), top->size());
}
BENCHMARK(BM_HomeDeckCounts)->Apply(deckSizes);

// The floor: the same grouped count stepped raw, each row added to its top deck through a map made once:
// the figures a row shows (cards, learned, new and due).
void BM_Baseline_HomeDeckCounts(benchmark::State& state)
{
    auto db = openScale(state, int(state.range(0)), state.range(1) != 0);
    if (!db) return;
    auto row = db->queryOne(QStringLiteral("col"), QStringLiteral("id = 1"));
    if (!row || !*row) {
        state.SkipWithError("no col row");
        return;
    }
    const Json decks = parseJson((*row)->value(QStringLiteral("decks")).toString().toStdString());
    QHash<QString, int> topByName;
    QHash<qint64, int> topOf;
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        if (!name.contains(QStringLiteral("::")) && !topByName.contains(name))
            topByName.insert(name, int(topByName.size()));
    }
    for (const auto& [key, deck] : decks.items()) {
        const QString name = QString::fromStdString(deck["name"].get<std::string>());
        topOf.insert(deck["id"].get<qint64>(), topByName.value(name.section(QStringLiteral("::"), 0, 0)));
    }
    Prepared counts(db->database(), "SELECT did, queue, COUNT(*), SUM(due <= ?) FROM cards GROUP BY did, queue");
    if (!counts) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    const int day =
        collectionDay((*row)->value(QStringLiteral("crt")).toLongLong(), QDateTime::currentMSecsSinceEpoch());
    const size_t tops = size_t(topByName.size());
    std::vector<qint64> cards(tops), learned(tops), fresh(tops), due(tops);
    for (auto _ : state) {
        std::fill(cards.begin(), cards.end(), 0);
        std::fill(learned.begin(), learned.end(), 0);
        std::fill(fresh.begin(), fresh.end(), 0);
        std::fill(due.begin(), due.end(), 0);
        sqlite3_bind_int64(counts.get(), 1, day);
        while (sqlite3_step(counts.get()) == SQLITE_ROW) {
            const auto top = topOf.constFind(sqlite3_column_int64(counts.get(), 0));
            if (top == topOf.cend()) continue;
            const qint64 queue = sqlite3_column_int64(counts.get(), 1);
            const qint64 rowCards = sqlite3_column_int64(counts.get(), 2);
            cards[size_t(*top)] += rowCards;
            if (queue > 0) learned[size_t(*top)] += rowCards;
            if (queue == 0) fresh[size_t(*top)] += rowCards;
            if (queue == 2) due[size_t(*top)] += sqlite3_column_int64(counts.get(), 3);
        }
        sqlite3_reset(counts.get());
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(learned.data());
        benchmark::DoNotOptimize(fresh.data());
        benchmark::DoNotOptimize(due.data());
        benchmark::ClobberMemory();
    }
    qint64 allCards = 0;
    for (const qint64 c : cards)
        allCards += c;
    state.counters["cards"] = double(allCards);
    reportPerDeck(state, qsizetype(decks.size()), topByName.size());
}
BENCHMARK(BM_Baseline_HomeDeckCounts)->Apply(deckSizes);

// A journal of this many pending names, none of them named by a note (as after a killed import).
constexpr int kJournalNames = 30000;
// The deep collection of 20,000 decks holds 300,000 notes.
constexpr int kJournalCollectionDecks = 20000;

QStringList pendingNames()
{
    QStringList names;
    for (int i = 0; i < kJournalNames; ++i)
        names.append(QStringLiteral("pending_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    return names;
}

// The files and the journal a killed import leaves: written between the timed runs.
bool leaveKilledImport(const QString& folder, const QStringList& names)
{
    QFile journal(ImportJournal::pathFor(folder));
    if (!QDir().mkpath(QFileInfo(journal.fileName()).absolutePath()) || !journal.open(QIODevice::WriteOnly))
        return false;
    QByteArray lines = "morvane import journal 1\n";
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write("jpeg") != 4) return false;
        lines += "4 " + name.toUtf8() + '\n';
    }
    return journal.write(lines) == lines.size();
}

// The files of a killed import left again before each run, outside the timing; false (the run skipped) when
// they cannot be written.
bool leaveKilledImportUntimed(benchmark::State& state, const QString& folder, const QStringList& names)
{
    state.PauseTiming();
    const bool left = leaveKilledImport(folder, names);
    if (!left) state.SkipWithError("cannot write the files of the killed import");
    state.ResumeTiming();
    return left;
}

// The start's recovery: every note read for the names, then the files no note names removed.
void BM_RecoverImportJournal(benchmark::State& state)
{
    auto db = openScale(state, kJournalCollectionDecks, false);
    if (!db) return;
    QTemporaryDir folder(benchCachePath(QStringLiteral("journal-XXXXXX")));
    const QStringList names = pendingNames();
    int removed = 0;
    for (auto _ : state) {
        if (!leaveKilledImportUntimed(state, folder.path(), names)) return;
        removed = ImportJournal::recover(*db, folder.path()).removed;
    }
    state.counters["names"] = double(names.size());
    state.counters["removed"] = double(removed);
}
BENCHMARK(BM_RecoverImportJournal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The floor: the notes' fields read raw through the same search for every name at once.
void BM_Baseline_RecoverImportJournal(benchmark::State& state)
{
    auto db = openScale(state, kJournalCollectionDecks, false);
    if (!db) return;
    const QStringList names = pendingNames();
    Prepared fields(db->database(), "SELECT flds FROM notes");
    if (!fields) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qsizetype found = 0;
    for (auto _ : state) {
        MediaUsage::Matcher matcher(names);
        while (sqlite3_step(fields.get()) == SQLITE_ROW)
            matcher.scan(QByteArrayView(static_cast<const char*>(sqlite3_column_blob(fields.get(), 0)),
                                        sqlite3_column_bytes(fields.get(), 0)));
        sqlite3_reset(fields.get());
        found = matcher.found().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["names"] = double(names.size());
    state.counters["found"] = double(found);
}
BENCHMARK(BM_Baseline_RecoverImportJournal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The removal's own floor, beside the scan's: the same files of the killed import, each looked at and
// removed by its name within the folder, as bare system calls.
void BM_Baseline_RemoveImportFiles(benchmark::State& state)
{
    QTemporaryDir folder(benchCachePath(QStringLiteral("journal-XXXXXX")));
    const QStringList names = pendingNames();
    int removed = 0;
    for (auto _ : state) {
        if (!leaveKilledImportUntimed(state, folder.path(), names)) return;
        removed = 0;
        const int fd = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (const QString& name : names) {
            struct stat info;
            const QByteArray bytes = QFile::encodeName(name);
            if (::fstatat(fd, bytes.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
                ::unlinkat(fd, bytes.constData(), 0) == 0)
                ++removed;
        }
        ::close(fd);
    }
    state.counters["names"] = double(names.size());
    state.counters["removed"] = double(removed);
}
BENCHMARK(BM_Baseline_RemoveImportFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
