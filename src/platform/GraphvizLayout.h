#pragma once

#include "graph/GraphLayout.h"

// The layered (Sugiyama) layout of Graphviz's `dot`: levels along the orientation, node and level
// separations in pixels, edges as Bézier splines ending at their destination's box.
class GraphvizLayout : public GraphLayout
{
public:
    explicit GraphvizLayout(LayeredLayoutSettings settings = {}) : m_settings(settings) {}

    Expected<GraphLayoutResult> layout(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes) const override;

private:
    LayeredLayoutSettings m_settings;
};
