#pragma once

#include "common/Row.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The media files of the user files folder as the media manager shows them, and its trash: deleted
// media wait in a dated batch folder under "media_trash" for 30 days, so a deletion can be undone.
// A link is moved or removed as a link, never followed.
namespace MediaLibrary {

inline constexpr const char* kTrashFolderName = "media_trash";
inline constexpr int kTrashKeepDays = 30;
// The batch folder names: local time of the move.
inline constexpr const char* kBatchFormat = "yyyyMMdd-HHmmss";

// The rows {fileName, hasUse (false), fileSize} of the folder's media files, in name order: the sync's
// listing without "libCachedImageData.db" (the trash, like any sub-folder, is not listed).
RowList listMedia(const QString& folder);
// "4.88KB" up to 1 MiB, "1.00M" above.
QString sizeText(qint64 bytes);

// What the clean-up saw of a file when it chose it.
struct Candidate
{
    QString name;
    qint64 size = 0;
    QDateTime modified;
};
// The files a clean-up would test: the media files, the viewer's files spared.
QList<Candidate> candidates(const QString& folder);
// Whether the file is still as the dry run saw it.
bool unchanged(const QString& folder, const Candidate& candidate);

struct TrashMove
{
    // The batch folder, relative to the user files folder ("media_trash/20240515-100000").
    QString batch;
    QStringList moved;
    QStringList failed;
};
// Moves the named files of `folder` into one new batch folder by rename. A name that is no plain file
// name of the folder, or a file that is gone, counts as failed.
TrashMove moveToTrash(const QString& folder, const QStringList& names, const QDateTime& now);
// Deletes the batches that are older than kTrashKeepDays by their names; returns how many went.
int purgeTrash(const QString& folder, const QDateTime& now);

} // namespace MediaLibrary
