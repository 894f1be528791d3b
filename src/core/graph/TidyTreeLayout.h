#pragma once

#include "GraphLayout.h"

struct TidyTreeSettings
{
    // Between neighbouring children of one node.
    double siblingSeparation = 10;
    double levelSeparation = 25;
    // Between neighbouring subtrees of different parents, and between separate trees.
    double subtreeSeparation = 25;
    int orientation = GraphOrientation::LeftRight;
};

// A tidy tree (Buchheim–Walker): each parent centred over its children, subtrees packed as close as
// the separations allow, levels as deep as their largest node. A node with several parents hangs
// under the first (in edge order); nodes on a cycle that nothing else reaches start a tree of their own.
class TidyTreeLayout : public GraphLayout
{
public:
    explicit TidyTreeLayout(TidyTreeSettings settings = {}) : m_settings(settings) {}

    Expected<GraphLayoutResult> layout(const GraphModel& graph, const QHash<qint64, QSizeF>& sizes) const override;

private:
    TidyTreeSettings m_settings;
};
