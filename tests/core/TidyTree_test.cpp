// The tidy tree of the mind map, in its four orientations.

#include "graph/TidyTreeLayout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

namespace {

// One orientation to run the layout test in. The name ends up as the test's suffix, so it has to
// be unique and made of letters, digits or underscores, as GoogleTest demands.
struct TidyTreeCase
{
    const char* name;
    int orientation;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TidyTreeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TidyTree : public testing::TestWithParam<TidyTreeCase>
{
protected:
    // 1 ─ 2 ─ 5, 6, 8 (8 wide); 1 ─ 3; 1 ─ 4 ─ 7; a second tree 9 ─ 10.
    static GraphModel tree()
    {
        GraphModel graph;
        // The order of the edges sets the order of the children that the gap checks rely on: 2, 3,
        // 4 under node 1 and 5, 6, 8 under node 2.
        for (auto [from, to] : std::initializer_list<std::pair<int, int>>{
                 {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 8}, {4, 7}, {9, 10}})
            graph.addEdge(from, to);
        return graph;
    }

    static QHash<qint64, QSizeF> sizes()
    {
        QHash<qint64, QSizeF> sizes;
        // Each box gets its own size, from 43 by 21 for node 1 to 70 by 30 for node 10, so a
        // layout that assumed equal boxes would miss the centring or the gaps.
        for (qint64 id = 1; id <= 10; ++id)
            sizes.insert(id, QSizeF(40 + id * 3, 20 + id));
        // Replaces the 64 by 28 entry from the loop, since QHash keeps one value per key.
        sizes.insert(8, QSizeF(120, 60));
        return sizes;
    }

    // Gives the coordinate along which siblings spread: y when the levels run sideways, x when
    // they run up or down.
    static double across(const QRectF& box, bool horizontal)
    {
        return horizontal ? box.center().y() : box.center().x();
    }
};

TEST_P(TidyTree, CentresParentsOverTheirChildrenAndNeverOverlaps)
{
    const int orientation = GetParam().orientation;
    const bool horizontal = GraphOrientation::isHorizontal(orientation);
    const TidyTreeSettings settings{
        .siblingSeparation = 10, .levelSeparation = 25, .subtreeSeparation = 25, .orientation = orientation};
    const GraphModel graph = tree();
    const auto result = TidyTreeLayout(settings).layout(graph, sizes());
    ASSERT_TRUE(result.ok());
    const auto& boxes = result->nodes;
    ASSERT_EQ(boxes.size(), 10);

    // Parent, first child, last child. Where there is one child, as in 4 and 7, the midpoint is
    // that child's own centre.
    for (auto [parent, first, last] :
         std::initializer_list<std::tuple<int, int, int>>{{1, 2, 4}, {2, 5, 8}, {4, 7, 7}, {9, 10, 10}}) {
        SCOPED_TRACE(parent);
        EXPECT_NEAR(across(boxes[parent], horizontal),
                    (across(boxes[first], horizontal) + across(boxes[last], horizontal)) / 2, 0.01);
    }
    // Children lie one level further along the orientation.
    const QPointF step = boxes[2].center() - boxes[1].center();
    // Moving from parent to child raises the coordinate in the two forward orientations and lowers
    // it in the other two, hence the sign flip.
    const double along = horizontal ? step.x() : step.y();
    const bool forwards = orientation == GraphOrientation::TopBottom || orientation == GraphOrientation::LeftRight;
    EXPECT_GT(forwards ? along : -along, 0);

    // Siblings keep at least their separation; no two boxes overlap.
    for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{2, 3}, {3, 4}, {5, 6}, {6, 8}}) {
        // Shows the pair as one number, such as 23 for nodes 2 and 3.
        SCOPED_TRACE(a * 10 + b);
        const QRectF& left = boxes[a];
        const QRectF& right = boxes[b];
        const double gap = horizontal ? right.top() - left.bottom() : right.left() - left.right();
        EXPECT_GE(gap, settings.siblingSeparation - 0.01);
    }
    // Ten boxes give 45 pairs, including those between the two separate trees.
    const QList<qint64> ids = boxes.keys();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        for (qsizetype j = i + 1; j < ids.size(); ++j)
            EXPECT_FALSE(boxes[ids[i]].intersects(boxes[ids[j]])) << ids[i] << " and " << ids[j];
    }
    EXPECT_EQ(result->bounds.topLeft(), QPointF(0, 0));
    EXPECT_EQ(result->edges.size(), graph.edges().size());
    EXPECT_EQ(result->edges[0].points.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Orientations, TidyTree,
                         testing::Values(TidyTreeCase{"topToBottom", GraphOrientation::TopBottom},
                                         TidyTreeCase{"bottomToTop", GraphOrientation::BottomTop},
                                         TidyTreeCase{"leftToRight", GraphOrientation::LeftRight},
                                         TidyTreeCase{"rightToLeft", GraphOrientation::RightLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TidyTreeRotation, FourTurnsComeBackToLeftToRight)
{
    int orientation = GraphOrientation::LeftRight;
    QList<int> seen;
    // Each result feeds the next call, so the list is one path through the orientations.
    for (int i = 0; i < 4; ++i)
        seen.append(orientation = GraphOrientation::next(orientation));
    EXPECT_EQ(seen, (QList<int>{1, 4, 2, 3}));
}

TEST(TidyTreeRotation, ACycleAndAnEmptyGraphStillLayOut)
{
    // Both nodes have an incoming edge, so there is no natural root to start from.
    GraphModel cycle;
    cycle.addEdge(1, 2);
    cycle.addEdge(2, 1);
    const auto result = TidyTreeLayout().layout(cycle, {{1, QSizeF(10, 10)}, {2, QSizeF(10, 10)}});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->nodes.size(), 2);
    EXPECT_FALSE(result->nodes[1].intersects(result->nodes[2]));
    EXPECT_TRUE(TidyTreeLayout().layout(GraphModel(), {})->nodes.isEmpty());
}

} // namespace
