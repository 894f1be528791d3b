// The PDF quick make and the ZIP import of pictures, each beside the barest route to the same files and
// rows: pages rendered and saved, or entries unpacked and copied, then notes and cards inserted with
// prepared statements in one transaction.

#include "BenchSupport.h"
#include "ImportBenchTargets.h"
#include "PdfFiles.h"
#include "ProcessPdfPages.h"

#include "common/ZipUtil.h"
#include "service/import/BatchImportJob.h"
#include "service/import/ImportWorkspace.h"
#include "service/import/MediaCardFields.h"
#include "service/import/MediaImportEntries.h"
#include "service/import/PdfQuickMake.h"

#include <QColor>
#include <QDateTime>
#include <QDir>

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <functional>

#include <sqlite3.h>
#include <zip.h>

#include <functional>

namespace {

constexpr int kPdfPages = 100;
constexpr int kZipPictures = 2000;

// Made once per run, outside the timing: the PDF with QPdfWriter, the archive of small pictures of
// distinct colours (so no two share bytes) through the same writer the exports use.
struct MediaInputs
{
    QTemporaryDir dir;
    QString collection;
    QString pdf;
    QString zip;
    QString error;
};

const MediaInputs& mediaInputs()
{
    static const std::unique_ptr<MediaInputs> inputs = [] {
        auto made = std::make_unique<MediaInputs>();
        made->collection = smallCollection(made->error);
        made->pdf = made->dir.filePath(QStringLiteral("lecture.pdf"));
        if (made->error.isEmpty() && !writePdf(made->pdf, kPdfPages)) made->error = QStringLiteral("no PDF written");
        const QString pictures = made->dir.filePath(QStringLiteral("pictures"));
        QDir().mkpath(pictures);
        QStringList files;
        for (int i = 0; made->error.isEmpty() && i < kZipPictures; ++i) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(QColor::fromRgb(QRgb(0x204060 + i * 97)));
            files.append(QDir(pictures).filePath(QStringLiteral("%1.png").arg(i + 1)));
            if (!picture.save(files.last(), "PNG")) made->error = QStringLiteral("no picture written");
        }
        made->zip = made->dir.filePath(QStringLiteral("pictures.zip"));
        if (made->error.isEmpty() && !ZipUtil::createZipArchive(files, made->zip))
            made->error = QStringLiteral("no archive written");
        // The import's own renderer, as the application installs it.
        ProcessPdfPages::install();
        return made;
    }();
    return *inputs;
}

