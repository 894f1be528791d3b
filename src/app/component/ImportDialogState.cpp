/*
 * Carries one package import from the file check to its outcome: a worker thread unpacks and
 * merges, while status, notices and results are handled on the UI thread. Control runs from
 * onCreate through read, readFinished, two pauses, merge and mergeFinished to finish; a refusal or
 * failure leaves that path early. The worker reports through queued calls and shares the Job with
 * the UI side, so stopThread has to end the thread before the UI side cleans the Job up. A
 * process-wide count of running imports holds back the actions given to whenIdle until the last
 * import has ended.
 */
#include "ImportDialogState.h"

#include "App.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/FileUtil.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/DbService.h"
#include "service/DeckDisplaySettings.h"
#include "service/FileService.h"
#include "service/Preferences.h"
#include "service/import/PackageMergeService.h"
#include "service/import/PackageReader.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QThread>

#include <atomic>
#include <utility>

namespace {

// The fixed pauses after unpacking and after opening the package's collection.
constexpr int kAfterUnpackMs = 1000;
constexpr int kAfterOpenMs = 2000;
// The shortest gap between two progress reports while unpacking, so that the event queue is not
// flooded.
constexpr int kUnpackProgressMs = 50;
// How long the outcome stays on the dialog: the row counts run by too fast to read.
constexpr int kSummaryMs = 2000;

struct IdleWaiter
{
    QPointer<QObject> context;
    // Tells a waiter that was given no context from one whose context has since been deleted, as
    // the pointer is null in both cases. The first still runs, the second is dropped.
    bool hasContext;
    std::function<void()> action;
};

// Imports started but not yet ended. It is a plain int without a lock, so it may be changed on the
// UI thread alone.
int g_running = 0;
QList<IdleWaiter>& idleWaiters()
{
    static QList<IdleWaiter> waiters;
    return waiters;
}

// Gives back one import's hold. With two running, the first release takes the count from 2 to 1
// and returns; the second reaches 0 and runs the waiters.
void releaseGate()
{
    if (--g_running > 0) return;
    // The list is emptied before the actions run, so an action that calls whenIdle again cannot
    // alter the list being walked.
    const QList<IdleWaiter> due = std::exchange(idleWaiters(), {});
    for (const IdleWaiter& waiter : due)
        if (!waiter.hasContext || waiter.context) waiter.action();
}

QString translated(const QString& text)
{
    return App::changeLangeString(nullptr, text);
}

} // namespace

// What the worker thread owns; the UI thread touches it only before the job starts and after the
// thread has stopped.
struct ImportDialogState::Job
{
    // The one member both threads use while work is running: the UI thread sets it and the running
    // work reads it through a pointer, hence atomic.
    std::atomic_bool cancel = false;
    std::unique_ptr<DbService> connection;
    std::unique_ptr<OpenedPackage> package;
};

// Parts given by the caller win; the rest come from the application if there is one. Timers are
// set in either case, but the database can stay null, which onCreate turns into a failed import.
ImportDialogState::ImportDialogState(OnDone onDone, QString filePath, Options options, QObject* parent)
    : QObject(parent), m_onDone(std::move(onDone)), m_filePath(std::move(filePath)), m_options(std::move(options)),
      m_status(t(this, "Loading~"))
{
    if (!m_options.db && App::exists()) m_options.db = App::app().db();
    if (!m_options.timers) m_options.timers = App::exists() ? &App::app().timers() : &Timers::system();
    if (!m_options.clock && App::exists()) m_options.clock = &App::app().clock();
    if (m_options.userFilesFolder.isEmpty())
        if (auto folder = FileService::getUserFilePath()) m_options.userFilesFolder = *folder;
}

ImportDialogState::~ImportDialogState()
{
    // The owner is going away (the window closes): the job stops at its next row and rolls back; no
    // onDone, since the caller it would reach is being torn down.
    stopThread();
    // An import destroyed before finish still holds the gate; without this release the count would
    // stay above 0 and the waiters would not run.
    if (m_holdsGate) {
        m_holdsGate = false;
        releaseGate();
    }
}

QString& ImportDialogState::pendingDeckCover()
{
    static QString cover;
    return cover;
}

bool ImportDialogState::importRunning()
{
    return g_running > 0;
}

// Runs the action at once, inside this call, when no import is running; otherwise it is kept until
// the last one ends.
void ImportDialogState::whenIdle(QObject* context, std::function<void()> action)
{
    if (g_running == 0) {
        action();
        return;
    }
    idleWaiters().append({QPointer<QObject>(context), context != nullptr, std::move(action)});
}

// Only raises the flag and returns without waiting. Before read has made the job there is nothing
// to stop, and the call does nothing.
void ImportDialogState::requestStop()
{
    if (m_job) m_job->cancel = true;
}

void ImportDialogState::setStatus(const QString& text)
{
    if (text == m_status) return;
    m_status = text;
    Q_EMIT statusChanged(m_status);
}

// A fraction runs from 0 to 1; a negative value means there is no progress to show, and the dialog
// hides its bar.
void ImportDialogState::setProgress(double fraction)
{
    if (fraction == m_progress) return;
    m_progress = fraction;
    Q_EMIT progressChanged(m_progress);
}

