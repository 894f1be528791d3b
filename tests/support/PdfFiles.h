#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPair>
#include <QPdfWriter>
#include <QPen>
#include <QPoint>
#include <QString>

#include <array>
#include <cmath>
#include <functional>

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
// Each of `strays` (a number and a body) stands after them under a number already taken, left out of
// the table, as a careless or a hostile writer may leave one.
inline bool writePdfObjects(const QString& path, const QList<QByteArray>& bodies,
                            const QList<QPair<int, QByteArray>>& strays = {})
{
    QByteArray pdf("%PDF-1.4\n");
    QList<qint64> offsets;
    for (const QByteArray& body : bodies) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    }
    for (const auto& [number, body] : strays)
        pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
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

// The same with a cross-reference stream, as newer writers make files: the objects whose numbers are in
// `packed` stand in one object stream, the rest in the file.
inline bool writePdfObjectsWithTableStream(const QString& path, const QList<QByteArray>& bodies,
                                           const QList<int>& packed, const QList<QPair<int, QByteArray>>& strays)
{
    QByteArray pdf("%PDF-1.5\n");
    const int holder = int(bodies.size()) + 1;
    const int table = holder + 1;
    QList<qint64> offsets(table + 1, 0);
    QByteArray header;
    QByteArray packedBodies;
    for (int number = 1; number <= bodies.size(); ++number) {
        if (packed.contains(number)) {
            header += QByteArray::number(number) + ' ' + QByteArray::number(packedBodies.size()) + ' ';
            packedBodies += bodies[number - 1] + '\n';
            continue;
        }
        offsets[number] = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + bodies[number - 1] + "\nendobj\n";
    }
    offsets[holder] = pdf.size();
    pdf += QByteArray::number(holder) + " 0 obj\n<< /Type /ObjStm /N " + QByteArray::number(packed.size()) +
           " /First " + QByteArray::number(header.size()) + " /Length " +
           QByteArray::number(header.size() + packedBodies.size()) + " >>\nstream\n" + header + packedBodies +
           "\nendstream\nendobj\n";
    for (const auto& [number, body] : strays)
        pdf += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    offsets[table] = pdf.size();
    QByteArray rows;
    const auto row = [&](int type, qint64 field, int index) {
        rows += char(type);
        for (int shift = 24; shift >= 0; shift -= 8)
            rows += char((field >> shift) & 0xff);
        rows += char((index >> 8) & 0xff);
        rows += char(index & 0xff);
    };
    row(0, 0, 0xffff);
    for (int number = 1; number <= table; ++number) {
        if (packed.contains(number))
            row(2, holder, int(packed.indexOf(number)));
        else
            row(1, offsets[number], 0);
    }
    pdf += QByteArray::number(table) + " 0 obj\n<< /Type /XRef /Size " + QByteArray::number(table + 1) +
           " /W [1 4 2] /Root 1 0 R /Length " + QByteArray::number(rows.size()) + " >>\nstream\n" + rows +
           "\nendstream\nendobj\nstartxref\n" + QByteArray::number(offsets[table]) + "\n%%EOF\n";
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

// A one-page PDF whose page draws `paths` stroked paths from a Flate content stream that the table names,
// while a second object of the same number further on holds one path: a reader that takes the later
// object sees a cheap page, the library draws the table's.
inline bool writeShadowedContentPdf(const QString& path, qint64 paths)
{
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>";
    return writePdfObjects(path,
                           {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", page,
                            pdfStream("/Filter /FlateDecode", repeatingDeflate("0 0 m 1 1 l S\n", paths * 14))},
                           {{4, pdfStream("", "0 0 m 1 1 l S")}});
}

// A one-page PDF of `blocks` inline pictures, each ended by "EI" right after a delimiter and followed by
// 200 KiB of stroked paths and a second "EI" between white space: a reader that wants white space before
// "EI" takes the paths for picture data, the library draws them.
inline bool writeInlinePictureEndPdf(const QString& path, int blocks)
{
    const QByteArray block =
        "BI /W 1 /H 1 /CS /G /BPC 8 ID x>EI\n" + QByteArray("0 0 m 1 1 l S\n").repeated(14630) + "EI\n";
    return writeOneStreamPdf(path, qCompress(block.repeated(blocks), 9).mid(4), "/FlateDecode");
}

// A one-page PDF that shows `glyphs` glyphs of a Type3 font whose one glyph procedure strokes `paths`
// paths: a few bytes of text, glyphs times paths of drawing.
inline bool writeType3GlyphsPdf(const QString& path, int glyphs, int paths)
{
    return writePdfObjects(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /T3 5 0 R >> >> "
               "/Contents 4 0 R >>",
               pdfStream("/Filter /FlateDecode",
                         qCompress("BT /T3 12 Tf 10 400 Td (" + QByteArray(glyphs, 'a') + ") Tj ET", 9).mid(4)),
               "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
               "/CharProcs << /g 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /g] >> /FirstChar 97 "
               "/LastChar 97 /Widths [1] >>",
               pdfStream("/Filter /FlateDecode",
                         qCompress("0 0 d0\n" + QByteArray("0 0 m 900 900 l S\n").repeated(paths), 9).mid(4))});
}

