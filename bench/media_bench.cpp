// The media manager's use test: thousands of media names against every note of a large collection, in
// one pass, beside the floor of reading each note's fields once in bare SQL.

#include "BenchSupport.h"

#include "service/MediaUsage.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kMediaNotes = 100000;
constexpr int kMediaNames = 5000;
// Half of the names are in the notes, so the scan cannot stop early.
constexpr int kReferencedNames = kMediaNames / 2;

// A collection of its own, without a review log, made once and cached beside the others.
const QString& mediaCollection()
{
    static const QString path = [] {
        GeneratorOptions options;
        options.cards = kMediaNotes;
        options.decks = std::max(1, options.decks * kMediaNotes / 150000);
        options.revlog = 0;
        options.mediaRefs = kReferencedNames;
        const QString file = QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR))
                                 .filePath(QStringLiteral("media-v%1-c%2-m%3.anki2")
                                               .arg(kGeneratorVersion)
                                               .arg(options.cards)
                                               .arg(options.mediaRefs));
        if (!QFileInfo::exists(file)) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            std::fprintf(stderr, "Generating %s once...\n", qPrintable(file));
            auto made = generateCollection(file, options);
            if (!made && !QFileInfo::exists(file))
                std::fprintf(stderr, "could not generate: %s\n", qPrintable(made.error().message));
        }
        return file;
    }();
    return path;
}

QStringList mediaNames()
{
    QStringList names;
    for (int k = 0; k < kMediaNames; ++k)
        names.append(QStringLiteral("media_%1.jpg").arg(k, 5, 10, QLatin1Char('0')));
    return names;
}

void BM_MediaUsageScan(benchmark::State& state)
{
    auto db = openOrSkip(state, mediaCollection());
    if (!db) return;
    const QStringList names = mediaNames();
    qsizetype used = 0;
    for (auto _ : state) {
        auto found = MediaUsage::usedNames(*db, names);
        if (!found) {
            state.SkipWithError(qPrintable(found.error().message));
            return;
        }
        used = found->size();
        benchmark::DoNotOptimize(used);
    }
    state.counters["names"] = double(names.size());
    state.counters["used"] = double(used);
}
BENCHMARK(BM_MediaUsageScan)->Unit(benchmark::kMillisecond);

void BM_Baseline_ReadAllFields(benchmark::State& state)
{
    auto db = openOrSkip(state, mediaCollection());
    if (!db) return;
    Prepared fields(db->database(), "SELECT flds FROM notes");
    if (!fields) {
        state.SkipWithError(sqlite3_errmsg(db->database()));
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        while (sqlite3_step(fields.get()) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(fields.get(), 0);
            bytes += sqlite3_column_bytes(fields.get(), 0);
            benchmark::DoNotOptimize(text);
        }
        sqlite3_reset(fields.get());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Baseline_ReadAllFields)->Unit(benchmark::kMillisecond);

} // namespace
