/*
 * Draws a graph as a tidy tree, working across and along the levels until the boxes are made.
 * `layout` has `tidyForest` turn the graph into nodes linked by index under a virtual root at 0,
 * lets `TidyWalk` set each node's `x` and `depth`, then derives level positions, boxes and edge
 * curves from them. `firstWalk` goes bottom up and stores provisional positions; `secondWalk` goes
 * top down and adds up the offsets still owed, so it has to run last. Both work in one node
 * vector, which no longer grows by then.
 */
#include "TidyTreeLayout.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// `prelim` is a provisional centre among the siblings, `mod` an offset owed to the descendants but
// not to the node itself. `change` and `shift` hold moves that `executeShifts` still has to
// spread. `thread` leads from a leaf to the next node of a contour; -1 means none.
struct TidyNode
{
    qint64 id = 0;
    int parent = -1;
    int number = 0; // index among its siblings
    std::vector<int> children;
    double breadth = 0; // extent across the levels
    double extent = 0;  // extent along the levels
    int depth = 0;
    double prelim = 0;
    double mod = 0;
    double change = 0;
    double shift = 0;
    int thread = -1;
    int ancestor = 0;
    double x = 0;
};

// Buchheim, Jünger and Leipert's linear-time version of Walker's algorithm, with node sizes.
class TidyWalk
{
public:
    TidyWalk(std::vector<TidyNode>& nodes, double siblingSeparation, double subtreeSeparation)
        : n(nodes), m_sibling(siblingSeparation), m_subtree(subtreeSeparation)
    {
    }

    void run(int root)
    {
        firstWalk(root);
        // Starting with minus the root's `prelim` puts the virtual root at x 0, with the trees
        // centred around it.
        secondWalk(root, -n[root].prelim, 0);
    }

private:
    double distance(int left, int right, bool siblings) const
    {
        // The virtual root's children are separate trees.
        const bool sameParent = siblings && n[left].parent == n[right].parent && n[left].parent != 0;
        return (n[left].breadth + n[right].breadth) / 2 + (sameParent ? m_sibling : m_subtree);
    }
    int leftSibling(int v) const { return n[v].number > 0 ? n[n[v].parent].children[n[v].number - 1] : -1; }
    int leftmostSibling(int v) const { return n[n[v].parent].children.front(); }
    // The next node down the left contour: the first child, or for a leaf its thread, or -1 at the
    // end.
    int nextLeft(int v) const { return n[v].children.empty() ? n[v].thread : n[v].children.front(); }
    int nextRight(int v) const { return n[v].children.empty() ? n[v].thread : n[v].children.back(); }

    void firstWalk(int v)
    {
        const int w = n[v].parent >= 0 ? leftSibling(v) : -1;
        if (n[v].children.empty()) {
            n[v].prelim = w >= 0 ? n[w].prelim + distance(w, v, true) : 0;
            return;
        }
        int defaultAncestor = n[v].children.front();
        for (int child : n[v].children) {
            // Each child is pushed clear of the subtrees to its left once its own is done;
            // `executeShifts` must follow before the midpoint is read.
            firstWalk(child);
            defaultAncestor = apportion(child, defaultAncestor);
        }
        executeShifts(v);
        const double midpoint = (n[n[v].children.front()].prelim + n[n[v].children.back()].prelim) / 2;
        if (w >= 0) {
            n[v].prelim = n[w].prelim + distance(w, v, true);
            // The children were laid out around `midpoint`; the difference moves them under the
            // node. With leaves at 0 and 30 the midpoint is 15, so a node at 100 gets a `mod` of
            // 85 and its children end at 85 and 115.
            n[v].mod = n[v].prelim - midpoint;
        } else {
            n[v].prelim = midpoint;
        }
    }

