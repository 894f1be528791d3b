// The directory tab's card menu, its selection and batch bar, the custom order it writes ("使用排序" and
// the card ordering page), and the sub-deck card sheet that shares its operations.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardGridArea.h"
#include "component/ConfirmRoute.h"
#include "component/DeckCardMenu.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVPopOverMoreWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailMenuWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/deck/QVDeckModelCardWidget.h"
#include "page/deck/QVDeckSortCardWidget.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "service/CustomCardOrder.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Opens a deck's page on its directory tab, waits until the lists are loaded, and finds the menu
// or confirmation that currently stands on top. The tests drive the tab through these helpers and
// then read the database, so each check covers both what is shown and what was written.
class DirectoryMenuFixture : public AppOverCollectionFixture
{
protected:
    // Returns null when the page has no such tab, which is why the tests assert the result before
    // using it. Also sets page, which some tests need to find their way back to it.
    QVDeckDetailMenuWidget* openTab(qint64 deckId)
    {
        page = new QVDeckDetailWidget(deckEntry(deckId));
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        page->showTab(1);
        QVDeckDetailMenuWidget* tab = page->menuWidget();
        // settle() reads through the pointer, so it must not run without a tab.
        if (tab) settle(tab);
        return tab;
    }
    // Call it after anything that reloads the tab; before that the lists may still be the old
    // ones. A timeout fails the test but returns from this function only, so the caller goes on.
    static void settle(QVDeckDetailMenuWidget* tab)
    {
        ASSERT_TRUE(waitFor([tab] { return tab->state().pendingLoads() == 0; }));
        // Two rounds, so that work queued while the first one runs gets its turn as well.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The item index of the first card list of the tab.
    static int firstCards(QVDeckDetailMenuWidget* tab)
    {
        // Decks and card lists share one sequence of items, so this index counts the deck headings
        // too. It is the index that tapCard, openCardMenu, cardArea and sectionCards take. -1
        // means that no card list is showing.
        for (int i = 0; i < tab->state().treeItems().size(); ++i)
            if (!tab->state().treeItems()[i].isDeck()) return i;
        return -1;
    }
    // Searches the top route only. A menu covered by another route, or one already closed, is not
    // found, so a non-null result also says that the menu is in front.
    DeckCardMenu* openMenu()
    {
        Route* top = routes().top();
        return top ? top->findChild<DeckCardMenu*>() : nullptr;
    }
    // Same search as openMenu(): the flag menu is found once it has come to the top.
    QVStudyFlagMenuWidget* flagMenu()
    {
        Route* top = routes().top();
        return top ? top->findChild<QVStudyFlagMenuWidget*>() : nullptr;
    }
    // Null both when the stack is empty and when something other than a confirmation is on top,
    // since qobject_cast accepts null.
    ConfirmRoute* confirmation() { return qobject_cast<ConfirmRoute*>(routes().top()); }
    // Turns the notes, cards and review log into one text, so equal texts mean that no column of
    // any row changed. Sorting by id is needed because SQL promises no row order without it.
    QString snapshot() const
    {
        QString out;
        for (const char* table : {"notes", "cards", "revlog"}) {
            for (const Row& row : db->rawQuery(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)).value())
                out += QString::fromUtf8(QJsonDocument::fromVariant(row).toJson(QJsonDocument::Compact)) + '\n';
        }
        return out;
    }
    // The deck's cards as the custom order lists them.
    QList<qint64> customOrder(const QList<qint64>& among) const
    {
        // The whole table is read in the sort key the app itself uses, then reduced to the given
        // cards. Leaving others out does not disturb the order of the rest.
        QList<qint64> ids;
        for (const Row& row : db->query("cards", {.orderBy = CustomCardOrder::sortKey() + " ASC"}).value()) {
            const qint64 id = row.value("id").toLongLong();
            if (among.contains(id)) ids.append(id);
        }
        return ids;
    }

    // Set by openTab(); null until then.
    QVDeckDetailWidget* page = nullptr;
};

