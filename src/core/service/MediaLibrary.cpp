/*
 * Lists the media files with their sizes and deletes them in two stages, first into a dated trash
 * batch and later for good. A clean-up takes candidates(), tests each with unchanged() just before
 * acting, and hands the names to moveToTrash(). The batch folder's name is the only record of when
 * it was made: purgeTrash() parses it back, so both must keep to kBatchFormat.
 */
#include "MediaLibrary.h"

#include "FileService.h"
#include "common/Log.h"
#include "common/QVConst.h"
#include "sync/MediaSyncer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MediaLibrary {
namespace {

// Only the location matters here: a name such as "a?b.png", which MediaFiles::isPlainName refuses,
// can still be moved to the trash.
bool isFolderEntry(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           QFileInfo(name).fileName() == name && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

RowList listMedia(const QString& folder)
{
    RowList rows;
    const QDir dir(folder);
    for (const QString& name : MediaSyncer::listMediaFiles(folder)) {
        if (QVConst::appCacheMedialList.contains(name)) continue;
        rows.append(Row{{QStringLiteral("fileName"), name},
                        {QStringLiteral("hasUse"), false},
                        {QStringLiteral("fileSize"), sizeText(QFileInfo(dir.filePath(name)).size())}});
    }
    return rows;
}

// The limit itself still counts as KB: 1048576 bytes give "1024.00KB", one byte more "1.00M".
QString sizeText(qint64 bytes)
{
    if (bytes <= 1048576) return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral("KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral("M");
}

QList<Candidate> candidates(const QString& folder)
{
    QList<Candidate> list;
    const QDir dir(folder);
    for (const QString& name : MediaSyncer::listMediaFiles(folder)) {
        const QFileInfo info(dir.filePath(name));
        list.append({name, info.size(), info.lastModified()});
    }
    return list;
}

// Compares size and modification time without reading the bytes; a file that is gone fails
// isFile().
bool unchanged(const QString& folder, const Candidate& candidate)
{
    const QFileInfo info(QDir(folder).filePath(candidate.name));
    return info.isFile() && info.size() == candidate.size && info.lastModified() == candidate.modified;
}

TrashMove moveToTrash(const QString& folder, const QStringList& names, const QDateTime& now)
{
    TrashMove result;
    const QDir dir(folder);
    const QString trash = dir.filePath(QString::fromLatin1(kTrashFolderName));
    const QString stamp = now.toLocalTime().toString(QString::fromLatin1(kBatchFormat));
    // Two moves within one second get folders of their own.
    QString batch = stamp;
    for (int n = 1; QFileInfo::exists(QDir(trash).filePath(batch)); ++n)
        batch = stamp + QLatin1Char('-') + QString::number(n);
    const QString batchPath = QDir(trash).filePath(batch);
    result.batch = QString::fromLatin1(kTrashFolderName) + QLatin1Char('/') + batch;
    bool made = false;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        // Only the folder's own entries, never one of its sub-folders; a link counts by itself.
        const QFileInfo info(path);
        // isSymLink() is asked as well because isFile() follows the link and is false when its
        // target is gone.
        if (!isFolderEntry(name) || !(info.isFile() || info.isSymLink())) {
            result.failed.append(name);
            continue;
        }
        // The folder is made for the first name that qualifies, so a call with only bad names
        // leaves no empty batch. After a failure the next name tries again.
        if (!made && !(made = QDir().mkpath(batchPath))) {
            qCWarning(lcApp).noquote() << "the trash folder cannot be made:" << batchPath;
            result.failed.append(name);
            continue;
        }
        if (QFile::rename(path, QDir(batchPath).filePath(name)))
            result.moved.append(name);
        else {
            qCWarning(lcApp).noquote() << "删除失败:" << path;
            result.failed.append(name);
        }
    }
    if (!made) result.batch.clear();
    return result;
}

int purgeTrash(const QString& folder, const QDateTime& now)
{
    const QString trash = QDir(folder).filePath(QString::fromLatin1(kTrashFolderName));
    const QDateTime limit = now.addDays(-kTrashKeepDays);
    int removed = 0;
    const QFileInfoList batches = QDir(trash).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : batches) {
        // The listing includes links to folders; emptying one would delete files outside the
        // trash.
        if (entry.isSymLink()) continue;
        // Only folders this code named: "20240515-100000" or with its "-1" suffix.
        const QDateTime made = QDateTime::fromString(entry.fileName().left(15), QString::fromLatin1(kBatchFormat));
        // The first 15 characters are the stamp, without any "-1". A batch exactly 30 days old
        // stays: "20240515-100000" goes only after 10:00:00 on 14 June.
        if (!made.isValid() || made >= limit) continue;
        const int left = FileService::removeEntries(entry.filePath());
        // rmdir() takes only an empty folder. A batch that could not be emptied keeps its dated
        // name, so the next purge tries it again.
        if (left == 0 && QDir().rmdir(entry.filePath()))
            ++removed;
        else
            qCWarning(lcApp).noquote() << "a trash batch could not be removed:" << entry.filePath();
    }
    return removed;
}

} // namespace MediaLibrary
