/*
 * Estimates the work of filling a shading mesh by walking its packed vertices. Each triangle or
 * patch costs one operator and a share of a full page's cost in proportion to its area. A bit
 * reader supplies flags, coordinates and colours in stream order, and a record that is cut short
 * ends the walk. Triangles are measured exactly, patches by the box round their control points.
 */
#include "PdfMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PdfMesh {

namespace {

// Reads from the highest bit of each byte down. read does not look for the end, so has must
// confirm the bits first.
class Bits
{
public:
    explicit Bits(QByteArrayView data) : m_data(data) {}

    bool has(qint64 count) const { return m_at + count <= qint64(m_data.size()) * 8; }
    quint64 read(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i, ++m_at)
            value = (value << 1) | ((quint8(m_data[m_at / 8]) >> (7 - m_at % 8)) & 1);
        return value;
    }
    void skip(qint64 count) { m_at += count; }
    void align() { m_at = (m_at + 7) / 8 * 8; }

private:
    QByteArrayView m_data;
    qint64 m_at = 0;
};

struct Point
{
    double x = 0;
    double y = 0;
};

} // namespace

qint64 cost(QByteArrayView data, const Layout& layout, double pageArea, double fullPage)
{
    // The clamps keep each vertex at least two bits long, so the loops below move on, and a
    // coordinate within 32 bits.
    const int coordinate = std::clamp(layout.coordinateBits, 1, 32);
    const int component = std::clamp(layout.componentBits, 1, 16);
    const int flag = layout.type == 5 ? 0 : std::clamp(layout.flagBits, 0, 8);
    const qint64 colour = qint64(std::clamp(layout.colours, 1, 32)) * component;
    // Maps the largest coordinate to 1: with 8 bits, 255 does.
    const double scale = 1.0 / double((quint64(1) << coordinate) - 1);
    Bits bits(data);
    const auto point = [&] {
        const double x = double(bits.read(coordinate)) * scale;
        const double y = double(bits.read(coordinate)) * scale;
        return Point{layout.decode[0] + x * (layout.decode[1] - layout.decode[0]),
                     layout.decode[2] + y * (layout.decode[3] - layout.decode[2])};
    };
    const double page = std::max(pageArea, 1.0);
    double total = 0;
    // The sign of an area only tells the winding. An element counts for one page at most; a
    // quarter page with fullPage 100 adds 26.
    const auto add = [&](double area) { total += 1 + fullPage * std::min(1.0, std::abs(area) / page); };
    if (layout.type == 4 || layout.type == 5) {
        // Each vertex with the two before it: every triangle the library fills, and some it does not.
        Point previous[2];
        for (qint64 count = 0; bits.has(flag + 2 * coordinate + colour); ++count) {
            bits.skip(flag);
            const Point p = point();
            bits.skip(colour);
            if (layout.type == 4) bits.align();
            if (count >= 2)
                add(((previous[1].x - previous[0].x) * (p.y - previous[0].y) -
                     (p.x - previous[0].x) * (previous[1].y - previous[0].y)) /
                    2);
            previous[0] = previous[1];
            previous[1] = p;
        }
    } else {
        const int whole = layout.type == 6 ? 12 : 16;
        for (bool first = true;;) {
            if (!bits.has(flag)) break;
            const quint64 kind = bits.read(flag);
            // A patch with a flag other than 0 shares an edge with the one before, so four points
            // and two colours are not stored again: 8 points instead of 12 for type 6. The first
            // patch has no neighbour and is read in full.
            const int points = kind == 0 || first ? whole : whole - 4;
            const int colours = kind == 0 || first ? 4 : 2;
            if (!bits.has(qint64(points) * 2 * coordinate + colours * colour)) break;
            double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
            for (int i = 0; i < points; ++i) {
                const Point p = point();
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                bottom = std::min(bottom, p.y);
                top = std::max(top, p.y);
            }
            bits.skip(colours * colour);
            bits.align();
            add((right - left) * (top - bottom));
            first = false;
        }
    }
    // Limited before the conversion, since a double beyond the range of qint64 has no defined
    // result.
    return total >= double(std::numeric_limits<qint64>::max() / 4) ? std::numeric_limits<qint64>::max() / 4
                                                                   : qint64(total);
}

} // namespace PdfMesh
