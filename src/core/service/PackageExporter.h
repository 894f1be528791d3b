#pragma once

#include "common/Clock.h"
#include "common/Expected.h"

#include <QString>

#include <functional>

class DbService;

// Writes one deck and its sub-decks as a legacy package: `collection.anki2`, the `media` map and the
// numbered media files that the exported notes and their note types name. It reads the collection
// through the connection it is given (a worker's own) inside one read transaction, so the package is
// one consistent snapshot while the UI goes on writing. The package is built in a working folder of its
// own under the temp folder, which the caller removes once it is done with the file.
class PackageExporter
{
public:
    // Prefix of the notice of a failed export; the cause follows it.
    static const QString kFailedPrefix;

    struct Options
    {
        // Where the media files lie; empty: FileService's user files folder.
        QString userFilesFolder;
        // The parent of the per-deck working folders; empty: "<temp>/Morvane/export".
        QString workRoot;
        const Clock* clock = nullptr;
        // Status texts go out at most this often, besides the first and last of each phase.
        int statusIntervalMs = 50;
        // "导出中：<n>%" texts, on the exporting thread.
        std::function<void(const QString& status)> onStatus;
    };

    struct Result
    {
        QString packagePath;
        QString folder;
        qint64 noteCount = 0;
        qint64 cardCount = 0;
        int deckCount = 0;
        int mediaCount = 0;
    };

    PackageExporter(DbService& connection, Options options);

    // Exports the deck `deckId` and its sub-decks; the error's message is the notice to show.
    Expected<Result> exportDeck(qint64 deckId);

    // The package's file name without ".apkg", from the deck's full name: "::" becomes "-", characters
    // that some file system refuses become "_", trailing dots and spaces go; a reserved device name or
    // an empty result becomes "deck-<id>".
    static QString packageBaseName(const QString& deckName, qint64 deckId);
    // The working folder of a deck's export.
    static Expected<QString> workingFolder(const QString& workRoot, qint64 deckId);
    // "<temp>/Morvane/export", the parent of the working folders.
    static Expected<QString> defaultWorkRoot();
    // Empties that parent of what a killed export left. Only at a start, while this instance alone runs.
    static void sweepWorkingFolders();
    // Removes a working folder that exportDeck made.
    static void removeWorkingFolder(const QString& folder);

private:
    struct Run;

    DbService& m_db;
    Options m_options;
};
