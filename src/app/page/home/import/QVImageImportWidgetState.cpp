/*
 * Keeps the picked files and turns them, or the media in a ZIP archive, into cards. Both ways end
 * in insertCards(), which starts one job and reports through changed and runFinished. The archive
 * is unpacked on a worker thread first, and its result comes back through a future watcher.
 * imagePathList and m_names run in parallel, entry by entry, so an edit to one must be made to the
 * other. isRunning() guards both ways, so a new run isn't started during an unpacking or a job.
 * Dialog callbacks hold a QPointer, since the page may be gone when they come back.
 */
#include "QVImageImportWidgetState.h"

#include "App.h"
#include "BatchJobHandOver.h"
#include "CollectionJobOptions.h"
#include "QVImporterTargetRows.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/ZipUtil.h"
#include "component/FilePicker.h"
#include "component/ImportDialog.h"
#include "component/PhotoSource.h"
#include "component/SelectPhotoDialog.h"
#include "component/SelectPhotoDialogState.h"
#include "service/import/ImportWorkspace.h"
#include "service/import/MediaImportEntries.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent>

namespace {

QString imageShown(const QObject* context, const QString& text)
{
    return App::changeLangeString(context, text);
}

// What the worker hands back through the future. It starts as an error, so a run that fills in
// nothing counts as failed.
struct ZipRun
{
    Expected<MediaImportEntries::Unpacked> unpacked = Error{1, QString()};
};

} // namespace

// Without an app there is no owner, and targetsOf() then builds the targets from empty documents.
QVImageImportWidgetState::QVImageImportWidgetState(QObject* parent)
    : QObject(parent), targets(QVImporterTargetRows::targetsOf(App::exists() ? App::app().colRowOwner() : nullptr))
{
}

QVImageImportWidgetState::~QVImageImportWidgetState()
{
    // No signal now: the page that listens is being destroyed.
    if (m_unzipCancel) {
        // The worker may outlive this object; it sees the flag through its own reference.
        m_unzipCancel->store(true);
        Notices::current().dismissLoading();
    }
    for (const QString& crop : std::as_const(m_ownCrops))
        QFile::remove(crop);
}

// Only the last suffix is kept: "clip.final.mp4" gives the hash and ".mp4", and a file without a
// suffix gives the bare hash. The rest of the path has no part in the name.
QString QVImageImportWidgetState::pickName(qint64 nowMs, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString stem = CryptoUtil::generateMd5(QString::number(nowMs));
    return suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
}

// The folder is made on first need. When that fails the result is empty and m_scratch stays null,
// so the next call tries again.
QString QVImageImportWidgetState::scratch()
{
    if (!m_scratch) m_scratch = ImportWorkspace::scratchFolder(QStringLiteral("picks-XXXXXX"));
    return m_scratch ? m_scratch->path() : QString();
}

// Deletes a file only when it is listed as a crop this object moved itself; the user's own files
// are left alone.
void QVImageImportWidgetState::dropOwnCrop(const QString& path)
{
    if (m_ownCrops.removeAll(path) > 0) QFile::remove(path);
}

void QVImageImportWidgetState::addImage(int index)
{
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请先选择一个记忆库")));
        return;
    }
    // The chooser's callbacks may come after the page has closed, so they check this pointer
    // first. They carry the index as it was at the tap, and pickedFiles() checks it against the
    // list again.
    QPointer<QVImageImportWidgetState> self(this);
    auto* dialog = new SelectPhotoDialog([self, index](const QString& path) {
        if (self) self->picked(path, index);
    });
    dialog->state().setOnPickedFiles([self, index](const QStringList& paths) {
        if (self) self->pickedFiles(paths, index);
    });
    App::app().dialog(this, dialog, true);
}

void QVImageImportWidgetState::picked(const QString& path, int index)
{
    pickedFiles(QStringList{path}, index);
}

// Picking x and y on index 1 of [a, b, c] gives [a, x, y, c]: x replaces b, the position moves to
// 2, and y is inserted there. Files that keep() refuses are skipped, so when x can't be read, y
// takes the tile. The add tile's index lies outside the list and becomes -1, which appends.
void QVImageImportWidgetState::pickedFiles(const QStringList& paths, int index)
{
    // On a tile, the first file takes its place and the others follow it; on the add tile, all append.
    qsizetype at = index >= 0 && index < imagePathList.size() ? index : -1;
    bool replaced = false;
    bool added = false;
    for (const QString& path : paths) {
        const std::optional<QString> kept = keep(path);
        if (!kept) continue;
        const QString name = pickName(App::app().clock().nowMilliseconds(), *kept);
        added = true;
        if (at < 0) {
            imagePathList.append(*kept);
            m_names.append(name);
        } else if (!replaced) {
            dropOwnCrop(imagePathList[at]);
            imagePathList[at] = *kept;
            m_names[at] = name;
            replaced = true;
            ++at;
        } else {
            imagePathList.insert(at, *kept);
            m_names.insert(at, name);
            ++at;
        }
    }
    // Sent once for the whole batch, as each signal makes the page rebuild its tiles, and not at
    // all when no file was kept.
    if (added) Q_EMIT changed();
}

