// The knowledge graph and the mind map over the application's window and a collection fixture, driven
// through their states and their confirmations.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/EventBus.h"
#include "component/ConfirmRoute.h"
#include "component/GraphPageFrame.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailCardLinkWidget.h"
#include "page/deck/QVDeckDetailTreeViewWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/search/QVTotalSearchCardWidget.h"
#include "service/CardLinkSpan.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Holds what both pages' tests share: a deck id becomes the model a page is built from, the page
// is pushed as a route, and confirmations are answered through the route on top. Notes are read
// back from the database, so a test can compare what was stored with what the page's state shows.
class GraphPageFixture : public AppOverCollectionFixture
{
protected:
    DecksModel modelOf(qint64 deckId)
    {
        // EXPECT is used because a gtest ASSERT needs a void function. On failure the test is
        // already marked failed and goes on with a default model.
        auto model = decks->todayDeckInfoMap(deckEntry(deckId));
        EXPECT_TRUE(model.ok());
        return model.valueOr(DecksModel());
    }

    template <class Page> Page* open(Page* page)
    {
        // The typed pointer is returned so that a test can reach the page's state. Events are run
        // first, so work queued by the push is done before the test looks.
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    // Answers the confirmation on top.
    void confirm()
    {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        auto* route = qobject_cast<ConfirmRoute*>(routes().top());
        ASSERT_TRUE(route);
        route->confirmButton()->click();
        QCoreApplication::processEvents();
    }

    Row noteOfCard(qint64 cardId)
    {
        // The card row holds its note's id in nid, so the subquery goes from card to note. A
        // failed query or a missing note fails the test and gives an empty Row.
        auto note = db->queryOne(u("notes"), u("id = (SELECT nid FROM cards WHERE id = ?)"), {.whereArgs = {cardId}});
        EXPECT_TRUE(note.ok() && note->has_value());
        return note.ok() && note->has_value() ? **note : Row();
    }
};

// A (in Top) links to B (in Top::Sub); C (in Top) links to nothing.
class KnowledgeGraph : public GraphPageFixture
{
protected:
    // The card b has to exist before the text of a is written, because the link carries b's id.
    void SetUp() override
    {
        GraphPageFixture::SetUp();
        top = addDeck(u("Top"));
        sub = addDeck(u("Top::Sub"));
        b = addCard({.did = sub});
        c = addCard({.did = top});
        a = addCard({.did = top});
        // 0x1f separates the fields of a note: the link ends the first field and "back" is the
        // second.
        const QString flds = u("front") + CardLinkSpan::write(b, u("q")) + QChar(0x1f) + u("back");
        EXPECT_TRUE(db->update(u("notes"), Row{{"flds", flds}}, u("id = ?"), {noteOfCard(a).value(u("id"))}).ok());
    }

    QVDeckDetailCardLinkWidget* openGraph() { return open(new QVDeckDetailCardLinkWidget(modelOf(top))); }

