/*
 * Swaps the file of the open collection for a copy of a chosen candidate (restore) or for a newly
 * made collection (reset). The start on the caller's thread refuses a busy collection, then a pool
 * thread checks, copies and stages the new file beside the live one and hands back a Prepared.
 * Back on the caller's thread the live connection is closed, the staged file takes its name, and
 * the connection and the cached col row are renewed. Until that rename a failure leaves the old
 * file in place; after it, a restore falls back to the safety copy. Every outcome is reported
 * through finish, and the named checkpoints let a hook stop the run between steps.
 */
#include "CollectionReplacement.h"

#include "BackupService.h"
#include "ColRowOwner.h"
#include "CollectionSchema.h"
#include "DbService.h"
#include "FirstRows.h"
#include "Preferences.h"
#include "common/EventBus.h"
#include "common/FileUtil.h"
#include "common/Json.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Translate.h"
#include "sync/SyncStateStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

namespace {

// Follows the live file's full path, so the staged file lies in the same folder: "col.db" is
// staged as "col.db.replace-1700000000000". removeLeftovers finds stopped runs by this infix, so
// the two must stay in step.
const QString kStagedInfix = QStringLiteral(".replace-");
// QPromise carries progress as whole numbers, so a fraction is scaled up here and divided again in
// the watcher's slot: 0.4 travels as 400.
constexpr int kProgressSteps = 1000;

// The names SQLite gives its write-ahead log, shared memory and rollback journal: the database
// path with a suffix appended.
QStringList sideFiles(const QString& path)
{
    return {path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), path + QStringLiteral("-journal")};
}

// The staged file and whatever SQLite or a stopped copy left beside it.
void removeStaged(const QString& staged)
{
    // A run abandoned before anything was staged passes an empty path; without this return the
    // bare suffixes would be taken as file names in the working directory.
    if (staged.isEmpty()) return;
    QStringList paths{staged, staged + QStringLiteral(".part"), staged + QStringLiteral(".part-journal")};
    paths += sideFiles(staged);
    for (const QString& path : paths)
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcDb).noquote() << "cannot remove the staged collection" << path;
}

// Removes, as it goes out of scope, the side files that opening a candidate in WAL mode makes beside it
// (a read-only connection leaves its "-shm" and "-wal"); those that were there before stay.
class CandidateSides
{
public:
    // Notes which side files are missing now, so it must be constructed before the candidate is
    // first opened. If "-wal" exists and "-shm" does not, only "-shm" is removed later.
    explicit CandidateSides(const QString& candidate)
    {
        if (candidate.isEmpty()) return;
        for (const QString& path : sideFiles(candidate))
            if (!QFileInfo::exists(path)) m_absent.append(path);
    }
    // A copy would remove the same files a second time, possibly while a connection still uses
    // them.
    CandidateSides(const CandidateSides&) = delete;
    CandidateSides& operator=(const CandidateSides&) = delete;
    ~CandidateSides()
    {
        for (const QString& path : std::as_const(m_absent))
            if (QFileInfo::exists(path) && !QFile::remove(path)) qCWarning(lcDb).noquote() << "cannot remove" << path;
    }

private:
    QStringList m_absent;
};

// Notices travel through Prepared and Outcome untranslated and are translated only when shown, so
// receivers of the finished signal get the source text.
QString shownNotice(const QString& text)
{
    return translated(text.toUtf8().constData());
}

// Packs the user's notice and the technical cause into one message, notice first, divided by a
// line break. splitRefusal takes them apart at the first break, so a notice must not contain one
// itself.
Error refusal(const QString& notice, const QString& cause)
{
    return Error{1, notice + QLatin1Char('\n') + cause};
}

} // namespace

// What the worker hands to the swap.
struct CollectionReplacement::Prepared
{
    // Filled before any work starts and kept on failure, so that abandon knows which files to
    // remove.
    QString staged;
    QString safetyCopy;
    QString notice; // empty when ready to swap
    QString cause;
};

