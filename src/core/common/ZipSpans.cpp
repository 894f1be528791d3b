#include "ZipSpans.h"

#include "ZipUtil.h"

#include <QByteArrayView>
#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace ZipUtil {
namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kZip64End = 0x06064b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kDirectoryEntrySize = 46;
constexpr quint32 kUnset32 = 0xffffffffu;

// Little-endian reads within the mapped file; every read is bounds-checked by `has`.
struct Bytes
{
    const uchar* data;
    qint64 size;

    bool has(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at <= size && length <= size - at; }
    quint64 le(qint64 at, int width) const
    {
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | data[at + i];
        return value;
    }
};

struct Span
{
    quint64 start;
    quint64 end;
};

Error damaged(const QString& archivePath, const char* why)
{
    return Error{kDamaged, QStringLiteral("%1 is damaged: %2").arg(archivePath, QLatin1String(why))};
}

// The 64-bit values a directory entry moved into its extra field, in the order the format gives them.
bool readZip64Extra(const Bytes& b, qint64 at, qint64 length, quint64& compressed, quint64& offset, bool wantCompressed,
                    bool wantOffset, bool wantSize)
{
    const qint64 end = at + length;
    while (at + 4 <= end) {
        const quint64 id = b.le(at, 2);
        const qint64 size = qint64(b.le(at + 2, 2));
        const qint64 body = at + 4;
        if (body + size > end) return false;
        if (id == 0x0001) {
            qint64 p = body;
            const auto take = [&](quint64& out) {
                if (p + 8 > body + size) return false;
                out = b.le(p, 8);
                p += 8;
                return true;
            };
            quint64 ignored = 0;
            if (wantSize && !take(ignored)) return false;
            if (wantCompressed && !take(compressed)) return false;
            if (wantOffset && !take(offset)) return false;
            return true;
        }
        at = body + size;
    }
    return !wantCompressed && !wantOffset;
}

// Where an end record says the directory is, through the 64-bit end when its locator is there, as readers
// decide: an archive of exactly 65,535 entries has none, and its end record's count is the real one.
struct Directory
{
    quint64 count = 0;
    qint64 at = 0;
    const char* damage = nullptr; // why it cannot be read
};

Directory directoryOf(const Bytes& b, qint64 end)
{
    Directory d{b.le(end + 10, 2), qint64(b.le(end + 16, 4))};
    if (const qint64 locator = end - 20; b.has(locator, 20) && b.le(locator, 4) == kZip64Locator) {
        const quint64 zip64End = b.le(locator + 8, 8);
        if (!b.has(qint64(std::min<quint64>(zip64End, quint64(b.size))), 56) || b.le(qint64(zip64End), 4) != kZip64End)
            return {0, 0, "no 64-bit end"};
        d.count = b.le(qint64(zip64End) + 32, 8);
        d.at = qint64(std::min<quint64>(b.le(qint64(zip64End) + 48, 8), quint64(b.size)));
    }
    return d;
}

// Whether the directory's entries follow one another within the file, each under its signature.
bool walkable(const Bytes& b, const Directory& d)
{
    qint64 at = d.at;
    for (quint64 i = 0; i < d.count; ++i) {
        if (!b.has(at, kDirectoryEntrySize) || b.le(at, 4) != kDirectoryEntry) return false;
        at += kDirectoryEntrySize + qint64(b.le(at + 28, 2) + b.le(at + 30, 2) + b.le(at + 32, 2));
    }
    return true;
}

// The directory of the one end record in the last 64 KiB whose directory can be read. A second one (a decoy
// inside the comment, say) refuses the archive: readers choose between them by rules of their own, disk
// fields included, so the directory walked here might not be the one that is unpacked. The signature found
// inside a stored archive, whose directory is not where its record says, is no end record.
Expected<Directory> readableDirectory(const QString& archivePath, const Bytes& b)
{
    std::optional<Directory> readable;
    std::optional<Directory> lastInFile;
    for (qint64 at = b.size - kEndSize; at >= std::max<qint64>(0, b.size - kEndSize - 0xffff); --at) {
        if (b.le(at, 4) != kEndOfDirectory || at + kEndSize + qint64(b.le(at + 20, 2)) > b.size) continue;
        const Directory d = directoryOf(b, at);
        if (!lastInFile) lastInFile = d;
        if (d.damage || !walkable(b, d)) continue;
        if (readable) return damaged(archivePath, "more than one end of directory");
        readable = d;
    }
    if (readable) return *readable;
    if (!lastInFile) return damaged(archivePath, "no end of directory");
    // None can be read: the walk of the last one says why.
    if (lastInFile->damage) return damaged(archivePath, lastInFile->damage);
    return *lastInFile;
}

