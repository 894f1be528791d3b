#pragma once

#include "SyncManifest.h"
#include "common/Expected.h"

#include <QString>

class DbService;

// The whole-file upload's archive: a consistent copy of the collection (never the live file), its
// (id, mod) pairs read before the copy goes, and "tempMedia.zip" holding it as "collection.anki2".
namespace WholeFileSnapshot {

struct Prepared
{
    QString zipPath;
    SyncManifest manifest;
};

// Runs on any thread: opens a connection of its own to `collection`'s file. Both files live in
// `scratchFolder`; the copy is removed once zipped.
Expected<Prepared> prepare(const DbService& collection, const QString& scratchFolder);

// What a collection file holds, as the records of a sync that sent all of it.
Expected<SyncManifest> manifestOf(DbService& connection);

} // namespace WholeFileSnapshot