namespace {

struct ReplacementInput
{
    CollectionReplacement::Kind kind;
    QString candidate;
    QString staged;
    QString backupFolder;
    QString languageCode;
    const Clock* clock;
    qint64 nowMs;
    // Stays null for a reset, and for a restore whose candidate is not a file.
    std::shared_ptr<DbService> liveWorker; // the safety copy's source (restore)
    CollectionReplacement::CheckpointHook hook;
};

using ReplacementProgress = std::function<void(double)>;

// The check, the safety copy and the staging, on a worker. Touches no object of the caller's thread.
CollectionReplacement::Prepared prepareReplacement(ReplacementInput input, const ReplacementProgress& progress)
{
    using enum CollectionReplacement::Kind;
    CollectionReplacement::Prepared prepared;
    prepared.staged = input.staged;
    // Returns a copy of what has been prepared so far, so a failure after the safety copy still
    // reports where that copy lies.
    const auto fail = [&prepared](const QString& notice, const QString& cause) {
        prepared.notice = notice;
        prepared.cause = cause;
        return prepared;
    };
    const QString failed = input.kind == Restore ? ReplacementNotices::kFailed : ReplacementNotices::kResetFailed;
    // Runs the hook on the worker thread; the checkpoints after the staging go through the member
    // function of the same name on the caller's thread.
    const auto pass = [&input](const QString& name) -> Expected<void> {
        return input.hook ? input.hook(name) : success();
    };
    // Without a line break the cut is -1: left(-1) gives the whole message as the notice, and the
    // cause stays empty.
    const auto splitRefusal = [](const Error& error) {
        const qsizetype cut = error.message.indexOf(QLatin1Char('\n'));
        return std::pair{error.message.left(cut), cut < 0 ? QString() : error.message.mid(cut + 1)};
    };

    if (input.kind == Restore) {
        // Made before the candidate's connections, so it runs after they have closed.
        const CandidateSides sides(input.candidate);
        if (auto checked = CollectionReplacement::checkCandidate(input.candidate); !checked) {
            // Released on this path too, because an open worker connection would still be counted
            // when the caller's thread goes on.
            input.liveWorker.reset();
            auto [notice, cause] = splitRefusal(checked.error());
            return fail(notice, cause);
        }
        progress(0.1);
        if (auto passed = pass(QStringLiteral("checked")); !passed) return fail(failed, passed.error().message);

        // The safety copy is taken from the live collection before anything is staged, since
        // putBack has nothing else to return to once the rename is done.
        auto copied = BackupService::backUp(*input.liveWorker, input.backupFolder, input.nowMs,
                                            BackupService::BackupKind::BeforeRestore);
        // The worker connection counts as a job on the collection until it is closed.
        input.liveWorker.reset();
        if (!copied) return fail(failed, QStringLiteral("the safety copy failed: ") + copied.error().message);
        prepared.safetyCopy = *copied;
        progress(0.4);
        if (auto passed = pass(QStringLiteral("safety-copied")); !passed) return fail(failed, passed.error().message);

        auto source = DbService::openReadOnly(input.candidate);
        if (!source) return fail(failed, source.error().message);
        Expected<void> stagingPassed = success();
        bool stagingSeen = false;
        // Copies through SQLite rather than as a plain file, so committed content still in the
        // candidate's "-wal" comes along. The copy fills the span from 0.4 to 0.9: half done shows
        // as 0.65.
        auto staged = (*source)->backupTo(input.staged, [&](double part) {
            progress(0.4 + 0.5 * part);
            // The callback runs repeatedly, but the checkpoint is passed just once, at the first
            // report. Its error cannot stop the copy from in here, so it is kept and looked at
            // after the copy ends.
            if (stagingSeen) return;
            stagingSeen = true;
            stagingPassed = pass(QStringLiteral("staging"));
        });
        if (!staged) return fail(failed, staged.error().message);
        if (!stagingPassed) return fail(failed, stagingPassed.error().message);
    } else {
        // A new collection, made by the create hook as a first start makes it. The preference it
        // records is written by the swap, on the caller's thread.
        auto made = DbService::open(input.staged, {.languageCode = input.languageCode, .clock = input.clock});
        if (!made) return fail(failed, made.error().message);
        progress(0.3);
        if (auto passed = pass(QStringLiteral("staging")); !passed) return fail(failed, passed.error().message);
        // Closes the writing connection before the file is checked through a read-only one and
        // flushed to disk.
        made->reset();
        if (auto checked = CollectionReplacement::checkCandidate(input.staged); !checked)
            return fail(failed, splitRefusal(checked.error()).second);
        progress(0.6);
        if (auto passed = pass(QStringLiteral("checked")); !passed) return fail(failed, passed.error().message);
    }
    // Flushed before the swap, so that a power failure after the rename cannot leave the
    // collection's name on a file whose content never reached the disk.
    if (auto flushed = FileUtil::syncToDisk(input.staged); !flushed) return fail(failed, flushed.error().message);
    progress(0.9);
    if (auto passed = pass(QStringLiteral("staged")); !passed) return fail(failed, passed.error().message);
    return prepared;
}

} // namespace

