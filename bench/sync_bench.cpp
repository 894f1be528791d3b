// The sync's two heavy paths against bare SQL: the change set's comparison with the shadow tables,
// and the application of a spooled pull.

#include "BenchSupport.h"

#include "service/Preferences.h"
#include "sync/PullApplier.h"
#include "sync/SyncRows.h"
#include "sync/SyncStateStore.h"
#include "sync/SyncTracker.h"
#include "sync/WholeFileSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// A copy of the generated collection with the records of a sync that sent all of it, then 100 cards
// and 20 notes changed: what the next change set has to find.
struct Shadowed
{
    // Declared first and so destroyed last: the collection copy and the preferences file in it
    // outlast the preferences object.
    QTemporaryDir folder{QStringLiteral(MORVANE_BENCH_CACHE_DIR "/sync-XXXXXX")};
    QString path;
    std::unique_ptr<Preferences> preferences;
    // Empty when the copy is ready. The benchmarks check it before they dereference preferences,
    // which stays null if the file copy fails.
    QString error;
};

// The lambda runs once, on the first call, and both change set benchmarks then share its result. A
// failure is kept the same way, so each of them skips with the same text.
const Shadowed& shadowed()
{
    static Shadowed made = [] {
        Shadowed s;
        s.path = QDir(s.folder.path()).filePath(QStringLiteral("collection.anki2"));
        // The updates below write to this copy, so the generated collection itself stays as other
        // benchmarks expect it.
        if (!QFile::copy(benchCollection().path, s.path)) {
            s.error = QStringLiteral("cannot copy the collection");
            return s;
        }
        s.preferences = std::move(*Preferences::open(QDir(s.folder.path()).filePath(QStringLiteral("prefs.json"))));
        auto db = openBenchCollection(s.path, s.error);
        if (!db) return s;
        SyncStateStore store(*db, *s.preferences, s.folder.path());
        // The manifest has to be recorded before the updates: the records then hold the old mod
        // values and the tables the new ones. Recorded afterwards, both would agree and there
        // would be no difference to find. The updates take rows 5,001 to 5,100 of the cards and
        // 7,001 to 7,020 of the notes in id order, so they need a collection at least that large.
        auto all = WholeFileSnapshot::manifestOf(*db);
        if (!all || !store.recordCommitted(*all, {}, QStringLiteral("k"), QStringLiteral("u")).ok()) {
            s.error = QStringLiteral("cannot record the sync");
            return s;
        }
        (void)db->execute(QStringLiteral("UPDATE cards SET mod = mod + 1 WHERE id IN (SELECT id FROM cards ORDER BY "
                                         "id LIMIT 100 OFFSET 5000)"));
        (void)db->execute(QStringLiteral("UPDATE notes SET mod = mod + 1 WHERE id IN (SELECT id FROM notes ORDER BY "
                                         "id LIMIT 20 OFFSET 7000)"));
        return s;
    }();
    return made;
}

// Times the building of a change set from the records left by shadowed(). The loop does not record
// the set as committed, so the changed rows are still due on the next run and the runs stay
// comparable.
void BM_SyncChangeSet(benchmark::State& state)
{
    const Shadowed& s = shadowed();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    auto db = openOrSkip(state, s.path);
    if (!db) return;
    SyncStateStore store(*db, *s.preferences, s.folder.path());
    size_t cards = 0;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        // A new tracker for each run, so that nothing collected by the previous one is carried
        // over; its construction is part of the time.
        SyncTracker tracker(store);
        auto built = tracker.buildChangeSet(100);
        if (!built) {
            state.SkipWithError(built.error().message.toUtf8().constData());
            return;
        }
        // Overwritten by each run, so the counter shows the last set's cards and not a sum.
        // Changed notes are not in it.
        cards = built->body["cards"]["replace"].size();
        benchmark::DoNotOptimize(built->body);
    }
    state.counters["cards"] = double(cards);
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_SyncChangeSet)->Unit(benchmark::kMillisecond);

