#pragma once

#include "ImportJournal.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class DbService;

// The start's recovery of an import that was killed, on a worker connection of its own, so that the
// first window does not wait for a read of every note. What touches the user files folder waits for it:
// an import by the journal's turns (ImportJournal::recover), the media sync, moves to the trash and a
// restore by `whenIdle`. The note editor does not wait: the names it places are claimed instead
// (ImportJournal::Claim).
class JournalRecovery : public QObject
{
    Q_OBJECT
public:
    explicit JournalRecovery(QObject* parent = nullptr);
    // A recovery still running is stopped (its journal stays for the next start) and waited for.
    ~JournalRecovery() override;

    // Starts when `userFilesFolder` holds a journal; false when there is nothing to recover or no
    // connection could be opened (the next import recovers it then).
    bool start(const DbService& db, const QString& userFilesFolder);
    bool running() const { return m_running; }
    // Whether any recovery runs now.
    static bool anyRunning() { return s_running && s_running->m_running; }

    // Runs `work` on this thread at once when no recovery runs, else once the running one has ended;
    // dropped when `context` is destroyed first.
    static void whenIdle(QObject* context, std::function<void()> work);
    // Runs on the recovery's thread before it reads anything (tests hold the recovery there).
    static std::function<void()>& beforeRecoveryHook();

Q_SIGNALS:
    void finished(const ImportJournal::Recovery& recovery);

private:
    void ended(const ImportJournal::Recovery& recovery);

    bool m_running = false;
    std::atomic_bool m_stop = false;
    std::thread m_thread;
    // The recovery whose end `whenIdle` waits for.
    static QPointer<JournalRecovery> s_running;
};