CollectionReplacement::CollectionReplacement(DbService& live, ColRowOwner& owner, Preferences& preferences,
                                             Config config, QObject* parent)
    : QObject(parent), m_live(live), m_owner(owner), m_preferences(preferences), m_config(std::move(config))
{
}

CollectionReplacement::~CollectionReplacement() = default;

// Names the checkpoints in the order a successful run passes them. The kinds differ at the start:
// a restore checks its candidate before staging, a reset can check only what it has staged. Keep
// the list in step with the pass calls.
QStringList CollectionReplacement::checkpointNames(Kind kind)
{
    QStringList names = kind == Kind::Restore ? QStringList{QStringLiteral("checked"), QStringLiteral("safety-copied"),
                                                            QStringLiteral("staging")}
                                              : QStringList{QStringLiteral("staging"), QStringLiteral("checked")};
    names << QStringLiteral("staged") << QStringLiteral("closed") << QStringLiteral("cleared")
          << QStringLiteral("renamed") << QStringLiteral("reopened");
    return names;
}

// Opens the file read-only and goes from cheap to specific tests: existence, schema version,
// SQLite's own check, tables with their columns, and finally the col row. Each refusal carries a
// notice and a cause in the form that splitRefusal expects.
Expected<void> CollectionReplacement::checkCandidate(const QString& path)
{
    using namespace ReplacementNotices;
    if (path.isEmpty() || !QFileInfo(path).isFile()) return refusal(kMissing, QStringLiteral("no file at ") + path);
    auto opened = DbService::openReadOnly(path);
    if (!opened) return refusal(kDamaged, opened.error().message);
    DbService& db = **opened;
    auto version = db.userVersion();
    if (!version) return refusal(kDamaged, version.error().message);
    // An equal or older schema passes; only a newer one is refused, with a notice of its own
    // because the file need not be damaged.
    if (*version > DbService::kSchemaVersion)
        return refusal(kNewer,
                       QStringLiteral("schema %1 is newer than %2").arg(*version).arg(DbService::kSchemaVersion));

    auto check = db.rawQuery(QStringLiteral("PRAGMA quick_check"));
    if (!check) return refusal(kDamaged, check.error().message);
    // SQLite answers a sound file with the single row "ok" and otherwise with a row for each
    // problem, so several rows are a refusal as well. Only the first problem goes into the cause.
    if (check->size() != 1 || check->first().value(QStringLiteral("quick_check")).toString() != QLatin1String("ok"))
        return refusal(
            kDamaged,
            QStringLiteral("quick_check: ") +
                (check->isEmpty() ? QString() : check->first().value(QStringLiteral("quick_check")).toString()));

    for (const auto& [table, columns] : {std::pair{QStringLiteral("col"), CollectionSchema::kCol},
                                         std::pair{QStringLiteral("notes"), CollectionSchema::kNotes},
                                         std::pair{QStringLiteral("cards"), CollectionSchema::kCards},
                                         std::pair{QStringLiteral("revlog"), CollectionSchema::kRevlog},
                                         std::pair{QStringLiteral("remarks"), CollectionSchema::kRemarks}}) {
        if (auto present = CollectionSchema::requireColumns(db, table, columns); !present)
            return refusal(kDamaged, present.error().message);
    }
    // Two rows are enough to tell a single row from several, so a cause of "2 col rows" means two
    // or more.
    auto col = db.rawQuery(QStringLiteral("SELECT conf, models, decks, dconf FROM col LIMIT 2"));
    if (!col) return refusal(kDamaged, col.error().message);
    if (col->size() != 1) return refusal(kDamaged, QStringLiteral("%1 col rows").arg(col->size()));
    for (const char* column : {"conf", "models", "decks", "dconf"}) {
        const QVariant value = col->first().value(QLatin1String(column));
        // The documents may be stored as blob or as text; both are brought to UTF-8 bytes before
        // parsing.
        const Json document =
            parseJson(value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8());
        if (!document.is_object())
            return refusal(kDamaged, QStringLiteral("col.%1 is not a JSON object").arg(QLatin1String(column)));
    }
    return success();
}

