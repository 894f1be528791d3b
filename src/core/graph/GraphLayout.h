#pragma once

#include "GraphModel.h"
#include "common/Expected.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Which way a layout's levels run: 1 top to bottom, 2 bottom to top, 3 left to right, 4 right to left.
namespace GraphOrientation {

inline constexpr int TopBottom = 1;
inline constexpr int BottomTop = 2;
inline constexpr int LeftRight = 3;
inline constexpr int RightLeft = 4;

// The rotate button's turn: 3 → 1 → 4 → 2 → 3; anything else starts again at left to right.
int next(int orientation);
bool isHorizontal(int orientation);

} // namespace GraphOrientation

struct EdgeRoute
{
    qint64 from = 0;
    qint64 to = 0;
    // A start point followed by groups of two control points and an end point (cubic Bézier pieces).
    QList<QPointF> points;
    // Where the arrowhead's point lies when the curve stops short of it.
    std::optional<QPointF> tip;
};

// Where a layout put each node (its box) and how each edge runs, in the model's edge order, with the
// top left of all boxes at (0, 0).
struct GraphLayoutResult
{
    QHash<qint64, QRectF> nodes;
    QList<EdgeRoute> edges;
    QRectF bounds;
};

// Places the nodes of a model, given each node's size (a node without one is 0 × 0).
class GraphLayout
{
public:
    virtual ~GraphLayout() = default;
    virtual Expected<GraphLayoutResult> layout(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes) const = 0;
};

struct LayeredLayoutSettings
{
    double nodeSeparation = 35;
    double levelSeparation = 35;
    int orientation = GraphOrientation::LeftRight;
};
