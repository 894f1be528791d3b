#pragma once

#include "common/Expected.h"

#include <QString>
#include <QStringList>

class DbService;

// The silent copies of the collection made at each start of the tab shell: "<ms>.anki2" files in the
// backup folder. Only names of that form are counted and removed; a collection set aside as
// "<ms>.broken.anki2" and any other file stay.
namespace BackupService {

inline constexpr int kKeep = 20;

// Copies the collection through `connection` (one SQLite backup step over a consistent snapshot, so
// the UI may write meanwhile) to "<folder>/<nowMs>.anki2", then deletes the oldest copies beyond
// `keep`. Runs on any thread that owns `connection`.
Expected<QString> backUp(DbService& connection, const QString& folder, qint64 nowMs, int keep = kKeep);

bool isBackupName(const QString& fileName);
// Removes the partial copies ("*.part" and their "*.part-journal") that a copy stopped by a kill left;
// only at a start, before this run makes a copy. Returns how many files went.
int removeUnfinished(const QString& folder);
// The backup copies in `folder`, oldest first.
QStringList backupNames(const QString& folder);

} // namespace BackupService
