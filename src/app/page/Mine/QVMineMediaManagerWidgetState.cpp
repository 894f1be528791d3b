/*
 * Lists the media files of the user folder, finds out which of them the collection still names,
 * and moves chosen or unused files to the trash. Each full listing starts a new usage scan on a
 * worker connection, and its answer fills m_used, which dataList() merges into the rows it hands
 * out. Deleting the selection and the clean-up both end in afterMove(), which reports the result
 * and lists the folder again. The clean-up does its own scan and has two steps: cleanFiles() fills
 * m_cleanUp and emits cleanUpListed(), then confirmCleanUp() moves what is still unchanged.
 */
#include "QVMineMediaManagerWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/AudioPlayer.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/QVConst.h"
#include "common/Timers.h"
#include "common/Translate.h"
#include "component/MirrorUtil.h"
#include "component/QVImageGalleryWidget.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/MediaUsage.h"
#include "service/WorkerCall.h"
#include "service/import/JournalRecovery.h"

#include <QDir>
#include <QPointer>

namespace {

// The listing's rows carry the file name under the first key; applyUsage() writes the second.
const QString kMediaFileName = QStringLiteral("fileName");
const QString kHasUse = QStringLiteral("hasUse");

// The comparison is case sensitive, and the suffixes hold no dot. A second spelling such as "MP3"
// beside "mp3" therefore needs an entry of its own.
bool endsWithAny(const QString& name, std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes)
        if (name.endsWith(QLatin1String(suffix))) return true;
    return false;
}

} // namespace

QVMineMediaManagerWidgetState::QVMineMediaManagerWidgetState(QObject* parent)
    : QObject(parent), m_player(AudioPlayer::create(this))
{
}

QString QVMineMediaManagerWidgetState::folder()
{
    // A missing path becomes an empty string, which callers test before they list anything.
    auto path = FileService::getUserFilePath();
    return path ? *path : QString();
}

QString QVMineMediaManagerWidgetState::progressLabel()
{
    return translated("清理媒体文件中", "progress of files being cleared");
}

void QVMineMediaManagerWidgetState::initState()
{
    App::app().timers().singleShot(kFirstListingDelayMs, this, [this] { getDataList(false); });
}

// Loading more only asks m_pages for further rows and keeps the usage answer, since the scan
// covered the whole listing. A full listing drops that answer and starts a new scan. The selection
// is left as it is in both cases.
void QVMineMediaManagerWidgetState::getDataList(bool loadMore)
{
    if (loadMore) {
        m_pages.loadMore(App::app().timers(), this, [this] { Q_EMIT loadEnded(); });
        Q_EMIT changed();
        return;
    }
    const QString path = folder();
    m_pages.reset(path.isEmpty() ? RowList() : MediaLibrary::listMedia(path));
    m_used.reset();
    // Raised before the new scan starts, so an answer to an earlier listing can be told apart. If
    // listing 4 is being scanned when listing 5 begins, the scan's captured 4 no longer equals
    // m_generation.
    ++m_generation;
    Q_EMIT loadEnded();
    Q_EMIT changed();
    // Comes after changed(), so the rows can be drawn while their use is still unknown.
    startUsageScan();
}

// Looks up the names of all listed files, not just the shown ones, so later pages need no scan of
// their own. A press of "未使用" that came too early is remembered in m_unusedWanted and carried out
// when the answer arrives.
void QVMineMediaManagerWidgetState::startUsageScan()
{
    DbService* db = App::app().db();
    // Without a collection nothing is known to be unused.
    if (!db) return;
    if (m_pages.all().isEmpty()) {
        // An empty set means "answered, nothing in use", while an empty optional means "no answer
        // yet". With no files the answer is known at once, without a worker.
        m_used = QSet<QString>();
        if (m_unusedWanted) selectUnused();
        Q_EMIT changed();
        return;
    }
    QStringList names;
    for (const Row& row : m_pages.all())
        names.append(row.value(kMediaFileName).toString());
    const int generation = m_generation;
    runOnWorkerConnection<QSet<QString>>(
        *db, this, [names](DbService& worker) { return MediaUsage::usedNames(worker, names); },
        [this](const Expected<QSet<QString>>& used) {
            if (!used) {
                // Nothing counts as unused without an answer: every file stays marked as in use.
                qCWarning(lcApp).noquote() << "the media scan failed:" << used.error().message;
                // The waiting request is dropped with the failed scan; otherwise a later listing's
                // answer would select files the user no longer expects.
                m_unusedWanted = false;
                return;
            }
            m_used = *used;
            if (m_unusedWanted) selectUnused();
            Q_EMIT changed();
        },
        [this, generation] { return generation == m_generation; });
}

