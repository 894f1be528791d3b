// The layered layout through Graphviz: each orientation code puts the levels the right way round.

#include "GraphvizLayout.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <string>

namespace {

// `forwards` tells whether the coordinate grows from parent to child. Since y grows downwards,
// bottom to top is vertical and not forwards.
struct LayeredCase
{
    const char* name;
    int orientation;
    bool horizontal;
    bool forwards;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const LayeredCase& c, std::ostream* os)
{
    *os << c.name;
}

class GraphLayoutLayered : public testing::TestWithParam<LayeredCase>
{
};

TEST_P(GraphLayoutLayered, AChainRunsAlongTheOrientation)
{
    const LayeredCase& c = GetParam();
    GraphModel chain;
    chain.addEdge(11, 22);
    chain.addEdge(22, 33, QColor(Qt::red));
    const QHash<qint64, QSizeF> sizes{{11, {116, 116}}, {22, {116, 116}}, {33, {116, 116}}};
    const auto result = GraphvizLayout({.nodeSeparation = 35, .levelSeparation = 35, .orientation = c.orientation})
                            .layout(chain, sizes);
    ASSERT_TRUE(result.ok()) << result.error().message.toStdString();
    ASSERT_EQ(result->nodes.size(), 3);
    QList<double> along;
    // The ids go in chain order, so each difference below is a step from parent to child.
    for (qint64 id : {11, 22, 33}) {
        const QRectF box = result->nodes.value(id);
        EXPECT_EQ(box.size(), QSizeF(116, 116));
        along.append(c.horizontal ? box.center().x() : box.center().y());
    }
    for (int i = 1; i < 3; ++i) {
        // Centres lie one box and one gap apart, 116 + 35 = 151, and the check allows 150. In a
        // backwards case a step of -151 is negated first.
        const double step = along[i] - along[i - 1];
        // Boxes stand a level separation apart (Graphviz may round to whole points).
        EXPECT_GE(c.forwards ? step : -step, 116 + 35 - 1);
    }
    EXPECT_TRUE(result->bounds.contains(result->nodes.value(22)));
    ASSERT_EQ(result->edges.size(), 2);
    EXPECT_EQ(result->edges[1].from, 22);
    // Graphviz gives an edge as cubic Bézier pieces, and a single piece already has four points:
    // two ends and two control points.
    EXPECT_GE(result->edges[1].points.size(), 4);
    // The edge ends at its destination's box.
    const QPointF end = result->edges[1].tip.value_or(result->edges[1].points.last());
    // The box's sides are 58 from its centre and its corners about 82, so 116 leaves room for a
    // small gap before the box.
    EXPECT_LT(QLineF(end, result->nodes.value(33).center()).length(), 116);
}

INSTANTIATE_TEST_SUITE_P(Orientations, GraphLayoutLayered,
                         testing::Values(LayeredCase{"code1TopToBottom", 1, false, true},
                                         LayeredCase{"code2BottomToTop", 2, false, false},
                                         LayeredCase{"code3LeftToRight", 3, true, true},
                                         LayeredCase{"code4RightToLeft", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphLayoutLayeredEmpty, AnEmptyModelGivesNothing)
{
    // An empty model counts as a success with no nodes, not as an error.
    const auto result = GraphvizLayout().layout(GraphModel(), {});
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result->nodes.isEmpty());
}

} // namespace