bool execMedia(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The floor's rows: one note and card per file into deck 1, the note's field `flds` and sort field the name.
bool insertMediaRows(sqlite3* handle, const QList<QByteArray>& flds, const QStringList& names)
{
    const qint64 base = QDateTime::currentMSecsSinceEpoch();
    sqlite3_stmt* note = nullptr;
    sqlite3_stmt* card = nullptr;
    bool ok = execMedia(handle, "BEGIN IMMEDIATE") &&
              sqlite3_prepare_v2(handle,
                                 "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                                 "VALUES (?1, ?2, 1000000000000, ?3, 0, '', ?4, ?5, 0, 0, '')",
                                 -1, &note, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(handle,
                                 "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                                 "lapses, left, odue, odid, flags, data) VALUES (?1, ?2, 1, 0, ?3, 0, 0, 0, 0, 0, 0, "
                                 "0, 0, 0, 0, 0, 0, '')",
                                 -1, &card, nullptr) == SQLITE_OK;
    for (qsizetype k = 0; ok && k < flds.size(); ++k) {
        const QByteArray guid = QByteArray::number(k, 36).rightJustified(10, 'g');
        const QByteArray sfld = names[k].toUtf8();
        sqlite3_bind_int64(note, 1, base + k);
        sqlite3_bind_text(note, 2, guid.constData(), int(guid.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(note, 3, base / 1000);
        sqlite3_bind_text(note, 4, flds[k].constData(), int(flds[k].size()), SQLITE_STATIC);
        sqlite3_bind_text(note, 5, sfld.constData(), int(sfld.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(card, 1, base + k + 34);
        sqlite3_bind_int64(card, 2, base + k);
        sqlite3_bind_int64(card, 3, base / 1000);
        ok = sqlite3_step(note) == SQLITE_DONE && sqlite3_step(card) == SQLITE_DONE;
        sqlite3_reset(note);
        sqlite3_reset(card);
    }
    sqlite3_finalize(note);
    sqlite3_finalize(card);
    return ok && execMedia(handle, "COMMIT");
}

// The page's quick make after its confirmation: the file checked, then the batch job drawing every page
// into a scratch folder, placing it and writing its note and card, into a fresh copy.
// One timed run per iteration on a fresh copy of the small collection, made and closed off the clock. A run
// that returns false has put its reason on record, and ends the benchmark.
void eachFreshTarget(benchmark::State& state,
                     const std::function<bool(const MediaInputs&, DbService&, const Fresh&)>& run)
{
    const MediaInputs& inputs = mediaInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs.collection);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        memory.startRun();
        state.ResumeTiming();
        if (!run(inputs, *db, *fresh)) break;
        state.PauseTiming();
        memory.endRun();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    memory.report(state);
}

void BM_ImportPdf(benchmark::State& state)
{
    eachFreshTarget(state, [&](const MediaInputs& inputs, DbService& db, const Fresh& fresh) {
        const auto pages = PdfQuickMake::check(inputs.pdf);
        auto scratch = ImportWorkspace::scratchFolder(QStringLiteral("pdf-XXXXXX"));
        if (!pages || !scratch) {
            state.SkipWithError("the PDF did not open");
            return false;
        }
        BatchImportJob::RunOptions options;
        options.userFilesFolder = fresh.media;
        const BatchImportOutcome outcome = BatchImportJob::run(
            db, PdfQuickMake::input(inputs.pdf, 1, QStringLiteral("lecture.pdf"), scratch->path(), nullptr), options);
        scratch.reset();
        if (outcome.written != kPdfPages) {
            state.SkipWithError("the run did not write every page");
            return false;
        }
        return true;
    });
    state.counters["pages"] = kPdfPages;
}
BENCHMARK(BM_ImportPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Baseline_ImportPdf(benchmark::State& state)
{
    eachFreshTarget(state, [&](const MediaInputs& inputs, DbService& db, const Fresh& fresh) {
        QPdfDocument document;
        document.load(inputs.pdf);
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        QList<QByteArray> flds;
        QStringList names;
        for (int i = 0; i < document.pageCount(); ++i) {
            const QSize size = (document.pagePointSize(i) * 1.5).toSize();
            names.append(QString::number(base + i) + QStringLiteral(".png"));
            if (!document.render(i, size).save(QDir(fresh.media).filePath(names.last()), "PNG")) return false;
            flds.append((MediaCardFields::imageField(names.last()) + QChar(0x1F)).toUtf8());
        }
        if (flds.size() != kPdfPages || !insertMediaRows(db.database(), flds, names)) {
            state.SkipWithError("the pages were not all written");
            return false;
        }
        return true;
    });
    state.counters["pages"] = kPdfPages;
}
BENCHMARK(BM_Baseline_ImportPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The ZIP row's import: the archive unpacked within the caps into a working folder of its own and
// listed in natural order, then the batch job placing every file and writing its note and card, and the
// working folder removed.
void BM_ImportImageZip(benchmark::State& state)
{
    eachFreshTarget(state, [&](const MediaInputs& inputs, DbService& db, const Fresh& fresh) {
        auto folder = ImportWorkspace::scratchFolder(QStringLiteral("zip-XXXXXX"));
        auto unpacked = folder ? MediaImportEntries::unpackZip(inputs.zip, folder->path(), ZipUtil::Limits())
                               : Expected<MediaImportEntries::Unpacked>(Error{1, QStringLiteral("no folder")});
        if (!unpacked || unpacked->files.size() != kZipPictures) {
            state.SkipWithError("the archive was not unpacked");
            return false;
        }
        BatchImportJob::RunOptions options;
        options.userFilesFolder = fresh.media;
        const BatchImportOutcome outcome = BatchImportJob::run(
            db, MediaImportEntries::input(std::move(unpacked->files), unpacked->unsafeEntries, 1), options);
        folder.reset();
        if (outcome.written != kZipPictures) {
            state.SkipWithError("the run did not write every picture");
            return false;
        }
        return true;
    });
    state.counters["pictures"] = kZipPictures;
}
BENCHMARK(BM_ImportImageZip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every entry read with libzip into a file of a folder, each file copied into a second folder, and the
// rows inserted.
bool unpackBare(const QString& archivePath, const QString& folder, QStringList& names)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive) return false;
    bool ok = true;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QFile out(QDir(folder).filePath(name));
        ok = entry && out.open(QIODevice::WriteOnly);
        for (zip_int64_t read = 0; ok && (read = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()))) > 0;)
            ok = out.write(buffer.constData(), read) == read;
        if (entry) zip_fclose(entry);
        names.append(name);
    }
    zip_discard(archive);
    return ok;
}

void BM_Baseline_ImportImageZip(benchmark::State& state)
{
    eachFreshTarget(state, [&](const MediaInputs& inputs, DbService& db, const Fresh& fresh) {
        QStringList names;
        bool ok = unpackBare(inputs.zip, fresh.temp, names);
        QList<QByteArray> flds;
        for (const QString& name : std::as_const(names)) {
            ok = ok && QFile::copy(QDir(fresh.temp).filePath(name), QDir(fresh.media).filePath(name));
            flds.append(MediaCardFields::imageField(name).toUtf8());
        }
        if (!ok || names.size() != kZipPictures || !insertMediaRows(db.database(), flds, names)) {
            state.SkipWithError("the pictures were not all written");
            return false;
        }
        return true;
    });
    state.counters["pictures"] = kZipPictures;
}
BENCHMARK(BM_Baseline_ImportImageZip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
