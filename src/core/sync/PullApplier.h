#pragma once

#include "SyncManifest.h"
#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>
#include <QStringList>

#include <functional>

class DbService;

// Writes a pull that the session has already fetched into scratch files: the first reply and each
// further note page, each file holding one reply body. Everything is checked, then written in one
// exclusive transaction on a connection of its own; on any error nothing stays written. No network
// wait happens while the transaction is open.
class PullApplier
{
public:
    struct Input
    {
        QString action; // "download" rebuilds the documents and replaces the rows
        QString firstReply;
        QStringList notePages;
        // Where the copy made before a download goes ("<ms>.before-download.anki2").
        QString backupFolder;
        // The `conf` document of the last committed sync, or null when none is recorded: a pulled
        // `conf` then replaces the local one whole.
        Json confBase;
    };
    using Progress = std::function<void(double)>;

    // The columns of col that a pull may set; any other key is ignored.
    static const QStringList& colColumns();

    PullApplier(DbService& collection, const Clock& clock);

    // Runs on the calling thread with a connection of its own; returns what was written.
    Expected<SyncManifest> apply(const Input& input, const Progress& progress = {});

    // The checks made before a reply is written; the error names the member. The rows themselves are
    // checked as the reply is read.
    static Expected<void> checkFirst(const Json& data);
    static Expected<void> checkPage(const Json& data);
    // The option document a pulled `conf` leaves: every key changed here since `base` (its value,
    // its addition or its removal) as it is here, every other key as the service has it.
    static Json mergeConf(const Json& local, const Json& base, const Json& service);

private:
    DbService& m_collection;
    const Clock& m_clock;
};