// A one-page PDF whose page draws one free-form triangle mesh (type 4) of `bytes` zero bytes, under two
// Flate filters: a small file whose mesh alone takes gigabytes.
inline bool writeShadingMeshPdf(const QString& path, qint64 bytes)
{
    const QByteArray mesh = qCompress(repeatingDeflate(QByteArray(1, '\0'), bytes), 9).mid(4);
    return writePdfObjects(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Shading << /Sh1 5 0 R >> >> "
               "/Contents 4 0 R >>",
               pdfStream("", "/Sh1 sh"),
               pdfStream("/ShadingType 4 /ColorSpace /DeviceRGB /BitsPerCoordinate 8 /BitsPerComponent 8 "
                         "/BitsPerFlag 8 /Decode [0 595 0 842 0 1 0 1 0 1] /Filter [/FlateDecode /FlateDecode]",
                         mesh)});
}

// A one-page PDF that fills the page once with a tiling pattern of `paths` stroked paths whose cell is
// larger than the page while its step is one unit: the library draws the pattern's content in every one
// of the million cells. `fill` is the page's content that fills with it.
inline bool writeTilingPatternPdf(const QString& path, int paths,
                                  const QByteArray& fill = "/Pattern cs /P1 scn 0 0 595 842 re f")
{
    return writePdfObjects(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Pattern << /P1 5 0 R >> >> "
               "/Contents 4 0 R >>",
               pdfStream("", fill),
               pdfStream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1000 1000] "
                         "/XStep 1 /YStep 1 /Resources << >>",
                         QByteArray("0 0 m 900 900 l S\n").repeated(paths))});
}

