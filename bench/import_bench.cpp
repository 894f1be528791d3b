// The package import: the whole route from the package file to committed rows and placed media,
// beside the barest route to the same rows and files; and the text import beside the bare inserts of
// its rows, the floor of every batch importer.

#include "BenchSupport.h"
#include "ImportBenchTargets.h"
#include "PackageWriter.h"

#include "common/ZipUtil.h"
#include "service/import/BatchImportJob.h"
#include "service/import/OpmlOutline.h"
#include "service/import/OutlineImportPlan.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"
#include "service/import/SpreadsheetImportEntries.h"
#include "service/import/TextImportEntries.h"
#include "service/import/XlsxReader.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

// Times importing a package, pasted text, an outline and a workbook, with bare SQL routes to
// compare them to. The benchmarks share one shape: check the cached inputs, then on each run pause
// the timer, copy and open an empty collection, and start the memory reading before timing
// resumes. After the import they pause again, end the memory reading and drop the database before
// its folder. A failed step marks the state as skipped and leaves the loop. The text, outline and
// workbook runs all end in BatchImportJob, which is why one row baseline can serve as their floor.
constexpr int kPackageNotes = 50000;
constexpr int kPackageMedia = 300;
// Raised when the sample package changes, so a cached one is made again.
constexpr int kPackageVersion = 1;

using ImportInputs = PackageInputs;

// The static is filled on the first call and shared by the whole process. A failure is kept in its
// error field, so each benchmark reports it without trying to make the package again.
const ImportInputs& importInputs()
{
    static const ImportInputs inputs = samplePackage(kPackageVersion, kPackageNotes, kPackageMedia);
    return inputs;
}

// The leading :: is required. Inside this namespace the plain name finds this function first,
// which takes the whole ImportInputs, and the outer one stays hidden.
std::unique_ptr<Fresh> freshTarget(const ImportInputs& inputs)
{
    return ::freshTarget(inputs.emptyCollection);
}

void BM_ImportPackage(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();

        PackageReader::Options readerOptions;
        // The unpacking folder and the media folder both belong to fresh, so what one run writes
        // there is not found by the next.
        readerOptions.tempRoot = fresh->temp;
        auto opened = PackageReader::open(inputs.package, readerOptions);
        if (!opened) {
            state.SkipWithError(qPrintable(opened.error().message));
            break;
        }
        PackageMergeService::Options options;
        options.userFilesFolder = fresh->media;
        PackageMergeService service(*db, options);
        auto merged = service.merge(**opened);
        if (!merged) {
            state.SkipWithError(qPrintable(merged.error().message));
            break;
        }
        // The reader is released while the timer still runs, so its clean-up counts as part of the
        // import. It is also gone before fresh is dropped, whose temp folder it was given.
        opened->reset();

        state.PauseTiming();
        memory.endRun();
        // The connection goes before fresh, because the open collection file belongs to fresh.
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kPackageNotes;
    memory.report(state);
}
// A fixed count replaces the library's own search for one, which would repeat the import and its
// untimed setup until enough time had passed.
BENCHMARK(BM_ImportPackage)->Unit(benchmark::kMillisecond)->Iterations(3);

// Gives only success or failure. The reason stays on the connection, where sqlite3_errmsg finds
// it.
bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_Baseline_ImportPackage(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();

        // The whole archive is unpacked first, and the copy below then reads from that folder.
        // Both steps are timed.
        if (!ZipUtil::extractZipArchive(inputs.package, fresh->temp)) {
            state.SkipWithError("unpacking failed");
            break;
        }
        // copyPackageBare answers with an empty string on success and with the error text
        // otherwise.
        if (const QString failed = copyPackageBare(db->database(), fresh->temp, fresh->media); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            break;
        }

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kPackageNotes;
    memory.report(state);
}
BENCHMARK(BM_Baseline_ImportPackage)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kTextEntries = 50000;

