/*
 * Writes a batch of items to the collection as notes, with their media files, inside one database
 * transaction. `run` does all the work on the calling thread; the job object wraps it in a worker
 * thread with its own connection and gets progress and the outcome back through queued calls. A
 * rollback does not cover files, so a journal lists each new file before it is placed, and a
 * failed run removes them itself. `start` works once per job, and the thread is always joined
 * before the job goes away.
 */
#include "BatchImportJob.h"

#include "ImportJournal.h"
#include "ImporterRowWriter.h"
#include "PackageMergeService.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/TimeUtil.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/FileService.h"
#include "service/IdAllocator.h"
#include "service/MediaFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

namespace {

// Error codes inside the run's transaction.
constexpr int kBatchStopped = 4201;
// The message of this error is shown to the user; the other three end in the general failure
// notice.
constexpr int kBatchRefused = 4202;
constexpr int kBatchAllFailed = 4203;
constexpr int kBatchItemFailed = 4204;

QString batchImportShown(const QString& text)
{
    // A text without a translation comes back unchanged, so ready-made messages can pass through
    // here too.
    return QCoreApplication::translate("Morvane", text.toUtf8().constData());
}

void removeFiles(QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
    paths.clear();
}

} // namespace

// Held by both the job and the thread's function, so the flag and the connection outlive whichever
// lets go first.
struct BatchImportJob::Shared
{
    // Set from the job's thread and read by the worker between items, hence atomic.
    std::atomic_bool cancel = false;
    std::unique_ptr<DbService> connection;
};