// Deletes what a stopped run left beside the collection and returns how many files went. The
// pattern also catches the ".part", "-wal" and "-back" names, but not the collection itself, which
// lacks the infix. It would take the staged file of a running replacement too, so call it only
// when none is under way.
int CollectionReplacement::removeLeftovers(const QString& collectionPath)
{
    const QFileInfo live(collectionPath);
    const QDir folder = live.absoluteDir();
    int removed = 0;
    const QStringList names = folder.entryList({live.fileName() + kStagedInfix + QLatin1Char('*')},
                                               QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        if (QFile::remove(folder.filePath(name)))
            ++removed;
        else
            qCWarning(lcDb).noquote() << "cannot remove a staged collection a stopped replacement left:" << name;
    }
    return removed;
}

// Without a hook every checkpoint succeeds; an error from the hook is treated like a failure of
// the step at that point.
Expected<void> CollectionReplacement::pass(const QString& name) const
{
    return m_hook ? m_hook(name) : success();
}

void CollectionReplacement::restore(const QString& candidate)
{
    start(Kind::Restore, candidate);
}

void CollectionReplacement::reset()
{
    start(Kind::Reset, QString());
}

// Takes the collection through the checks on the caller's thread and leaves the slow part to the
// pool. A refusal here emits finished before restore or reset returns, so connect to the signal
// first.
void CollectionReplacement::start(Kind kind, const QString& candidate)
{
    // An object serves for one replacement: a second call returns silently, without a finished
    // signal.
    if (m_used) return;
    m_used = true;
    m_kind = kind;
    m_running = true;
    const QString failed = kind == Kind::Restore ? ReplacementNotices::kFailed : ReplacementNotices::kResetFailed;
    if (!m_live.isOpen()) return abandon(QString(), failed, QStringLiteral("no open collection"), QString());
    // An import, a sync, a statistics query or the start-up backup reads or writes through a connection
    // of its own; the file must not change under it.
    if (m_live.openWorkerConnections() > 0 || m_live.inTransaction())
        return abandon(QString(), ReplacementNotices::kBusy,
                       QStringLiteral("%1 worker connections open").arg(m_live.openWorkerConnections()), QString());

    const Clock& clock = m_config.clock ? *m_config.clock : Clock::system();
    // One reading of the clock serves both the staged file's name and the time of the safety copy.
    const qint64 now = clock.nowMilliseconds();
    ReplacementInput input{kind,
                           candidate,
                           m_live.path() + kStagedInfix + QString::number(now),
                           m_config.backupFolder,
                           m_config.languageCode,
                           m_config.clock,
                           now,
                           nullptr,
                           m_hook};
    // A missing candidate gets no connection; checkCandidate then refuses it with the proper
    // notice before the pointer is used.
    if (kind == Kind::Restore && QFileInfo(candidate).isFile()) {
        auto worker = m_live.openWorkerConnection();
        if (!worker) return abandon(QString(), failed, worker.error().message, QString());
        input.liveWorker = std::shared_ptr<DbService>(std::move(*worker));
    }
    if (!m_config.progressStatus.isEmpty()) Notices::current().progress(shownNotice(m_config.progressStatus), 0.0);

    auto promise = std::make_shared<QPromise<Prepared>>();
    auto* watcher = new QFutureWatcher<Prepared>(this);
    // The watcher lives on this object's thread, so this slot and the next one run there and may
    // touch members, notices and the live connection.
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this](int value) {
        const double fraction = double(value) / kProgressSteps;
        if (!m_config.progressStatus.isEmpty())
            Notices::current().progress(shownNotice(m_config.progressStatus), fraction);
        Q_EMIT progressed(fraction);
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->future().resultCount() == 0) return;
        swap(watcher->result());
    });
    // Set after both connections are made, so that no signal of the future is missed.
    watcher->setFuture(promise->future());
    promise->setProgressRange(0, kProgressSteps);
    promise->start();
    // The job owns its input and a share of the promise and does not capture this object, so it
    // can run to its end even if the object is destroyed meanwhile.
    QThreadPool::globalInstance()->start([promise, input = std::move(input)]() mutable {
        auto prepared = prepareReplacement(std::move(input), [&promise](double fraction) {
            promise->setProgressValue(int(fraction * kProgressSteps));
        });
        promise->addResult(std::move(prepared));
        promise->finish();
    });
}