// "question k**answer k" entries joined by "\n//\n", as a user pastes them.
const QString& importText()
{
    // Built once, on the first call. Both %1 marks take the same number, so k = 7 gives "question
    // 7**answer 7". The benchmark calls this before its loop, which keeps the building out of the
    // timing.
    static const QString text = [] {
        QStringList entries;
        entries.reserve(kTextEntries);
        for (int k = 0; k < kTextEntries; ++k)
            entries.append(QStringLiteral("question %1**answer %1").arg(k));
        return entries.join(QStringLiteral("\n//\n"));
    }();
    return text;
}

// The text importer's whole run: the cut into entries and fields, the batch job's rows (prepared inserts,
// ids from the allocator) and the commit, into a fresh copy of the small collection.
void BM_ImportText(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    const QString& text = importText();
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();

        BatchImportJob::RunOptions options;
        options.userFilesFolder = fresh->media;
        // The two separators are those importText writes. The input is built inside the call, so
        // cutting the text is timed too. The last two numbers are the same ones the row baseline
        // stores as did and mid.
        const BatchImportOutcome outcome = BatchImportJob::run(
            *db, TextImportEntries::input(text, QStringLiteral("**"), QStringLiteral("//"), 1, 1000000000000LL),
            options);
        // The count is the only check on the run, so one that stops early or leaves entries out is
        // skipped and not reported as a fast time.
        if (outcome.written != kTextEntries) {
            state.SkipWithError("the run did not write every entry");
            break;
        }

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kTextEntries;
    memory.report(state);
}
BENCHMARK(BM_ImportText)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

constexpr int kOutlineDecks = 500;
constexpr int kOutlineCardsPerDeck = 40;

// One root, 500 decks under it and 40 level cards under each: 20 000 cards at level 3.
QString outlineText()
{
    // The text attributes hold only fixed words and numbers, so nothing needs XML escaping. With d
    // = 2 and c = 5 the inner line is "card 2 5", inside "deck 2".
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><opml version=\"2.0\"><body>"
                                  "<outline text=\"Outline\">");
    for (int d = 0; d < kOutlineDecks; ++d) {
        text += QStringLiteral("<outline text=\"deck %1\">").arg(d);
        for (int c = 0; c < kOutlineCardsPerDeck; ++c)
            text += QStringLiteral("<outline text=\"card %1 %2\"/>").arg(d).arg(c);
        text += QStringLiteral("</outline>");
    }
    return text + QStringLiteral("</outline></body></opml>");
}