std::optional<QString> QVImageImportWidgetState::keep(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty()) return std::nullopt;
    QFile probe(path);
    // The file is really opened, since one that exists may still refuse to be read; a folder fails
    // at isFile().
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        App::app().toast(imageShown(this, QStringLiteral("无法读取文件~")));
        return std::nullopt;
    }
    probe.close();
    QString kept = path;
    // The chooser keeps one crop at a time: a crop moves into this page's own folder, which goes with it.
    const QString cropFolder = PhotoSource::scratchFolder();
    // Matches only files lying directly in the crop folder. scratch() is asked last, so this
    // page's folder is made only once a crop needs it.
    if (!cropFolder.isEmpty() && info.absolutePath() == QDir(cropFolder).absolutePath() && !scratch().isEmpty()) {
        const QString moved = QDir(scratch()).filePath(info.fileName());
        // QFile::rename() doesn't overwrite, so a file already under that name has to go first.
        QFile::remove(moved);
        // When the move fails, the path stays as picked and isn't listed in m_ownCrops, so
        // dropOwnCrop() won't delete it.
        if (QFile::rename(path, moved)) {
            kept = moved;
            m_ownCrops.append(moved);
        }
    }
    return kept;
}

bool QVImageImportWidgetState::isRunning() const
{
    // Tests whether the flag exists, not its value: the pointer is set for as long as an archive
    // is being unpacked. m_job is a QPointer and turns null once the job is deleted.
    return m_unzipCancel || (m_job && m_job->isRunning());
}

void QVImageImportWidgetState::creatImageCards()
{
    if (isRunning()) return;
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请选择一个记忆库")));
        return;
    }
    if (imagePathList.isEmpty()) {
        App::app().toast(imageShown(this, QStringLiteral("请先添加图片/视频")));
        return;
    }
    QList<BatchImportItem::File> files;
    for (qsizetype i = 0; i < imagePathList.size(); ++i)
        files.append({imagePathList[i], m_names.value(i)});
    // Picked files stay where they are, so there is no working folder to keep, and no archive
    // entries to count.
    insertCards(std::move(files), 0, nullptr);
}

// The common end of both ways. Callers check isRunning() beforehand, since m_job and m_runFolder
// are overwritten here.
void QVImageImportWidgetState::insertCards(QList<BatchImportItem::File> files, int unsafeEntries,
                                           std::shared_ptr<QTemporaryDir> workFolder)
{
    const qint64 deckId = currentDeck() ? currentDeck()->value("id", 0LL) : 0;
    BatchImportInput input = MediaImportEntries::input(std::move(files), unsafeEntries, deckId);
    auto* job = new BatchImportJob(std::move(input), collectionJobOptions(), this);
    m_job = job;
    // Holds the unpacked files' folder while the job reads from it; null for picked files.
    m_runFolder = std::move(workFolder);
    connect(job, &BatchImportJob::finished, this, [this, job](const BatchImportOutcome& outcome) {
        // The job is still inside its own signal here, so it can't be deleted at once.
        job->deleteLater();
        m_runFolder.reset();
        Q_EMIT changed();
        Q_EMIT runFinished(outcome);
    });
    job->start();
    Q_EMIT changed();
}

bool QVImageImportWidgetState::handOverRun(std::function<void()> afterRun)
{
    // The callback holds its own reference, so the unpacked files' folder stays when this object
    // and m_runFolder are gone.
    std::shared_ptr<QTemporaryDir> folder = m_runFolder;
    return handOverBatchJob(m_job, this, [folder, afterRun = std::move(afterRun)] {
        if (afterRun) afterRun();
    });
}

void QVImageImportWidgetState::importFromZip()
{
    if (isRunning()) return;
    if (!currentDeck()) {
        App::app().toast(imageShown(this, QStringLiteral("请先选择一个记忆库")));
        return;
    }
    QPointer<QVImageImportWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (self) self->loadZip(path);
    });
}