    // Walks down the facing contours of `v` and the siblings to its left, one level a step, and
    // moves `v` right wherever they come too close. The four sums hold the `mod` values passed on
    // each contour, so that `prelim` plus sum compares nodes of different parents on one scale.
    int apportion(int v, int defaultAncestor)
    {
        const int w = leftSibling(v);
        if (w < 0) return defaultAncestor;
        int vir = v, vor = v, vil = w, vol = leftmostSibling(v);
        double sir = n[vir].mod, sor = n[vor].mod, sil = n[vil].mod, sol = n[vol].mod;
        while (nextRight(vil) >= 0 && nextLeft(vir) >= 0) {
            vil = nextRight(vil);
            vir = nextLeft(vir);
            vol = nextLeft(vol);
            vor = nextRight(vor);
            // Marks which child of the common parent this contour node belongs to, for
            // `ancestorOf` when a later sibling meets it.
            n[vor].ancestor = v;
            const double shift = (n[vil].prelim + sil) - (n[vir].prelim + sir) + distance(vil, vir, false);
            if (shift > 0) {
                moveSubtree(ancestorOf(vil, v, defaultAncestor), v, shift);
                sir += shift;
                sor += shift;
            }
            sil += n[vil].mod;
            sir += n[vir].mod;
            sol += n[vol].mod;
            sor += n[vor].mod;
        }
        if (nextRight(vil) >= 0 && nextRight(vor) < 0) {
            // The deeper contour goes on in the other subtree: the thread leads there, and the
            // `mod` correction keeps the sums right. `secondWalk` follows children only, so a
            // leaf's `mod` moves no node.
            n[vor].thread = nextRight(vil);
            n[vor].mod += sil - sor;
        }
        if (nextLeft(vir) >= 0 && nextLeft(vol) < 0) {
            n[vol].thread = nextLeft(vir);
            n[vol].mod += sir - sol;
            defaultAncestor = v;
        }
        return defaultAncestor;
    }

    void moveSubtree(int wl, int wr, double shift)
    {
        const double subtrees = n[wr].number - n[wl].number;
        if (subtrees <= 0) return;
        // The subtrees between the two share the shift. With 12 over numbers 0 to 3, `change` gets
        // -4 at the right and +4 at the left, and `executeShifts`, going right to left, adds 8 to
        // number 2, 4 to number 1 and nothing to number 0.
        n[wr].change -= shift / subtrees;
        n[wr].shift += shift;
        n[wl].change += shift / subtrees;
        n[wr].prelim += shift;
        n[wr].mod += shift;
    }

    void executeShifts(int v)
    {
        double shift = 0, change = 0;
        for (auto it = n[v].children.rbegin(); it != n[v].children.rend(); ++it) {
            n[*it].prelim += shift;
            n[*it].mod += shift;
            change += n[*it].change;
            shift += n[*it].shift + change;
        }
    }

    int ancestorOf(int vil, int v, int defaultAncestor) const
    {
        const int a = n[vil].ancestor;
        return n[a].parent == n[v].parent ? a : defaultAncestor;
    }

    void secondWalk(int v, double m, int depth)
    {
        n[v].x = n[v].prelim + m;
        n[v].depth = depth;
        for (int child : n[v].children)
            secondWalk(child, m + n[v].mod, depth + 1);
    }

    std::vector<TidyNode>& n;
    double m_sibling;
    double m_subtree;
};

// The forest under one virtual root (index 0): each node under its first parent, in edge order.
std::vector<TidyNode> tidyForest(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes, bool horizontal)
{
    std::vector<TidyNode> nodes(1);
    QHash<qint64, int> index;
    for (qint64 id : graph.nodes()) {
        TidyNode node;
        node.id = id;
        const QSizeF size = sizes.value(id);
        node.breadth = horizontal ? size.height() : size.width();
        node.extent = horizontal ? size.width() : size.height();
        index.insert(id, int(nodes.size()));
        nodes.push_back(node);
    }
    QSet<qint64> placed;
    auto attach = [&](int parent, int child) {
        nodes[child].parent = parent;
        nodes[child].number = int(nodes[parent].children.size());
        nodes[parent].children.push_back(child);
        placed.insert(nodes[child].id);
    };
    // Breadth first, so a node with several parents hangs under the one the walk reaches first;
    // `placed` also ends cycles.
    auto grow = [&](int root) {
        std::vector<int> queue{root};
        for (size_t i = 0; i < queue.size(); ++i) {
            for (qint64 next : graph.successors(nodes[queue[i]].id)) {
                if (placed.contains(next)) continue;
                attach(queue[i], index.value(next));
                queue.push_back(index.value(next));
            }
        }
    };
    // Trees start at nodes nothing points to, then at whatever a cycle kept apart.
    for (qint64 id : graph.nodes()) {
        if (!placed.contains(id) && !graph.findParent(id)) {
            attach(0, index.value(id));
            grow(index.value(id));
        }
    }
    for (qint64 id : graph.nodes()) {
        if (!placed.contains(id)) {
            attach(0, index.value(id));
            grow(index.value(id));
        }
    }
    for (TidyNode& node : nodes)
        node.ancestor = int(&node - nodes.data());
    return nodes;
}

} // namespace