BatchImportOutcome BatchImportJob::run(DbService& db, const BatchImportInput& input, const RunOptions& options)
{
    const Clock& clock = options.clock ? *options.clock : TimeUtil::clock();
    QString folder = options.userFilesFolder;
    if (folder.isEmpty())
        if (auto userFiles = FileService::getUserFilePath()) folder = *userFiles;
    // Files that an import killed earlier left behind go first, while this run has placed none.
    if (!folder.isEmpty()) ImportJournal::recover(db, folder);

    // The items are built here and not when the job is made, so under a job this work falls on the
    // worker thread.
    std::vector<BatchImportItem> items = input.items ? input.items() : std::vector<BatchImportItem>();
    const qint64 total = qint64(items.size());
    BatchImportOutcome outcome;
    // Holds the files of written items only; an item that fails or turns out blank removes its
    // own.
    QStringList placed;
    std::unique_ptr<ImportJournal> journal;
    qint64 deckId = input.deckId;
    QList<qint64> madeDecks;

    // A scratch file moved instead of copied saves a second write and sync, and the removal of the
    // scratch copy; asked once per source folder, since the disks' list is read for it.
    QHash<QString, bool> movableFrom;
    auto movesInto = [&](const BatchImportItem::File& file) {
        if (!file.move) return false;
        const QString from = QFileInfo(file.source).absolutePath();
        auto known = movableFrom.constFind(from);
        if (known == movableFrom.constEnd())
            known = movableFrom.insert(from, MediaFiles::sameDisk(file.source, folder));
        return *known;
    };

    // The files of one item, under the names they were given; the paths it copied go to `copied`.
    auto placeFiles = [&](const BatchImportItem& item, QStringList& names, QStringList& copied) -> Expected<void> {
        QList<BatchImportItem::File> files = item.files;
        // Called when the item's turn comes, so files are not produced for items that a stopped
        // run never reaches.
        if (item.makeFiles) {
            auto made = item.makeFiles();
            if (!made) return made.error();
            files += *made;
        }
        for (const BatchImportItem::File& file : files) {
            auto choice = MediaFiles::choose(folder, file.name, file.source);
            if (!choice) return choice.error();
            // A reused file was there before this run, so it is neither journaled nor listed for
            // removal, and a rollback leaves it alone.
            if (!choice->reuse) {
                // The journal begins with the first new file; a run that places none never creates
                // it.
                if (!journal) {
                    journal = std::make_unique<ImportJournal>(ImportJournal::pathFor(folder));
                    if (auto begun = journal->begin(); !begun) return begun;
                }
                // Listed before it is placed: a kill between the two steps leaves an entry without
                // a file, never a file that nobody knows of.
                if (auto listed = journal->add(choice->name, QFileInfo(file.source).size()); !listed) return listed;
                if (auto placedFile = movesInto(file) ? MediaFiles::moveNew(file.source, folder, choice->name)
                                                      : MediaFiles::copyNew(file.source, folder, choice->name);
                    !placedFile)
                    return placedFile;
                // Added one by one, so if a later file of the item fails, the caller can still
                // remove the earlier ones.
                copied.append(QDir(folder).filePath(choice->name));
            }
            names.append(choice->name);
        }
        return success();
    };

    auto body = db.transaction([&](Transaction&) -> Expected<void> {
        // One allocator for the run's one transaction, so no item looks up the tables' largest ids again.
        IdAllocator ids(db, &clock);
        ImporterRowWriter writer(db, ids, &clock);
        // These decks come before the items because `item.deck` is an index into `madeDecks`.
        if (!input.decks.isEmpty()) {
            ColRowOwner owner(db, &clock);
            DecksService decks(owner);
            auto made = decks.createDeckBatch(input.decks, ids);
            if (!made)
                return Error{kBatchRefused, input.refusalText.isEmpty() ? made.error().message : input.refusalText};
            for (const Json& deck : *made)
                madeDecks.append(DeckEntries::idOf(deck));
        }
        for (qint64 i = 0; i < total; ++i) {
            // Checked between items only, so a stop waits for the current one. The error then
            // rolls back the items already written as well.
            if (options.cancel && *options.cancel) return Error{kBatchStopped, QStringLiteral("stopped")};
            const BatchImportItem& item = items[size_t(i)];
            QStringList names;
            QStringList copied;
            ImporterRows::Fields fields;
            if (auto files = placeFiles(item, names, copied); !files) {
                removeFiles(copied);
                // This code ends the whole run; any other file error costs just the one item.
                if (files.error().code == BatchImportItem::kRefusesRun)
                    return Error{kBatchRefused, files.error().message};
                qCWarning(lcApp).noquote()
                    << "import item" << i << "skipped, a file not placed:" << files.error().message;
                ++outcome.failed;
            } else if (fields = item.fields ? item.fields(names, outcome.written) : ImporterRows::Fields();
                       fields.flds.isEmpty()) {
                // The fields need the final file names, so the files were placed before the item
                // proved blank and have to go again.
                removeFiles(copied);
                ++outcome.blank;
            } else {
                // An item with its own deck index never triggers this, and once `deckId` is set
                // later items share the deck.
                if (item.deck < 0 && deckId == 0) {
                    // Made only now, so that a run with nothing to write makes no deck.
                    ColRowOwner owner(db, &clock);
                    DecksService decks(owner);
                    auto deck = ImporterRows::fallbackDeck(decks, input.deckName, clock);
                    if (!deck) {
                        removeFiles(copied);
                        return Error{kBatchRefused, deck.error().message};
                    }
                    deckId = DeckEntries::idOf(*deck);
                    outcome.createdDeckId = deckId;
                }
                // With two made decks, index 1 means the second one; a negative index means the
                // common deck.
                const qint64 target = item.deck >= 0 ? madeDecks.value(item.deck) : deckId;
                if (auto note = writer.write(item.modelId ? item.modelId : input.modelId, target, fields); !note) {
                    removeFiles(copied);
                    // Under this setting one unwritable note undoes the whole batch; otherwise the
                    // item is logged, counted and skipped.
                    if (input.failedItemFailsRun) return Error{kBatchItemFailed, note.error().message};
                    // Never skipped, whatever the setting: ending the run lets the rollback take
                    // back what the item wrote.
                    if (note.error().code == ImporterRowWriter::kNoteLeftBehind) return note.error();
                    qCWarning(lcApp).noquote() << "import item" << i << "skipped:" << note.error().message;
                    ++outcome.failed;
                } else {
                    // `item.fields` receives this count, so it sees 0, 1, 2 over the written
                    // notes, and skipped items leave no gap.
                    ++outcome.written;
                    placed += copied;
                }
            }
            if (options.progress) options.progress(i + 1, total);
            if (options.itemProbe) options.itemProbe(i + 1);
        }
        // Every item failed: a deck made for them alone would stay empty.
        if (outcome.written == 0 && outcome.failed > 0)
            return Error{kBatchAllFailed, QStringLiteral("no item could be written")};
        // The last step inside the transaction: an error from here still rolls everything back.
        if (options.beforeCommit) return options.beforeCommit();
        return success();
    });
    // Cleared only after the commit. Until then a killed run needs the entries, so that the next
    // one can remove its files.
    if (journal && body) journal->clear();
    if (!body) {
        // The files go before the journal is cleared, so a kill in between still leaves them
        // listed.
        removeFiles(placed);
        if (journal) journal->clear();
        qCWarning(lcApp).noquote() << "batch import rolled back:" << body.error().message;
        const bool refused = body.error().code == kBatchRefused;
        // A fresh outcome, so the written count and the created deck's id, both undone by the
        // rollback, are not reported. A stopped run also ends as Failed.
        BatchImportOutcome failed;
        failed.kind = refused ? BatchImportOutcome::Kind::Refused : BatchImportOutcome::Kind::Failed;
        failed.failed = outcome.failed;
        failed.notice = refused                        ? body.error().message
                        : !input.failureText.isEmpty() ? input.failureText
                                                       : PackageMergeService::kFailed;
        return failed;
    }
    // Decks the input asked for count as written: an outline may make decks and no card.
    if (outcome.written == 0 && madeDecks.isEmpty()) {
        outcome.kind = BatchImportOutcome::Kind::Empty;
        outcome.notice = input.emptyText;
    } else {
        outcome.kind = BatchImportOutcome::Kind::Committed;
        outcome.notice = outcome.failed > 0 ? PackageMergeService::kPartly : input.successText;
    }
    qCInfo(lcApp) << "batch import:" << outcome.written << "written," << outcome.blank << "blank," << outcome.failed
                  << "failed";
    return outcome;
}