void ImportDialogState::onCreate()
{
    // A second start would raise the count twice, while finish lowers it once.
    if (m_started) return;
    m_started = true;
    ++g_running;
    m_holdsGate = true;

    // The store's cover goes to this import alone, whatever its outcome.
    m_cover = std::exchange(pendingDeckCover(), QString());

    if (!QFileInfo(m_filePath).isFile()) {
        m_outcome = Outcome::Refused;
        // Set before the signal, because a dialog that cannot open the notice calls
        // reasonNoticeClosed from within the emit. The import counts as running until that call
        // comes.
        m_waitingForNotice = true;
        Q_EMIT reasonNotice(translated(PackageNotices::kMissingFile));
        return;
    }
    if (!PackageReader::kExtensions.contains(FileUtil::getFileExtension(m_filePath))) {
        Notices::current().error(translated(PackageNotices::kWrongExtension));
        finish(Outcome::Refused);
        return;
    }
    if (!m_options.db) {
        qCWarning(lcApp) << "package import without a collection";
        Notices::current().error(translated(PackageMergeService::kFailed));
        finish(Outcome::Failed);
        return;
    }
    setStatus(translated("读取文件"));
    read();
}

void ImportDialogState::read()
{
    m_job = std::make_shared<Job>();
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("package import"));
    // Made without a parent, since Qt does not move an object that has one to another thread. It
    // is deleted through the thread's finished signal.
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();

    PackageReader::Options options;
    if (!m_options.tempRoot.isEmpty()) options.tempRoot = m_options.tempRoot;
    // A quit during a long unpack stops it at the next chunk instead of waiting for the whole file.
    options.limits.cancel = &m_job->cancel;
    // Shared, because the callback is copied along with the options and the copies must measure
    // from the same moment. Until its first start the timer is invalid, so the first report passes
    // at once; the one with written equal to total passes too.
    auto sinceProgress = std::make_shared<QElapsedTimer>();
    options.progress = [this, sinceProgress](qint64 written, qint64 total) {
        if (sinceProgress->isValid() && sinceProgress->elapsed() < kUnpackProgressMs && written < total) return;
        sinceProgress->start();
        const double fraction = total > 0 ? double(written) / double(total) : 0.0;
        QMetaObject::invokeMethod(
            this, [this, fraction] { setProgress(fraction); }, Qt::QueuedConnection);
    };
    // The lambda holds its own reference to the job, which keeps the cancel flag in the options
    // valid while unpacking runs. It uses the dialog state just to post the result back.
    QMetaObject::invokeMethod(
        m_worker,
        [this, job = m_job, path = m_filePath, options] {
            auto opened = PackageReader::open(path, options);
            const bool ok = opened.ok();
            const QString notice = ok ? QString() : opened.error().message;
            if (ok) job->package = std::move(*opened);
            QMetaObject::invokeMethod(
                this, [this, ok, notice] { readFinished(ok, notice); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ImportDialogState::readFinished(bool ok, const QString& notice)
{
    // The flag has to be read before stopThread, which raises it itself and would make each
    // refusal look like a stop.
    if (!ok && m_job && m_job->cancel) {
        // Stopped on the way out: nothing was placed, and a notice would only outlive its window.
        stopThread();
        finish(Outcome::Failed);
        return;
    }
    if (!ok) {
        stopThread();
        m_outcome = Outcome::Refused;
        // Refusals the user has to act on stay until closed.
        if (notice == PackageNotices::kNotAnArchive || notice == PackageNotices::kNewerFormat) {
            m_waitingForNotice = true;
            Q_EMIT reasonNotice(translated(notice));
            return;
        }
        Notices::current().error(translated(notice));
        finish(Outcome::Refused);
        return;
    }
    setProgress(1.0);
    // The merge starts 1000 + 2000 = 3000 ms after unpacking. The thread stays alive meanwhile,
    // and a stop asked for during the pauses stays in the job's flag, which the merge is given.
    m_options.timers->singleShot(kAfterUnpackMs, this,
                                 [this] { m_options.timers->singleShot(kAfterOpenMs, this, [this] { merge(); }); });
}

void ImportDialogState::merge()
{
    auto connection = m_options.db->openWorkerConnection();
    if (!connection) {
        qCWarning(lcApp).noquote() << "no worker connection for the import:" << connection.error().message;
        mergeFinished(false, PackageMergeService::kFailed, 0, 0, 0);
        return;
    }
    m_job->connection = std::move(*connection);

    PackageMergeService::Options options;
    options.userFilesFolder = m_options.userFilesFolder;
    options.pendingCover = m_cover;
    options.clock = m_options.clock;
    if (m_options.zone) options.zone = *m_options.zone;
    options.cancel = &m_job->cancel;
    setProgress(-1);
    QMetaObject::invokeMethod(
        m_worker,
        [this, job = m_job, options, probe = m_options.workerStatusProbe] {
            PackageMergeService service(*job->connection, options);
            // The service emits on the worker thread and the receiver lives on the UI thread, so
            // Qt queues these calls. They arrive in order, ahead of the mergeFinished posted after
            // them.
            connect(&service, &PackageMergeService::statusChanged, this, [this](const QString& text, double fraction) {
                setStatus(text);
                setProgress(fraction);
            });
            // The probe is called directly on the worker thread, in the middle of the merge, which
            // waits for it to return.
            if (probe)
                connect(
                    &service, &PackageMergeService::statusChanged, &service,
                    [probe](const QString& text, double) { probe(text); }, Qt::DirectConnection);
            auto report = service.merge(*job->package);
            // The package's connection and working folder go on this thread, before the result is told.
            job->package.reset();
            job->connection.reset();
            const bool ok = report.ok();
            const QString notice = ok ? report->notice : report.error().message;
            // 0 stands for no deck to give a cover to; writeStoreCover then writes nothing.
            const qint64 cover = ok ? report->coverDeckId.value_or(0) : 0;
            const qint64 notes = ok ? report->notesAdded : 0;
            const qint64 cards = ok ? report->cardsAdded : 0;
            QMetaObject::invokeMethod(
                this, [this, ok, notice, cover, notes, cards] { mergeFinished(ok, notice, cover, notes, cards); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ImportDialogState::mergeFinished(bool ok, const QString& notice, qint64 coverDeckId, qint64 notesAdded,
                                      qint64 cardsAdded)
{
    stopThread();
    m_coverDeckId = coverDeckId;
    if (!ok) {
        Notices::current().error(translated(notice));
        finish(Outcome::Failed);
        return;
    }
    writeStoreCover(coverDeckId);
    // A notice can accompany a successful merge; it is shown, and the import still ends as
    // Imported.
    if (notice == PackageMergeService::kMediaFailed)
        Notices::current().toast(translated(notice));
    else if (!notice.isEmpty())
        Notices::current().error(translated(notice));
    setStatus(summary(notesAdded, cardsAdded));
    setProgress(-1);
    // The import counts as running during these 2000 ms as well, so onDone and the idle waiters
    // come after the summary.
    m_options.timers->singleShot(kSummaryMs, this, [this] { finish(Outcome::Imported); });
}

// The second line depends on both counts: 0 notes and 2 cards still show the numbers, and just 0
// and 0 say that nothing was new. The text is translated before the numbers go in, so a
// translation must keep %1 and %2.
QString ImportDialogState::summary(qint64 notesAdded, qint64 cardsAdded)
{
    const QString done = translated(QStringLiteral("导入成功～"));
    if (notesAdded == 0 && cardsAdded == 0)
        return done + QLatin1Char('\n') + translated(QStringLiteral("没有新内容，都已存在"));
    return done + QLatin1Char('\n') +
           translated(QStringLiteral("新笔记：%1 · 新卡片：%2")).arg(notesAdded).arg(cardsAdded);
}

void ImportDialogState::writeStoreCover(qint64 deckId)
{
    Preferences* prefs = App::exists() ? App::app().sp() : nullptr;
    if (m_cover.isEmpty() || deckId == 0 || !prefs) return;
    // A first entry carries the never-chosen colour; a later one none. Neither shows a label.
    const bool hadSettings = prefs->getString(QString::fromLatin1(DeckDisplaySettings::kSetKey)).has_value();
    DeckDisplaySettings(*prefs, AppState::instance())
        .writeEntry(this, deckId, Json(m_cover.toStdString()),
                    Json(hadSettings ? 0 : DeckDisplaySettings::kNeverChosen));
}

// Ends an import that was waiting for its notice, with the outcome stored when the notice was
// raised. Further calls do nothing.
void ImportDialogState::reasonNoticeClosed()
{
    if (!m_waitingForNotice) return;
    m_waitingForNotice = false;
    finish(m_outcome);
}

// Ends the import once; the flag is set before anything is told, so a call coming back from a
// listener or onDone returns at once. Members are used after onDone, so the callback must not
// delete this object directly.
void ImportDialogState::finish(Outcome outcome)
{
    if (m_finished) return;
    m_finished = true;
    m_outcome = outcome;
    qCInfo(lcApp) << "package import ended:" << int(outcome);
    Q_EMIT finished(outcome);
    // The gate opens after onDone, so a reload waiting for it sees the caller's own reload first.
    auto onDone = std::exchange(m_onDone, nullptr);
    if (onDone) onDone(outcome);
    if (m_holdsGate) {
        // Cleared before the release, so that a waiter which destroys this object does not make
        // the destructor release a second time.
        m_holdsGate = false;
        releaseGate();
    }
}

// Ends the worker and blocks until it has stopped; harmless when repeated or when no thread was
// started. The flag goes up first because quit takes effect only once the running work returns,
// and wait would otherwise last as long as that work.
void ImportDialogState::stopThread()
{
    if (!m_thread) return;
    if (m_job) m_job->cancel = true;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    if (m_job) {
        // Covers a job stopped before the merge's own cleanup, for example during the pauses. The
        // thread has ended by now, so the UI thread may touch both.
        m_job->package.reset();
        m_job->connection.reset();
    }
}
