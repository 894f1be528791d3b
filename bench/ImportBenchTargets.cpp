/*
 * Prepares what an import benchmark reads and writes. samplePackage supplies a cached package and
 * the path of the small collection, freshTarget copies that collection into a folder of its own,
 * and openTarget opens the copy. copyPackageBare instead works on an open SQLite handle and an
 * already unpacked package, doing the import with plain SQL and file copies as a lower bound.
 */
#include "ImportBenchTargets.h"

#include "PackageWriter.h"

#include "common/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The collection is made on the first call; later calls return the same path and the same error
// without trying again. Judge success by `error`, since the path is set either way.
const QString& smallCollection(QString& error)
{
    // Declared before `path`, whose initializer writes to it.
    static QString failure;
    static const QString path = [] {
        // Static, so the folder lasts until the program ends; a plain local would delete it when
        // the lambda returns.
        static QTemporaryDir dir;
        const QString made = dir.filePath(QStringLiteral("small.anki2"));
        auto db = DbService::open(made, {.languageCode = QStringLiteral("en")});
        if (!db) failure = db.error().message;
        return made;
    }();
    error = failure;
    return path;
}

// The folder is deleted together with the returned object, so keep that object alive while a
// database in it is open.
std::unique_ptr<Fresh> freshTarget(const QString& smallCollection)
{
    auto fresh = std::make_unique<Fresh>();
    fresh->collection = fresh->dir.filePath(QStringLiteral("collection.anki2"));
    fresh->temp = fresh->dir.filePath(QStringLiteral("tmp"));
    fresh->media = fresh->dir.filePath(QStringLiteral("media"));
    QFile::copy(smallCollection, fresh->collection);
    QDir().mkpath(fresh->temp);
    QDir().mkpath(fresh->media);
    return fresh;
}

// SkipWithError does not leave the benchmark function, so the caller must test for null and
// return.
std::unique_ptr<DbService> openTarget(benchmark::State& state, const QString& path)
{
    auto db = DbService::open(path, {.languageCode = QStringLiteral("en")});
    if (!db) {
        state.SkipWithError(qPrintable(db.error().message));
        return nullptr;
    }
    return std::move(*db);
}

// An existing file is reused by name alone, such as package-legacy1-v3-1000-50.apkg. `version`
// goes only into that name, so raise it when the sample's content or mediaBytes changes.
PackageInputs samplePackage(int version, int notes, int media)
{
    PackageInputs made;
    const QString cache = QStringLiteral(MORVANE_BENCH_CACHE_DIR);
    QDir().mkpath(cache);
    made.package =
        QDir(cache).filePath(QStringLiteral("package-legacy1-v%1-%2-%3.apkg").arg(version).arg(notes).arg(media));
    if (!QFileInfo::exists(made.package)) {
        PackageWriter::SampleOptions sample;
        sample.notes = notes;
        sample.media = media;
        sample.mediaBytes = 4096;
        auto written = PackageWriter::writeSamplePackage(made.package, PackageWriter::Generation::Legacy1, sample);
        if (!written) made.error = written.error().message;
    }
    QString error;
    made.emptyCollection = smallCollection(error);
    // A collection error replaces a package error; `error` is empty only if both steps worked.
    if (!error.isEmpty()) made.error = error;
    return made;
}

namespace {

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

QString copyPackageBare(sqlite3* handle, const QString& folder, const QString& mediaFolder)
{
    const QByteArray attach =
        QStringLiteral("ATTACH '%1' AS pkg").arg(QDir(folder).filePath("collection.anki2")).toUtf8();
    // The chain stops at the first failure, so sqlite3_errmsg below still describes that step.
    // These are plain inserts, so a key already present in the target fails the copy.
    const bool ok =
        exec(handle, attach.constData()) && exec(handle, "BEGIN") &&
        exec(handle, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                     "SELECT id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data FROM pkg.notes") &&
        exec(handle, "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
                     "lapses, left, odue, odid, flags, data) SELECT id, nid, did, ord, mod, usn, type, "
                     "queue, due, ivl, factor, reps, lapses, left, odue, odid, flags, data FROM pkg.cards") &&
        exec(handle, "UPDATE col SET decks = (SELECT decks FROM pkg.col), models = (SELECT models FROM "
                     "pkg.col), dconf = (SELECT dconf FROM pkg.col)") &&
        exec(handle, "COMMIT") && exec(handle, "DETACH pkg");
    if (!ok) return QString::fromUtf8(sqlite3_errmsg(handle));
    // The rows are already committed here, so a missing map reports an error with them in place.
    QFile mapFile(QDir(folder).filePath(QStringLiteral("media")));
    if (!mapFile.open(QIODevice::ReadOnly)) return QStringLiteral("no media map");
    // Maps the stored file name to the real one: an entry "0": "a.jpg" copies `folder`/0 to a.jpg.
    // QFile::copy does not overwrite, so an existing file keeps its content.
    const Json map = Json::parse(mapFile.readAll().toStdString());
    for (const auto& [number, name] : map.items())
        QFile::copy(QDir(folder).filePath(QString::fromStdString(number)),
                    QDir(mediaFolder).filePath(QString::fromStdString(name.get<std::string>())));
    return QString();
}
