/*
 * Derives the column count and cell size from a width, then places cells row by row.
 */
#include "CardGrid.h"

#include <algorithm>
#include <cmath>

CardGrid CardGrid::forWidth(double width)
{
    CardGrid grid;
    const double inner = width - 2 * kMargin;
    // Width 360 leaves 328 inside, so 2 columns, each (328 - 16) / 2 = 156 wide.
    grid.columns = std::max(2, int(std::floor(inner / kColumnStep)));
    grid.cellWidth = std::max(0.0, (inner - (grid.columns - 1) * kGap) / grid.columns);
    grid.cellHeight = grid.cellWidth / kAspect;
    return grid;
}

QRectF CardGrid::cellRect(int index) const
{
    const int row = index / columns;
    const int column = index % columns;
    return QRectF(kMargin + column * (cellWidth + kGap), row * (cellHeight + kGap), cellWidth, cellHeight);
}

double CardGrid::height(int count) const
{
    // Rounds up: 5 cells in 2 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    return rows ? rows * cellHeight + (rows - 1) * kGap : 0;
}
