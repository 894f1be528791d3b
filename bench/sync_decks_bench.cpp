// An incremental sync after every deck was renamed, on the device, at 20,000 and 100,000 decks: the
// device's whole part of it without the network (the deck list sent with the key, the change set and
// its text, the apply of the pull, the records of the committed sync and the deck list of the check),
// beside reading and writing the same JSON once.

#include "BenchSupport.h"

#include "common/JsonObjectIndex.h"
#include "service/Preferences.h"
#include "sync/PullApplier.h"
#include "sync/SyncRows.h"
#include "sync/SyncStateStore.h"
#include "sync/SyncTerminalDecks.h"
#include "sync/SyncTracker.h"
#include "sync/WholeFileSnapshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr qint64 kFirstDeckId = 1700000000000LL;

// A small collection that the decks are written into; its cards sit in a few decks of its own.
QString baseCollection(QString& error)
{
    GeneratorOptions options;
    options.cards = 2000;
    options.decks = 10;
    options.flatDecks = true;
    options.revlog = 2000;
    const QString path = benchCachePath(QStringLiteral("sync-decks-base-v%1.anki2").arg(kGeneratorVersion));
    generateOnce(path, options, error);
    return path;
}

// `count` decks after the collection's own, each a copy of its "Default" entry, named by `prefix`.
Json decksDocument(const Json& own, int count, const std::string& prefix, qint64 mod)
{
    JsonObjectEdit decks(own);
    const Json& model = own.at("1");
    for (int i = 0; i < count; ++i) {
        Json deck = model;
        deck["id"] = kFirstDeckId + i;
        deck["name"] = prefix + std::to_string(i);
        deck["mod"] = mod;
        deck["conf"] = 1;
        decks.set(std::to_string(kFirstDeckId + i), std::move(deck));
    }
    return decks.take();
}

bool writeDecks(DbService& db, const std::string& text)
{
    SyncRows::Statement update(db.database(), "UPDATE col SET decks = ? WHERE id = 1");
    return update.ok() && update.bind(1, Json(text)) && update.step() == SQLITE_DONE;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

// The cache folder may not exist yet on a first run; a temporary folder that fails to appear would put
// the copy into the working directory.
QString folderTemplate()
{
    QDir().mkpath(QStringLiteral(MORVANE_BENCH_CACHE_DIR));
    return QStringLiteral(MORVANE_BENCH_CACHE_DIR "/sync-decks-XXXXXX");
}

// A copy with `decks` decks whose sync was recorded, then every deck renamed: here (`pulled` false,
// the change set carries them) or on another device (`pulled` true, the pull carries them).
struct RenamedDecks
{
    QTemporaryDir folder{folderTemplate()};
    QString path;
    std::unique_ptr<Preferences> preferences;
    // What each run starts from: the stored decks text and the decks record of the last sync.
    std::string decksText;
    QByteArray decksRecord;
    QString pull;
    QString error;
};

const RenamedDecks& renamedDecks(int decks, bool pulled)
{
    static std::map<std::pair<int, bool>, RenamedDecks> made;
    auto [it, fresh] = made.try_emplace({decks, pulled});
    RenamedDecks& s = it->second;
    if (!fresh) return s;
    if (!s.folder.isValid()) {
        s.error = QStringLiteral("no temporary folder: ") + s.folder.errorString();
        return s;
    }
    const QString base = baseCollection(s.error);
    if (!s.error.isEmpty()) return s;
    s.path = QDir(s.folder.path()).filePath(QStringLiteral("collection.anki2"));
    if (!QFile::copy(base, s.path)) {
        s.error = QStringLiteral("cannot copy the collection");
        return s;
    }
    s.preferences = std::move(*Preferences::open(QDir(s.folder.path()).filePath(QStringLiteral("prefs.json"))));
    auto db = openBenchCollection(s.path, s.error);
    if (!db) return s;
    ColRowOwner owner(*db);
    auto row = owner.reload();
    auto own = owner.cachedDocument(QStringLiteral("decks"));
    if (!row || !own) {
        s.error = QStringLiteral("no decks document");
        return s;
    }
    const Json before = decksDocument(**own, decks, "Topic ", 1700000000);
    const Json after = decksDocument(**own, decks, "Renamed topic ", 1700000100);
    SyncStateStore store(*db, *s.preferences, s.folder.path());
    if (!writeDecks(*db, SyncRows::dump(before))) {
        s.error = QStringLiteral("cannot write the decks");
        return s;
    }
    auto all = WholeFileSnapshot::manifestOf(*db);
    if (!all || !store.recordCommitted(*all, {}, QStringLiteral("k"), QStringLiteral("u")).ok()) {
        s.error = QStringLiteral("cannot record the sync");
        return s;
    }
    s.decksRecord = readFile(store.cacheFilePath(SyncCacheKeys::syncDecksCacheKey));
    s.decksText = SyncRows::dump(pulled ? before : after);
    Json data = Json::object();
    data["col"] = {{"replace", nullptr}};
    for (const char* doc : {"decks", "models", "dconf"})
        data[doc] = {{"replace", nullptr}, {"delete", nullptr}};
    for (const char* table : {"cards", "notes", "remarks", "revlog"})
        data[table] = {{"replace", nullptr}, {"delete", nullptr}};
    data["notes"]["last_id"] = nullptr;
    if (pulled) {
        JsonObjectEdit renamed;
        for (const auto& [key, deck] : after.items()) {
            if (deck.value("id", Json()).get<qint64>() >= kFirstDeckId) renamed.set(key, deck);
        }
        data["decks"]["replace"] = renamed.take();
    }
    s.pull = QDir(s.folder.path()).filePath(QStringLiteral("pull-0.json"));
    if (!writeFile(s.pull, QByteArray::fromStdString(SyncRows::dump(Json{{"result_code", 1}, {"data", data}}))))
        s.error = QStringLiteral("cannot spool the pull");
    return s;
}

// Puts back what a run changed: the stored decks and their record.
bool restore(DbService& db, const RenamedDecks& s, const SyncStateStore& store)
{
    return writeDecks(db, s.decksText) &&
           writeFile(store.cacheFilePath(SyncCacheKeys::syncDecksCacheKey), s.decksRecord);
}

// Restores the decks outside the timing and starts the run's memory count; false (and skipped) if the
// restore fails.
bool startRun(benchmark::State& state, DbService& db, const RenamedDecks& s, const SyncStateStore& store,
              PeakMemory& memory)
{
    state.PauseTiming();
    if (!restore(db, s, store)) {
        state.SkipWithError("cannot restore the decks");
        return false;
    }
    memory.startRun();
    state.ResumeTiming();
    return true;
}

std::unique_ptr<DbService> openRenamed(benchmark::State& state, const RenamedDecks& s)
{
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return nullptr;
    }
    return openOrSkip(state, s.path);
}

