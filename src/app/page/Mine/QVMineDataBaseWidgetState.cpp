/*
 * Lists the backup folder into rows and runs the operations on it: making a copy of the
 * collection, restoring one, deleting one or all. A copy, a restore and a clearing share one busy
 * flag, raised before the asynchronous part and lowered in its callback; a request for one of them
 * that arrives meanwhile is dropped. Outcomes are reported through Notices, and getDataList() then
 * lists the folder again, since the rows are a snapshot that does not follow the folder by itself.
 */
#include "QVMineDataBaseWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "common/Translate.h"
#include "service/BackupService.h"
#include "service/CollectionReplacement.h"
#include "service/DbService.h"
#include "service/FileService.h"
#include "service/import/JournalRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <memory>

QVMineDataBaseWidgetState::QVMineDataBaseWidgetState(QObject* parent) : QObject(parent) {}

// Returns an empty string when there is no user base path. The callers test for that before they
// touch a file.
QString QVMineDataBaseWidgetState::folder()
{
    auto base = FileService::getUserBasePath();
    return base ? FileService::join(*base, QStringLiteral("backup")) : QString();
}

void QVMineDataBaseWidgetState::initState()
{
    getDataList();
}

void QVMineDataBaseWidgetState::getDataList()
{
    // A missing folder lists nothing; only a copy creates it.
    const QString path = folder();
    // Without a base path the rows are emptied, so nothing from an earlier listing stays on show.
    m_rows = path.isEmpty() ? RowList() : BackupService::listBackups(path, App::app().clock().nowMilliseconds());
    Q_EMIT changed();
}

void QVMineDataBaseWidgetState::setBusy(bool busy)
{
    // Signals only a real change, so setting the same value twice emits once.
    if (busy == m_busy) return;
    m_busy = busy;
    Q_EMIT busyChanged(busy);
}

void QVMineDataBaseWidgetState::createBackup()
{
    if (m_busy) return;
    DbService* db = App::app().db();
    auto target = FileService::getBackupPath();
    // Folds three failures into one Expected, so that they share the error path below. The order
    // matters: target.error() is read only when there is no target, and db is dereferenced only
    // once it is known to be non-null.
    auto worker = !db       ? Expected<std::unique_ptr<DbService>>(Error{1, QStringLiteral("no collection")})
                  : !target ? Expected<std::unique_ptr<DbService>>(target.error())
                            : db->openWorkerConnection();
    if (!worker) {
        qCWarning(lcApp).noquote() << "the backup was not made:" << worker.error().message;
        Notices::current().error(t(this, "创建备份失败"));
        return;
    }
    setBusy(true);
    // The job's lambda captures the connection by copy, which a unique_ptr would not allow.
    std::shared_ptr<DbService> connection(std::move(worker.value()));
    const QString into = *target;
    const qint64 now = App::app().clock().nowMilliseconds();
    auto* watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture(), so that a job which ends quickly cannot finish unnoticed. With
    // `this` as the context, the slot is dropped if this object is destroyed first.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        // Only schedules the deletion for the event loop, so result() below can still be read.
        watcher->deleteLater();
        setBusy(false);
        const QString error = watcher->result();
        if (!error.isEmpty()) {
            qCWarning(lcApp).noquote() << "the backup was not made:" << error;
            Notices::current().error(t(this, "创建备份失败"));
            return;
        }
        Notices::current().toast(t(this, "创建备份成功"));
        // The busy flag is already down here, so another operation may start within the 1000 ms
        // before the list reloads.
        App::app().timers().singleShot(kReloadDelayMs, this, [this] { getDataList(); });
    });
    // Runs on a pool thread with its own copies of the path, the time and the connection, and
    // touches neither this object nor App. An empty result stands for success; `mutable` lets the
    // lambda reset its captured pointer.
    watcher->setFuture(QtConcurrent::run([connection, into, now]() mutable {
        auto copied = BackupService::backUp(*connection, into, now, BackupService::BackupKind::User);
        // Closed here, so that the job no longer holds the collection once it reports.
        connection.reset();
        return copied ? QString() : copied.error().message;
    }));
}

