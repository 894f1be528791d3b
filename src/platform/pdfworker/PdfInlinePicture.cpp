// How many bytes of a content stream an inline picture's data takes, as the PDF library measures it:
// by its size when it has no filter, else by what its first filter's decoder consumes. The library
// then reads tokens up to "EI"; the caller does that part.

#include "PdfInlinePicture.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace PdfInlinePicture {

namespace {

// The size of the output buffer in flate, which is written over each round: the decoded bytes are
// only counted.
constexpr qint64 kChunk = 64 * 1024;

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == 0;
}

// zlib's own reading, fed the rest of the stream at once as the library feeds it.
Taken flate(QByteArrayView data, qint64 cap)
{
    Taken taken;
    z_stream stream{};
    // Leaves bytes at -1, the mark for data that cannot be read.
    if (inflateInit(&stream) != Z_OK) return taken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(std::min<qsizetype>(data.size(), 0x7fffffff));
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        taken.decoded += buffer.size() - qint64(stream.avail_out);
        if (taken.decoded > cap) {
            taken.pastCap = true;
            break;
        }
        // The end of the data, damage and input that has run out all finish the reading here.
        if (status != Z_OK) break;
    }
    // What zlib has consumed, so the bytes after the compressed data are left to the caller.
    taken.bytes = qint64(stream.total_in);
    inflateEnd(&stream);
    return taken;
}

// Follows the codes but keeps only the length of each string, which is enough to count the output.
// The bytes taken end with the byte that holds the last code read.
Taken lzw(QByteArrayView data, bool earlyChange, qint64 cap)
{
    Taken taken;
    std::vector<qint64> lengths;
    // 256 single bytes and the two control codes, so the first string added gets number 258.
    const auto clear = [&] { lengths.assign(258, 1); };
    clear();
    int width = 9;
    qint64 bit = 0;
    qint64 previous = -1;
    const qint64 bits = qint64(data.size()) * 8;
    while (bit + width <= bits) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code = (code << 1) | ((quint8(data[bit / 8]) >> (7 - bit % 8)) & 1);
        if (code == 257) break;
        if (code == 256) {
            clear();
            width = 9;
            previous = -1;
            continue;
        }
        const qint64 size = qint64(lengths.size());
        // A code that no table entry can explain ends the data; its own bits count as read.
        if (code > size || (code == size && previous < 0)) break;
        const qint64 length = code < size ? lengths[size_t(code)] : lengths[size_t(previous)] + 1;
        taken.decoded += length;
        if (taken.decoded > cap) {
            taken.pastCap = true;
            break;
        }
        if (previous >= 0 && size < 4096) lengths.push_back(lengths[size_t(previous)] + 1);
        previous = code;
        // With the early change the codes grow to 10 bits at 511 entries, without it at 512.
        const qint64 next = qint64(lengths.size()) + (earlyChange ? 1 : 0);
        if (next >= (qint64(1) << width) && width < 12) ++width;
    }
    // Rounds up to whole bytes: two codes of 9 bits are 18 bits and take 3 bytes.
    taken.bytes = std::min<qint64>(data.size(), (bit + 7) / 8);
    return taken;
}

// Stops at the first byte that cannot belong to the data and counts it too: "abc~>" gives 4, up to
// and with the '~'.
qint64 ascii85(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && ((data[i] >= '!' && data[i] <= 'u') || data[i] == 'z' || isLineSpace(data[i])))
        ++i;
    return i < data.size() ? i + 1 : i;
}

// The closing '>' is counted, but another character that is no hex digit is not: "41>" gives 3,
// "41 Q" gives 3 as well and leaves the 'Q'.
qint64 asciiHex(QByteArrayView data)
{
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (isLineSpace(c)) continue;
        if (c == '>') return i + 1;
        if (!std::isxdigit(quint8(c))) return i;
    }
    return data.size();
}

// Hops from one length byte to the next: 2 stands before three bytes and moves on by 4, 253 stands
// before one and moves on by 2. A hop past the end counts as all of the data.
qint64 runLength(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size()) {
        const int c = quint8(data[i]);
        if (c == 128) return i + 1;
        i += c < 128 ? c + 2 : 2;
    }
    return data.size();
}

// The JPEG's markers and scans up to its end marker.
qint64 jpeg(QByteArrayView data)
{
    qsizetype i = 2;
    // Data without the start marker FF D8 is not read at all.
    if (data.size() < 2 || quint8(data[0]) != 0xFF || quint8(data[1]) != 0xD8) return -1;
    while (i + 1 < data.size()) {
        if (quint8(data[i]) != 0xFF) {
            ++i;
            continue;
        }
        const int marker = quint8(data[i + 1]);
        if (marker == 0xD9) return i + 2;
        // These markers have no length after them: a stuffed zero, the restarts D0 to D7, and 01.
        // A second FF is only fill, so one byte is passed and that FF may still begin a marker.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (i + 3 >= data.size()) break;
        // The length counts its own two bytes but not the marker, so a length of 16 moves on by
        // 18.
        i += 2 + ((quint8(data[i + 2]) << 8) | quint8(data[i + 3]));
    }
    return data.size();
}

} // namespace

// Only Flate and LZW count what they make and heed the cap. A filter that is not listed leaves
// bytes at -1.
Taken measure(QByteArrayView data, const QByteArray& filter, bool earlyChange, qint64 cap)
{
    if (filter == "FlateDecode") return flate(data, cap);
    if (filter == "LZWDecode") return lzw(data, earlyChange, cap);
    Taken taken;
    if (filter == "ASCII85Decode") taken.bytes = ascii85(data);
    if (filter == "ASCIIHexDecode") taken.bytes = asciiHex(data);
    if (filter == "RunLengthDecode") taken.bytes = runLength(data);
    if (filter == "DCTDecode") taken.bytes = jpeg(data);
    if (filter == "CCITTFaxDecode") taken.unknown = true;
    return taken;
}

// One table serves keys and values. A name that is not in it comes back unchanged, so full names
// pass through.
QByteArray fullName(const QByteArray& name)
{
    static const QHash<QByteArray, QByteArray> names{
        {"AHx", "ASCIIHexDecode"}, {"A85", "ASCII85Decode"},  {"LZW", "LZWDecode"},  {"Fl", "FlateDecode"},
        {"RL", "RunLengthDecode"}, {"CCF", "CCITTFaxDecode"}, {"DCT", "DCTDecode"},  {"G", "DeviceGray"},
        {"RGB", "DeviceRGB"},      {"CMYK", "DeviceCMYK"},    {"I", "Indexed"},      {"BPC", "BitsPerComponent"},
        {"CS", "ColorSpace"},      {"D", "Decode"},           {"DP", "DecodeParms"}, {"F", "Filter"},
        {"H", "Height"},           {"IM", "ImageMask"},       {"W", "Width"}};
    return names.value(name, name);
}

} // namespace PdfInlinePicture