    qint64 top = 0, sub = 0, a = 0, b = 0, c = 0;
};

TEST_F(KnowledgeGraph, TapSelectsACardAndTheAddNodeAsksForThePicker)
{
    auto* page = openGraph();
    auto& state = page->state();
    // Node 0 is the add node. Only a and b are joined by a link, so c is absent although it lies
    // in the same deck as a.
    EXPECT_EQ(state.graph().nodes(), (QList<qint64>{0, a, b}));
    QSignalSpy picker(&state, &QVDeckDetailCardLinkWidgetState::pickerRequested);
    state.tapNode(a);
    EXPECT_EQ(state.selectedCardId(), a);
    state.tapNode(0);
    // Tapping the add node asks for the picker and leaves the selection alone.
    EXPECT_EQ(state.selectedCardId(), a);
    ASSERT_EQ(picker.size(), 1);
    // The add node's picker lists the top-level deck's tree; a pick hands the row over and closes it.
    auto* sheet = routes().top()->findChild<QVTotalSearchCardWidget*>();
    ASSERT_TRUE(sheet);
    // The rows arrive later than the sheet, and indexOfId needs them. Three are expected: a and c
    // from Top, b from Top::Sub.
    ASSERT_TRUE(waitFor([sheet] { return sheet->rows().size() == 3; }));
    sheet->pick(sheet->rows().indexOfId(c));
    QCoreApplication::processEvents();
    EXPECT_EQ(state.selectedCardId(), c);
    EXPECT_TRUE(state.graph().hasNode(c));
    EXPECT_TRUE(state.label(c));
    // Handing over a card that is already a node must not add it a second time.
    state.picked(QVDeckDetailCardLinkWidgetState::Pick::AddNode, stored(a));
    EXPECT_EQ(state.graph().nodes().count(a), 1) << "a card on show keeps one node";
}

TEST_F(KnowledgeGraph, LinkingWithoutASelectionShowsItsToastAndALinkIsWrittenWithMod)
{
    auto* page = openGraph();
    auto& state = page->state();
    state.addCardLink();
    EXPECT_EQ(notices.toasts, QStringList{u("没有选中的卡片")});
    // The page is still on top, so no picker was opened for a link that has no starting card.
    EXPECT_EQ(routes().top()->content(), page);

    // The clock counts milliseconds and mod seconds, so a stamp taken before this step would be 60
    // lower and fail the check below.
    clock.advance(60000);
    state.tapNode(a);
    state.picked(QVDeckDetailCardLinkWidgetState::Pick::Link, stored(c));
    const Row note = noteOfCard(a);
    // The new link comes after the old one: adding c must keep the link to b.
    EXPECT_EQ(CardLinkSpan::read(note.value(u("flds")).toString()), (QList<qint64>{b, c}));
    EXPECT_EQ(note.value(u("mod")).toLongLong(), clock.nowMilliseconds() / 1000);
    EXPECT_TRUE(state.graph().hasEdge(a, c));
}

TEST_F(KnowledgeGraph, AConfirmedLongPressRemovesTheLinkFromTheNoteAndTheNodeFromTheView)
{
    auto* page = openGraph();
    auto& state = page->state();
    clock.advance(60000);
    // The link to b is stored in the note of a, so removing node b has to rewrite a's note.
    state.longPressNode(b);
    EXPECT_EQ(state.selectedCardId(), b);
    confirm();
    const Row note = noteOfCard(a);
    // Only the link's markup goes. Its visible text "@q" stays, as do the separator and the second
    // field.
    EXPECT_EQ(note.value(u("flds")).toString(), u("front@q") + QChar(0x1f) + u("back"));
    EXPECT_EQ(note.value(u("mod")).toLongLong(), clock.nowMilliseconds() / 1000);
    EXPECT_FALSE(state.graph().hasNode(b));
    EXPECT_TRUE(state.graph().hasNode(a));
}

TEST_F(KnowledgeGraph, ClosingTheBannerIsRememberedAndAFailedLoadShowsTheError)
{
    auto* page = openGraph();
    // isVisibleTo asks whether the banner would show if the page did, so the answer doesn't depend
    // on the window being on screen.
    EXPECT_TRUE(page->frame()->banner()->isVisibleTo(page));
    page->frame()->bannerClose()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->sp()->getBool(u("hasShowLinkTips")), true);
    EXPECT_FALSE(page->frame()->banner()->isVisibleTo(page));
    // A second page, built from scratch, has to read the stored flag.
    EXPECT_TRUE(openGraph()->state().linkTipsClosed());

    // This comes last because no page can load notes once the table is gone.
    ASSERT_TRUE(db->execute(u("DROP TABLE notes")).ok());
    auto* broken = openGraph();
    ASSERT_TRUE(broken->state().error());
    EXPECT_TRUE(broken->frame()->errorLabel()->text().startsWith(u("Error: ")));
}

// Book ─ Part ─ 第十章, 第二章 (made in that order); Book ─ Nums ─ 10, 2 ─ deep ─ deeper.
class MindMap : public GraphPageFixture
{
protected:
    // Decks are made in an order that differs from the expected one below the first level: 10
    // before 2, and 第十章 before 第二章. A map that kept creation order would fail.
    void SetUp() override
    {
        GraphPageFixture::SetUp();
        book = addDeck(u("Book"));
        part = addDeck(u("Book::Part"));
        nums = addDeck(u("Book::Nums"));
        ten = addDeck(u("Book::Part::第十章"));
        two = addDeck(u("Book::Part::第二章"));
        n10 = addDeck(u("Book::Nums::10"));
        n2 = addDeck(u("Book::Nums::2"));
        deep = addDeck(u("Book::Nums::2::deep"));
        deeper = addDeck(u("Book::Nums::2::deep::deeper"));
        addCard({.did = deep});
    }

    QVDeckDetailTreeViewWidget* openMap(qint64 deck) { return open(new QVDeckDetailTreeViewWidget(modelOf(deck))); }

    qint64 book = 0, part = 0, nums = 0, ten = 0, two = 0, n10 = 0, n2 = 0, deep = 0, deeper = 0;
};

TEST_F(MindMap, ShowsThreeLevelsInIdThenNameOrder)
{
    auto& state = openMap(book)->state();
    // By name Nums would precede Part; id order puts Part first because it was made first.
    EXPECT_EQ(state.graph().successors(book), (QList<qint64>{part, nums}));
    EXPECT_EQ(state.graph().successors(part), (QList<qint64>{two, ten}));
    // Numbers in names compare by value. As plain text "10" would sort before "2".
    EXPECT_EQ(state.graph().successors(nums), (QList<qint64>{n2, n10}));
    EXPECT_TRUE(state.graph().hasNode(deep));
    // Counted from Book, Nums is level one, 2 is level two, deep is level three and deeper is
    // level four.
    EXPECT_FALSE(state.graph().hasNode(deeper)) << "a fourth level is not shown";
    EXPECT_EQ(state.label(deep), u("deep"));

    auto& inner = openMap(nums)->state();
    EXPECT_EQ(inner.deckLevel(), 2);
    EXPECT_EQ(inner.graph().successors(nums), (QList<qint64>{n10, n2})) << "the first level in id order";
    // Levels count from the deck that was opened. From Nums, deeper is only the third level and so
    // it shows.
    EXPECT_TRUE(inner.graph().hasNode(deeper));
    EXPECT_EQ(openMap(ten)->state().graph().nodes(), QList<qint64>{ten});
}

