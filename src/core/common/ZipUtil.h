#pragma once

#include "Expected.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Zip archives: building one from files on disk and unpacking one into a folder. Archives come from
// outside (packages, media batches, store downloads), so an entry whose name could leave the target
// folder is skipped, every entry's size and its inflation ratio are capped, so is the inflation of the
// archive as a whole, a name given twice or entries that share their bytes refuse the archive, and the
// unpacked size must leave room on the disk.
namespace ZipUtil {

struct Limits
{
    qint64 maxEntryBytes = qint64(1) << 30; // 1 GiB
    qint64 maxTotalBytes = qint64(8) << 30; // 8 GiB
    qint64 maxEntries = 200000;
    // An entry inflating past `ratioFloorBytes` to more than `maxRatio` times its compressed size is a
    // bomb, not data. Below the floor a bitmap slide or a silent recording compresses that well honestly,
    // and the size caps and the free space bound the work. 0 turns the check off.
    qint64 maxRatio = 200;
    qint64 ratioFloorBytes = qint64(64) << 20; // 64 MiB
    // The same ratio for the whole archive: entries that together inflate past `wholeRatioFloorBytes`
    // to more than `maxRatio` times the archive's own size refuse it, however small each one is.
    qint64 wholeRatioFloorBytes = qint64(1) << 30; // 1 GiB
    // Space kept free beyond what the archive declares.
    qint64 freeSpaceMargin = qint64(256) << 20;
    // Bytes available in a folder; empty: the file system's answer. Tests inject a small disk.
    std::function<qint64(const QString& folder)> bytesAvailable;
    // Fail the whole call on an unsafe entry name, or one holding "\", instead of skipping the entry
    // (archives whose layout holds flat names only).
    bool refuseUnsafeNames = false;
    // Fail the whole call when two file entries name one file: which copy a reader takes differs
    // between tools, so such an archive means two things at once.
    bool refuseRepeatedNames = true;
    // Checked after every chunk: once set, the call stops and takes back what it wrote (kCancelled).
    const std::atomic_bool* cancel = nullptr;
    // Each file is flushed to the disk before it takes its name, so a name never holds half a file after a
    // power cut. Off for a fresh working folder that nothing reads after a crash: one flush per entry
    // costs milliseconds, minutes for an archive of tens of thousands of files.
    bool flushEachFile = true;
};

// Codes of the errors that tell a caller why an archive was refused; any other failure has code 1.
enum ErrorCode : int {
    // Not a ZIP archive, truncated, or an entry that does not inflate.
    kDamaged = 2,
    // Too many entries, an entry or the total over the caps, an entry that inflates past its stored size.
    kOverLimits = 3,
    // An entry name that could leave the folder (with `Limits::refuseUnsafeNames`).
    kUnsafeName = 4,
    // The declared total does not fit on the disk ("磁盘空间不足").
    kNoSpace = 5,
    // `Limits::cancel` was set while unpacking.
    kCancelled = 6,
    // Two entries of one name (with `Limits::refuseRepeatedNames`).
    kRepeatedName = 7,
    // An entry or the whole archive past the ratio cap, or entries that share compressed bytes: the
    // archive inflates far beyond what it holds. (8 is the entry reader's missing entry.)
    kInflatesAbnormally = 9,
};

// The notice (untranslated) of kInflatesAbnormally, the same for every reader of archives.
inline constexpr const char* kInflatesAbnormallyText = "压缩包解压后体积异常~";

// Bytes written so far of the total the archive declares for the entries being unpacked.
using Progress = std::function<void(qint64 written, qint64 total)>;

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
// nothing is written). An entry that deflating would shrink past the ratio cap (a silent recording) is
// stored as it is, so that no reader of archives refuses what this writes. An unreadable file, or two
// files with one base name, fail the call and leave `outputPath` as it was.
Expected<QString> createZipArchive(const QStringList& files, const QString& outputPath);

// Unpacks every file entry into `folder` (creating the folders on the way), each replacing a file of
// its name; folder entries are skipped. The call returns after the last write. A file that is not a
// readable archive, an entry over the size or ratio caps, entries that together pass the ratio cap of the
// whole archive, a repeated name or a declared total that does not fit on the disk fails before anything
// is written. Declared sizes may lie: an entry that
// inflates past its declared size or the ratio cap, or unpacked bytes over the total cap, fail the
// call, and every file this call created is removed again; a failed write does the same. `progress`
// is called after every chunk.
Expected<Extracted> extractZipArchive(const QString& archivePath, const QString& folder, const EntryFilter& filter = {},
                                      const Limits& limits = {}, const Progress& progress = {});

// False for a name that is empty, absolute, holds a ".." part, a drive letter or any ":".
bool isSafeEntryName(const QString& name);
// A filter for callers that accept only flat names (media files): no folder part at all.
bool isPlainName(const QString& name);

} // namespace ZipUtil
