#pragma once

#include "common/Expected.h"
#include "common/Row.h"

#include <QString>
#include <QStringList>

class DbService;

// Copies of the collection in the backup folder. Each kind has its name form; only the silent copies
// made at each start of the tab shell ("<ms>.anki2") count towards the twenty kept, so a copy the user
// made, the safety copy of a restore or a collection set aside as "<ms>.broken.anki2" is never pruned.
namespace BackupService {

inline constexpr int kKeep = 20;
// Copies made before a sync's download that are kept.
inline constexpr int kKeepBeforeDownload = 3;

enum class BackupKind {
    Startup,        // "<ms>.anki2", the newest kKeep kept
    User,           // "<ms>.user.anki2", made with the backups page's "创建备份"
    BeforeRestore,  // "<ms>.before-restore.anki2", the live collection before a restore
    BeforeDownload, // "<ms>.before-download.anki2", before a sync's download; the newest three kept
};

QString fileName(BackupKind kind, qint64 nowMs);

// Copies the collection through `connection` (one SQLite backup step over a consistent snapshot, so
// the UI may write meanwhile) to the name of `kind` in `folder`, then deletes the oldest copies of that
// kind beyond what it keeps. Runs on any thread that owns `connection`.
Expected<QString> backUp(DbService& connection, const QString& folder, qint64 nowMs,
                         BackupKind kind = BackupKind::Startup);

// What a start-up copy would hold, in a few numbers: the col row's mod and, for each table of notes,
// cards, review log and own notes, its row count and newest change (the own notes' text length, as
// they carry no time). The col row's mod alone misses an
// edited note, a moved card or a deletion, which leave the col row as it was.
Expected<QString> changeMark(DbService& connection);

// The start-up copy, unless the newest start-up copy in `folder` holds the collection as it is now
// (the same change mark), in which case nothing is written and the result is empty.
Expected<QString> backUpAtStart(DbService& connection, const QString& folder, qint64 nowMs);

// A start-up copy's name.
bool isBackupName(const QString& fileName);
// Removes the partial copies ("*.part" and their "*.part-journal") that a copy stopped by a kill left;
// only at a start, before this run makes a copy. Returns how many files went.
int removeUnfinished(const QString& folder);
// The start-up copies in `folder`, oldest first.
QStringList backupNames(const QString& folder);
// The copies of `kind` in `folder`, oldest first.
QStringList namesOf(const QString& folder, BackupKind kind);

// The backups page's rows: every plain file of `folder` (sub-folders are not listed), newest first, as
// {"fileName", "timeStr" ("yyyy-MM-dd HH:mm:ss", local time), "fileSize" (MB with two decimals),
// "timeStamp" (the name up to its first "." as an integer, or null)}. A stamp of 100,000,000,000 or
// more is milliseconds, a smaller one seconds; a name without a stamp shows `nowMs` and goes last.
RowList listBackups(const QString& folder, qint64 nowMs);

} // namespace BackupService