// A deck with cards of its own only: they show at once.
class DirectoryMenu : public DirectoryMenuFixture
{
protected:
    // Four cards in one deck, kept in creation order, which several tests below use as the
    // expected order.
    void SetUp() override
    {
        DirectoryMenuFixture::SetUp();
        deck = addDeck("Words");
        for (int i = 0; i < 4; ++i)
            cards.append(addCard({.did = deck}));
    }
    qint64 deck = 0;
    QList<qint64> cards;
};

// Cards 0 and 1 are selected while the menu is opened on card 2. The flag has to follow the card
// of the menu and not the selection.
TEST_F(DirectoryMenu, AFlagFromTheSingleMenuInSelectionModeMarksThatCardOnlyAndEndsTheSelection)
{
    QVDeckDetailMenuWidget* tab = openTab(deck);
    ASSERT_TRUE(tab);
    const int item = firstCards(tab);
    ASSERT_GE(item, 0);
    CardListActions& actions = tab->state().actions();
    // Selecting has to be on first, so that the two taps collect cards.
    actions.toggleSelecting();
    tab->tapCard(item, 0);
    tab->tapCard(item, 1);
    EXPECT_EQ(tab->batchBar()->countLabel()->text(), u("已选2"));
    EXPECT_TRUE(tab->batchBar()->isVisibleTo(tab));

    // The menu takes the press in global coordinates, so the point inside the tab is converted
    // first.
    tab->openCardMenu(item, 2, tab->mapToGlobal(QPoint(40, 200)));
    DeckCardMenu* menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->findChild<QPushButton*>("menuRow6")) << "the ordering row";
    // Leads from the card menu to a second menu, which is then looked up as the new top.
    menu->choose(DeckCardMenu::FlagRow);
    QVStudyFlagMenuWidget* flags = flagMenu();
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->isTicked(0)) << "the menu opens on no colour";
    flags->choose(3);
    // The choice is carried out after a short delay. The test's timers run by hand, so without
    // this call nothing would be written.
    timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
    settle(tab);

    EXPECT_EQ(stored(cards[2]).value("flags").toInt(), 3);
    // Being selected must not be enough to receive the flag.
    for (qint64 id : {cards[0], cards[1], cards[3]})
        EXPECT_EQ(stored(id).value("flags").toInt(), 0) << id;
    EXPECT_TRUE(notices.toasts.contains(u("操作成功")));
    // The selection ends even though it played no part in the operation: mode, ids and bar are all
    // reset.
    EXPECT_FALSE(actions.isSelecting);
    EXPECT_TRUE(actions.selectedCardIds.isEmpty());
    EXPECT_FALSE(tab->batchBar()->isVisibleTo(tab));
}

// A note is shared by its cards, so deleting one card may take that card's reviews with it but not
// the note.
TEST_F(DirectoryMenu, DeletingACardWhoseNoteHasAnotherCardKeepsTheNoteAndTheSelection)
{
    const qint64 shared = addCard({.did = deck});
    // Given the note id of the first card, so both rows point at one note.
    const qint64 sibling = addCard({.did = deck, .nid = stored(shared).value("nid").toLongLong()});
    addReview(shared);
    QVDeckDetailMenuWidget* tab = openTab(deck);
    ASSERT_TRUE(tab);
    const int item = firstCards(tab);
    CardListActions& actions = tab->state().actions();
    actions.toggleSelecting();
    // Selects another card than the one to be deleted, to see that the selection outlives a single
    // deletion. This call takes a card id, while the tab's own tapCard takes positions.
    actions.tapCard(cards[0]);
    // The position is looked up by id, because the order on screen need not be the order of
    // creation.
    const int index = tab->state().sectionCards(item)->indexOfId(shared);
    ASSERT_GE(index, 0);

    tab->openCardMenu(item, index, tab->mapToGlobal(QPoint(40, 200)));
    ASSERT_TRUE(openMenu());
    // Choosing the row only asks; the deletion waits for the confirm button.
    openMenu()->choose(DeckCardMenu::DeleteRow);
    ASSERT_TRUE(confirmation());
    confirmation()->confirmButton()->click();
    settle(tab);

    EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id = %1").arg(shared)}).value(), 0);
    EXPECT_EQ(db->count("revlog", {.where = QStringLiteral("cid = %1").arg(shared)}).value(), 0);
    EXPECT_EQ(
        db->count("notes", {.where = QStringLiteral("id = %1").arg(stored(sibling).value("nid").toLongLong())}).value(),
        1)
        << "the other card keeps its note";
    EXPECT_EQ(notices.toasts, QStringList{u("删除成功")});
    EXPECT_EQ(tab->state().sectionCards(item)->indexOfId(shared), -1) << "the tab reloaded";
    EXPECT_TRUE(actions.isSelecting);
    // Unlike setting a flag from the same menu, deleting one card leaves the mode and the other
    // chosen ids as they were.
    EXPECT_EQ(actions.selectedCardIds, QList<qint64>{cards[0]});

    // Emptied first, so that the success message of the first deletion is not taken for one of the
    // second.
    notices.toasts.clear();
    actions.deleteCard(shared);
    EXPECT_TRUE(notices.toasts.isEmpty()) << "a card that is gone is no success";
}

