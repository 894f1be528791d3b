/*
 * Builds the XML parts of a small workbook and packs named entries into a ZIP archive with libzip.
 * parts() turns a Book into entries whose ids and file names agree, and both writers add their
 * list through addEntries(). libzip reads the sources only in zip_close(), so their data has to
 * live until then, and a failure before it discards the archive. writeZipWithBlankEntry()
 * afterwards reopens the finished file and overwrites the size fields of one entry.
 */
#include "XlsxFiles.h"

#include <QFile>

#include <zip.h>

#include <cstring>
#include <memory>

namespace XlsxFiles {
namespace {

const QByteArray kRelsHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
const QByteArray kTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The type is only the last word, such as "styles", which is appended to kTypes; nothing is
// escaped, so the arguments must be fit for an XML attribute.
QByteArray relationship(const QByteArray& id, const QByteArray& type, const QByteArray& target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + kTypes + type + "\" Target=\"" + target + "\"/>";
}

// Blanks between a prefix and a suffix, produced on demand.
struct BlankSource
{
    QByteArray prefix;
    qint64 fill;
    QByteArray suffix;
    // Position in the whole stream, counted across prefix, blanks and suffix.
    qint64 at = 0;

    qint64 total() const { return prefix.size() + fill + suffix.size(); }
    // Copies from the piece the position lies in and goes on into the next, so one call can span
    // all three. With a prefix of 10, a fill of 100 and a suffix of 5, a read of 50 gives 10
    // prefix bytes and 40 blanks; the next read of 50 gives blanks, and another gives the last 10
    // blanks and the suffix, 15 in all. After that it returns 0, the end of the data.
    qint64 read(char* out, qint64 wanted)
    {
        qint64 done = 0;
        while (done < wanted && at < total()) {
            const qint64 n = qMin(wanted - done, total() - at);
            if (at < prefix.size()) {
                const qint64 k = qMin(n, prefix.size() - at);
                std::memcpy(out + done, prefix.constData() + at, size_t(k));
                done += k;
                at += k;
            } else if (at < prefix.size() + fill) {
                const qint64 k = qMin(n, prefix.size() + fill - at);
                std::memset(out + done, ' ', size_t(k));
                done += k;
                at += k;
            } else {
                const qint64 from = at - prefix.size() - fill;
                const qint64 k = qMin(n, suffix.size() - from);
                std::memcpy(out + done, suffix.constData() + from, size_t(k));
                done += k;
                at += k;
            }
        }
        return done;
    }
};

// libzip drives the source through these commands; state is the BlankSource, which is deleted on
// ZIP_SOURCE_FREE and must not be used after that.
zip_int64_t blankCallback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<BlankSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Rewinds, so that a source opened again is read from its start.
        source->at = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return source->read(static_cast<char*>(data), qint64(length));
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        // The real length, known without producing a byte; libzip reads the field only when its
        // valid flag is set.
        stat->size = zip_uint64_t(source->total());
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 0;
    case ZIP_SOURCE_FREE:
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // No seek command is offered, so the data is read front to back. The -1 ends the argument
        // list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

// Stops at the first entry that fails and leaves the archive open; the caller discards it.
bool addEntries(zip_t* archive, const Entries& entries)
{
    for (const auto& [name, bytes] : entries) {
        // Copied into a buffer libzip frees, so the caller's bytes need not outlive the archive. libzip keeps
        // no pointer to an empty buffer (and so would never free it): an empty entry gets none.
        void* copy = bytes.isEmpty() ? nullptr : std::malloc(size_t(bytes.size()));
        if (copy) std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), copy ? 1 : 0);
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) return false;
    }
    return true;
}

// Lowest byte first, as ZIP stores its numbers: 0x01020304 becomes 04 03 02 01. The four bytes
// must already exist.
void writeLittleEndian(QByteArray& bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

quint16 readShort(const QByteArray& bytes, qsizetype at)
{
    // Through uchar, bytes from 0x80 up do not turn negative: E8 03 gives 232 + 768 = 1000.
    return quint16(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8));
}

} // namespace

QByteArray worksheet(const QByteArray& sheetData)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           sheetData + "</sheetData></worksheet>";
}

Entries parts(const Book& book)
{
    Entries entries;
    entries.append(
        {"_rels/.rels", kRelsHead + relationship("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>"});
    QByteArray sheets;
    QByteArray rels = kRelsHead;
    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        // One number ties the pieces together: the first sheet gets the name Sheet1, sheetId 1,
        // the relationship rId1 and the file sheet1.xml.
        const QByteArray n = QByteArray::number(i + 1);
        sheets += "<sheet name=\"Sheet" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += relationship("rId" + n, "worksheet", "worksheets/sheet" + n + ".xml");
        entries.append({"xl/worksheets/sheet" + n + ".xml", book.sheets[i]});
    }
    if (!book.sharedStrings.isEmpty()) {
        // Ids ending in a letter cannot collide with the numbered ones of the sheets.
        rels += relationship("rIdS", "sharedStrings", "sharedStrings.xml");
        entries.append({"xl/sharedStrings.xml", book.sharedStrings});
    }
    if (!book.styles.isEmpty()) {
        rels += relationship("rIdT", "styles", "styles.xml");
        entries.append({"xl/styles.xml", book.styles});
    }
    entries.append({"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    entries.append(
        {"xl/workbook.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                                QByteArray(book.date1904 ? "<workbookPr date1904=\"1\"/>" : "") + "<sheets>" + sheets +
                                "</sheets></workbook>"});
    return entries;
}

bool writeZip(const QString& path, const Entries& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    if (!addEntries(archive, entries)) {
        zip_discard(archive);
        return false;
    }
    // Compression and writing happen here, so a full disk, for one, shows only in this result.
    return zip_close(archive) == 0;
}

bool writeZipWithBlankEntry(const QString& path, const Entries& entries, const QByteArray& name,
                            const QByteArray& prefix, qint64 fillBytes, const QByteArray& suffix, quint32 declaredSize)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    // Passed to the source, whose free command deletes it.
    auto* state = new BlankSource{prefix, fillBytes, suffix};
    zip_source_t* source = zip_source_function(archive, blankCallback, state);
    if (!addEntries(archive, entries) || !source || zip_file_add(archive, name.constData(), source, 0) < 0) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) return false;

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    // Only the compressed file is held in memory, and blanks compress very well. In a local header
    // the uncompressed size is at offset 22, the name's length at 26 and the name at 30.
    QByteArray bytes = file.readAll();
    // The local header and the central directory record of this entry only.
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        if (bytes.mid(at + 30, readShort(bytes, at + 26)) == name) writeLittleEndian(bytes, at + 22, declaredSize);
    // The central directory record has the size at 24, the name's length at 28 and the name at 46.
    // Both places get the same value, so they agree whichever one a reader uses.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        if (bytes.mid(at + 46, readShort(bytes, at + 28)) == name) writeLittleEndian(bytes, at + 24, declaredSize);
    // Fields were overwritten in place, so the length is unchanged and the write covers the old
    // content exactly.
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

} // namespace XlsxFiles
