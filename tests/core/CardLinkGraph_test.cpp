// The graph model and the load of the card links of one deck tree.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "service/CardLinkGraph.h"
#include "service/CardLinkSpan.h"
#include "service/DbService.h"

#include <gtest/gtest.h>

namespace {

TEST(CardLinkGraphModel, KeepsOneEdgePerOrderedPairAndFindsTheFirstParent)
{
    GraphModel graph;
    EXPECT_TRUE(graph.addEdge(1, 2, QColor(Qt::red)));
    // The repeated pair is refused and the first colour stays, as the check for red below shows.
    EXPECT_FALSE(graph.addEdge(1, 2, QColor(Qt::blue)));
    // The reverse direction is a pair of its own, so it makes a second edge.
    EXPECT_TRUE(graph.addEdge(2, 1));
    EXPECT_TRUE(graph.addEdge(3, 2));
    // Node 3 exists already, because addEdge creates the ends it does not find. That is also why
    // no addNode call comes before the edges.
    EXPECT_FALSE(graph.addNode(3));
    EXPECT_EQ(graph.nodes(), (QList<qint64>{1, 2, 3}));
    ASSERT_EQ(graph.edges().size(), 3);
    EXPECT_EQ(graph.edges()[0].color, QColor(Qt::red));
    // An edge added without a colour holds an empty optional, not some default colour.
    EXPECT_FALSE(graph.edges()[1].color);
    // Both 1 and 3 point at 2. The edge from 1 was added first and decides.
    EXPECT_EQ(graph.findParent(2), 1);
    EXPECT_EQ(graph.findParent(3), std::nullopt);
}

TEST(CardLinkGraphModel, RemovalTakesEverythingReachableOnceAlsoAroundACycle)
{
    GraphModel graph;
    graph.addNode(0);
    graph.addEdge(10, 20); // A → B
    graph.addEdge(20, 10); // B → A
    graph.addEdge(20, 30);
    graph.addEdge(40, 30);
    graph.addEdge(40, 50);
    // The walk starts at 20 and follows outgoing edges to 10 and 30. The way back from 10 to 20
    // must not be taken again, or the cycle would never end or list 20 twice. Node 30 goes
    // although 40 links to it too.
    EXPECT_EQ(graph.removeNode(20), (QList<qint64>{20, 10, 30}));
    // Edges are not followed backwards, so 40 stays, and so does 0, which has no edges.
    EXPECT_EQ(graph.nodes(), (QList<qint64>{0, 40, 50}));
    ASSERT_EQ(graph.edges().size(), 1);
    EXPECT_EQ(graph.edges()[0].to, 50);
    EXPECT_TRUE(graph.removeNode(20).isEmpty());
    // The edge from 40 to 30 went together with node 30. If the model still remembered the pair as
    // taken, this would return false.
    EXPECT_TRUE(graph.addEdge(40, 30)) << "a removed pair can be linked again";
}

// Two decks form the tree that is loaded, Top and Top::Sub; Other lies outside it and serves to
// show which links cross the border.
class CardLinkGraphLoad : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        top = addDeck(u("Top"));
        sub = addDeck(u("Top::Sub"));
        other = addDeck(u("Other"));
    }

    // A card of `did` whose first field holds `front`.
    qint64 linkingCard(qint64 did, const QString& front)
    {
        // The fields of a note are one string with the character 0x1f between them, so the front
        // text is followed by that separator and a fixed back.
        const qint64 nid = addNote();
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and so cannot
        // be used in a function that returns an id.
        EXPECT_TRUE(db->update(u("notes"), Row{{"flds", front + QChar(0x1f) + u("back")}}, u("id = ?"), {nid}).ok());
        return addCard({.did = did, .nid = nid});
    }

    static QString span(qint64 id) { return CardLinkSpan::write(id, u("t")); }

    CardLinkGraph load()
    {
        // A stray word in the list never reaches the SQL.
        auto graph = CardLinkGraph::load(*db, u("%1,%2, 1) OR (1=1").arg(top).arg(sub));
        EXPECT_TRUE(graph.ok()) << graph.error().message.toStdString();
        // After a failed load the test goes on with an empty graph, so the later checks report
        // failures and no missing value is read.
        return graph.valueOr(CardLinkGraph());
    }

    qint64 top = 0, sub = 0, other = 0;
};

