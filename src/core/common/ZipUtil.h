#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <functional>

// Zip archives: building one from files on disk and unpacking one into a folder. Archives come from
// outside (packages, media batches, store downloads), so an entry whose name could leave the target
// folder is skipped and every entry's size is capped.
namespace ZipUtil {

struct Limits
{
    qint64 maxEntryBytes = qint64(1) << 30; // 1 GiB
    qint64 maxTotalBytes = qint64(8) << 30; // 8 GiB
    qint64 maxEntries = 200000;
};

// Decides per entry name (after the safety checks) whether it is unpacked.
using EntryFilter = std::function<bool(const QString& entryName)>;

struct Extracted
{
    // Entry names written, in archive order.
    QStringList written;
    // Entry names left out: unsafe names and those the filter refused.
    QStringList skipped;
};

// Builds the archive at `outputPath` with one entry per file, named by the file's base name, read from
// disk as the archive is written. Returns the path, or "" when there was nothing to encode (and
// nothing is written). An unreadable file, or two files with one base name, fail the call and leave
// `outputPath` as it was.
Expected<QString> createZipArchive(const QStringList& files, const QString& outputPath);

// Unpacks every file entry into `folder` (creating the folders on the way), each replacing a file of
// its name; folder entries are skipped. The call returns after the last write. A file that is not a
// readable archive, or an entry over the size caps, fails before anything is written; a failed write
// fails the call and leaves the entries before it in place.
Expected<Extracted> extractZipArchive(const QString& archivePath, const QString& folder, const EntryFilter& filter = {},
                                      const Limits& limits = {});

// False for a name that is empty, absolute, holds a ".." part, a drive letter or any ":".
bool isSafeEntryName(const QString& name);
// A filter for callers that accept only flat names (media files): no folder part at all.
bool isPlainName(const QString& name);

} // namespace ZipUtil
