/*
 * Steps an orientation through a fixed cycle of four and tells whether its levels run along x
 * rather than y.
 */
#include "GraphLayout.h"

namespace GraphOrientation {

int next(int orientation)
{
    switch (orientation) {
    case LeftRight:
        return TopBottom;
    case TopBottom:
        return RightLeft;
    case RightLeft:
        return BottomTop;
    default:
        return LeftRight;
    }
}

bool isHorizontal(int orientation)
{
    return orientation == LeftRight || orientation == RightLeft;
}

} // namespace GraphOrientation