// One hatch of a common plotting library's PDF output, in a cell of 72 by 72 points: `style` picks lines
// (diagonal either way, upright, level, crossed), rings small and large, dots, stars, or diagonals with
// rings or crossed doubly, each laid out as that library lays its hatches (six to the cell), over the
// bar's own colour.
inline QByteArray hatchCell(int style)
{
    QByteArray ops = "0 0 0 RG 0.12 0.47 0.71 rg 0 0 72 72 re f 1 w\n";
    const auto num = [](double v) { return QByteArray::number(v, 'f', 3); };
    const auto line = [&](double x0, double y0, double x1, double y1) {
        ops += num(x0 * 72) + ' ' + num(y0 * 72) + " m " + num(x1 * 72) + ' ' + num(y1 * 72) + " l\n";
    };
    // A circle as eight curves, as the library draws one.
    const auto circle = [&](double cx, double cy, double r) {
        constexpr double kPi = 3.14159265358979;
        const double k = 4.0 / 3.0 * std::tan(kPi / 16) * r;
        ops += num((cx + r) * 72) + ' ' + num(cy * 72) + " m\n";
        for (int i = 0; i < 8; ++i) {
            const double a0 = i * kPi / 4;
            const double a1 = (i + 1) * kPi / 4;
            ops += num((cx + r * std::cos(a0) - k * std::sin(a0)) * 72) + ' ' +
                   num((cy + r * std::sin(a0) + k * std::cos(a0)) * 72) + ' ' +
                   num((cx + r * std::cos(a1) + k * std::sin(a1)) * 72) + ' ' +
                   num((cy + r * std::sin(a1) - k * std::cos(a1)) * 72) + ' ' + num((cx + r * std::cos(a1)) * 72) +
                   ' ' + num((cy + r * std::sin(a1)) * 72) + " c\n";
        }
        ops += "h\n";
    };
    const auto star = [&](double cx, double cy, double r) {
        constexpr double kPi = 3.14159265358979;
        for (int i = 0; i < 10; ++i) {
            const double a = kPi / 2 + i * kPi / 5;
            const double radius = i % 2 ? r * 0.38 : r;
            ops += num((cx + radius * std::cos(a)) * 72) + ' ' + num((cy + radius * std::sin(a)) * 72) +
                   (i ? " l\n" : " m\n");
        }
        ops += "h\n";
    };
    // Shapes on alternate rows of seven and six.
    const auto shapes = [&](const std::function<void(double, double)>& shape) {
        for (int row = 0; row <= 6; ++row)
            for (int col = 0; col < (row % 2 ? 6 : 7); ++col)
                shape((col + (row % 2 ? 0.5 : 0.0)) / 6.0, row / 6.0);
    };
    const auto diagonals = [&](int count, bool up) {
        for (int i = 0; i <= count; ++i) {
            const double t = double(i) / count - 0.5;
            up ? line(t, -t, 1 + t, 1 - t) : line(t, 1 + t, 1 + t, t);
        }
    };
    switch (style % 12) {
    case 0:
        diagonals(6, true);
        break;
    case 1:
        diagonals(6, false);
        break;
    case 2:
        for (int i = 0; i < 6; ++i)
            line(i / 6.0, 0, i / 6.0, 1);
        break;
    case 3:
        for (int i = 0; i < 6; ++i)
            line(0, i / 6.0, 1, i / 6.0);
        break;
    case 4:
        for (int i = 0; i < 6; ++i) {
            line(i / 6.0, 0, i / 6.0, 1);
            line(0, i / 6.0, 1, i / 6.0);
        }
        break;
    case 5:
        diagonals(6, true);
        diagonals(6, false);
        break;
    case 6:
        shapes([&](double x, double y) {
            circle(x, y, 0.1);
            circle(x, y, 0.08);
        });
        break;
    case 7:
        shapes([&](double x, double y) {
            circle(x, y, 0.175);
            circle(x, y, 0.155);
        });
        break;
    case 8:
        shapes([&](double x, double y) { circle(x, y, 0.05); });
        break;
    case 9:
        shapes([&](double x, double y) { star(x, y, 0.1); });
        break;
    case 10:
        diagonals(6, true);
        shapes([&](double x, double y) {
            circle(x, y, 0.1);
            circle(x, y, 0.08);
        });
        break;
    default:
        diagonals(12, true);
        diagonals(12, false);
        break;
    }
    return ops + "B\n";
}

// A one-page bar chart as that library writes it: `columns` columns of `stacks` bars stacked, each bar a
// closed path clipped to the axes, filled with one of `styles` hatches (tiling patterns placed from the
// page's top) and edged in black.
inline bool writeHatchedBarChartPdf(const QString& path, int columns, int stacks, int styles)
{
    const double left = 57.6, bottom = 38.016, width = 357.12, height = 266.112;
    const auto num = [](double v) { return QByteArray::number(v, 'f', 3); };
    QByteArray page = "q 1 g 0 0 m 460.8 0 l 460.8 345.6 l 0 345.6 l h f Q\n";
    const double step = width / columns;
    int bar = 0;
    for (int column = 0; column < columns; ++column) {
        double y = bottom;
        for (int stack = 0; stack < stacks; ++stack, ++bar) {
            const double h = height / stacks * (0.2 + 0.8 * ((column * 37 + stack * 11) % 90) / 90.0);
            const double x0 = left + step * (column + 0.1);
            const double x1 = x0 + step * 0.8;
            page += "q " + num(left) + ' ' + num(bottom) + ' ' + num(width) + ' ' + num(height) +
                    " re W n\n/Pattern cs /H" + QByteArray::number(bar % styles + 1) + " scn 0 0 0 RG\n" + num(x0) +
                    ' ' + num(y) + " m " + num(x1) + ' ' + num(y) + " l " + num(x1) + ' ' + num(y + h) + " l " +
                    num(x0) + ' ' + num(y + h) + " l h\nB\nQ\n";
            y += h;
        }
    }
    page +=
        "q 0 g 0.8 w " + num(left) + ' ' + num(bottom) + " m " + num(left) + ' ' + num(bottom + height) + " l S Q\n";
    QByteArray patterns;
    QList<QByteArray> bodies{"<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             {},
                             pdfStream("/Filter /FlateDecode", qCompress(page, 9).mid(4))};
    for (int style = 0; style < styles; ++style) {
        patterns += "/H" + QByteArray::number(style + 1) + ' ' + QByteArray::number(bodies.size() + 1) + " 0 R ";
        bodies.append(pdfStream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 72 72] "
                                "/XStep 72 /YStep 72 /Resources << /ProcSet [/PDF /Text /ImageB /ImageC /ImageI] >> "
                                "/Matrix [1 0 0 1 0 345.6] /Filter /FlateDecode",
                                qCompress(hatchCell(style), 9).mid(4)));
    }
    bodies[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 460.8 345.6] /Resources << /Pattern << " + patterns +
                ">> >> /Contents 4 0 R >>";
    return writePdfObjects(path, bodies);
}

