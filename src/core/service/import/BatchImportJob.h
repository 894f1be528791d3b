#pragma once

#include "ImporterRows.h"
#include "common/Clock.h"
#include "common/Expected.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ColRowOwner;
class DbService;
class QThread;

// One note with its card that a batch importer makes.
struct BatchImportItem
{
    // A file the item's fields name: copied into the user files folder before the fields are built.
    struct File
    {
        QString source;
        // The name wanted; a name taken by other bytes gives the file a fresh one.
        QString name;
        // The source is the run's own scratch copy, written whole and synced: it is moved rather than
        // copied when it lies on the folder's disk.
        bool move = false;
    };
    QList<File> files;
    // The note's fields, built when the item is written: from the names its files were placed under (in
    // the order of `files`) and the number of notes the run has written so far. Fields that come out
    // empty make no note.
    std::function<ImporterRows::Fields(const QStringList& placedNames, qint64 written)> fields;
    // Index into BatchImportInput::decks of the deck the item goes into; -1 for the run's one deck.
    int deck = -1;
    // The note type; 0 for the run's.
    qint64 modelId = 0;
    // Files made on the worker just before the item is written, after `files` (a PDF page drawn only
    // then, so a long document never waits on disk whole); a failure skips the item as a failed one.
    std::function<Expected<QList<File>>()> makeFiles;
    // The code of a `makeFiles` error that refuses the whole run: nothing is written, and the error's
    // message is the notice (a document found hostile part way through).
    static constexpr int kRefusesRun = 4205;
};

// What a batch importer hands the job once it has read and checked its whole input.
struct BatchImportInput
{
    // The deck to write into; 0 to create one named `deckName` (with the seconds added when the name
    // is taken), made only once the first note is about to be written.
    qint64 deckId = 0;
    QString deckName;
    // Decks the run makes before its items, by full name, in one write of the `col` row, whether or not
    // any item is then written; a name that is taken or blank refuses the run.
    QStringList decks;
    qint64 modelId = 0;
    // Called once on the worker thread, so that splitting a long text never holds up the screen.
    std::function<std::vector<BatchImportItem>()> items;
    // The importer's own notices (untranslated): every item written; nothing there to write.
    QString successText;
    QString emptyText;
    // Shown instead of the deck service's reason when it refuses a deck ("" keeps the reason).
    QString refusalText;
    // An item that cannot be written fails the whole run (it is skipped otherwise), with `failureText`
    // ("" for the common failure notice) as for any failed run.
    bool failedItemFailsRun = false;
    QString failureText;
};

struct BatchImportOutcome
{
    enum class Kind { Committed, Empty, Refused, Failed };
    Kind kind = Kind::Failed;
    qint64 written = 0;
    // Items whose fields were all empty: no note, and not counted as failed.
    qint64 blank = 0;
    qint64 failed = 0;
    // The deck the run made, 0 when it made none (or rolled it back).
    qint64 createdDeckId = 0;
    // The notice shown (untranslated): the success text, the partial or the failure notice, the refusal's
    // reason, or the empty text.
    QString notice;
};

// Writes the items of one batch import (text, spreadsheet, AI, PDF, pictures, outlines) on a worker
// thread with its own connection, in one transaction: the deck it creates, every note with its card
// (ImporterRowWriter; a failed item goes alone) and the files it
// places. Progress reaches `Notices::progress` through queued calls, at most every `progressIntervalMs`.
// A failure of the run, or a stop (requestStop, the application quitting, the job destroyed), rolls all
// of it back and removes the files it placed. At the end it shows one notice, and after a commit it
// reloads the screen's `ColRowOwner`. It writes neither the `col` row (unless a deck was made) nor any
// preference.
class BatchImportJob : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The collection; the job opens its own connection to it. Without one the run fails at once.
        DbService* db = nullptr;
        // The screen's owner of the `col` row, reloaded after a commit; may be null.
        ColRowOwner* owner = nullptr;
        // "" for the application's user files folder.
        QString userFilesFolder;
        const Clock* clock = nullptr;
        int progressIntervalMs = 50;
        // The status shown beside the progress bar (untranslated); "" for the common one.
        QString progressText;
        // Tests, on the worker thread: told the count of items done after each one; a failure returned
        // by `beforeCommit` fails the run as a failed commit would.
        std::function<void(qint64 done)> itemProbe;
        std::function<Expected<void>()> beforeCommit;
    };

    BatchImportJob(BatchImportInput input, Options options, QObject* parent = nullptr);
    // Stops a running job and waits for its rollback.
    ~BatchImportJob() override;

    // Starts the run once; later calls do nothing.
    void start();
    bool isRunning() const { return m_thread != nullptr; }
    // Asks the run to stop at its next item; it then rolls back. Any thread.
    void requestStop();
    const BatchImportOutcome& outcome() const { return m_outcome; }

    // The whole run on `connection`, on the calling thread, without notices (the worker's body; also for
    // benchmarks). `progress` is told done and total after each item.
    struct RunOptions
    {
        QString userFilesFolder;
        const Clock* clock = nullptr;
        const std::atomic_bool* cancel = nullptr;
        std::function<void(qint64 done, qint64 total)> progress;
        std::function<void(qint64 done)> itemProbe;
        std::function<Expected<void>()> beforeCommit;
    };
    static BatchImportOutcome run(DbService& connection, const BatchImportInput& input, const RunOptions& options);

Q_SIGNALS:
    void progressChanged(double fraction);
    // Once, after the notice was shown and the owner reloaded; not after a stop by the job's destruction.
    void finished(const BatchImportOutcome& outcome);

private:
    struct Shared;

    void report(double fraction);
    void done(const BatchImportOutcome& outcome);
    void stopThread();

    BatchImportInput m_input;
    Options m_options;
    BatchImportOutcome m_outcome;
    std::shared_ptr<Shared> m_shared;
    QThread* m_thread = nullptr;
    bool m_started = false;
};