BatchImportJob::BatchImportJob(BatchImportInput input, Options options, QObject* parent)
    : QObject(parent), m_input(std::move(input)), m_options(std::move(options))
{
    // A quit (the window closed, SIGTERM) stops the run at its next item and waits for its rollback.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { stopThread(); });
}

BatchImportJob::~BatchImportJob()
{
    // The worker's function captures this object, so it has to end before the members are
    // destroyed.
    stopThread();
}

void BatchImportJob::requestStop()
{
    // Only raises the flag and returns; the outcome arrives later through `done`. Before `start`
    // it has no effect.
    if (m_shared) m_shared->cancel = true;
}

void BatchImportJob::start()
{
    if (m_started) return;
    m_started = true;
    m_shared = std::make_shared<Shared>();
    auto connection = m_options.db ? m_options.db->openWorkerConnection()
                                   : Expected<std::unique_ptr<DbService>>(Error{1, QStringLiteral("no collection")});
    if (!connection) {
        qCWarning(lcApp).noquote() << "no worker connection for the import:" << connection.error().message;
        BatchImportOutcome failed;
        failed.notice = PackageMergeService::kFailed;
        // Called directly, so `finished` is emitted before `start` returns; listeners have to be
        // connected by then.
        done(failed);
        return;
    }
    m_shared->connection = std::move(*connection);

    RunOptions options;
    options.userFilesFolder = m_options.userFilesFolder;
    options.clock = m_options.clock;
    // The pointer stays valid because the thread's function holds `Shared` as well.
    options.cancel = &m_shared->cancel;
    // The probe and the hook before the commit both run on the worker thread.
    options.itemProbe = m_options.itemProbe;
    options.beforeCommit = m_options.beforeCommit;
    auto sinceProgress = std::make_shared<QElapsedTimer>();
    const int interval = m_options.progressIntervalMs;
    options.progress = [this, sinceProgress, interval](qint64 doneItems, qint64 total) {
        // The first call passes because the timer is not yet valid, and the last always passes so
        // that the bar reaches 1. At 1 ms an item and an interval of 100, about one call in a
        // hundred gets through.
        if (doneItems < total && sinceProgress->isValid() && sinceProgress->elapsed() < interval) return;
        sinceProgress->start();
        const double fraction = total > 0 ? double(doneItems) / double(total) : 1.0;
        // Queued, since notices and signals belong to the job's thread and this runs on the
        // worker.
        QMetaObject::invokeMethod(
            this, [this, fraction] { report(fraction); }, Qt::QueuedConnection);
    };

    report(0.0);
    // The input and options are copied into the function, so the worker does not read the job's
    // own members for them.
    m_thread = QThread::create([this, shared = m_shared, input = m_input, options] {
        const BatchImportOutcome outcome = run(*shared->connection, input, options);
        // The connection closes on this thread, before the outcome is told.
        shared->connection.reset();
        QMetaObject::invokeMethod(
            this, [this, outcome] { done(outcome); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("batch import"));
    m_thread->start();
}

void BatchImportJob::report(double fraction)
{
    const QString text = m_options.progressText.isEmpty() ? QStringLiteral("正在制卡") : m_options.progressText;
    Notices::current().progress(batchImportShown(text), fraction);
    Q_EMIT progressChanged(fraction);
}

void BatchImportJob::done(const BatchImportOutcome& outcome)
{
    // The run has returned by now, so the wait is short and the flag this raises changes nothing.
    stopThread();
    m_outcome = outcome;
    Notices& notices = Notices::current();
    notices.dismissLoading();
    const QString notice = batchImportShown(outcome.notice);
    switch (outcome.kind) {
    case BatchImportOutcome::Kind::Committed:
        // A commit that skipped items is shown as an error, though its notes are kept.
        if (outcome.failed > 0)
            notices.error(notice);
        else
            notices.toast(notice);
        break;
    case BatchImportOutcome::Kind::Empty:
    case BatchImportOutcome::Kind::Refused:
        notices.toast(notice);
        break;
    case BatchImportOutcome::Kind::Failed:
        notices.error(notice);
        break;
    }
    // The notes were written through another connection, so the owner's loaded row is out of date.
    // It is reloaded before `finished`, so listeners see the new state; a failed reload is only
    // logged.
    if (outcome.kind == BatchImportOutcome::Kind::Committed && m_options.owner)
        if (auto reloaded = m_options.owner->reload(); !reloaded)
            qCWarning(lcApp).noquote() << "col row not reloaded after the import:" << reloaded.error().message;
    Q_EMIT finished(m_outcome);
}

void BatchImportJob::stopThread()
{
    // Makes repeated calls harmless: the quit handler, `done` and the destructor can all come here
    // for one run.
    if (!m_thread) return;
    if (m_shared) m_shared->cancel = true;
    // Blocks until the worker has stopped at its next item and rolled back. A run already past its
    // last item commits as usual.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}
