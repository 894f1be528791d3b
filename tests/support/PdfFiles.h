#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// PDF files for tests and benchmarks, written with Qt's own writer: `pages` pages of `size`, each filled
// with a band of its own colour (drawn without text, so no font database is needed).
inline bool writePdf(const QString& path, int pages, const QPageSize& size = QPageSize(QPageSize::A4))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        const QRect page = painter.viewport();
        painter.fillRect(QRect(0, 0, page.width(), page.height() / 3), QColor::fromHsv((i * 47) % 360, 200, 220));
    }
    return painter.end();
}

// A zlib stream of one fixed-code deflate block: `unit` once, then runs of 258 bytes copied from
// `unit.size()` back, until `bytes` bytes (rounded up to whole runs). Each run takes 15 bits at most,
// so a few megabytes stand for gigabytes. The checksum is left zero: a reader meets it only at the end.
inline QByteArray repeatingDeflate(const QByteArray& unit, qint64 bytes)
{
    QByteArray out("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int length) { // LSB first, as deflate packs its fields
        bits |= value << count;
        count += length;
        while (count >= 8) {
            out.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    const auto reversed = [](quint32 code, int length) { // Huffman codes go MSB first
        quint32 turned = 0;
        for (int i = 0; i < length; ++i)
            turned |= ((code >> i) & 1u) << (length - 1 - i);
        return turned;
    };
    put(1, 1); // the last block
    put(1, 2); // fixed codes
    for (char c : unit) {
        const auto byte = quint8(c);
        if (byte < 144)
            put(reversed(0x30 + byte, 8), 8);
        else
            put(reversed(0x190 + byte - 144, 9), 9);
    }
    // The distance's code and extra bits (unit sizes up to 256).
    const int distance = int(unit.size());
    int code = 0;
    int extra = 0;
    int base = 1;
    if (distance <= 4) {
        code = distance - 1;
        base = distance;
    } else {
        for (code = 4;; ++code) {
            extra = code / 2 - 1;
            base = (1 << (code / 2)) + 1 + (code % 2) * (1 << extra);
            if (distance < base + (1 << extra)) break;
        }
    }
    // Length 258 (code 285), then the distance.
    const quint32 run =
        reversed(0xC0 + (285 - 280), 8) | reversed(quint32(code), 5) << 8 | quint32(distance - base) << 13;
    const int runBits = 13 + extra;
    out.reserve(out.size() + (bytes / 258) * runBits / 8 + 64);
    for (qint64 made = unit.size(); made < bytes; made += 258)
        put(run, runBits);
    put(0, 7); // the end of the block
    put(0, 7);
    out.append(QByteArray(4, '\0'));
    return out;
}

// An LZW stream (with PDF's early change) that decodes to at least `bytes` of `fill`: each code stands for
// one byte more than the one before, up to codes of 3 839 bytes in 12 bits.
inline QByteArray repeatingLzw(char fill, qint64 bytes)
{
    QByteArray out;
    quint64 bits = 0;
    int count = 0;
    int width = 9;
    const auto put = [&](int code) { // MSB first
        bits = (bits << width) | quint64(code);
        count += width;
        while (count >= 8) {
            out.append(char((bits >> (count - 8)) & 0xff));
            count -= 8;
        }
    };
    put(256);
    int size = 258;
    put(quint8(fill));
    for (qint64 made = 1; made < bytes;) {
        // The next code is the one the reader is about to add, until its table is full.
        const int code = size < 4096 ? size : 4095;
        put(code);
        made += code - 256;
        if (size < 4096) ++size;
        if (size + 1 >= (1 << width) && width < 12) ++width;
    }
    put(257);
    if (count > 0) out.append(char((bits << (8 - count)) & 0xff));
    return out;
}

// A PDF of the given objects (numbered from 1; the first is the catalog) with its cross-reference table.
inline bool writePdfObjects(const QString& path, const QList<QByteArray>& bodies)
{
    QByteArray pdf("%PDF-1.4\n");
    QList<qint64> offsets;
    for (const QByteArray& body : bodies) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qint64 xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

inline QByteArray pdfStream(const QByteArray& dictionary, const QByteArray& bytes)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(bytes.size()) + " >>\nstream\n" + bytes +
           "\nendstream";
}

// A one-page PDF whose content stream is `stream` under `filter`.
inline bool writeOneStreamPdf(const QString& path, const QByteArray& stream, const QByteArray& filter)
{
    return writePdfObjects(path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>",
                                  pdfStream("/Filter " + filter, stream)});
}

// A one-page PDF whose small content stream draws one form `uses` times, the form holding `paths` stroked
// paths: few bytes, and as many operators as uses times paths.
inline bool writeRepeatedFormPdf(const QString& path, int uses, int paths)
{
    return writePdfObjects(
        path,
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /Fm1 5 0 R >> >> "
         "/Contents 4 0 R >>",
         pdfStream("", QByteArray("q /Fm1 Do Q\n").repeated(uses)),
         pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", QByteArray("0 0 m 1 1 l S\n").repeated(paths))});
}

// A one-page PDF whose content stream passes two Flate filters and inflates to `decodedBytes` of `fill`
// from a file of a few hundred kilobytes at most: the inner stream is repeatingDeflate's, the outer zlib's.
inline bool writeInflatingPdf(const QString& path, qint64 decodedBytes, char fill = ' ')
{
    const QByteArray outer = qCompress(repeatingDeflate(QByteArray(1, fill), decodedBytes), 9).mid(4);
    return writeOneStreamPdf(path, outer, "[/FlateDecode /FlateDecode]");
}

// A one-page PDF whose one LZW content stream decodes to `decodedBytes` of spaces.
inline bool writeLzwPdf(const QString& path, qint64 decodedBytes)
{
    return writeOneStreamPdf(path, repeatingLzw(' ', decodedBytes), "/LZWDecode");
}

// A one-page PDF whose one Flate content stream inflates to `decodedBytes` of short paths, each stroked
// on its own ("0 0 m 1 1 l S"): millions of operators from a file of a few megabytes.
inline bool writeEndlessPathsPdf(const QString& path, qint64 decodedBytes)
{
    return writeOneStreamPdf(path, repeatingDeflate("0 0 m 1 1 l S\n", decodedBytes), "/FlateDecode");
}