// placeFor() works out the corner, and the menu that really opens is then compared with it.
TEST_F(DirectoryMenu, TheListMenuOpensAtThePressInTheUpperHalfAndEndsThereInTheLowerHalf)
{
    QVDeckDetailMenuWidget* tab = openTab(deck);
    ASSERT_TRUE(tab);
    tab->layoutToggle()->click();
    ASSERT_TRUE(tab->state().isListMode);
    const int item = firstCards(tab);
    QWidget* stack = window->routeStack();
    // With a tab 800 high, a press at 200 puts the top edge at 200, while one at 600 puts it at
    // 600 less the lift, so the menu grows upwards from there.
    const struct
    {
        const char* name;
        int y;
        int top;
    } cases[] = {
        {"upperHalf", tab->height() / 4, tab->height() / 4},
        {"lowerHalf", tab->height() * 3 / 4, tab->height() * 3 / 4 - DeckCardMenu::kLowerHalfLift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint press = tab->mapToGlobal(QPoint(30, c.y));
        const QPoint at = DeckCardMenu::placeFor(tab, stack, press, true);
        // In the list the menu is centred across the tab whatever the x of the press, 30 here. The
        // point is then converted from the tab to the route stack, in which the menu is placed.
        EXPECT_EQ(at, tab->mapTo(stack, QPoint((tab->width() - DeckCardMenu::kPanelWidth) / 2, c.top)));
        tab->openCardMenu(item, 0, press);
        DeckCardMenu* menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->panel()->pos().y(), at.y());
        // Closed before the next pass, since openMenu() would otherwise have an older menu to
        // find.
        app->pop();
    }
    // The grid's menu stands at the press itself.
    tab->layoutToggle()->click();
    // A press in the lower half on purpose: the grid applies neither the lift nor the centring.
    const QPoint press = tab->mapToGlobal(QPoint(60, tab->height() * 3 / 4));
    EXPECT_EQ(DeckCardMenu::placeFor(tab, stack, press, false), stack->mapFromGlobal(press));
    tab->openCardMenu(item, 0, press);
    ASSERT_TRUE(openMenu());
}

// The same menu entry leaves selection mode in both layouts, but what happens to the chosen ids
// depends on the layout.
TEST_F(DirectoryMenu, TheListMenusSelectEntryEmptiesTheSelectionTheGridsKeepsIt)
{
    QVDeckDetailMenuWidget* tab = openTab(deck);
    ASSERT_TRUE(tab);
    const int item = firstCards(tab);
    CardListActions& actions = tab->state().actions();
    for (bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "grid");
        // The button switches between the two layouts, so it is clicked only when the wanted one
        // is not yet on.
        if (tab->state().isListMode != list) tab->layoutToggle()->click();
        actions.toggleSelecting();
        actions.tapCard(cards[1]);
        tab->openCardMenu(item, 0, tab->mapToGlobal(QPoint(30, 100)));
        ASSERT_TRUE(openMenu());
        openMenu()->choose(DeckCardMenu::SelectRow);
        EXPECT_FALSE(actions.isSelecting);
        // One line for both passes: in the list the selection must be empty, in the grid it must
        // not be.
        EXPECT_EQ(actions.selectedCardIds.isEmpty(), list);
        // The grid pass leaves card 1 selected. Without clearing it, the tap in the next pass
        // would take the card out again instead of adding it.
        actions.selectedCardIds.clear();
    }
}

