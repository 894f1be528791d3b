/*
 * Turns picked files or an unpacked archive into the items of a batch import. An archive is
 * filtered while it is extracted, then listed and sorted by name, and the resulting files and the
 * count of unsafe entries go into the job's input. Each file is checked by its first bytes and its
 * name only when the job asks for its items. A refused file still yields an item, one whose file
 * step returns an error.
 */
#include "MediaImportEntries.h"

#include "MediaCardFields.h"
#include "common/QVConst.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace MediaImportEntries {

// Empty parts are dropped before counting, so the folder entry "a/" has one part. "a/b.jpg" passes
// with two, "a/b/c.jpg" fails with three, and a leading dot in either part refuses the entry.
bool usableZipEntry(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2) return false;
    for (const QString& part : parts)
        if (part.startsWith(QLatin1Char('.')) || part == QLatin1String("__MACOSX")) return false;
    return true;
}

namespace {

enum class Content { Other, Picture, Video };

// The kind of file `head` (its first bytes) starts, by the signatures of the formats card pages show.
Content contentOf(const QByteArray& head)
{
    // Near the end of a short file mid returns fewer bytes, which simply do not match, so no
    // length check is needed here. The length comes from qstrlen, so a signature given here must
    // not contain a zero byte.
    const auto at = [&head](qsizetype offset, const char* magic) {
        return head.mid(offset, qsizetype(qstrlen(magic))) == QByteArray(magic);
    };
    if (at(0, "\x89PNG\r\n\x1a\n") || at(0, "\xff\xd8\xff") || at(0, "GIF87a") || at(0, "GIF89a") ||
        (at(0, "RIFF") && at(8, "WEBP")))
        return Content::Picture;
    // "BM" alone starts many texts: the header size that follows must be one of the known ones.
    if (at(0, "BM") && head.size() >= 18) {
        // The four bytes at offset 14 are read lowest first: 28 00 00 00 in hex gives 40. The top
        // byte is made unsigned before its shift, so a high bit cannot overflow an int.
        const quint32 header =
            quint8(head[14]) | quint8(head[15]) << 8 | quint8(head[16]) << 16 | quint32(quint8(head[17])) << 24;
        if (header == 12 || header == 40 || header == 52 || header == 56 || header == 108 || header == 124)
            return Content::Picture;
    }
    // Matroska and WebM.
    if (at(0, "\x1a\x45\xdf\xa3")) return Content::Video;
    // The ISO media family: pictures of the AV1 brand, videos of the others; HEIF pictures are not shown.
    if (at(4, "ftyp")) {
        // The brand is the four bytes after "ftyp"; a file that ends within them is neither
        // picture nor video.
        const QByteArray brand = head.mid(8, 4);
        if (brand == "avif" || brand == "avis") return Content::Picture;
        if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "msf1" || brand == "hevc")
            return Content::Other;
        return brand.size() == 4 ? Content::Video : Content::Other;
    }
    return Content::Other;
}

// Compared without case, so "Collection.ANKI2" is reserved too.
bool reservedName(const QString& name)
{
    static const QStringList packageNames{QStringLiteral("collection.anki2"), QStringLiteral("collection.anki21"),
                                          QStringLiteral("collection.anki21b")};
    return QVConst::appCacheMedialList.contains(name, Qt::CaseInsensitive) ||
           packageNames.contains(name, Qt::CaseInsensitive);
}

} // namespace

bool isAcceptedMedia(const QString& path, const QString& name)
{
    if (reservedName(name)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // 32 bytes are enough: the furthest byte contentOf looks at is the BMP header size, which ends
    // at offset 18.
    const Content content = contentOf(file.read(32));
    // Content and name must agree: a PNG named "x.mp4" is refused, and so is a video named
    // "a.Mp4", because isVideo does not know that spelling.
    return content == Content::Other ? false : (content == Content::Video) == MediaCardFields::isVideo(name);
}

Expected<Unpacked> unpackZip(const QString& archive, const QString& folder, const ZipUtil::Limits& limits,
                             const ZipUtil::Progress& progress)
{
    auto extracted = ZipUtil::extractZipArchive(archive, folder, usableZipEntry, limits, progress);
    if (!extracted) return extracted.error();
    Unpacked unpacked;
    // Only unsafe names are counted, so an entry skipped merely by usableZipEntry, such as a
    // "__MACOSX" one, does not become a failed item.
    for (const QString& name : std::as_const(extracted->skipped))
        if (!ZipUtil::isSafeEntryName(name)) ++unpacked.unsafeEntries;
    // One folder alone at the top holds the pictures.
    QDir listed(folder);
    // The folder should be empty before unpacking: a stray file beside a lone subfolder would make
    // two entries here, and the subfolder's pictures would not be listed.
    const QFileInfoList top = listed.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (top.size() == 1 && top.first().isDir()) listed = QDir(top.first().filePath());
    QFileInfoList entries = listed.entryInfoList(QDir::Files);
    // "2.jpg" before "10.jpg", as the row's promise of the pictures' numbers says. A collator of the
    // "C" locale ignores the numeric mode, so one of a real language sorts.
    QCollator numeric(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system());
    numeric.setNumericMode(true);
    std::sort(entries.begin(), entries.end(), [&numeric](const QFileInfo& a, const QFileInfo& b) {
        return numeric.compare(a.fileName(), b.fileName()) < 0;
    });
    unpacked.files.reserve(entries.size());
    for (const QFileInfo& entry : std::as_const(entries))
        unpacked.files.append({entry.filePath(), entry.fileName(), true});
    return unpacked;
}

BatchImportInput input(QList<BatchImportItem::File> files, int unsafeEntries, qint64 deckId)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.modelId = 1000000000000LL;
    input.successText = kSuccess;
    input.emptyText = kNoMedia;
    // The files are captured by value, but their contents are read only when this runs, so the
    // sources must still exist then.
    input.items = [files = std::move(files), unsafeEntries] {
        std::vector<BatchImportItem> items;
        items.reserve(size_t(files.size() + unsafeEntries));
        for (const BatchImportItem::File& file : files) {
            BatchImportItem item;
            if (!isAcceptedMedia(file.source, file.name)) {
                item.makeFiles = [name = file.name]() -> Expected<QList<BatchImportItem::File>> {
                    return Error{1, QStringLiteral("%1 is no picture or video a card shows").arg(name)};
                };
                items.push_back(std::move(item));
                continue;
            }
            item.files = {file};
            // The field names the file as placed, which may differ from the picked name. The sort
            // text keeps that name unescaped, while the field HTML escapes it. With nothing
            // placed, both stay empty.
            item.fields = [](const QStringList& placed, qint64) {
                return placed.isEmpty()
                           ? ImporterRows::Fields()
                           : ImporterRows::Fields{MediaCardFields::fieldFor(placed.first()), placed.first()};
            };
            items.push_back(std::move(item));
        }
        // The names were not kept, only their number, so two unsafe entries give two items with
        // the same message.
        for (int i = 0; i < unsafeEntries; ++i) {
            BatchImportItem skipped;
            skipped.makeFiles = []() -> Expected<QList<BatchImportItem::File>> {
                return Error{1, QStringLiteral("an archive entry with an unsafe name")};
            };
            items.push_back(std::move(skipped));
        }
        return items;
    };
    return input;
}

} // namespace MediaImportEntries