TEST_F(MindMap, ANewSubDeckUnderALevelThreeNodeShowsAndRefusalsShowTheirMessage)
{
    auto* page = openMap(book);
    auto& state = page->state();
    state.tapAddButton();
    // Without a selected node the button only shows a toast asking for one.
    EXPECT_EQ(notices.toasts, QStringList{u("请选择目录")});

    state.tapNode(deep);
    state.tapAddButton();
    ASSERT_TRUE(qobject_cast<ConfirmRoute*>(routes().top()));
    routes().top()->findChild<QLineEdit*>(u("subDeckName"))->setText(u("fresh"));
    confirm();
    const auto added = state.graph().successors(deep);
    // The map still leaves out deeper, which is also a child of deep, so the new deck is the only
    // successor.
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(state.label(added[0]), u("fresh"));
    // The user types the last part only; the stored name has the parent's full path in front.
    EXPECT_EQ(DeckEntries::nameOf(state.decksById().value(added[0])), u("Book::Nums::2::deep::fresh"));

    const qsizetype edges = state.graph().edges().size();
    state.creatSubDecks(deep, u("  "));
    // The name is taken by a deck that the map doesn't draw, so the check can't rely on the graph
    // alone.
    state.creatSubDecks(deep, u("deeper"));
    EXPECT_EQ(state.graph().edges().size(), edges);
    EXPECT_EQ(notices.toasts, (QStringList{u("请选择目录"), u("最少1个有效字符"), u("已经存在同名记忆库")}));
}

TEST_F(MindMap, DeletingTheRootReturnsHomeAndRefreshesTheListOnce)
{
    int refreshes = 0;
    QObject listener;
    EventBusUtils::getInstance().listen(&listener, [&](const EventFn& event) {
        if (event.isText() && event.name() == u("refreshDecks")) ++refreshes;
    });
    auto* page = openMap(book);
    // Counted with the map open but before the confirmation, so a smaller number later means that
    // the map's own route has gone too.
    const qsizetype before = routes().routes().size();
    page->state().longPressNode(book);
    EXPECT_EQ(page->state().selectedDeckId(), book);
    confirm();
    QCoreApplication::processEvents();
    EXPECT_LT(routes().routes().size(), before);
    EXPECT_EQ(refreshes, 1);
    // An empty list, which a failed read would also give, would let the loop below pass without
    // checking anything.
    EXPECT_FALSE(decks->getAllDecks().valueOr({}).isEmpty());
    for (const Json& deck : decks->getAllDecks().valueOr({}))
        EXPECT_FALSE(DeckEntries::nameOf(deck).startsWith(u("Book")));
}

TEST_F(MindMap, AFailedDeleteKeepsItsNodeAndFourRotationsComeBack)
{
    auto& state = openMap(book)->state();
    // Without this table the delete fails, and the nodes must stay because the decks do.
    ASSERT_TRUE(db->execute(u("DROP TABLE revlog")).ok());
    state.longPressNode(nums);
    confirm();
    EXPECT_TRUE(state.graph().hasNode(nums));
    EXPECT_TRUE(state.graph().hasNode(deep));
    EXPECT_EQ(notices.toasts.size(), 1);

    QList<int> orientations;
    for (int i = 0; i < 4; ++i) {
        state.rotate();
        orientations.append(state.layoutSettings().orientation);
    }
    // Each turn gives a value not seen before in the round, so four turns pass through four
    // layouts.
    EXPECT_EQ(orientations, (QList<int>{1, 4, 2, 3}));
    // Neither the failed delete nor the rotations clear the selection.
    EXPECT_EQ(state.selectedDeckId(), nums);
}

TEST_F(MindMap, TheDeckPagesTilesOpenTheMindMapAndTheKnowledgeGraph)
{
    auto* deckPage = open(new QVDeckDetailWidget(deckEntry(book), {}));
    for (auto [tile, isMindMap] :
         std::initializer_list<std::pair<const char*, bool>>{{"tile0", true}, {"tile1", false}}) {
        SCOPED_TRACE(tile);
        auto* button = deckPage->findChild<QToolButton*>(u(tile));
        ASSERT_TRUE(button);
        button->click();
        QCoreApplication::processEvents();
        QWidget* content = routes().top()->content();
        // Both casts are checked for each tile: the expected page must be there and the other must
        // not.
        EXPECT_EQ(qobject_cast<QVDeckDetailTreeViewWidget*>(content) != nullptr, isMindMap);
        EXPECT_EQ(qobject_cast<QVDeckDetailCardLinkWidget*>(content) != nullptr, !isMindMap);
        // Going back puts the deck page on top again before the next tile is clicked.
        app->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