// Whether the directory entry at `at` names the entry libzip holds at `index`, with the same compressed size.
bool sameAsLibzip(zip_t* archive, quint64 index, const Bytes& b, qint64 at, qint64 nameLength, quint64 compressed)
{
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!name || zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_COMP_SIZE)) return false;
    const QByteArrayView ours(reinterpret_cast<const char*>(b.data + at + kDirectoryEntrySize), nameLength);
    return ours == QByteArrayView(name) && stat.comp_size == compressed;
}

} // namespace

Expected<bool> entriesShareBytes(const QString& archivePath, zip_t* archive)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) return Error{1, QStringLiteral("Cannot read %1").arg(archivePath)};
    const qint64 fileSize = file.size();
    if (fileSize < kEndSize) return damaged(archivePath, "no end of directory");
    const uchar* mapped = file.map(0, fileSize);
    if (!mapped) return Error{1, QStringLiteral("Cannot read %1: %2").arg(archivePath, file.errorString())};
    const Bytes b{mapped, fileSize};

    const auto found = readableDirectory(archivePath, b);
    if (!found) return found.error();
    const quint64 count = found->count;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries < 0 || count != quint64(entries))
        return damaged(archivePath, "the directory lists another number of entries");

    std::vector<Span> spans;
    spans.reserve(size_t(entries));
    qint64 at = found->at;
    for (quint64 i = 0; i < count; ++i) {
        if (!b.has(at, kDirectoryEntrySize) || b.le(at, 4) != kDirectoryEntry)
            return damaged(archivePath, "a directory entry is cut short");
        quint64 compressed = b.le(at + 20, 4);
        const quint64 size = b.le(at + 24, 4);
        const qint64 nameLength = qint64(b.le(at + 28, 2));
        const qint64 extraLength = qint64(b.le(at + 30, 2));
        const qint64 commentLength = qint64(b.le(at + 32, 2));
        quint64 offset = b.le(at + 42, 4);
        const qint64 extra = at + kDirectoryEntrySize + nameLength;
        if (!b.has(extra, extraLength + commentLength)) return damaged(archivePath, "a directory entry is cut short");
        if ((compressed == kUnset32 || offset == kUnset32 || size == kUnset32) &&
            !readZip64Extra(b, extra, extraLength, compressed, offset, compressed == kUnset32, offset == kUnset32,
                            size == kUnset32))
            return damaged(archivePath, "a 64-bit size is missing");
        if (!sameAsLibzip(archive, i, b, at, nameLength, compressed))
            return damaged(archivePath, "the directory reads otherwise than the archive reader's");
        // The data follows the entry's own header, whose name and extra field may differ from the directory's.
        const qint64 local = qint64(std::min<quint64>(offset, quint64(fileSize)));
        if (!b.has(local, kLocalHeaderSize) || b.le(local, 4) != kLocalHeader)
            return damaged(archivePath, "an entry's header is missing");
        const quint64 data = quint64(local) + kLocalHeaderSize + b.le(local + 26, 2) + b.le(local + 28, 2);
        if (data > quint64(fileSize) || compressed > quint64(fileSize) - data)
            return damaged(archivePath, "an entry reaches past the end of the file");
        spans.push_back({quint64(local), data + compressed});
        at = extra + extraLength + commentLength;
    }
    std::sort(spans.begin(), spans.end(), [](const Span& l, const Span& r) { return l.start < r.start; });
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].start < spans[i - 1].end) return true;
    return false;
}

} // namespace ZipUtil
