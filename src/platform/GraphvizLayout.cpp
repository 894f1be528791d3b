/*
 * Computes node boxes and edge curves by handing the graph to Graphviz's dot engine. Nodes are
 * created under their ids with fixed sizes, edges follow, and the layout runs once over the whole
 * graph. The results are then read back, moved so that the box's top left corner is the origin,
 * and flipped to a downward y axis. An empty graph returns an empty result without starting
 * Graphviz.
 */
#include "GraphvizLayout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <QByteArray>

#include <memory>

namespace {

// Graphviz measures in points and inches; the view in pixels, taken as points.
constexpr double kPointsPerInch = 72.0;

const char* graphvizRankDir(int orientation)
{
    switch (orientation) {
    case GraphOrientation::TopBottom:
        return "TB";
    case GraphOrientation::BottomTop:
        return "BT";
    case GraphOrientation::RightLeft:
        return "RL";
    // Left to right is also the answer for a value outside the known orientations.
    default:
        return "LR";
    }
}

// agsafeset declares the attribute with an empty default if the graph does not know it yet, where
// plain agset would fail. Graphviz keeps its own copy of the value, so temporaries may be passed.
void graphvizSet(void* object, const char* name, const QByteArray& value)
{
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.constData()), const_cast<char*>(""));
}

QByteArray graphvizInches(double pixels)
{
    // 36 pixels become "0.5000". The number is written with a decimal point whatever the locale,
    // as Graphviz expects.
    return QByteArray::number(pixels / kPointsPerInch, 'f', 4);
}

struct GraphvizContext
{
    GVC_t* gvc = gvContext();
    Agraph_t* graph = nullptr;
    bool laidOut = false;

    ~GraphvizContext()
    {
        // The layout data hangs on the graph and the graph is used with the context, so they are
        // released in this order. Running in the destructor covers the early error returns as
        // well.
        if (graph && laidOut) gvFreeLayout(gvc, graph);
        if (graph) agclose(graph);
        if (gvc) gvFreeContext(gvc);
    }
};

} // namespace

Expected<GraphLayoutResult> GraphvizLayout::layout(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes) const
{
    GraphLayoutResult result;
    if (graph.isEmpty()) return result;

    GraphvizContext context;
    if (!context.gvc) return Error{1, QStringLiteral("Graphviz could not start")};
    agseterr(AGMAX); // problems come back as the result, not on the console
    context.graph = agopen(const_cast<char*>("links"), Agdirected, nullptr);
    graphvizSet(context.graph, "rankdir", graphvizRankDir(m_settings.orientation));
    graphvizSet(context.graph, "nodesep", graphvizInches(m_settings.nodeSeparation));
    graphvizSet(context.graph, "ranksep", graphvizInches(m_settings.levelSeparation));

    QHash<qint64, Agnode_t*> nodes;
    for (qint64 id : graph.nodes()) {
        QByteArray name = QByteArray::number(id);
        Agnode_t* node = agnode(context.graph, name.data(), 1);
        const QSizeF size = sizes.value(id);
        graphvizSet(node, "shape", "box");
        // With a fixed size and an empty label, the box keeps the given measures instead of
        // growing around text.
        graphvizSet(node, "fixedsize", "true");
        graphvizSet(node, "label", "");
        graphvizSet(node, "width", graphvizInches(size.width()));
        graphvizSet(node, "height", graphvizInches(size.height()));
        nodes.insert(id, node);
    }
    QList<Agedge_t*> edges;
    // Both ends must be among graph.nodes(). The null name makes each edge a new one, so parallel
    // edges stay separate, and the list keeps the order of graph.edges(), by which the routes are
    // paired below.
    for (const GraphEdge& edge : graph.edges())
        edges.append(agedge(context.graph, nodes.value(edge.from), nodes.value(edge.to), nullptr, 1));

    if (gvLayout(context.gvc, context.graph, "dot") != 0)
        return Error{1, QStringLiteral("Graphviz layout failed: %1").arg(QString::fromUtf8(aglasterr()))};
    context.laidOut = true;

    // Graphviz's y axis points up.
    const boxf box = GD_bb(context.graph);
    // With a box from (0, 0) to (200, 100), Graphviz's point (30, 80) becomes (30, 20).
    auto point = [&](pointf p) { return QPointF(p.x - box.LL.x, box.UR.y - p.y); };
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        const QSizeF size = sizes.value(it.key());
        const QPointF centre = point(ND_coord(it.value()));
        // Graphviz gives the centre, QRectF wants the corner: a 20 by 10 node centred at (50, 40)
        // starts at (40, 35).
        result.nodes.insert(it.key(), QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                                             size.width(), size.height()));
    }
    for (qsizetype i = 0; i < edges.size(); ++i) {
        EdgeRoute route{graph.edges()[i].from, graph.edges()[i].to, {}};
        const splines* spline = ED_spl(edges[i]);
        if (spline && spline->size > 0) {
            const bezier& curve = spline->list[0];
            // The list holds a start point followed by groups of three: two control points and an
            // end point. With an arrowhead the curve stops at the arrow's base, and ep is its tip.
            for (int k = 0; k < curve.size; ++k)
                route.points.append(point(curve.list[k]));
            if (curve.eflag) route.tip = point(curve.ep);
        }
        result.edges.append(route);
    }
    // Graphviz rounds its box to whole points; the boxes handed out must lie inside.
    result.bounds = QRectF(0, 0, box.UR.x - box.LL.x, box.UR.y - box.LL.y);
    for (const QRectF& node : std::as_const(result.nodes))
        result.bounds = result.bounds.united(node);
    return result;
}
