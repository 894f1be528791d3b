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
        // Where the copy made before a download goes ("<ms>.anki2").
        QString backupFolder;
    };
    using Progress = std::function<void(double)>;

    // The columns of col that a pull may set; any other key is ignored.
    static const QStringList& colColumns();

    PullApplier(DbService& collection, const Clock& clock);

    // Runs on the calling thread with a connection of its own; returns what was written.
    Expected<SyncManifest> apply(const Input& input, const Progress& progress = {});

    // The checks made before a reply is written; the error names the member.
    static Expected<void> checkFirst(const Json& data);
    static Expected<void> checkPage(const Json& data);
    // The `data` of a reply body read from a scratch file.
    static Expected<Json> readData(const QString& path);

private:
    DbService& m_collection;
    const Clock& m_clock;
};