// Until the scan has answered, hasUse is false for each row, so a caller has to ask usageKnown()
// before it takes false to mean unused.
void QVMineMediaManagerWidgetState::applyUsage(RowList& rows) const
{
    for (Row& row : rows)
        row.insert(kHasUse, m_used ? m_used->contains(row.value(kMediaFileName).toString()) : false);
}

RowList QVMineMediaManagerWidgetState::dataList() const
{
    // The flags go into a copy; the rows held by m_pages stay as they were listed.
    RowList rows = m_pages.shown();
    applyUsage(rows);
    return rows;
}

void QVMineMediaManagerWidgetState::toggleSelected(const QString& fileName)
{
    // removeOne() returns false when the name was not selected, and only then is it added, so a
    // toggle never stores a name twice.
    if (!m_selected.removeOne(fileName)) m_selected.append(fileName);
    Q_EMIT changed();
}

void QVMineMediaManagerWidgetState::selectAll()
{
    const RowList rows = m_pages.shown();
    if (m_selected.size() == rows.size()) {
        m_selected.clear();
    } else {
        m_selected.clear();
        for (const Row& row : rows)
            m_selected.append(row.value(kMediaFileName).toString());
    }
    Q_EMIT changed();
}

// Adds to the selection and leaves earlier choices in place. Only shown rows are considered: with
// 50 files listed and 20 shown, an unused file on a later page is not picked until that page is
// shown and this runs again.
void QVMineMediaManagerWidgetState::selectUnused()
{
    if (!m_used) {
        m_unusedWanted = true;
        return;
    }
    m_unusedWanted = false;
    for (const Row& row : m_pages.shown()) {
        const QString name = row.value(kMediaFileName).toString();
        if (!m_used->contains(name) && !m_selected.contains(name)) m_selected.append(name);
    }
    Q_EMIT changed();
}

// The picture endings are tried first, and a name that fits neither list gives None. "a.png" is
// previewed and "a.mp3" played, while "a.PNG" does nothing because only the lower-case form is
// listed.
QVMineMediaManagerWidgetState::TapAction QVMineMediaManagerWidgetState::tapAction(const QString& fileName)
{
    if (endsWithAny(fileName, {"jpg", "jpeg", "svg", "png", "heic", "gif", "webp", "bmp", "tiff"}))
        return TapAction::Preview;
    if (endsWithAny(fileName, {"wav", "WAV", "flac", "alac", "MP3", "AAC", "mp3", "aac", "wma", "m4a", "WMA", "PCM",
                               "ogg", "raw", "pcm"}))
        return TapAction::Play;
    return TapAction::None;
}

void QVMineMediaManagerWidgetState::openFile(const QString& fileName)
{
    const QString path = QDir(folder()).filePath(fileName);
    switch (tapAction(fileName)) {
    case TapAction::Preview:
        onImageClick(path, {path});
        break;
    case TapAction::Play:
        if (m_player) {
            // The sound being played is stopped before the player is given another source.
            m_player->stop();
            m_player->setSource(path);
            m_player->play();
        }
        break;
    case TapAction::None:
        break;
    }
}

void QVMineMediaManagerWidgetState::onImageClick(const QString& src, const QStringList& list)
{
    App::app().dialog(this, new QVImageGalleryWidget(list, QVImageGalleryWidget::startIndex(list, src)), true);
}

// The folder and the selected names are copied when this is called, so selection changes made
// while the move waits do not alter what is moved.
void QVMineMediaManagerWidgetState::deleteSelected()
{
    if (m_selected.isEmpty()) {
        Notices::current().toast(t(this, "请选择要操作的文件"));
        return;
    }
    // Not while a killed import's files are being removed: the two would take the same files.
    JournalRecovery::whenIdle(this, [this, path = folder(), names = m_selected] {
        afterMove(MediaLibrary::moveToTrash(path, names,
                                            QDateTime::fromMSecsSinceEpoch(App::app().clock().nowMilliseconds())),
                  t(this, "删除成功"));
    });
}

// One moved file is enough for the success notice: with three names and one failure, the user sees
// success and the failed name goes to the log. The error notice appears only when nothing was
// moved.
void QVMineMediaManagerWidgetState::afterMove(const MediaLibrary::TrashMove& move, const QString& doneText)
{
    for (const QString& name : move.failed)
        qCWarning(lcApp).noquote() << "not moved to the trash:" << name;
    if (move.moved.isEmpty()) {
        Notices::current().error(t(this, "删除失败"));
    } else {
        // One notice: two at once would cover each other.
        Notices::current().success(doneText + QLatin1Char('\n') +
                                   t(this, "文件已移到 %1，%2天后彻底删除")
                                       .arg(MirrorUtil::isolatedLeftToRight(move.batch))
                                       .arg(MediaLibrary::kTrashKeepDays));
    }
    // Listed again after a failure too, so the rows follow what is really in the folder.
    getDataList(false);
}

