// The deck export for publishing: Bench::Big (20 000 cards) written as a package, beside the barest route
// to the same file: its rows copied into an empty schema and the file zipped.

#include "BenchSupport.h"

#include "common/ZipUtil.h"
#include "service/FirstRows.h"
#include "service/PackageExporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Times exporting one large deck through PackageExporter, and a plain copy of its notes and cards
// into an attached database that is then zipped. Both open the same cached collection and keep
// their output in a temporary directory that goes away with the benchmark. The exporter runs on a
// worker connection, while the plain copy attaches its target to the main one. Removing old
// output, and in the plain copy laying down a new empty schema, happens while the timer is paused.
void BM_ExportDeck(benchmark::State& state)
{
    const BenchCollection& bench = benchCollection();
    auto db = openOrSkip(state, bench.path);
    if (!db) return;
    auto worker = db->openWorkerConnection();
    if (!worker) {
        state.SkipWithError(qPrintable(worker.error().message));
        return;
    }
    QTemporaryDir dir;
    PackageExporter::Options options;
    // Without media: an empty files folder.
    options.userFilesFolder = dir.filePath(QStringLiteral("files"));
    options.workRoot = dir.filePath(QStringLiteral("exports"));
    QDir().mkpath(options.userFilesFolder);
    qint64 cards = 0;
    for (auto _ : state) {
        PackageExporter exporter(**worker, options);
        auto exported = exporter.exportDeck(bench.bigDeckId);
        if (!exported) {
            state.SkipWithError(qPrintable(exported.error().message));
            break;
        }
        cards = exported->cardCount;
        state.PauseTiming();
        // Each pass removes its own export, so packages do not pile up on the disk during a long
        // run.
        PackageExporter::removeWorkingFolder(exported->folder);
        state.ResumeTiming();
    }
    state.counters["cards"] = double(cards);
}
// Wall-clock time also counts waiting for the disk and work on other threads, which the main
// thread's CPU time would leave out.
BENCHMARK(BM_ExportDeck)->Unit(benchmark::kMillisecond)->UseRealTime();

// No error string is requested from SQLite. Callers read the message from the connection with
// sqlite3_errmsg.
bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_Baseline_ExportRows(benchmark::State& state)
{
    const BenchCollection& bench = benchCollection();
    auto db = openOrSkip(state, bench.path);
    if (!db) return;
    QTemporaryDir dir;
    // The empty schema, made once; each run copies it outside the timing.
    const QString schema = dir.filePath(QStringLiteral("schema.anki2"));
    {
        auto script = FirstRows::loadAsset(QStringLiteral(":/assets/sql/main.sql"));
        sqlite3* empty = nullptr;
        // A failed sqlite3_open can still hand back a connection that must be closed, and
        // sqlite3_close accepts null, so one close covers each way this condition can fail.
        if (!script || sqlite3_open(QFile::encodeName(schema).constData(), &empty) != SQLITE_OK ||
            !run(empty, script->toUtf8().constData())) {
            sqlite3_close(empty);
            state.SkipWithError("no empty schema");
            return;
        }
        sqlite3_close(empty);
    }
    const QByteArray ids = QByteArray::number(bench.bigDeckId);
    // The subquery picks a note once however many cards it has. A join would return it once per
    // card.
    const QByteArray copyNotes = "INSERT INTO pkg.notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                                 "SELECT id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data FROM main.notes "
                                 "WHERE id IN (SELECT nid FROM main.cards WHERE did IN (" +
                                 ids + "))";
    const QByteArray copyCards = "INSERT INTO pkg.cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, "
                                 "reps, lapses, left, odue, odid, flags, data) SELECT id, nid, did, ord, mod, usn, "
                                 "type, queue, due, ivl, factor, reps, lapses, left, odue, odid, flags, data FROM "
                                 "main.cards WHERE did IN (" +
                                 ids + ")";
    const QString target = dir.filePath(QStringLiteral("collection.anki2"));
    const QString package = dir.filePath(QStringLiteral("deck.apkg"));
    const QByteArray attach = "ATTACH '" + QFile::encodeName(target) + "' AS pkg";
    sqlite3* handle = db->database();
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite, so the target of the previous run has to go first.
        QFile::remove(target);
        QFile::remove(package);
        QFile::copy(schema, target);
        state.ResumeTiming();

        // The chain stops at the first failing step. DETACH follows COMMIT because a database in
        // use by an open transaction is locked, and it frees the name pkg for the ATTACH of the
        // next run. It also lets go of the file before it is zipped.
        const bool ok = run(handle, attach.constData()) && run(handle, "BEGIN") && run(handle, copyNotes.constData()) &&
                        run(handle, copyCards.constData()) && run(handle, "COMMIT") && run(handle, "DETACH pkg");
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(handle));
            break;
        }
        if (!ZipUtil::createZipArchive({target}, package)) {
            state.SkipWithError("zip failed");
            break;
        }
    }
}
BENCHMARK(BM_Baseline_ExportRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