// A page deck over two chapters, all collapsed.
class DirectoryMenuTree : public DirectoryMenuFixture
{
protected:
    // One card in Book itself and two in each chapter, five together.
    void SetUp() override
    {
        DirectoryMenuFixture::SetUp();
        book = addDeck("Book");
        one = addDeck("Book::One");
        two = addDeck("Book::Two");
        own = addCard({.did = book});
        for (int i = 0; i < 2; ++i) {
            cards.append(addCard({.did = one}));
            cards.append(addCard({.did = two}));
        }
        // The book's own card was created first and goes to the front, so the list stays in
        // creation order: own, One, Two, One, Two. Cards 1 and 3 are in One, 2 and 4 in Two.
        cards.prepend(own);
    }
    qint64 book = 0, one = 0, two = 0, own = 0;
    QList<qint64> cards;
};

// Selecting everything works on the cards of the deck tree, not on the sections that happen to be
// open.
TEST_F(DirectoryMenuTree, SelectAllReachesCollapsedSectionsAndOneTapThenLeavesOnlyThatCard)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    CardListActions& actions = tab->state().actions();
    actions.toggleSelecting();
    tab->batchBar()->toggleAllButton()->click();
    // Compared as sets, because the order in which the ids were collected does not matter.
    EXPECT_EQ(QSet<qint64>(actions.selectedCardIds.begin(), actions.selectedCardIds.end()),
              QSet<qint64>(cards.begin(), cards.end()));
    EXPECT_EQ(tab->batchBar()->countLabel()->text(), u("已选5"));
    EXPECT_EQ(tab->batchBar()->toggleAllButton()->text(), u("反选"));

    // Until the section is opened there is no card list, and so no item index to tap.
    tab->state().toggleSection("Book");
    const int item = firstCards(tab);
    ASSERT_TRUE(tab->cardArea(item)) << "the page deck's own cards show";
    // The card is already selected, so the tap removes it: 5 becomes 4.
    tab->tapCard(item, 0);
    EXPECT_EQ(actions.selectedCardIds.size(), 4);
    EXPECT_FALSE(actions.selectedCardIds.contains(own));
    EXPECT_EQ(tab->batchBar()->countLabel()->text(), u("已选4"));

    // One card is missing from the selection, yet the button empties it. Swapping chosen and
    // unchosen cards would have left the book's own card selected.
    tab->batchBar()->toggleAllButton()->click();
    EXPECT_TRUE(actions.selectedCardIds.isEmpty());
    EXPECT_EQ(tab->batchBar()->toggleAllButton()->text(), u("全选"));
}