// A one-page A4 PDF holding one scanned picture of 600 dots per inch (4961 by 7016 pixels), as a scanner
// writes it: a colour JPEG over the whole page.
inline bool writeScannedPagePdf(const QString& path)
{
    QImage scan(4961, 7016, QImage::Format_RGB888);
    scan.fill(QColor(250, 248, 240));
    QPainter painter(&scan);
    painter.setPen(QPen(QColor(30, 30, 40), 6));
    for (int line = 0; line < 160; ++line) {
        const int y = 400 + line * 40;
        painter.drawLine(400, y, 400 + (line * 977) % 4100, y);
    }
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !scan.save(&buffer, "JPG", 85)) return false;
    return writePdfObjects(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.3 841.9] /Resources << /XObject << /Im1 5 0 R >> >> "
               "/Contents 4 0 R >>",
               pdfStream("", "q 595.3 0 0 841.9 0 0 cm /Im1 Do Q"),
               pdfStream("/Type /XObject /Subtype /Image /Width 4961 /Height 7016 /ColorSpace /DeviceRGB "
                         "/BitsPerComponent 8 /Filter /DCTDecode",
                         jpeg)});
}

// A one-page PDF whose page, as the table gives it, draws a form of `paths` paths `uses` times, while a
// second page object of the same number further on draws nothing. With `tableStream` the table is a
// cross-reference stream and the real page stands in an object stream.
inline bool writeShadowedPagePdf(const QString& path, int uses, int paths, bool tableStream)
{
    const QList<QByteArray> bodies{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /Fm1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        pdfStream("", QByteArray("q /Fm1 Do Q\n").repeated(uses)),
        pdfStream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", QByteArray("0 0 m 1 1 l S\n").repeated(paths))};
    const QList<QPair<int, QByteArray>> strays{
        {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 6 0 R >>"},
        {6, pdfStream("", "0 0 m 1 1 l S")}};
    return tableStream ? writePdfObjectsWithTableStream(path, bodies, {3}, strays)
                       : writePdfObjects(path, bodies, strays);
}

// A one-page PDF whose page draws one free-form triangle mesh (type 4) of `triangles`, each three points
// on a grid of 255 by 255 over the page, every vertex its own flag, coordinates and colour bytes.
inline bool writeTriangleMeshPdf(const QString& path, const QList<std::array<QPoint, 3>>& triangles)
{
    QByteArray vertices;
    for (const auto& triangle : triangles)
        for (const QPoint& point : triangle)
            vertices +=
                QByteArray("\0", 1) + char(point.x()) + char(point.y()) + char(point.x()) + char(point.y()) + char(128);
    return writePdfObjects(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Shading << /Sh1 5 0 R >> >> "
               "/Contents 4 0 R >>",
               pdfStream("", "/Sh1 sh"),
               pdfStream("/ShadingType 4 /ColorSpace /DeviceRGB /BitsPerCoordinate 8 /BitsPerComponent 8 "
                         "/BitsPerFlag 8 /Decode [0 595 0 842 0 1 0 1 0 1] /Filter /FlateDecode",
                         qCompress(vertices, 9).mid(4))});
}

// A hundred thousand triangles, each spanning much of the page.
inline QList<std::array<QPoint, 3>> largeTriangles()
{
    QList<std::array<QPoint, 3>> triangles;
    for (int i = 0; i < 100000; ++i)
        triangles.append({QPoint((i * 37) % 256, (i * 91) % 256), QPoint((i * 37 + 131) % 256, (i * 91 + 17) % 256),
                          QPoint((i * 37 + 59) % 256, (i * 91 + 203) % 256)});
    return triangles;
}

// A gradient over the page: a grid of 40 by 40 squares, two triangles each.
inline QList<std::array<QPoint, 3>> gradientTriangles()
{
    QList<std::array<QPoint, 3>> triangles;
    const auto at = [](int x, int y) { return QPoint(x * 255 / 40, y * 255 / 40); };
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) {
            triangles.append({at(x, y), at(x + 1, y), at(x, y + 1)});
            triangles.append({at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
        }
    return triangles;
}
