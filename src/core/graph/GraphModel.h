#pragma once

#include <QColor>
#include <QList>
#include <QSet>

#include <optional>
#include <utility>

struct GraphEdge
{
    qint64 from = 0;
    qint64 to = 0;
    // Drawn in the view's default colour when unset.
    std::optional<QColor> color;
};

// A directed graph of integer-identified nodes, kept as a forest: removing a node takes everything
// reachable from it along outgoing edges. Nodes and edges keep the order they were added in, and an
// ordered pair of nodes has at most one edge.
class GraphModel
{
public:
    // False when the node is there already.
    bool addNode(qint64 id);
    // Adds missing end nodes; false (and nothing changes) when an edge from `from` to `to` exists.
    bool addEdge(qint64 from, qint64 to, std::optional<QColor> color = std::nullopt);
    bool hasNode(qint64 id) const { return m_nodeSet.contains(id); }
    bool hasEdge(qint64 from, qint64 to) const;
    // The source of the first edge, in edge order, that ends at `id`.
    std::optional<qint64> findParent(qint64 id) const;
    // The ends of `id`'s outgoing edges, in edge order.
    QList<qint64> successors(qint64 id) const;
    // Removes `id`, every node reachable from it (each once, also around a cycle) and every edge that
    // touches one of them. Returns the removed nodes, `id` first; empty when `id` is not there.
    QList<qint64> removeNode(qint64 id);

    const QList<qint64>& nodes() const { return m_nodes; }
    const QList<GraphEdge>& edges() const { return m_edges; }
    bool isEmpty() const { return m_nodes.isEmpty(); }

private:
    QList<qint64> m_nodes;
    QList<GraphEdge> m_edges;
    // Looks up pairs without walking the edges (a large deck has thousands of links).
    QSet<std::pair<qint64, qint64>> m_pairs;
    QSet<qint64> m_nodeSet;
};
