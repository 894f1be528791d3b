#pragma once

#include <QByteArrayView>

// What drawing a shading mesh (types 4 to 7) asks of the PDF library: every triangle or patch, filled
// pixel by pixel, so a few large ones cost as much as many small paths. Read from the mesh's own
// vertices, as the library reads them.
namespace PdfMesh {

struct Layout
{
    int type = 4;
    int flagBits = 0;
    int coordinateBits = 8;
    int componentBits = 8;
    int colours = 1;
    // Where the coordinates map to: x from, x to, y from, y to.
    double decode[4] = {0, 1, 0, 1};
};

// The elements of `data`, each counted as one operator and, for its share of a page of `pageArea`, as
// `fullPage` operators more.
qint64 cost(QByteArrayView data, const Layout& layout, double pageArea, double fullPage);

} // namespace PdfMesh