TEST_F(CardLinkGraphLoad, ADeckWithoutLinksOrWithSelfLinksOnlyShowsTheAddNodeAlone)
{
    addCard({.did = top});
    // A card's id is known only once the card exists, so the link to itself is written into the
    // note in a second step.
    const qint64 self = linkingCard(sub, u("x"));
    ASSERT_TRUE(db->update(u("notes"), Row{{"flds", u("me") + span(self)}},
                           u("id = (SELECT nid FROM cards WHERE id = ?)"), {self})
                    .ok());
    const CardLinkGraph graph = load();
    EXPECT_EQ(graph.graph.nodes(), QList<qint64>{CardLinkGraph::kAddNode});
    EXPECT_TRUE(graph.graph.edges().isEmpty());
    ASSERT_EQ(graph.cardLinks.size(), 1);
    // The links as read from the text still list the card itself, while the graph leaves the
    // self-link out. The card without links has no entry, hence the size of one.
    EXPECT_EQ(graph.cardLinks[0].second, QList<qint64>{self});
}

TEST_F(CardLinkGraphLoad, MissingCardsAndNotesGiveUnlabelledNodesAndOutsideLinksAreNotShown)
{
    const qint64 target = addCard({.did = other}); // outside the tree, still shown as linked
    const qint64 deleted = addCard({.did = top});
    const qint64 noteless = addCard({.did = top});
    // Two different gaps: here the card row goes, while in the next step the card stays and its
    // note goes.
    ASSERT_TRUE(db->rawDelete(u("DELETE FROM cards WHERE id = %1").arg(deleted)).ok());
    ASSERT_TRUE(
        db->rawDelete(u("DELETE FROM notes WHERE id = (SELECT nid FROM cards WHERE id = %1)").arg(noteless)).ok());
    const qint64 a = linkingCard(top, u("a") + span(target) + span(deleted) + span(noteless) + span(target));
    // Links to a card of the tree from a deck that is not loaded. Its card must not turn up, since
    // links are gathered from the cards of the listed decks.
    const qint64 outside = linkingCard(other, u("o") + span(a));

    const CardLinkGraph graph = load();
    // The add node comes first, then the linking card, then its targets in the order of their
    // spans; the second span to the same target adds nothing.
    EXPECT_EQ(graph.graph.nodes(), (QList<qint64>{0, a, target, deleted, noteless}));
    EXPECT_EQ(graph.graph.edges().size(), 3) << "two spans to one card make one edge";
    EXPECT_FALSE(graph.graph.hasNode(outside));
    EXPECT_EQ(graph.graph.edges()[0].color, CardLinkGraph::kEdgeColor);
    EXPECT_TRUE(graph.cardNotes.contains(a));
    // The target's note is loaded although its deck is not in the list, so that a linked card from
    // elsewhere can still be labelled.
    EXPECT_TRUE(graph.cardNotes.contains(target));
    EXPECT_FALSE(graph.cardNotes.contains(deleted));
    EXPECT_FALSE(graph.cardNotes.contains(noteless));
    EXPECT_EQ(graph.graph.findParent(target), a);
}

TEST_F(CardLinkGraphLoad, ACycleLoadsBothWaysAndAFailingReadIsAnError)
{
    const qint64 a = linkingCard(top, u("a"));
    const qint64 b = linkingCard(sub, u("b") + span(a));
    // Card a had to exist before b could link to it, so its link back to b is added afterwards,
    // which closes the cycle.
    ASSERT_TRUE(
        db->update(u("notes"), Row{{"flds", u("a") + span(b)}}, u("id = (SELECT nid FROM cards WHERE id = ?)"), {a})
            .ok());
    CardLinkGraph graph = load();
    EXPECT_EQ(graph.graph.edges().size(), 2);
    // Removing b takes a along, since b links to it; just the add node is left.
    EXPECT_EQ(graph.graph.removeNode(b).size(), 2);
    EXPECT_EQ(graph.graph.nodes(), QList<qint64>{0});

    // Comes last, as nothing that reads notes works afterwards. The load must report the failure
    // and not pass it off as a deck without links.
    ASSERT_TRUE(db->execute(u("DROP TABLE notes")).ok());
    EXPECT_FALSE(CardLinkGraph::load(*db, QString::number(top)).ok());
}

} // namespace