// In these three operations the empty selection is noticed at the last step, after the
// confirmation or the picker, so a user can walk through them and still change nothing.
TEST_F(DirectoryMenuTree, CopyChangeOfTypeAndMoveWithAnEmptySelectionWarnAndWriteNothing)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    tab->state().actions().toggleSelecting();
    QVCardBatchBarWidget* bar = tab->batchBar();
    // Each case runs its steps up to the point where the warning is due. A failed ASSERT inside a
    // lambda leaves that lambda only, and the checks after it still run.
    const struct
    {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"copy",
         [&] {
             bar->moreControl()->open();
             bar->moreControl()->items()[QVPopOverMoreWidget::CopyItem]->click();
             ASSERT_TRUE(confirmation());
             confirmation()->confirmButton()->click();
         }},
        {"changeOfNoteType",
         [&] {
             bar->moreControl()->open();
             bar->moreControl()->items()[QVPopOverMoreWidget::ChangeTemplateItem]->click();
             ASSERT_TRUE(confirmation());
             confirmation()->confirmButton()->click();
             auto* picker = routes().top() ? routes().top()->findChild<QVSelectModelWidget*>() : nullptr;
             ASSERT_TRUE(picker);
             EXPECT_TRUE(notices.toasts.isEmpty()) << "the picker comes first";
             // Any existing note type will do, because the selection is empty and no card is there
             // to receive it.
             picker->choose(Json{{"id", CardListActions::firstNoteTypeId()}});
         }},
        {"moveWarnsAfterThePick",
         [&] {
             bar->moveButton()->click();
             auto* picker = routes().top() ? routes().top()->findChild<QVSelectDecksWidget*>() : nullptr;
             ASSERT_TRUE(picker);
             EXPECT_TRUE(notices.toasts.isEmpty()) << "the picker comes first";
             picker->choose(deckEntry(one));
         }},
    };
    // Taken once, so every case is compared with the state before the first one.
    const QString before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.toasts.clear();
        c.run();
        settle(tab);
        EXPECT_EQ(notices.toasts, QStringList{u("请选择要操作的卡片")});
        EXPECT_EQ(snapshot(), before);
        // A refused operation keeps the mode on, so the user can pick cards and try again. A
        // successful one ends it.
        EXPECT_TRUE(tab->state().actions().isSelecting);
        // Closes whatever the case left open until the deck page is on top again. The first
        // condition stops the loop should the stack run empty.
        while (routes().top() && routes().top()->content() != page)
            app->pop();
    }
}

// Success is reported by whether rows changed, but the selection ends either way.
TEST_F(DirectoryMenuTree, AMoveEndsTheSelectionReloadsAndSaysItOnlyWhenRowsChanged)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    CardListActions& actions = tab->state().actions();
    actions.toggleSelecting();
    // Card 1 already lies in One and card 2 comes from Two, so the move covers a card that stays
    // and one that really changes its deck.
    actions.tapCard(cards[1]);
    actions.tapCard(cards[2]);
    tab->batchBar()->moveButton()->click();
    auto* picker = routes().top() ? routes().top()->findChild<QVSelectDecksWidget*>() : nullptr;
    ASSERT_TRUE(picker);
    picker->choose(deckEntry(one));
    settle(tab);
    EXPECT_EQ(stored(cards[1]).value("did").toLongLong(), one);
    EXPECT_EQ(stored(cards[2]).value("did").toLongLong(), one);
    EXPECT_EQ(notices.toasts, QStringList{u("操作成功")});
    EXPECT_FALSE(actions.isSelecting);
    EXPECT_TRUE(actions.selectedCardIds.isEmpty());

    // Resuming cards that were never suspended changes nothing and says nothing.
    notices.toasts.clear();
    actions.toggleSelecting();
    // One card is selected, so the silence that follows cannot come from the warning about an
    // empty selection.
    actions.tapCard(cards[0]);
    actions.batchResume();
    EXPECT_TRUE(notices.toasts.isEmpty());
    EXPECT_FALSE(actions.isSelecting);
}

// Takes an order that the list shows for a moment and makes it the stored custom order, across the
// deck and both chapters at once.
TEST_F(DirectoryMenuTree, UseThisOrderAcrossTwoSubDecksNumbersTheShownList)
{
    QVDeckDetailMenuWidget* tab = openTab(book);
    ASSERT_TRUE(tab);
    tab->chips()[1]->click();
    // Each of the three clicks can reload the list, so each is followed by its own wait before the
    // next control is used.
    settle(tab);
    tab->sortWidget()->choose(1);
    settle(tab);
    tab->directionButton()->click();
    settle(tab);
    ASSERT_TRUE(tab->useOrderChip()->isVisibleTo(tab));
    // Kept before the order is applied, because afterwards the list changes back to its custom
    // order and could no longer serve as the reference.
    const QList<qint64> shown = tab->state().cardList().integers("id");
    ASSERT_EQ(shown.size(), 5);

    tab->useOrderChip()->click();
    ASSERT_TRUE(confirmation());
    // No wait follows: the notices, the new sort type and the stored positions are expected when
    // the click returns.
    confirmation()->confirmButton()->click();
    EXPECT_EQ(notices.statuses, QStringList{u("排序设置中")});
    EXPECT_EQ(notices.successes, QStringList{u("设置成功")});
    // Back on sort type 0, where the shown order is the custom one. The chip has nothing left to
    // offer and disappears.
    EXPECT_EQ(tab->state().cardSortType, 0);
    EXPECT_FALSE(tab->useOrderChip()->isVisibleTo(tab));
    // One sequence runs through all three decks; numbering each deck by itself would mix their
    // cards here.
    EXPECT_EQ(customOrder(cards), shown);
}