// Finds the differing ids with plain joins, on the same copy that BM_SyncChangeSet reads. It
// builds no rows or JSON, so the gap between the two is the cost of everything beyond finding the
// ids.
void BM_Baseline_ShadowDiff(benchmark::State& state)
{
    const Shadowed& s = shadowed();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toUtf8().constData());
        return;
    }
    auto db = openOrSkip(state, s.path);
    if (!db) return;
    // The statements come in pairs for each table: first rows that are new or changed since the
    // record, then recorded rows that are gone. IS NOT treats NULL as a value, so a NULL mod
    // against a number counts as a change. Review log rows are compared by id alone.
    const char* joins[] = {
        "SELECT c.id FROM cards c LEFT JOIN card_sync_shadow s ON s.id = c.id WHERE s.id IS NULL OR s.mod IS NOT c.mod",
        "SELECT s.id FROM card_sync_shadow s LEFT JOIN cards c ON c.id = s.id WHERE c.id IS NULL",
        "SELECT n.id FROM notes n LEFT JOIN note_sync_shadow s ON s.id = n.id WHERE s.id IS NULL OR s.mod IS NOT n.mod",
        "SELECT s.id FROM note_sync_shadow s LEFT JOIN notes n ON n.id = s.id WHERE n.id IS NULL",
        "SELECT r.id FROM revlog r LEFT JOIN revlog_sync_shadow s ON s.id = r.id WHERE s.id IS NULL",
        "SELECT s.id FROM revlog_sync_shadow s LEFT JOIN revlog r ON r.id = s.id WHERE r.id IS NULL"};
    // Prepared before the loop, so only stepping is timed. The vector is declared after db and
    // thus destroyed before it, while the connection is still open.
    std::vector<std::unique_ptr<Prepared>> statements;
    for (const char* sql : joins)
        statements.push_back(std::make_unique<Prepared>(db->database(), sql));
    qint64 found = 0;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        // Cleared for each run, so that the counter gives the ids of one pass however many runs
        // there were.
        found = 0;
        for (auto& statement : statements) {
            while (sqlite3_step(statement->get()) == SQLITE_ROW)
                found += sqlite3_column_int64(statement->get(), 0) != 0;
            // Rewinds the statement for the next run and ends its read of the database.
            sqlite3_reset(statement->get());
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["ids"] = double(found);
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_ShadowDiff)->Unit(benchmark::kMillisecond);

// Rows of the generated collection, changed, as a pull would bring them.
struct Spooled
{
    QTemporaryDir folder{QStringLiteral(MORVANE_BENCH_CACHE_DIR "/pull-XXXXXX")};
    QString first;
    // Kept in memory as well as in the file: BM_Baseline_InsertRows binds these directly, while
    // BM_SyncApply gets the same rows through the spooled reply.
    Json cards = Json::array(), notes = Json::array(), revlog = Json::array();
    QString error;
};

// Reads the first `limit` rows by id as arrays and adds one to the integer at `modIndex`, which
// counts from zero and must be below the table's column count. A statement that did not prepare
// gives an empty array.
Json readRows(sqlite3* db, SyncRows::Table table, int limit, size_t modIndex)
{
    // SELECT * gives the columns in their declared order, the order rows travel in.
    SyncRows::Statement select(db, std::string("SELECT * FROM ") + SyncRows::name(table) + " ORDER BY id LIMIT " +
                                       std::to_string(limit));
    Json rows = Json::array();
    while (select.ok() && select.step() == SQLITE_ROW) {
        Json row = Json::array();
        for (int i = 0; i < select.columnCount(); ++i)
            row.push_back(select.column(i));
        // A stored 1700 travels as 1701, so the row differs from the one in the collection. A
        // value that is not an integer is left as it is.
        if (row[modIndex].is_number_integer()) row[modIndex] = row[modIndex].get<qint64>() + 1;
        rows.push_back(std::move(row));
    }
    return rows;
}