// Runs on the caller's thread once the worker is done. Before swapIn succeeds a failure goes to
// abandon, which keeps the old file; after it the old file is gone and the failure is handled
// here.
void CollectionReplacement::swap(const Prepared& prepared)
{
    if (!prepared.notice.isEmpty())
        return abandon(prepared.staged, prepared.notice, prepared.cause, prepared.safetyCopy);
    const QString failed = m_kind == Kind::Restore ? ReplacementNotices::kFailed : ReplacementNotices::kResetFailed;
    // Asked again because the caller's thread was free while the worker ran, so an import or a
    // sync may have started since the first check.
    if (m_live.openWorkerConnections() > 0 || m_live.inTransaction())
        return abandon(prepared.staged, failed, QStringLiteral("a job opened the collection meanwhile"),
                       prepared.safetyCopy);

    if (auto swapped = swapIn(prepared.staged, true); !swapped)
        return abandon(prepared.staged, failed, swapped.error().message, prepared.safetyCopy);
    // The staged name is gone; what its connections left beside it ("-shm", "-wal") goes too.
    removeStaged(prepared.staged);

    // From here the new file is the collection's: a failure can only go back to the safety copy.
    Expected<void> reopened = pass(QStringLiteral("renamed"));
    if (reopened) reopened = m_live.reConnect();
    // Cleared even when the reopening failed, because the cached row and the day number belong to
    // the file that is gone.
    m_owner.clear();
    if (reopened) {
        auto reloaded = m_owner.reload();
        if (!reloaded) reopened = reloaded.error();
    }
    if (!reopened) {
        qCWarning(lcDb).noquote() << "the replaced collection does not open:" << reopened.error().message;
        Outcome outcome{false, prepared.safetyCopy, QString(), reopened.error().message};
        // Only a restore makes a safety copy, so a reset has nothing to put back.
        if (m_kind == Kind::Restore && putBack(prepared.safetyCopy)) {
            outcome.notice = ReplacementNotices::kPutBack;
        } else {
            outcome.notice = m_kind == Kind::Restore ? ReplacementNotices::kPutBack : ReplacementNotices::kResetFailed;
            if (!m_live.isOpen()) (void)m_live.reConnect();
        }
        return finish(outcome);
    }

    if (m_kind == Kind::Reset) {
        // The worker created the collection without a Preferences object, so its create hook
        // skipped this value. A failure is only logged, as the new collection is already in use.
        if (auto recorded = m_preferences.setString(QStringLiteral("defaultModelVersion"),
                                                    QString::fromLatin1(FirstRows::kDefaultModelVersion));
            !recorded)
            qCWarning(lcDb).noquote() << recorded.error().message;
    }
    // The sync records describe the collection that was replaced.
    SyncStateStore records(m_live, m_preferences, m_config.documentsFolder);
    if (auto cleared = records.clearForFirstSync(); !cleared)
        qCWarning(lcDb).noquote() << "the sync records were not cleared:" << cleared.error().message;
    // Fired after the cached row has been reloaded, so that listeners read the new collection's
    // decks.
    EventBusUtils::getInstance().fire(QStringLiteral("refreshDecks"));
    (void)pass(QStringLiteral("reopened"));
    finish(Outcome{true, prepared.safetyCopy, QString(), QString()});
}

