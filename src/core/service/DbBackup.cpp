/*
 * Copies a database page by page into a ".part" file beside the target and renames it only after
 * the copy has succeeded and its connection is closed. A failed copy removes the part file and
 * leaves the old target alone.
 */
#include "DbBackup.h"

#include <QFile>

#include <sqlite3.h>

Expected<void> DbBackup::copy(sqlite3* source, const QString& target, const std::function<void(double)>& progress)
{
    const QString part = target + QStringLiteral(".part");
    // A part file left by an interrupted copy would otherwise be opened as the destination.
    QFile::remove(part);
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(part.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Error error{dest ? sqlite3_extended_errcode(dest) : SQLITE_CANTOPEN,
                    QStringLiteral("Cannot create %1: %2")
                        .arg(part, dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QStringLiteral("out of memory"))};
        // A failed open usually still hands back a handle that must be closed; closing null does
        // nothing.
        sqlite3_close_v2(dest);
        return error;
    }
    Expected<void> outcome = success();
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
    if (!backup) {
        outcome = Error{sqlite3_extended_errcode(dest), QString::fromUtf8(sqlite3_errmsg(dest))};
    } else {
        constexpr int kPagesPerStep = 4096;
        int rc = SQLITE_OK;
        do {
            // -1 copies everything in one step. In steps, a source of 10000 pages reports about
            // 0.41, 0.82 and 1.
            rc = sqlite3_backup_step(backup, progress ? kPagesPerStep : -1);
            const int total = sqlite3_backup_pagecount(backup);
            if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE) && total > 0)
                progress(double(total - sqlite3_backup_remaining(backup)) / total);
        } while (rc == SQLITE_OK);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            outcome =
                Error{sqlite3_extended_errcode(dest),
                      QStringLiteral("Backup to %1 failed: %2").arg(target, QString::fromUtf8(sqlite3_errstr(rc)))};
    }
    // The copied header carries the source's WAL mode; this turns it off in the copy.
    if (outcome) sqlite3_exec(dest, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(dest);
    if (!outcome) {
        QFile::remove(part);
        return outcome;
    }
    // QFile::rename does not overwrite an existing file, so the old target has to go first.
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return Error{1, QStringLiteral("Cannot move the backup into place at %1").arg(target)};
    }
    return success();
}