const Spooled& spooled()
{
    static Spooled made = [] {
        Spooled s;
        auto db = openBenchCollection(benchCollection().path, s.error);
        if (!db) return s;
        // At most 10,000 + 2,000 + 20,000 = 32,000 rows; a smaller collection gives fewer.
        s.cards = readRows(db->database(), SyncRows::Table::Cards, 10000, 4);
        s.notes = readRows(db->database(), SyncRows::Table::Notes, 2000, 3);
        s.revlog = readRows(db->database(), SyncRows::Table::Revlog, 20000, 8);
        Json data = Json::object();
        // The nested braces make an object, here {"replace": null}. Null stands where a section
        // brings nothing, so only cards, notes and revlog carry rows.
        data["col"] = {{"replace", nullptr}};
        for (const char* doc : {"decks", "models", "dconf"})
            data[doc] = {{"replace", nullptr}, {"delete", nullptr}};
        data["cards"] = {{"replace", s.cards}, {"delete", nullptr}};
        data["notes"] = {{"replace", s.notes}, {"delete", nullptr}, {"last_id", nullptr}};
        data["remarks"] = {{"replace", nullptr}, {"delete", nullptr}};
        data["revlog"] = {{"replace", s.revlog}, {"delete", nullptr}};
        s.first = QDir(s.folder.path()).filePath(QStringLiteral("pull-0.json"));
        // QSaveFile remembers a failed write and then refuses the commit, so the result of write
        // needs no check of its own.
        QSaveFile out(s.first);
        if (!out.open(QIODevice::WriteOnly)) s.error = QStringLiteral("cannot spool");
        out.write(QByteArray::fromStdString(Json{{"result_code", 1}, {"data", data}}.dump()));
        if (!out.commit()) s.error = QStringLiteral("cannot spool");
        return s;
    }();
    return made;
}

// Each run applies the same file to the same copy. From the second run on, the copy already holds
// the pulled values, so the later runs overwrite rows with equal ones.
void BM_SyncApply(benchmark::State& state)
{
    const Spooled& s = spooled();
    const QString& copy = writableCopy();
    if (!s.error.isEmpty() || copy.isEmpty()) {
        state.SkipWithError("no spooled pull");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    PullApplier::Input input;
    input.action = QStringLiteral("merge");
    // Only the path is handed over, so reading and parsing the reply falls within the timed apply.
    input.firstReply = s.first;
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        auto applied = PullApplier(*db, Clock::system()).apply(input);
        if (!applied) {
            state.SkipWithError(applied.error().message.toUtf8().constData());
            return;
        }
    }
    // The rows the pull carries, not the rows that the apply changed.
    state.counters["rows"] = double(s.cards.size() + s.notes.size() + s.revlog.size());
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_SyncApply)->Unit(benchmark::kMillisecond);