// The outline importer's route: the file's text read into a tree, the run planned, and the batch job's
// decks (one write of the col row), notes and cards in one transaction, into a fresh copy.
void BM_ImportOutline(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    const QString text = outlineText();
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();

        auto outline = OpmlOutline::parseOpml(text);
        // Both branches must have one type, so a parse error is wrapped again as a failed plan and
        // the single check below covers both steps. The 3 is the level at which outlineText puts
        // its cards: root, deck, card.
        auto plan = outline ? OutlineImportPlan::plan(*outline, QString(), 3)
                            : Expected<OutlineImportPlan::Plan>(outline.error());
        if (!plan) {
            state.SkipWithError(qPrintable(plan.error().message));
            break;
        }
        BatchImportJob::RunOptions options;
        options.userFilesFolder = fresh->media;
        const BatchImportOutcome outcome =
            BatchImportJob::run(*db, OutlineImportPlan::input(std::move(*plan)), options);
        // 500 decks of 40 cards make 20 000. Decks are not counted in this number.
        if (outcome.written != kOutlineDecks * kOutlineCardsPerDeck) {
            state.SkipWithError("the run did not write every card");
            break;
        }

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    // The added one is the root deck, "Outline".
    state.counters["decks"] = kOutlineDecks + 1;
    state.counters["notes"] = kOutlineDecks * kOutlineCardsPerDeck;
    memory.report(state);
}
// Five repetitions of one import each give five separate results, from which the library works out
// mean, median and spread. The function starts afresh each time, so the outline text is also built
// again, outside the timing.
BENCHMARK(BM_ImportOutline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

bool execOutline(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The same decks added to col.decks in one JSON update, and the same notes and cards inserted with
// prepared statements, in one transaction.
void BM_Baseline_ImportOutline(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        // Ids count up from the current time in milliseconds. Decks, notes and cards may use the
        // same numbers because they are keyed separately.
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        memory.startRun();
        state.ResumeTiming();

        sqlite3* handle = db->database();
        // Takes the write lock at once, so no other connection can change the decks between
        // reading them and writing them back.
        bool ok = execOutline(handle, "BEGIN IMMEDIATE");
        sqlite3_stmt* read = nullptr;
        Json decks;
        // The last argument turns exceptions off: text that does not parse gives a discarded
        // value, which is_object refuses below. Without a row, decks stays null and is refused in
        // the same way.
        if (ok && sqlite3_prepare_v2(handle, "SELECT decks FROM col", -1, &read, nullptr) == SQLITE_OK &&
            sqlite3_step(read) == SQLITE_ROW)
            decks = Json::parse(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)), nullptr, false);
        // Finalizing a null statement does nothing, so this also holds when the prepare failed.
        sqlite3_finalize(read);
        // Deck "1" is the template of the new decks. It must be there, because operator[] on a
        // missing key would quietly add a null entry.
        ok = ok && decks.is_object() && decks.contains("1");
        std::vector<qint64> deckIds;
        for (int d = 0; ok && d <= kOutlineDecks; ++d) {
            // A full copy, so changing the id and name leaves deck 1 as it was and keeps its other
            // settings.
            Json deck = decks["1"];
            const qint64 id = base + d;
            deck["id"] = id;
            // The loop runs to 500 inclusive and makes 501 decks: 0 is "Outline", 1 is
            // "Outline::deck 0" and 500 is "Outline::deck 499". The double colon places a deck
            // under its parent.
            deck["name"] = d == 0 ? std::string("Outline") : "Outline::deck " + std::to_string(d - 1);
            decks[std::to_string(id)] = std::move(deck);
            deckIds.push_back(id);
        }
        sqlite3_stmt* write = nullptr;
        // Must live until the statement has run, because SQLITE_STATIC makes SQLite read this
        // buffer in place without a copy.
        const std::string decksText = decks.dump();
        ok = ok && sqlite3_prepare_v2(handle, "UPDATE col SET decks = ?1", -1, &write, nullptr) == SQLITE_OK;
        if (ok) sqlite3_bind_text(write, 1, decksText.data(), int(decksText.size()), SQLITE_STATIC);
        ok = ok && sqlite3_step(write) == SQLITE_DONE;
        sqlite3_finalize(write);

        sqlite3_stmt* note = nullptr;
        sqlite3_stmt* card = nullptr;
        // Each statement is compiled once and used for all 20 000 rows. ?4 fills both flds and
        // sfld, since these notes hold a single text.
        ok =
            ok &&
            sqlite3_prepare_v2(handle,
                               "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                               "VALUES (?1, ?2, 1000000000000, ?3, 0, '', ?4, ?4, 0, 0, '')",
                               -1, &note, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(handle,
                               "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                               "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, ?3, 0, ?4, 0, 0, 0, 0, 0, 0, 0, "
                               "0, 0, 0, 0, 0, '')",
                               -1, &card, nullptr) == SQLITE_OK;
        for (int k = 0; ok && k < kOutlineDecks * kOutlineCardsPerDeck; ++k) {
            // The number is written in base 36 and filled up with g on the left to ten characters:
            // 36 becomes "10" and then "gggggggg10".
            const QByteArray guid = QByteArray::number(k, 36).rightJustified(10, 'g');
            // The division gives the deck and the remainder the card within it. k = 85 is 85 / 40
            // = 2 and 85 % 40 = 5, so "card 2 5", the same text outlineText writes.
            const QByteArray question =
                QStringLiteral("card %1 %2").arg(k / kOutlineCardsPerDeck).arg(k % kOutlineCardsPerDeck).toUtf8();
            sqlite3_bind_int64(note, 1, base + k);
            // SQLITE_TRANSIENT has SQLite take its own copy, so the binding does not depend on a
            // buffer that ends with this pass of the loop.
            sqlite3_bind_text(note, 2, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(note, 3, base / 1000);
            sqlite3_bind_text(note, 4, question.constData(), int(question.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(card, 1, base + k + 34);
            sqlite3_bind_int64(card, 2, base + k);
            // Entry 0 is the root, so card decks begin at 1. Cards 0 to 39 go to entry 1, and the
            // last card, 19 999, goes to 1 + 499 = 500, the final entry.
            sqlite3_bind_int64(card, 3, deckIds[size_t(1 + k / kOutlineCardsPerDeck)]);
            sqlite3_bind_int64(card, 4, base / 1000);
            ok = sqlite3_step(note) == SQLITE_DONE && sqlite3_step(card) == SQLITE_DONE;
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(note);
            sqlite3_reset(card);
        }
        sqlite3_finalize(note);
        sqlite3_finalize(card);
        // The commit is inside the timing, so the cost of making the rows durable is part of the
        // result.
        ok = ok && execOutline(handle, "COMMIT");
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(handle));
            break;
        }

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["decks"] = kOutlineDecks + 1;
    state.counters["notes"] = kOutlineDecks * kOutlineCardsPerDeck;
    memory.report(state);
}
BENCHMARK(BM_Baseline_ImportOutline)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

// A 50 000-row workbook of two shared-string columns, "question k" and "answer k": the baseline's rows.
// Written by libxlsxwriter once and kept in the cache.
QString xlsxWorkbook()
{
    // The row count is part of the name, so changing kTextEntries makes a new workbook. A change
    // to the cell texts alone keeps the name, and the cached file would still be used unless v1 is
    // raised with it.
    const QString file = QDir(QStringLiteral(MORVANE_BENCH_CACHE_DIR))
                             .filePath(QStringLiteral("import-rows-v1-%1.xlsx").arg(kTextEntries));
    if (QFileInfo::exists(file)) return file;
    QDir().mkpath(QStringLiteral(MORVANE_BENCH_CACHE_DIR));
    // Written under another name and renamed only when complete, so a run that is cut short leaves
    // no file that the check above would take for a finished one.
    const QString partial = file + QStringLiteral(".part");
    lxw_workbook* book = workbook_new(QFile::encodeName(partial).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int k = 0; k < kTextEntries; ++k) {
        worksheet_write_string(sheet, lxw_row_t(k), 0, QStringLiteral("question %1").arg(k).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(sheet, lxw_row_t(k), 1, QStringLiteral("answer %1").arg(k).toUtf8().constData(),
                               nullptr);
    }
    // Closing is what writes the workbook to disk, so its result decides whether the file is
    // usable. An empty string tells the caller that there is none.
    if (workbook_close(book) != LXW_NO_ERROR || !QFile::rename(partial, file)) return QString();
    return file;
}

// The spreadsheet importer's whole route: the workbook read into rows, then the page's run (the batch
// job's rows and commit) into a fresh copy of the small collection. The two halves are also counted apart.
void BM_ImportXlsx(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    const QString workbook = xlsxWorkbook();
    if (!inputs.error.isEmpty() || workbook.isEmpty()) {
        state.SkipWithError(workbook.isEmpty() ? "the workbook could not be written" : qPrintable(inputs.error));
        return;
    }
    // Both sums grow over all runs. kAvgIterations later divides them by the run count: three
    // reads of 400 ms add up to 1200 and are shown as 400.
    double readMs = 0;
    double writeMs = 0;
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();

        QElapsedTimer phase;
        phase.start();
        auto rows = XlsxReader::readRows(workbook);
        // The size must match exactly, as the workbook has no header row: the first row is already
        // question 0.
        if (!rows || rows->size() != kTextEntries) {
            state.SkipWithError("the workbook was not read whole");
            break;
        }
        readMs += double(phase.nsecsElapsed()) / 1e6;
        // Starts the second half from zero, so the read time is not counted again in the write
        // time.
        phase.restart();
        BatchImportJob::RunOptions options;
        options.userFilesFolder = fresh->media;
        const BatchImportOutcome outcome =
            BatchImportJob::run(*db, SpreadsheetImportEntries::input(std::move(*rows), 1, 1000000000000LL), options);
        if (outcome.written != kTextEntries) {
            state.SkipWithError("the run did not write every row");
            break;
        }
        writeMs += double(phase.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kTextEntries;
    state.counters["read_ms"] = benchmark::Counter(readMs, benchmark::Counter::kAvgIterations);
    state.counters["write_ms"] = benchmark::Counter(writeMs, benchmark::Counter::kAvgIterations);
    memory.report(state);
}
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floor of every batch importer: the same notes and cards through two prepared statements in one
// transaction, with ids, guids and field texts made outside the timing.
void BM_Baseline_ImportRows(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    // Holds the bytes in the form SQLite takes them, so the timed loop converts no text.
    struct PreparedRow
    {
        QByteArray guid;
        QByteArray flds;
        QByteArray sfld;
    };
    std::vector<PreparedRow> rows;
    rows.reserve(kTextEntries);
    for (int k = 0; k < kTextEntries; ++k) {
        const QByteArray question = QStringLiteral("<p>question %1</p>").arg(k).toUtf8();
        // The byte 0x1f separates the fields of a note. For k = 7, flds is "<p>question 7</p>",
        // the separator and "<p>answer 7</p>", while sfld is the question alone, tags included.
        rows.push_back({QByteArray::number(k, 36).rightJustified(10, 'g'),
                        question + '\x1f' + QStringLiteral("<p>answer %1</p>").arg(k).toUtf8(), question});
    }
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        memory.startRun();
        state.ResumeTiming();

        sqlite3* handle = db->database();
        sqlite3_stmt* note = nullptr;
        sqlite3_stmt* card = nullptr;
        // If the transaction or either prepare fails, the insert loop is passed over and the
        // statements that were made are still finalized below.
        bool ok =
            exec(handle, "BEGIN IMMEDIATE") &&
            sqlite3_prepare_v2(handle,
                               "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                               "VALUES (?1, ?2, 1000000000000, ?3, 0, '', ?4, ?5, 0, 0, '')",
                               -1, &note, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(handle,
                               "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                               "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, 1, 0, ?3, 0, 0, 0, 0, 0, 0, 0, "
                               "0, 0, 0, 0, 0, '')",
                               -1, &card, nullptr) == SQLITE_OK;
        for (int k = 0; ok && k < kTextEntries; ++k) {
            const PreparedRow& row = rows[size_t(k)];
            sqlite3_bind_int64(note, 1, base + k);
            // SQLite may read these bytes in place because rows is filled before the first run and
            // not changed until the function ends.
            sqlite3_bind_text(note, 2, row.guid.constData(), int(row.guid.size()), SQLITE_STATIC);
            sqlite3_bind_int64(note, 3, base / 1000);
            sqlite3_bind_text(note, 4, row.flds.constData(), int(row.flds.size()), SQLITE_STATIC);
            sqlite3_bind_text(note, 5, row.sfld.constData(), int(row.sfld.size()), SQLITE_STATIC);
            sqlite3_bind_int64(card, 1, base + k + 34);
            sqlite3_bind_int64(card, 2, base + k);
            sqlite3_bind_int64(card, 3, base / 1000);
            ok = sqlite3_step(note) == SQLITE_DONE && sqlite3_step(card) == SQLITE_DONE;
            sqlite3_reset(note);
            sqlite3_reset(card);
        }
        sqlite3_finalize(note);
        sqlite3_finalize(card);
        ok = ok && exec(handle, "COMMIT");
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(handle));
            break;
        }

        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kTextEntries;
    memory.report(state);
}
BENCHMARK(BM_Baseline_ImportRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
