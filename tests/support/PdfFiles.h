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

// A one-page PDF whose content stream passes two Flate filters and inflates to `decodedBytes` spaces
// (rounded up to whole runs) from a file of a few hundred kilobytes at most: the inner stream is one
// fixed-code deflate block of a literal and runs of 258 copies, the outer one zlib's.
inline bool writeInflatingPdf(const QString& path, qint64 decodedBytes)
{
    QByteArray inner("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int length) { // LSB first, as deflate packs its fields
        bits |= value << count;
        count += length;
        while (count >= 8) {
            inner.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    const auto reversed = [](quint32 code, int length) {
        quint32 out = 0;
        for (int i = 0; i < length; ++i)
            out |= ((code >> i) & 1u) << (length - 1 - i);
        return out;
    };
    put(1, 1);                       // the last block
    put(1, 2);                       // fixed codes
    put(reversed(0x30 + ' ', 8), 8); // a space (Huffman codes go MSB first)
    // A run of 258 (length code 285) one back (distance code 0), as one 13-bit field.
    const quint32 run = reversed(0xC0 + (285 - 280), 8) | reversed(0, 5) << 8;
    inner.reserve(inner.size() + (decodedBytes / 258) * 13 / 8 + 64);
    for (qint64 made = 1; made < decodedBytes; made += 258)
        put(run, 13);
    put(0, 7); // the end of the block
    put(0, 7);
    inner.append(QByteArray(4, '\0')); // a checksum the reader meets only at the end
    const QByteArray outer = qCompress(inner, 9).mid(4);

    QByteArray pdf("%PDF-1.4\n");
    QList<qint64> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>");
    object("<< /Length " + QByteArray::number(outer.size()) + " /Filter [/FlateDecode /FlateDecode] >>\nstream\n" +
           outer + "\nendstream");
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
