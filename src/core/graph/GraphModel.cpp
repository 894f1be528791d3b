/*
 * Changes the ordered lists and the lookup sets together: membership tests read the sets, walks
 * read the lists, so each change has to reach both or they disagree.
 */
#include "GraphModel.h"

bool GraphModel::addNode(qint64 id)
{
    if (hasNode(id)) return false;
    m_nodes.append(id);
    m_nodeSet.insert(id);
    return true;
}

bool GraphModel::hasEdge(qint64 from, qint64 to) const
{
    return m_pairs.contains({from, to});
}

bool GraphModel::addEdge(qint64 from, qint64 to, std::optional<QColor> color)
{
    if (hasEdge(from, to)) return false;
    // An edge from a node to itself adds one node, as the second call finds it present.
    addNode(from);
    addNode(to);
    m_edges.append(GraphEdge{from, to, color});
    m_pairs.insert({from, to});
    return true;
}

std::optional<qint64> GraphModel::findParent(qint64 id) const
{
    for (const GraphEdge& edge : m_edges) {
        if (edge.to == id) return edge.from;
    }
    return std::nullopt;
}

QList<qint64> GraphModel::successors(qint64 id) const
{
    QList<qint64> ends;
    for (const GraphEdge& edge : m_edges) {
        if (edge.from == id) ends.append(edge.to);
    }
    return ends;
}

QList<qint64> GraphModel::removeNode(qint64 id)
{
    if (!hasNode(id)) return {};
    QList<qint64> removed{id};
    QSet<qint64> seen{id};
    // `removed` is also the queue of a breadth-first walk; an index stays valid while `append`
    // grows the list.
    for (qsizetype i = 0; i < removed.size(); ++i) {
        for (qint64 next : successors(removed[i])) {
            if (seen.contains(next)) continue;
            seen.insert(next);
            removed.append(next);
        }
    }
    m_nodes.removeIf([&](qint64 node) { return seen.contains(node); });
    m_edges.removeIf([&](const GraphEdge& edge) {
        const bool touches = seen.contains(edge.from) || seen.contains(edge.to);
        // The pair goes with its edge; left behind, it would make `addEdge` refuse that edge
        // later.
        if (touches) m_pairs.remove({edge.from, edge.to});
        return touches;
    });
    m_nodeSet.subtract(seen);
    return removed;
}