// Checks the running state again, because something may have started while the file dialog was
// open. The path, the suffix and the folder are checked before any state changes, so an early
// return leaves nothing to undo.
void QVImageImportWidgetState::loadZip(const QString& path)
{
    if (isRunning() || path.isEmpty()) return;
    if (!QFileInfo(path).isFile()) {
        ImportDialog::openReasonNotice(this, imageShown(this, PackageNotices::kMissingFile));
        return;
    }
    if (QFileInfo(path).suffix() != QLatin1String("zip")) {
        Notices::current().error(imageShown(this, QStringLiteral("请导入ZIP文件~")));
        return;
    }
    std::shared_ptr<QTemporaryDir> folder = ImportWorkspace::scratchFolder(QStringLiteral("zip-XXXXXX"));
    if (!folder) {
        Notices::current().error(imageShown(this, PackageMergeService::kFailed));
        return;
    }
    App::app().toast(imageShown(this, QStringLiteral("解压资源中请稍等")));
    // A new flag for each archive: a worker that was cancelled keeps its own, and a later archive
    // can't set it going again.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_unzipCancel = cancel;
    Q_EMIT changed();
    // Translated here, because the progress callback runs on the worker thread and shouldn't call
    // into this object.
    const QString status = imageShown(this, QStringLiteral("解压资源中请稍等"));
    QPointer<QVImageImportWidgetState> self(this);
    auto progress = [self, status, cancel, probe = unzipProbe](qint64 written, qint64 total) {
        if (probe) probe(written, total);
        // 512 of 2048 bytes gives 0.25; an unknown total of 0 gives 0 instead of a division by
        // zero.
        const double fraction = total > 0 ? double(written) / double(total) : 0.0;
        QMetaObject::invokeMethod(
            qApp,
            [self, status, fraction, cancel] {
                // The flag is read when the queued call runs, so an update posted before a cancel
                // can't bring the progress display back.
                if (self && !cancel->load()) Notices::current().progress(status, fraction);
            },
            Qt::QueuedConnection);
    };
    ZipUtil::Limits limits = zipLimits;
    // A bare pointer; the worker's lambda also captures the shared flag, which keeps it valid
    // while unpacking.
    limits.cancel = cancel.get();
    auto* watcher = new QFutureWatcher<ZipRun>(this);
    connect(watcher, &QFutureWatcher<ZipRun>::finished, this, [this, watcher, folder, cancel] {
        watcher->deleteLater();
        // After a cancel m_unzipCancel is already cleared and may belong to a newer archive, so
        // nothing more is touched.
        if (cancel->load()) return;
        // Cleared before any changed signal below, so that isRunning() no longer counts the
        // unpacking when the page redraws.
        m_unzipCancel.reset();
        Notices::current().dismissLoading();
        ZipRun run = watcher->result();
        if (!run.unpacked) {
            const int code = run.unpacked.error().code;
            qCInfo(lcApp).noquote() << "archive not unpacked:" << run.unpacked.error().message;
            // Going over the limits and lacking disk space share one notice. Abnormal inflation
            // has its own, and other errors are shown as not being an archive; the exact message
            // goes to the log.
            const bool tooLarge = code == ZipUtil::kOverLimits || code == ZipUtil::kNoSpace;
            const QString& notice = code == ZipUtil::kInflatesAbnormally ? PackageNotices::kInflatesAbnormally
                                    : tooLarge                           ? PackageNotices::kTooLarge
                                                                         : PackageNotices::kNotAnArchive;
            Notices::current().error(imageShown(this, notice));
            Q_EMIT changed();
            return;
        }
        if (run.unpacked->files.isEmpty()) {
            App::app().toast(imageShown(this, MediaImportEntries::kNoMedia));
            Q_EMIT changed();
            return;
        }
        // Handing the folder on keeps the unpacked files in place after this handler and its
        // captures are gone.
        insertCards(std::move(run.unpacked->files), run.unpacked->unsafeEntries, folder);
    });
    // The worker holds the folder and the flag: after a cancel the folder goes once it has stopped writing.
    watcher->setFuture(QtConcurrent::run([path, folder, progress, limits, cancel] {
        ZipRun run;
        run.unpacked = MediaImportEntries::unpackZip(path, folder->path(), limits, progress);
        return run;
    }));
}

void QVImageImportWidgetState::cancelUnzip()
{
    // Taken out first, so isRunning() is already right when changed is sent, and a second call
    // does nothing. This doesn't wait for the worker, which stops by itself once it sees the flag.
    const std::shared_ptr<std::atomic_bool> cancel = std::exchange(m_unzipCancel, nullptr);
    if (!cancel) return;
    cancel->store(true);
    Notices::current().dismissLoading();
    Q_EMIT changed();
}