// Closes the live connection, clears its side files and moves the staged file onto the live path,
// in that order. An error at any step comes before the move has taken place, so the caller can
// reopen the old file. It also works with the connection already closed, as putBack may need.
Expected<void> CollectionReplacement::swapIn(const QString& staged, bool passCheckpoints)
{
    if (m_live.isOpen()) {
        // Everything committed goes into the file itself, so nothing of the collection lives in its "-wal".
        auto checkpoint = m_live.rawQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (!checkpoint) return checkpoint.error();
        if (!checkpoint->isEmpty() && checkpoint->first().value(QStringLiteral("busy")).toInt() != 0)
            return Error{1, QStringLiteral("the collection's log could not be checkpointed")};
        m_live.close();
    }
    if (passCheckpoints)
        if (auto passed = pass(QStringLiteral("closed")); !passed) return passed;
    // A "-wal" or "-journal" left from the old file could be taken by SQLite for the new file's
    // own and applied to it, so a side file that cannot be removed stops the swap.
    for (const QString& side : sideFiles(m_live.path()))
        if (QFileInfo::exists(side) && !QFile::remove(side))
            return Error{1, QStringLiteral("cannot remove %1").arg(QDir::toNativeSeparators(side))};
    if (passCheckpoints)
        if (auto passed = pass(QStringLiteral("cleared")); !passed) return passed;
    return FileUtil::replaceFile(staged, m_live.path());
}

// Stages a copy of the safety copy and swaps that in, so the safety copy itself remains. Each step
// runs only if the ones before it succeeded, and the result is true only when the col row has been
// read again.
bool CollectionReplacement::putBack(const QString& safetyCopy)
{
    if (safetyCopy.isEmpty()) return false;
    const Clock& clock = m_config.clock ? *m_config.clock : Clock::system();
    const QString staged =
        m_live.path() + kStagedInfix + QString::number(clock.nowMilliseconds()) + QStringLiteral("-back");
    auto source = DbService::openReadOnly(safetyCopy);
    Expected<void> done = source ? (*source)->backupTo(staged) : Expected<void>(source.error());
    // Assigning an error drops the connection to the safety copy, which is not needed after the
    // copying.
    source = Error{};
    if (done) done = FileUtil::syncToDisk(staged);
    // The checkpoints are skipped here, so a hook that made the replacement fail cannot also stop
    // the way back.
    if (done) done = swapIn(staged, false);
    if (done) done = m_live.reConnect();
    if (done) {
        m_owner.clear();
        auto reloaded = m_owner.reload();
        if (!reloaded) done = reloaded.error();
    }
    removeStaged(staged);
    if (!done)
        qCWarning(lcDb).noquote() << "the collection from before the restore was not put back:" << done.error().message;
    return done.ok();
}

// The common end of failures before the rename: removes the staged files, reopens the live
// connection if swapIn had closed it, and reports. An empty staged path means nothing was staged
// yet.
void CollectionReplacement::abandon(const QString& staged, const QString& notice, const QString& cause,
                                    const QString& safetyCopy)
{
    qCWarning(lcDb).noquote() << "the collection was not replaced:" << cause;
    removeStaged(staged);
    // The old file was never touched; only its connection may have been closed.
    if (!m_live.isOpen()) {
        if (auto reopened = m_live.reConnect(); !reopened)
            qCWarning(lcDb).noquote() << "the collection does not open again:" << reopened.error().message;
    }
    finish(Outcome{false, safetyCopy, notice, cause});
}

// The running flag is lowered and the loading notice dismissed before the signal goes out, so a
// receiver already finds the replacement ended. A successful outcome has an empty notice and shows
// no error.
void CollectionReplacement::finish(Outcome outcome)
{
    m_running = false;
    if (!m_config.progressStatus.isEmpty()) Notices::current().dismissLoading();
    if (!outcome.notice.isEmpty()) Notices::current().error(shownNotice(outcome.notice));
    Q_EMIT finished(outcome);
}
