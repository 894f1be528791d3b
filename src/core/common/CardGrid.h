#pragma once

#include <QRectF>

// The geometry of every card grid: 16 free at each side and between cells, as many 148-wide columns as
// fit but never fewer than two, cells standing 136 : 155.
struct CardGrid
{
    static constexpr double kMargin = 16;
    static constexpr double kGap = 16;
    static constexpr double kColumnStep = 148;
    // Width to height.
    static constexpr double kAspect = 136.0 / 155.0;

    int columns = 2;
    double cellWidth = 0;
    double cellHeight = 0;

    static CardGrid forWidth(double width);
    // The cell at `index`, counted across rows, with the grid's top at 0.
    QRectF cellRect(int index) const;
    // The height of `count` cells with no gap below the last row.
    double height(int count) const;
};
