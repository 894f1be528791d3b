// A package of 150 000 notes and 30 000 media files (about 156 MB unpacked): the whole import (unpacking,
// checks, merge, media written aside, the journal, one flush, the renames and the commit) beside its floor:
// libzip bare unpacking the archive, one `INSERT … SELECT` per table, a plain copy of each media file and
// one flush of the disk.

#include "ImportBenchTargets.h"

#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <fcntl.h>

namespace {

constexpr int kNotes = 150000;
constexpr int kMedia = 30000;
// Raised when the sample package changes, so a cached one is made again.
constexpr int kVersion = 1;

const PackageInputs& inputs()
{
    static const PackageInputs made = samplePackage(kVersion, kNotes, kMedia);
    return made;
}

// Seconds spent in each phase, told apart by the status texts the merge sends as it enters each one.
struct Phases
{
    double open = 0, notes = 0, cards = 0, mediaAndCommit = 0;
};

void BM_ImportPackageManyMedia(benchmark::State& state)
{
    const PackageInputs& in = inputs();
    if (!in.error.isEmpty()) {
        state.SkipWithError(qPrintable(in.error));
        return;
    }
    Phases phases;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(in.emptyCollection);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        PackageReader::Options readerOptions;
        readerOptions.tempRoot = fresh->temp;
        auto opened = PackageReader::open(in.package, readerOptions);
        if (!opened) {
            state.SkipWithError(qPrintable(opened.error().message));
            break;
        }
        phases.open += clock.nsecsElapsed() / 1e9;
        PackageMergeService::Options options;
        options.userFilesFolder = fresh->media;
        PackageMergeService service(*db, options);
        QString phase = QStringLiteral("notes");
        qint64 since = clock.nsecsElapsed();
        auto account = [&](const QString& next) {
            if (next == phase) return;
            (phase == QLatin1String("notes") ? phases.notes : phases.cards) += (clock.nsecsElapsed() - since) / 1e9;
            since = clock.nsecsElapsed();
            phase = next;
        };
        QObject::connect(&service, &PackageMergeService::statusChanged, [&](const QString& text, double) {
            account(text.contains(QStringLiteral("卡片"))   ? QStringLiteral("cards")
                    : text.contains(QStringLiteral("媒体")) ? QStringLiteral("media")
                    : text.contains(QStringLiteral("笔记")) ? QStringLiteral("notes")
                                                            : phase);
        });
        auto merged = service.merge(**opened);
        if (!merged) {
            state.SkipWithError(qPrintable(merged.error().message));
            break;
        }
        // From the media step's first text to the merge's return: files aside, flushes, renames, the commit.
        phases.mediaAndCommit += (clock.nsecsElapsed() - since) / 1e9;
        opened->reset();

        state.PauseTiming();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["openS"] = phases.open / runs;
    state.counters["notesS"] = phases.notes / runs;
    state.counters["cardsS"] = phases.cards / runs;
    state.counters["mediaAndCommitS"] = phases.mediaAndCommit / runs;
}
BENCHMARK(BM_ImportPackageManyMedia)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// libzip bare: every entry written to a file of its name.
bool unzipBare(const QString& archivePath, const QString& folder)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code);
    if (!archive) return false;
    std::vector<char> buffer(1 << 16);
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const QByteArray target = QFile::encodeName(folder) + '/' + zip_get_name(archive, zip_uint64_t(i), 0);
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ok = entry && fd >= 0;
        for (zip_int64_t read = 0; ok && (read = zip_fread(entry, buffer.data(), buffer.size())) > 0;)
            ok = ::write(fd, buffer.data(), size_t(read)) == read;
        if (fd >= 0) ::close(fd);
        if (entry) zip_fclose(entry);
    }
    zip_discard(archive);
    return ok;
}

void BM_Baseline_ImportPackageManyMedia(benchmark::State& state)
{
    const PackageInputs& in = inputs();
    if (!in.error.isEmpty()) {
        state.SkipWithError(qPrintable(in.error));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = freshTarget(in.emptyCollection);
        auto db = openTarget(state, fresh->collection);
        if (!db) break;
        state.ResumeTiming();

        if (!unzipBare(in.package, fresh->temp)) {
            state.SkipWithError("unpacking failed");
            break;
        }
        if (const QString failed = copyPackageBare(db->database(), fresh->temp, fresh->media); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            break;
        }
        const int folder = ::open(QFile::encodeName(fresh->media).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::syncfs(folder);
        ::close(folder);

        state.PauseTiming();
        db.reset();
        fresh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Baseline_ImportPackageManyMedia)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
