#pragma once

#include "common/Expected.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <mutex>

class DbService;

// The files an import places in the user files folder, each listed (and flushed) before it is placed.
// A run that ends, by commit or by rollback, clears its journal; a journal that is still there belongs
// to a run that was killed, and `recover` removes the files it placed that no note names, so that the
// next media sync never uploads them.
class ImportJournal
{
public:
    // Where the journal of imports into `userFilesFolder` lives: a sub-folder, which no media listing reads.
    static QString pathFor(const QString& userFilesFolder);
    // Where a run writes its files before they take their names: beside the journal, on the folder's disk.
    static QString stagingFor(const QString& userFilesFolder);

    explicit ImportJournal(QString path);
    ~ImportJournal();

    // Starts the run's journal; an import that cannot keep one places no file.
    Expected<void> begin();
    // Lists a file about to be placed under `name` with `size` bytes.
    Expected<void> add(const QString& name, qint64 size);
    // Lists a file that will be placed only after `sync`: for a batch whose files are all written aside
    // first, so the list costs no write of its own per file.
    void list(const QString& name, qint64 size);
    // Writes what `list` gathered and forces the journal and its folder onto the disk, so that it outlives
    // a power cut that comes after any of its files took its name.
    Expected<void> sync();
    // The run has ended and no longer needs its list.
    void clear();

    struct Recovery
    {
        bool found = false;
        bool damaged = false;
        int removed = 0;
        int kept = 0;
    };
    // Removes the files an unfinished run placed: those a note names, or whose size changed since, stay.
    // A damaged journal (empty, truncated, malformed) removes nothing. The journal goes either way, and
    // so do the files the run had written aside, which never held a name of the folder. Recoveries take
    // turns, so an import that recovers first waits for one already running. A recovery told to `stop`
    // before it has read the notes removes nothing and keeps the journal for the next.
    static Recovery recover(DbService& db, const QString& userFilesFolder, const std::atomic_bool* stop = nullptr);

    // Held by a placement outside an import (the note editor's pictures, sounds, recordings and speech
    // clips) while it picks and writes a name; the name it took is then claimed. A recovery removes each
    // file under the same lock and keeps a claimed one, since the note that names it may be saved only
    // after the recovery has read the notes.
    class Claim
    {
    public:
        explicit Claim(const QString& userFilesFolder);
        // Claims `name` while a journal waits in the folder (none: no recovery can remove it).
        void add(const QString& name);

    private:
        std::unique_lock<std::mutex> m_lock;
        QString m_journal;
    };

private:
    QString m_path;
    QFile m_file;
    QByteArray m_listed;
};