void deckCounts(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"decks", "pulled"});
    for (const int pulled : {0, 1})
        for (const int decks : {20000, 100000})
            b->Args({decks, pulled});
    b->Unit(benchmark::kMillisecond);
}

void BM_SyncRenamedDecks(benchmark::State& state)
{
    const int decks = int(state.range(0));
    const bool pulled = state.range(1) != 0;
    const RenamedDecks& s = renamedDecks(decks, pulled);
    auto db = openRenamed(state, s);
    if (!db) return;
    ColRowOwner owner(*db);
    SyncStateStore store(*db, *s.preferences, s.folder.path());
    PullApplier::Input input;
    input.firstReply = s.pull;
    size_t sent = 0;
    size_t bytes = 0;
    // Seconds of each step, summed over the runs: the key's deck list, the change set and its text, the
    // apply, the records, the check's deck list.
    double steps[5] = {};
    QElapsedTimer clock;
    auto lap = [&](int step) {
        steps[step] += double(clock.nsecsElapsed()) / 1e9;
        clock.restart();
    };
    PeakMemory memory;
    for (auto _ : state) {
        if (!startRun(state, *db, s, store, memory)) return;
        clock.start();
        // The deck list sent with the key, read from the owner's fresh row as the session reads it.
        (void)owner.reload();
        bytes = SyncRows::dump(SyncTerminalDecks::build(*db, owner, false)).size();
        lap(0);
        SyncTracker tracker(store);
        auto built = tracker.buildChangeSet(100);
        if (!built) {
            state.SkipWithError(qPrintable(built.error().message));
            return;
        }
        bytes += SyncRows::dump(built->body).size();
        lap(1);
        auto applied = PullApplier(*db, Clock::system()).apply(input);
        lap(2);
        if (!applied || !store.recordCommitted(tracker.sent(), *applied, QStringLiteral("k2"), QStringLiteral("u"))) {
            state.SkipWithError("the pull or the records failed");
            return;
        }
        lap(3);
        (void)owner.reload();
        bytes += SyncRows::dump(SyncTerminalDecks::build(*db, owner, true)).size();
        lap(4);
        sent = built->body["decks"]["replace"].size() + applied->decks.mods.size();
        state.PauseTiming();
        memory.endRun();
        state.ResumeTiming();
    }
    state.counters["decks"] = double(sent);
    state.counters["textMB"] = double(bytes) / 1e6;
    const char* names[] = {"keyS", "changeSetS", "applyS", "recordS", "checkS"};
    for (int i = 0; i < 5; ++i)
        state.counters[names[i]] = benchmark::Counter(steps[i], benchmark::Counter::kAvgIterations);
    memory.report(state);
}
BENCHMARK(BM_SyncRenamedDecks)->Apply(deckCounts);

// The floor: the stored decks text read, parsed, written back and stored in one transaction, and their
// record read, parsed, written back and saved, once each.
void BM_Baseline_SyncRenamedDecks(benchmark::State& state)
{
    const RenamedDecks& s = renamedDecks(int(state.range(0)), false);
    auto db = openRenamed(state, s);
    if (!db) return;
    SyncStateStore store(*db, *s.preferences, s.folder.path());
    const QString recordPath = store.cacheFilePath(SyncCacheKeys::syncDecksCacheKey);
    PeakMemory memory;
    for (auto _ : state) {
        if (!startRun(state, *db, s, store, memory)) return;
        sqlite3* raw = db->database();
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        SyncRows::Statement read(raw, "SELECT decks FROM col WHERE id = 1");
        const Json text = read.step() == SQLITE_ROW ? read.column(0) : Json();
        const Json decks = parseJson(text.is_string() ? text.get_ref<const std::string&>() : std::string());
        const bool stored = writeDecks(*db, SyncRows::dump(decks));
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        const Json record = parseJson(readFile(recordPath));
        if (!stored || !decks.is_object() || !record.is_object() ||
            !writeFile(recordPath, QByteArray::fromStdString(SyncRows::dump(record)))) {
            state.SkipWithError("the floor failed");
            return;
        }
        state.PauseTiming();
        memory.endRun();
        state.ResumeTiming();
    }
    memory.report(state);
}
BENCHMARK(BM_Baseline_SyncRenamedDecks)->ArgName("decks")->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
