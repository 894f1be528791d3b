// The package import: the whole route from the package file to committed rows and placed media,
// beside the barest route to the same rows and files.

#include "BenchSupport.h"
#include "PackageWriter.h"

#include "common/ZipUtil.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kPackageNotes = 50000;
constexpr int kPackageMedia = 300;
// Raised when the sample package changes, so a cached one is made again.
constexpr int kPackageVersion = 1;

struct ImportInputs
{
    QString package;
    QString emptyCollection;
    QString error;
};

const ImportInputs& importInputs()
{
    static const ImportInputs inputs = [] {
        ImportInputs made;
        const QString cache = QStringLiteral(MORVANE_BENCH_CACHE_DIR);
        QDir().mkpath(cache);
        made.package = QDir(cache).filePath(QStringLiteral("package-legacy1-v%1-%2-%3.apkg")
                                                .arg(kPackageVersion)
                                                .arg(kPackageNotes)
                                                .arg(kPackageMedia));
        if (!QFileInfo::exists(made.package)) {
            PackageWriter::SampleOptions sample;
            sample.notes = kPackageNotes;
            sample.media = kPackageMedia;
            sample.mediaBytes = 4096;
            auto written = PackageWriter::writeSamplePackage(made.package, PackageWriter::Generation::Legacy1, sample);
            if (!written) made.error = written.error().message;
        }
        // A small collection: the first rows of a new one.
        static QTemporaryDir dir;
        made.emptyCollection = dir.filePath(QStringLiteral("small.anki2"));
        auto db = DbService::open(made.emptyCollection, {.languageCode = QStringLiteral("en")});
        if (!db) made.error = db.error().message;
        return made;
    }();
    return inputs;
}

// A fresh copy of the small collection and empty folders, made outside the timing.
struct Fresh
{
    QTemporaryDir dir;
    QString collection;
    QString temp;
    QString media;
};

std::unique_ptr<Fresh> freshTarget(const ImportInputs& inputs)
{
    auto fresh = std::make_unique<Fresh>();
    fresh->collection = fresh->dir.filePath(QStringLiteral("collection.anki2"));
    fresh->temp = fresh->dir.filePath(QStringLiteral("tmp"));
    fresh->media = fresh->dir.filePath(QStringLiteral("media"));
    QFile::copy(inputs.emptyCollection, fresh->collection);
    QDir().mkpath(fresh->temp);
    QDir().mkpath(fresh->media);
    return fresh;
}

std::unique_ptr<DbService> openTarget(benchmark::State& state, const QString& path)
{
    auto db = DbService::open(path, {.languageCode = QStringLiteral("en")});
    if (!db) {
        state.SkipWithError(qPrintable(db.error().message));
        return nullptr;
    }
    return std::move(*db);
}

void BM_ImportPackage(benchmark::State& state)
{
    const ImportInputs& inputs = importInputs();
    if (!inputs.error.isEmpty()) {
        state.SkipWithError(qPrintable(inputs.error));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        state.ResumeTiming();

        PackageReader::Options readerOptions;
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
        opened->reset();

        state.PauseTiming();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kPackageNotes;
}
BENCHMARK(BM_ImportPackage)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(inputs);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        state.ResumeTiming();

        if (!ZipUtil::extractZipArchive(inputs.package, fresh->temp)) {
            state.SkipWithError("unpacking failed");
            break;
        }
        sqlite3* handle = db->database();
        const QByteArray attach =
            QStringLiteral("ATTACH '%1' AS pkg").arg(QDir(fresh->temp).filePath("collection.anki2")).toUtf8();
        bool ok = exec(handle, attach.constData()) && exec(handle, "BEGIN") &&
                  exec(handle, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                               "SELECT id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data FROM pkg.notes") &&
                  exec(handle, "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                               "lapses, left, odue, odid, flags, data) SELECT id, nid, did, ord, mod, usn, type, "
                               "queue, due, ivl, factor, reps, lapses, left, odue, odid, flags, data FROM pkg.cards") &&
                  exec(handle, "UPDATE col SET decks = (SELECT decks FROM pkg.col), models = (SELECT models FROM "
                               "pkg.col), dconf = (SELECT dconf FROM pkg.col)") &&
                  exec(handle, "COMMIT") && exec(handle, "DETACH pkg");
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(handle));
            break;
        }
        QFile mapFile(QDir(fresh->temp).filePath(QStringLiteral("media")));
        mapFile.open(QIODevice::ReadOnly);
        const Json map = Json::parse(mapFile.readAll().toStdString());
        for (const auto& [number, name] : map.items())
            QFile::copy(QDir(fresh->temp).filePath(QString::fromStdString(number)),
                        QDir(fresh->media).filePath(QString::fromStdString(name.get<std::string>())));

        state.PauseTiming();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kPackageNotes;
}
BENCHMARK(BM_Baseline_ImportPackage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