Expected<GraphLayoutResult> TidyTreeLayout::layout(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes) const
{
    GraphLayoutResult result;
    if (graph.isEmpty()) return result;
    const int orientation = m_settings.orientation;
    const bool horizontal = GraphOrientation::isHorizontal(orientation);
    std::vector<TidyNode> nodes = tidyForest(graph, sizes, horizontal);
    TidyWalk(nodes, m_settings.siblingSeparation, m_settings.subtreeSeparation).run(0);

    // Each level as deep as its largest node; the virtual root's level is not drawn.
    std::vector<double> levelExtent;
    // `tidyForest` placed each node below the virtual root, so `depth` is at least 1 and the
    // subtraction cannot wrap.
    for (size_t i = 1; i < nodes.size(); ++i) {
        const size_t level = size_t(nodes[i].depth - 1);
        if (levelExtent.size() <= level) levelExtent.resize(level + 1, 0);
        levelExtent[level] = std::max(levelExtent[level], nodes[i].extent);
    }
    std::vector<double> levelStart(levelExtent.size(), 0);
    // Levels of 40 and 60 with a separation of 25 start at 0 and 65, and the total depth is 125.
    for (size_t level = 1; level < levelExtent.size(); ++level)
        levelStart[level] = levelStart[level - 1] + levelExtent[level - 1] + m_settings.levelSeparation;
    const double totalDepth = levelStart.empty() ? 0 : levelStart.back() + levelExtent.back();

    for (size_t i = 1; i < nodes.size(); ++i) {
        const TidyNode& node = nodes[i];
        const size_t level = size_t(node.depth - 1);
        double along = levelStart[level] + (levelExtent[level] - node.extent) / 2;
        // Mirrors the box within the total depth: in that example a node of 40 at 0 goes to 125 -
        // 0 - 40 = 85.
        if (orientation == GraphOrientation::BottomTop || orientation == GraphOrientation::RightLeft)
            along = totalDepth - along - node.extent;
        const double across = node.x - node.breadth / 2;
        const QRectF box = horizontal ? QRectF(along, across, node.extent, node.breadth)
                                      : QRectF(across, along, node.breadth, node.extent);
        result.nodes.insert(node.id, box);
        result.bounds = result.bounds.isNull() ? box : result.bounds.united(box);
    }
    const QPointF origin = result.bounds.topLeft();
    for (QRectF& box : result.nodes)
        box.translate(-origin);
    result.bounds.translate(-origin);

    // Routed from the moved boxes, so the points need no shift of their own; edges the tree did
    // not use get a curve too.
    for (const GraphEdge& edge : graph.edges()) {
        const QRectF a = result.nodes.value(edge.from);
        const QRectF b = result.nodes.value(edge.to);
        QPointF start, end;
        switch (orientation) {
        case GraphOrientation::TopBottom:
            start = {a.center().x(), a.bottom()}, end = {b.center().x(), b.top()};
            break;
        case GraphOrientation::BottomTop:
            start = {a.center().x(), a.top()}, end = {b.center().x(), b.bottom()};
            break;
        case GraphOrientation::RightLeft:
            start = {a.left(), a.center().y()}, end = {b.right(), b.center().y()};
            break;
        default:
            start = {a.right(), a.center().y()}, end = {b.left(), b.center().y()};
        }
        // Leaves each node along the levels and bends half way.
        const QPointF mid = (start + end) / 2;
        const QPointF c1 = horizontal ? QPointF(mid.x(), start.y()) : QPointF(start.x(), mid.y());
        const QPointF c2 = horizontal ? QPointF(mid.x(), end.y()) : QPointF(end.x(), mid.y());
        result.edges.append(EdgeRoute{edge.from, edge.to, {start, c1, c2, end}});
    }
    return result;
}