// Writes the rows of BM_SyncApply with one prepared statement per table. They are already parsed
// in memory, so no JSON reading is timed here.
void BM_Baseline_InsertRows(benchmark::State& state)
{
    const Spooled& s = spooled();
    const QString& copy = writableCopy();
    if (!s.error.isEmpty() || copy.isEmpty()) {
        state.SkipWithError("no spooled pull");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    sqlite3* raw = db->database();
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        // One transaction around all three tables; without it SQLite would commit after every
        // single row.
        sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        // The pairs hold pointers because an initializer list copies its elements, and copying the
        // row arrays would be timed too.
        for (auto [table, rows] :
             {std::pair{SyncRows::Table::Cards, &s.cards}, std::pair{SyncRows::Table::Notes, &s.notes},
              std::pair{SyncRows::Table::Revlog, &s.revlog}}) {
            Prepared insert(raw, SyncRows::insertOrReplace(table).c_str());
            for (const Json& row : *rows) {
                // SQLite numbers parameters from 1 and the row counts from 0, so the value at
                // index 4 goes to parameter 5. The columns read by readRows must therefore stand
                // in the order of the insert's parameters.
                for (size_t i = 0; i < row.size(); ++i) {
                    const Json& v = row[i];
                    // Every value is bound, null included: bindings survive a reset, so a skipped
                    // one would keep the value of the row before.
                    if (v.is_number_integer())
                        sqlite3_bind_int64(insert.get(), int(i) + 1, v.get<qint64>());
                    else if (v.is_string())
                        sqlite3_bind_text(insert.get(), int(i) + 1, v.get_ref<const std::string&>().c_str(), -1,
                                          SQLITE_TRANSIENT);
                    else if (v.is_number_float())
                        sqlite3_bind_double(insert.get(), int(i) + 1, v.get<double>());
                    else
                        sqlite3_bind_null(insert.get(), int(i) + 1);
                }
                sqlite3_step(insert.get());
                // SQLite refuses new bindings on a statement that was stepped and not reset, so
                // this has to come before the next row.
                sqlite3_reset(insert.get());
            }
        }
        // Inside the loop, so that the cost of the commit counts as part of the run.
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_Baseline_InsertRows)->Unit(benchmark::kMillisecond);

// A download of the whole generated collection applied once, for its peak memory. The spooled reply
// is made by a first run and kept in the cache folder, so that a second run (alone:
// --benchmark_filter=BM_SyncApplyWholeDownload) measures the apply without the spooling.
void BM_SyncApplyWholeDownload(benchmark::State& state)
{
    const QString& copy = writableCopy();
    const QString file = QStringLiteral(MORVANE_BENCH_CACHE_DIR "/whole-download-pull.json");
    // The file's presence alone decides between spooling and measuring. After a change to the
    // collection or to the reply's form, it has to be deleted by hand to be made anew.
    if (!QFile::exists(file)) {
        QString error;
        auto source = openBenchCollection(benchCollection().path, error);
        if (!source) {
            state.SkipWithError("no collection");
            return;
        }
        Json data = Json::object();
        data["col"] = {{"replace", nullptr}};
        for (const char* doc : {"decks", "models", "dconf"})
            data[doc] = {{"replace", nullptr}, {"delete", nullptr}};
        // 1 << 30 is 1,073,741,824, a limit above any row count expected here, so the whole table
        // is read.
        data["cards"] = {{"replace", readRows(source->database(), SyncRows::Table::Cards, 1 << 30, 4)}};
        data["notes"] = {{"replace", readRows(source->database(), SyncRows::Table::Notes, 1 << 30, 3)},
                         {"last_id", nullptr}};
        data["revlog"] = {{"replace", readRows(source->database(), SyncRows::Table::Revlog, 1 << 30, 8)}};
        // The file gets its final name only at the commit. A spooling that breaks off leaves none
        // behind, and the next run spools again instead of measuring half a reply.
        QSaveFile out(file);
        (void)out.open(QIODevice::WriteOnly);
        out.write(QByteArray::fromStdString(Json{{"result_code", 1}, {"data", data}}.dump()));
        (void)out.commit();
        state.SkipWithError("the pull was spooled; run again to measure");
        return;
    }
    auto db = openOrSkip(state, copy);
    if (!db) return;
    // Holds the backup folder named below and is removed with it when the benchmark returns.
    QTemporaryDir folder(QStringLiteral(MORVANE_BENCH_CACHE_DIR "/whole-XXXXXX"));
    PullApplier::Input input;
    input.action = QStringLiteral("download");
    input.firstReply = file;
    input.backupFolder = QDir(folder.path()).filePath(QStringLiteral("backup"));
    PeakMemory memory;
    memory.startRun();
    for (auto _ : state) {
        auto applied = PullApplier(*db, Clock::system()).apply(input);
        if (!applied) state.SkipWithError(applied.error().message.toUtf8().constData());
    }
    // Decimal megabytes: a file of 250,000,000 bytes is reported as 250.
    state.counters["spoolMB"] = double(QFileInfo(file).size()) / 1e6;
    memory.endRun();
    memory.report(state);
}
BENCHMARK(BM_SyncApplyWholeDownload)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