void QVMineMediaManagerWidgetState::cleanFiles()
{
    DbService* db = App::app().db();
    // One clean-up at a time: m_cleaning stays set through the delay and the scan, and each way
    // out below has to reset it, or the button would do nothing from then on.
    if (m_cleaning || !db) return;
    m_cleaning = true;
    m_cleanUp.clear();
    Notices::current().progress(progressLabel(), 0.01);
    App::app().timers().singleShot(kScanStartDelayMs, this, [this] {
        Notices::current().progress(progressLabel(), 0.06);
        const QString path = folder();
        const QList<MediaLibrary::Candidate> candidates =
            path.isEmpty() ? QList<MediaLibrary::Candidate>() : MediaLibrary::candidates(path);
        QStringList names;
        for (const auto& candidate : candidates)
            names.append(candidate.name);
        Notices::current().progress(progressLabel(), 0.16);
        // Fetched again because the database may have been closed during the delay; the outer
        // pointer must not be used here.
        DbService* db = App::app().db();
        if (!db) {
            m_cleaning = false;
            Notices::current().dismissLoading();
            return;
        }
        // The scan reports from its thread to this relay, which lives until the scan has ended.
        auto* relay = new QObject;
        // The scan may outlast this object, so the progress report checks a guarded pointer
        // instead of using this.
        QPointer<QVMineMediaManagerWidgetState> self(this);
        runOnWorkerConnection<QSet<QString>>(
            *db, this,
            [names, relay, self](DbService& worker) {
                auto used = MediaUsage::usedNames(worker, names, [relay, self](double fraction) {
                    // Called from the worker thread, this queues the report to the relay's own
                    // thread, where the notice and m_cleaning can be touched. The scan fills the
                    // bar from 0.16 to 1.0, so a fraction of 0.5 shows 0.58. Once m_cleaning is
                    // false, a late report no longer brings the progress notice back.
                    QMetaObject::invokeMethod(relay, [self, fraction] {
                        if (self && self->m_cleaning)
                            Notices::current().progress(progressLabel(), 0.16 + 0.84 * fraction);
                    });
                });
                // Posted after the last report, so the reports already queued for the relay are
                // delivered before it is deleted.
                relay->deleteLater();
                return used;
            },
            [this, candidates](const Expected<QSet<QString>>& used) {
                m_cleaning = false;
                if (!used) {
                    Notices::current().dismissLoading();
                    Notices::current().error(used.error().message);
                    return;
                }
                Notices::current().progress(progressLabel(), 1.0);
                Notices::current().dismissLoading();
                // Compares the answer with the same candidates whose names were scanned, not with
                // a fresh listing, so a file added meanwhile cannot appear as unused.
                for (const auto& candidate : candidates)
                    if (!used->contains(candidate.name)) m_cleanUp.append(candidate);
                if (m_cleanUp.isEmpty()) {
                    Notices::current().toast(t(this, "没有未使用的媒体文件"));
                    return;
                }
                Q_EMIT cleanUpListed();
            });
    });
}

// Takes the list left by the last dry run and checks each file against the folder as it is now, so
// the batch can be smaller than the list the user confirmed.
void QVMineMediaManagerWidgetState::confirmCleanUp()
{
    const QString path = folder();
    QStringList names;
    for (const auto& candidate : std::as_const(m_cleanUp)) {
        // A file replaced or gone since the dry run is not what the user agreed to move.
        if (MediaLibrary::unchanged(path, candidate))
            names.append(candidate.name);
        else
            qCInfo(lcApp).noquote() << "changed since the dry run, kept:" << candidate.name;
    }
    // Emptied before the move, so a second call cannot move the same files again and ends in the
    // "nothing unused" notice.
    m_cleanUp.clear();
    if (names.isEmpty()) {
        Notices::current().toast(t(this, "没有未使用的媒体文件"));
        getDataList(false);
        return;
    }
    JournalRecovery::whenIdle(this, [this, path, names] {
        afterMove(MediaLibrary::moveToTrash(path, names,
                                            QDateTime::fromMSecsSinceEpoch(App::app().clock().nowMilliseconds())),
                  t(this, "清理成功"));
    });
}