void QVMineDataBaseWidgetState::deleteBackup(const QString& fileName)
{
    const QString path = folder();
    // Only a name listed from the folder: never a path that leads elsewhere.
    QFile file(FileService::join(path, fileName));
    // A name must equal its own last path component: "a/b.anki2" yields "b.anki2" and is refused.
    // ".." equals itself and so needs a test of its own. remove() stands last, so it runs only
    // when all the earlier tests have passed.
    if (path.isEmpty() || fileName.isEmpty() || QFileInfo(fileName).fileName() != fileName ||
        fileName == QLatin1String("..") || !QFileInfo(file.fileName()).isFile() || !file.remove()) {
        qCWarning(lcApp).noquote() << "删除失败:" << fileName << file.errorString();
        Notices::current().error(t(this, "删除失败"));
        return;
    }
    Notices::current().toast(t(this, "删除成功"));
    getDataList();
}

void QVMineDataBaseWidgetState::backUpData(const QString& fileName)
{
    if (m_busy) return;
    if (!JournalRecovery::anyRunning()) return restore(fileName);
    // A killed import's recovery judges its files by the notes of the collection that a restore replaces
    // (and holds that collection open): the restore waits for it.
    setBusy(true);
    JournalRecovery::whenIdle(this, [this, fileName] {
        // Lowered first because restore() raises the flag itself, and its early returns would
        // otherwise leave the page busy for good.
        setBusy(false);
        restore(fileName);
    });
}

// Both early returns come before setBusy(true), so they have no flag to lower. The replacement
// gets references to the app's objects, hence the null checks first.
void QVMineDataBaseWidgetState::restore(const QString& fileName)
{
    App& app = App::app();
    if (!app.db() || !app.colRowOwner() || !app.sp()) {
        Notices::current().error(t(this, "恢复失败，记忆库未改变"));
        return;
    }
    auto backups = FileService::getBackupPath();
    auto documents = FileService::getDocumentsPath();
    if (!backups || !documents) {
        qCWarning(lcApp).noquote() << "no backup or documents folder";
        Notices::current().error(t(this, "恢复失败，记忆库未改变"));
        return;
    }
    // A name from the list; anything else is a file that does not exist here.
    const QString candidate =
        QFileInfo(fileName).fileName() == fileName ? FileService::join(*backups, fileName) : QString();
    setBusy(true);
    auto* replacement = new CollectionReplacement(*app.db(), *app.colRowOwner(), *app.sp(),
                                                  {.documentsFolder = *documents,
                                                   .backupFolder = *backups,
                                                   .languageCode = AppState::instance().languageCode,
                                                   .clock = &app.clock(),
                                                   .progressStatus = QStringLiteral("正在恢复备份")},
                                                  this);
    // Connected before restore() is called, so the outcome is caught even if it comes at once. The
    // list is read again whether or not the collection was replaced.
    connect(replacement, &CollectionReplacement::finished, this,
            [this, replacement](const CollectionReplacement::Outcome& outcome) {
                replacement->deleteLater();
                setBusy(false);
                if (outcome.replaced) Notices::current().toast(t(this, "恢复备份成功"));
                getDataList();
            });
    replacement->restore(candidate);
}

void QVMineDataBaseWidgetState::clearAll()
{
    if (m_busy) return;
    setBusy(true);
    Notices::current().progress(translated("清理备份数据库中", "progress of files being cleared"), 0.01);
    // The flag stays up through the 1000 ms wait, which keeps a copy or restore from starting in a
    // folder about to be emptied.
    App::app().timers().singleShot(kClearDelayMs, this, [this] {
        const QString path = folder();
        // A folder that was never created is skipped, as there is nothing in it to remove.
        if (!path.isEmpty() && QFileInfo(path).isDir()) FileService::removeEntries(path);
        setBusy(false);
        Notices::current().dismissLoading();
        Notices::current().success(t(this, "清除成功"));
        getDataList();
    });
}
