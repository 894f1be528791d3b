#pragma once

#include "common/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class DbService;
class QThread;
class Timers;

// What the state reaches outside itself; each unset member takes the application's.
struct ImportDialogStateOptions
{
    DbService* db = nullptr;
    QString userFilesFolder;
    // Where the reader makes its working folder; "" for its own default.
    QString tempRoot;
    Timers* timers = nullptr;
    const Clock* clock = nullptr;
    std::optional<QTimeZone> zone;
    // Called on the worker thread with every status text (tests stop the job at a chosen row).
    std::function<void(const QString& status)> workerStatusProbe;
};

// The package import behind ImportDialog: checks the file, unpacks and opens it, then merges it into
// the collection, all on one worker thread with its own connection, while the status text and the
// phase's progress reach the dialog through queued signals. `onDone` runs exactly once when the work
// has ended, with its outcome. Destroyed while it runs (the application closing), it stops the job
// at its next row: the merge rolls back and removes the files it placed.
class ImportDialogState : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Running, Imported, Refused, Failed };

    using Options = ImportDialogStateOptions;
    // Told how the import ended, so a caller can tell an import from a refusal or a failure.
    using OnDone = std::function<void(Outcome)>;

    ImportDialogState(OnDone onDone, QString filePath, Options options = {}, QObject* parent = nullptr);
    ~ImportDialogState() override;

    // Runs the import once; later calls do nothing.
    void onCreate();

    const QString& status() const { return m_status; }
    // The last status of an import: the success and what it brought, or that nothing was new.
    static QString summary(qint64 notesAdded, qint64 cardsAdded);
    // How far the current phase is, 0 to 1; negative while no phase with a measure runs.
    double progress() const { return m_progress; }
    Outcome outcome() const { return m_outcome; }
    // The top-level deck that took the store's pending cover, 0 when none did.
    qint64 coverDeckId() const { return m_coverDeckId; }
    const QString& coverImage() const { return m_cover; }

    // Asks the running job to stop at its next row; its outcome is then a failure. Any thread.
    void requestStop();
    // The reason notice ("文件不存在", "无法解压文件") was closed with its button.
    void reasonNoticeClosed();

    // The store's cover picture for the deck it is about to import ("" when none is pending): set just
    // before the dialog opens, read and cleared by the import.
    static QString& pendingDeckCover();

    // Whether a package import is running anywhere in the application.
    static bool importRunning();
    // Runs `action` now when no import runs, else once the running imports have called their
    // `onDone` (dropped when `context` is gone): writes from the UI thread wait for the worker.
    static void whenIdle(QObject* context, std::function<void()> action);

Q_SIGNALS:
    void statusChanged(const QString& status);
    void progressChanged(double fraction);
    // The view shows `text` with a "好的" button and calls reasonNoticeClosed() once it is closed.
    void reasonNotice(const QString& text);
    void finished(ImportDialogState::Outcome outcome);

private:
    struct Job;

    void setStatus(const QString& text);
    void setProgress(double fraction);
    void read();
    void readFinished(bool ok, const QString& notice);
    void merge();
    void mergeFinished(bool ok, const QString& notice, qint64 coverDeckId, qint64 notesAdded, qint64 cardsAdded);
    void finish(Outcome outcome);
    void stopThread();
    // The store's cover for the deck the merge named, through the one deck settings writer.
    void writeStoreCover(qint64 deckId);

    OnDone m_onDone;
    QString m_filePath;
    Options m_options;
    QString m_status;
    double m_progress = -1;
    Outcome m_outcome = Outcome::Running;
    QString m_cover;
    qint64 m_coverDeckId = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_holdsGate = false;
    bool m_waitingForNotice = false;
    std::shared_ptr<Job> m_job;
    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
};