// The card ordering page over one deck's cards, opened from a card's row.
class CustomOrderPage : public DirectoryMenu
{
protected:
    // The page is given the row of the first card but lists all the cards of its deck. The
    // callback is for when the page is closed, and may be left out.
    QVDeckSortCardWidget* openPage(std::function<void()> onClose = {})
    {
        auto* sortPage = new QVDeckSortCardWidget(stored(cards[0]), std::move(onClose));
        app->routerPush(nullptr, sortPage);
        QCoreApplication::processEvents();
        return sortPage;
    }
    // Reads the ids from the list items, which is what the user sees, so it can be held against
    // the order kept in the state.
    static QList<qint64> listed(const QVDeckSortCardWidget* sortPage)
    {
        QList<qint64> ids;
        for (int i = 0; i < sortPage->list()->count(); ++i)
            ids.append(sortPage->list()->item(i)->data(Qt::UserRole).toLongLong());
        return ids;
    }
};

// The same order has to appear in the drawn list, in the state and in the database.
TEST_F(CustomOrderPage, ADropLandsExactlyWhereItWasDroppedAndTheDeckIsNumberedSo)
{
    const qint64 a = cards[0], b = cards[1], c3 = cards[2], d = cards[3];
    // The second number is the gap the card is dropped into, counted before it is taken out.
    // Dropping 0 into gap 2 puts a between b and c3, so it ends at index 1 and not 2. Moving up
    // needs no such shift: 3 into gap 1 ends at index 1. Gap 4 lies behind the last card, and 2
    // into gap 2 changes nothing.
    const struct
    {
        const char* name;
        int from;
        int drop;
        QList<qint64> order;
    } cases[] = {
        {"belowItsPlace", 0, 2, {b, a, c3, d}},
        {"afterTheLast", 1, 4, {a, c3, d, b}},
        {"aboveItsPlace", 3, 1, {a, d, b, c3}},
        {"ontoItself", 2, 2, {a, b, c3, d}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to creation order before each drop.
        ASSERT_TRUE(db->execute("UPDATE cards SET data = ''").ok());
        QVDeckSortCardWidget* sortPage = openPage();
        // Makes sure the drop starts from the plain order, or the expected lists would mean
        // nothing.
        ASSERT_EQ(listed(sortPage), cards);
        EXPECT_EQ(sortPage->deckLabel()->text(), u("目录：") + "Words");
        clock.advance(1000);
        sortPage->state().drop(c.from, c.drop);
        EXPECT_EQ(listed(sortPage), c.order);
        EXPECT_EQ(sortPage->state().cardIds(), c.order);
        EXPECT_EQ(customOrder(cards), c.order);
        // The next pass rewrites the rows in the database, so it needs a page that has read them
        // anew.
        app->pop();
    }
}

// Both drops move the first card to the end: 0 1 2 3 becomes 1 2 3 0, then 2 3 0 1. The clock does
// not move between them, so the second result must win without a later time to tell them apart.
TEST_F(CustomOrderPage, TwoQuickDropsLeaveThePositionsOfTheLast)
{
    QVDeckSortCardWidget* sortPage = openPage();
    sortPage->state().drop(0, 4);
    sortPage->state().drop(0, 4);
    const QList<qint64> expected{cards[2], cards[3], cards[0], cards[1]};
    EXPECT_EQ(sortPage->state().cardIds(), expected);
    EXPECT_EQ(customOrder(cards), expected);
}

// Looking at the order must not number the cards, even when some have a position and others have
// none.
TEST_F(CustomOrderPage, OpeningAndLeavingWritesNothingAndRunsTheCloseCallback)
{
    ASSERT_TRUE(
        db->execute(QStringLiteral("UPDATE cards SET data = '{\"sort_id\":5}' WHERE id = %1").arg(cards[3])).ok());
    // Taken after the position is set, so the preparation itself does not count as a change.
    const QString before = snapshot();
    int closed = 0;
    QVDeckSortCardWidget* sortPage = openPage([&closed] { ++closed; });
    // The one card with a stored position comes first; the three without follow in creation order.
    EXPECT_EQ(listed(sortPage), (QList<qint64>{cards[3], cards[0], cards[1], cards[2]})) << "the current order";
    // Moves the time on, so that a write on leaving would show as a new modification time even if
    // it stored the same order.
    clock.advance(5000);
    app->pop();
    // Lets the closing finish before the callback is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(closed, 1);
}

// Starts from an order in which card 3 leads, so that going back to creation order is a visible
// change.
TEST_F(CustomOrderPage, ChoosingABaseOrderRenumbersTheWholeDeckInIt)
{
    ASSERT_TRUE(
        db->execute(QStringLiteral("UPDATE cards SET data = '{\"sort_id\":5}' WHERE id = %1").arg(cards[3])).ok());
    QVDeckSortCardWidget* sortPage = openPage();
    // The rows were created earlier than this, so a modification time equal to the present one
    // proves that they were written again.
    clock.advance(5000);
    sortPage->state().chooseBase(1);
    EXPECT_EQ(listed(sortPage), cards) << "creation order";
    EXPECT_EQ(customOrder(cards), cards);
    EXPECT_EQ(stored(cards[0]).value("mod").toLongLong(), nowSeconds());
}

// The sub-deck card sheet over a deck with a sub-deck.
class DeckCardSheet : public DirectoryMenuFixture
{
protected:
    // Even numbers go to the deck and odd ones to its sub-deck: three cards and two.
    void SetUp() override
    {
        DirectoryMenuFixture::SetUp();
        deck = addDeck("Verbs");
        sub = addDeck("Verbs::Irregular");
        for (int i = 0; i < 5; ++i)
            cards.append(addCard({.did = i % 2 ? sub : deck}));
    }
    // The entry is read from the collection here; the test of a missing deck builds its own sheet,
    // because there is no entry to read.
    QVDeckModelCardWidget* openSheet(qint64 deckId)
    {
        auto* sheet = new QVDeckModelCardWidget(deckEntry(deckId));
        app->modalPage(nullptr, sheet, {.height = 0});
        QCoreApplication::processEvents();
        return sheet;
    }
    qint64 deck = 0, sub = 0;
    QList<qint64> cards;
};

// The sheet has one flat list, so cards are addressed by a single position and not by section and
// index.
TEST_F(DeckCardSheet, SelectAllOverFiveCardsAfterTwoTapsThenItsOppositeEmptiesTheSelection)
{
    QVDeckModelCardWidget* sheet = openSheet(deck);
    // Three of the deck's own plus two from the sub-deck.
    ASSERT_EQ(sheet->rows().size(), 5) << "the sub-deck's cards too";
    EXPECT_FALSE(sheet->batchBar()->isVisibleTo(sheet));
    sheet->openCardMenu(0, sheet->mapToGlobal(QPoint(30, 80)));
    ASSERT_TRUE(openMenu());
    EXPECT_FALSE(openMenu()->findChild<QPushButton*>("menuRow6")) << "no ordering row";
    // Turns selection on without choosing the card whose menu was used, as the count of 2 after
    // two taps shows.
    openMenu()->choose(DeckCardMenu::SelectRow);
    ASSERT_TRUE(sheet->batchBar()->isVisibleTo(sheet));
    sheet->tapCard(1);
    sheet->tapCard(3);
    EXPECT_EQ(sheet->batchBar()->countLabel()->text(), u("已选2"));
    sheet->batchBar()->toggleAllButton()->click();
    EXPECT_EQ(sheet->batchBar()->countLabel()->text(), u("已选5"));
    EXPECT_EQ(sheet->batchBar()->toggleAllButton()->text(), u("反选"));
    // The button follows the state: with all five chosen it empties the selection, and its text
    // turns back to the first one.
    sheet->batchBar()->toggleAllButton()->click();
    EXPECT_EQ(sheet->batchBar()->countLabel()->text(), u("已选0"));
    EXPECT_EQ(sheet->batchBar()->toggleAllButton()->text(), u("全选"));
}

// In this sheet the menu entry keeps the chosen cards in both layouts, whereas the directory tab
// drops them in its list layout.
TEST_F(DeckCardSheet, LeavingAndReenteringSelectionKeepsItAndAnOperationEndsItWithAReload)
{
    QVDeckModelCardWidget* sheet = openSheet(deck);
    CardListActions& actions = sheet->state().actions();
    for (bool list : {false, true}) {
        SCOPED_TRACE(list ? "list" : "grid");
        if (sheet->state().isListMode != list) sheet->layoutToggle()->click();
        actions.toggleSelecting();
        sheet->tapCard(0);
        sheet->tapCard(2);
        // A copy, to be compared after the mode has been switched off and on again.
        const QList<qint64> chosen = actions.selectedCardIds;
        // Two rounds, because the entry flips the mode: the first leaves it and the second enters
        // it again.
        for (int i = 0; i < 2; ++i) {
            sheet->openCardMenu(1, sheet->mapToGlobal(QPoint(30, 80)));
            ASSERT_TRUE(openMenu());
            openMenu()->choose(DeckCardMenu::SelectRow);
        }
        EXPECT_TRUE(actions.isSelecting);
        EXPECT_EQ(actions.selectedCardIds, chosen);
        actions.toggleSelecting();
        // Leaves the next layout an empty selection; otherwise its two taps would take the same
        // cards out.
        actions.selectedCardIds.clear();
    }

    actions.toggleSelecting();
    sheet->tapCard(4);
    // Read before the deletion, since position 4 no longer exists among the four rows left.
    const qint64 gone = sheet->rows().at(4).value("id").toLongLong();
    // The entries belong to the opened menu, so it has to be opened before one of them is clicked.
    sheet->batchBar()->moreControl()->open();
    sheet->batchBar()->moreControl()->items()[QVPopOverMoreWidget::DeleteItem]->click();
    ASSERT_TRUE(confirmation());
    confirmation()->confirmButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->rows().size(), 4);
    // The count alone could hide the loss of the wrong card, so the deleted id is looked for too.
    EXPECT_EQ(sheet->rows().indexOfId(gone), -1);
    EXPECT_FALSE(actions.isSelecting);
    EXPECT_EQ(notices.toasts, QStringList{u("操作成功")});
}

// A deck that was removed while its entry was still in use must look like an empty one instead of
// failing.
TEST_F(DeckCardSheet, AnEmptyDeckAndOneThatIsGoneShowTheEmptyText)
{
    const qint64 empty = addDeck("Empty");
    // The first deck is stored but has no cards. The second has an id that was never stored, so
    // the lookup finds nothing at all.
    for (const Json& entry : {deckEntry(empty), Json{{"id", 987654321}, {"name", "Gone"}}}) {
        SCOPED_TRACE(entry.dump());
        auto* sheet = new QVDeckModelCardWidget(entry);
        app->modalPage(nullptr, sheet, {.height = 0});
        QCoreApplication::processEvents();
        EXPECT_TRUE(sheet->rows().isEmpty());
        EXPECT_TRUE(sheet->emptyView()->isVisibleTo(sheet));
        auto* text = sheet->findChild<QLabel*>("emptyText");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), u("当前分类暂没有卡片"));
        app->pop();
    }
}

} // namespace
