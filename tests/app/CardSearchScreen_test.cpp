// The card search screen through its state and widgets: the listing by tab, sort and direction, the
// keyword and funnel results, the selection across queries and the batch operations on it.

#include "AppCallbacks.h"
#include "HomeFixture.h"
#include "Wait.h"
#include "common/CardGrid.h"
#include "component/CardGridArea.h"
#include "component/QVCardBatchBarWidget.h"
#include "page/search/QVDeckSeachWidget.h"
#include "page/search/QVDeckSearchFunnelBtnWidget.h"
#include "page/study/QVReviewCardsWidgetState.h"
#include "page/study/QVSelectedStudyWidget.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The screen answers its queries asynchronously and counts the answers in answered(). The helpers
// wait on that counter, so a case reads the list only after the query it started has come back.
class CardSearchScreen : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        // Without the guide cards of a new collection, each case lists only its own.
        ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
        ASSERT_TRUE(db->execute("DELETE FROM notes").ok());
    }
    // Without a model the search covers the whole collection; with one it is limited to a deck.
    // Opening the page already starts a query, and its answer is awaited here so that it can't be
    // mistaken for the answer to a later one.
    QVDeckSeachWidget* openSearch(std::optional<DecksModel> model = std::nullopt)
    {
        auto* page = new QVDeckSeachWidget(std::move(model));
        app->routerPush(nullptr, page);
        EXPECT_TRUE(waitFor([page] { return page->state().answered() > 0; }));
        return page;
    }
    // Runs `query` on the screen and waits for its answer.
    static void answer(QVDeckSeachWidget* page, const std::function<void()>& query)
    {
        // The count is read before the query starts. Read afterwards, it could already include the
        // answer, and the wait would then run out.
        const quint64 before = page->state().answered();
        query();
        ASSERT_TRUE(waitFor([page, before] { return page->state().answered() > before; }));
    }
    // Ids in the order shown, repeats included: a card listed three times appears three times.
    static QList<qint64> listed(QVDeckSeachWidget* page) { return page->state().rows().ids(); }
    // Dumps every column of the three tables as text. The fixed order by id makes two dumps
    // comparable, so equality means that no row was added, removed or changed in them.
    QString snapshot() const
    {
        QString out;
        for (const char* table : {"notes", "cards", "revlog"}) {
            for (const Row& row : db->rawQuery(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)).value())
                out += QString::fromUtf8(QJsonDocument::fromVariant(row).toJson(QJsonDocument::Compact)) + '\n';
        }
        return out;
    }
    void setColumn(qint64 cardId, const char* column, int value)
    {
        ASSERT_TRUE(
            db->execute(QStringLiteral("UPDATE cards SET %1 = %2 WHERE id = %3").arg(column).arg(value).arg(cardId))
                .ok());
    }
};

TEST_F(CardSearchScreen, OpensOnEveryCardOfTabZeroByCreationAscending)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    QVDeckSeachWidget* page = openSearch();
    const QVDeckSeachWidgetState& state = page->state();
    EXPECT_EQ(state.selectType, 0);
    EXPECT_EQ(state.sortType, 0);
    EXPECT_EQ(state.sortOrder, u8("ASC"));
    EXPECT_EQ(listed(page), (QList<qint64>{a, b}));
    EXPECT_EQ(page->countLabel()->text(), u8("共  2张卡片"));
    // The toggle names the direction that a press would switch to, not the current one: ascending
    // shows 降序 and descending shows 升序.
    EXPECT_EQ(page->orderToggle()->text(), u8("降序"));
    EXPECT_TRUE(page->tabChips()[0]->property("current").toBool());

    answer(page, [&] { page->orderToggle()->click(); });
    EXPECT_EQ(state.sortOrder, u8("DESC"));
    EXPECT_EQ(page->orderToggle()->text(), u8("升序"));
    EXPECT_EQ(listed(page), (QList<qint64>{b, a}));
}

TEST_F(CardSearchScreen, ColumnsFollowTheWindowWidth)
{
    QVDeckSeachWidget* page = openSearch();
    // Expected widths take off 32 plus 16 for each space between columns. A width of 300 gives
    // (300 - 32 - 16) / 2 = 126 in two columns, and 600 gives (600 - 32 - 32) / 3, about 178.67,
    // in three.
    const struct
    {
        int width;
        int columns;
        double cellWidth;
    } cases[] = {{300, 2, (300 - 32 - 16) / 2.0}, {600, 3, (600 - 32 - 32) / 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The state's column count and the grid's cell width are obtained by separate calls, so
        // both are checked against the same width.
        page->state().layoutFor(c.width);
        EXPECT_EQ(page->state().columnCount, c.columns);
        EXPECT_NEAR(CardGrid::forWidth(c.width).cellWidth, c.cellWidth, 0.05);
    }
    // Pins the result as a plain number, independent of the formula above: 178.67 lies within 0.05
    // of 178.7.
    EXPECT_NEAR(CardGrid::forWidth(600).cellWidth, 178.7, 0.05);
}

TEST_F(CardSearchScreen, KeywordThenSortChangeListsTheTabAgain)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    QVDeckSeachWidget* page = openSearch();
    // The keyword is "q" followed by the id of b's note, which is expected to match b and not a.
    page->keywordField()->setText(QStringLiteral("q%1").arg(
        db->queryOne("cards", "id = ?", {.whereArgs = {b}})->value().value("nid").toLongLong()));
    answer(page, [&] { Q_EMIT page->keywordField()->returnPressed(); });
    EXPECT_EQ(listed(page), QList<qint64>{b});
    EXPECT_EQ(page->countLabel()->text(), u8("共  1张卡片"));

    // Changing the sort runs the tab's own listing, so both cards come back although the keyword
    // had narrowed the list to one.
    answer(page, [&] { page->state().selectSort(2); });
    EXPECT_EQ(page->state().sortType, 2);
    EXPECT_EQ(listed(page).size(), 2) << "the keyword is not applied to the sorted listing";
    EXPECT_TRUE(listed(page).contains(a));
}

TEST_F(CardSearchScreen, OverlongTextIsRefusedAndTheListStays)
{
    addCard({});
    addCard({});
    QVDeckSeachWidget* page = openSearch();
    const QList<qint64> before = listed(page);
    const quint64 answered = page->state().answered();
    // 1001 characters is one over the limit. The state is called directly because the field, with
    // its maximum length of 1000, would cut the text before it could be refused.
    page->state().searchWithKeyWord(QString(1001, QLatin1Char('x')));
    // Gives a query started by mistake time to answer. Without this wait the unchanged counter
    // below would prove nothing.
    spin(50);
    EXPECT_EQ(notices->toasts, QStringList{u8("搜索内容过长")});
    EXPECT_EQ(page->state().answered(), answered) << "nothing was read";
    EXPECT_EQ(listed(page), before);
    EXPECT_EQ(page->keywordField()->maxLength(), 1000);
}

TEST_F(CardSearchScreen, FunnelResultIgnoresTheTab)
{
    const qint64 fresh = addCard({});
    const qint64 mastered = addCard({.queue = 2, .type = 2, .ivl = 30});
    QVDeckSeachWidget* page = openSearch();
    answer(page, [&] { page->tabChips()[2]->click(); });
    EXPECT_EQ(listed(page), QList<qint64>{fresh});
    // The funnel passes a condition on card columns. The mastered card meets it with type 2 and an
    // interval of 30, although tab 2, still selected, had listed only the fresh card.
    answer(page, [&] { page->state().searchWithFunnel(QStringLiteral("type = 2 and ivl >= 10")); });
    EXPECT_EQ(listed(page), QList<qint64>{mastered});
    EXPECT_EQ(page->state().selectType, 2) << "the strip keeps the tab";
}

TEST_F(CardSearchScreen, SelectionSurvivesTabKeywordAndFunnel)
{
    const qint64 fresh = addCard({});
    const qint64 hard = addCard({.queue = 2, .type = 2, .ivl = 3, .lapses = 4});
    QVDeckSeachWidget* page = openSearch();
    QVDeckSeachWidgetState& state = page->state();
    page->selectButton()->click();
    EXPECT_TRUE(state.actions().isSelecting);
    EXPECT_TRUE(page->doneButton()->isVisible());
    EXPECT_FALSE(page->funnelButton()->isVisible());
    answer(page, [&] { state.selectTab(2); });
    // tapCard takes a position in the current list, not a card id: position 0 is the fresh card on
    // tab 2 and the hard one on tab 5.
    page->tapCard(0);
    answer(page, [&] { state.selectTab(5); });
    page->tapCard(0);
    // The selection keeps the order of the taps and is held apart from the listed rows, so it can
    // span several queries.
    EXPECT_EQ(state.selectedIds(), (QList<qint64>{fresh, hard}));
    // The first query matches nothing, and the second asks for more than 3 lapses, which the hard
    // card meets with 4. Neither an empty list nor a narrower one may drop ids from the selection.
    answer(page, [&] { state.searchWithKeyWord(QStringLiteral("zzz-nothing")); });
    answer(page, [&] { state.searchWithFunnel(QStringLiteral("lapses > 3")); });
    EXPECT_EQ(state.selectedIds(), (QList<qint64>{fresh, hard}));
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选2"));

    // Both are suspended by one operation, also the one the list no longer shows.
    notices->toasts.clear();
    state.actions().batchSuspend();
    EXPECT_EQ(stored(fresh).value("queue").toInt(), -1);
    EXPECT_EQ(stored(hard).value("queue").toInt(), -1);
    EXPECT_EQ(notices->toasts, QStringList{u8("操作成功")});
    EXPECT_TRUE(state.selectedIds().isEmpty());
    EXPECT_FALSE(state.actions().isSelecting);
}

// Done only leaves the selecting mode and keeps the chosen ids, unlike a batch operation that
// succeeds, which also clears them.
TEST_F(CardSearchScreen, DoneThenTheSelectionIconShowsTheEarlierChoice)
{
    const qint64 a = addCard({});
    addCard({});
    QVDeckSeachWidget* page = openSearch();
    page->selectButton()->click();
    page->tapCard(0);
    page->doneButton()->click();
    EXPECT_FALSE(page->state().actions().isSelecting);
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // page's own parents are shown.
    EXPECT_TRUE(page->practiceButton()->isVisibleTo(page));
    page->selectButton()->click();
    EXPECT_EQ(page->state().selectedIds(), QList<qint64>{a});
    ASSERT_TRUE(page->grid()->cells().contains(0));
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选1"));
}

TEST_F(CardSearchScreen, SelectAllAddsEachListedCardOnce)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    const qint64 c = addCard({});
    // Three revlog rows at different times make the same card appear three times on tab 1, which
    // the second half of this case relies on.
    addReview(a, clock.nowMilliseconds() - 3000);
    addReview(a, clock.nowMilliseconds() - 2000);
    addReview(a, clock.nowMilliseconds() - 1000);
    QVDeckSeachWidget* page = openSearch();
    QVDeckSeachWidgetState& state = page->state();
    state.actions().toggleSelecting();
    page->tapCard(2);
    page->tapCard(0);
    page->batchBar()->toggleAllButton()->click();
    // The taps on positions 2 and 0 chose c and then a. Selecting all keeps these in place and
    // appends only what is missing, so b comes last.
    EXPECT_EQ(state.selectedIds(), (QList<qint64>{c, a, b}));
    EXPECT_EQ(page->batchBar()->toggleAllButton()->text(), u8("反选"));
    // With everything listed already chosen, the same button clears the selection instead.
    page->batchBar()->toggleAllButton()->click();
    EXPECT_TRUE(state.selectedIds().isEmpty());

    answer(page, [&] { state.selectTab(1); });
    ASSERT_EQ(listed(page), (QList<qint64>{a, a, a}));
    EXPECT_EQ(page->countLabel()->text(), u8("共  3张卡片"));
    page->batchBar()->toggleAllButton()->click();
    // The list's label counts rows and the batch bar counts cards, so three rows of one card read
    // as 3 there and as 1 here.
    EXPECT_EQ(state.selectedIds(), QList<qint64>{a});
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选1"));
}

// Each batch operation on an empty selection, on two chosen cards, and on two chosen cards whose write
// a trigger refuses.
TEST_F(CardSearchScreen, BatchOperationsEmptySucceededOrRefused)
{
    const qint64 other = addDeck("Other");
    // Each operation names the write that its trigger must refuse. Most of them update or delete
    // cards, copying inserts cards, and changing the note type is caught at the notes table.
    const struct
    {
        const char* name;
        std::function<void(CardListActions&)> run;
        // The table a refusing trigger guards.
        const char* guarded;
    } operations[] = {
        {"flag", [](CardListActions& a) { a.batchFlag(2); }, "UPDATE ON cards"},
        {"move", [&](CardListActions& a) { a.batchMove(deckEntry(other)); }, "UPDATE ON cards"},
        {"delete", [](CardListActions& a) { a.batchDelete(); }, "DELETE ON cards"},
        {"suspend", [](CardListActions& a) { a.batchSuspend(); }, "UPDATE ON cards"},
        {"resume", [](CardListActions& a) { a.batchResume(); }, "UPDATE ON cards"},
        {"setNew", [](CardListActions& a) { a.batchSetNew(); }, "UPDATE ON cards"},
        {"copy", [](CardListActions& a) { a.batchCopy(); }, "INSERT ON cards"},
        {"changeNoteType",
         [](CardListActions& a) {
             a.batchChangeNoteType({{"id", 1000000000001LL}});
         },
         "UPDATE ON notes"},
    };
    enum class Selection { Empty, Chosen, Refused };
    for (const auto& op : operations) {
        for (Selection selection : {Selection::Empty, Selection::Chosen, Selection::Refused}) {
            SCOPED_TRACE(testing::Message() << op.name << " " << int(selection));
            // All 24 passes, eight operations with three selections each, share one database, so
            // each starts by removing the cards of the pass before.
            ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
            // Both cards start suspended, with type 2 and an interval of 5, so that resuming and
            // resetting to new have something to change.
            const qint64 a = addCard({.queue = -1, .type = 2, .ivl = 5});
            const qint64 b = addCard({.queue = -1, .type = 2, .ivl = 5});
            QVDeckSeachWidget* page = openSearch();
            CardListActions& actions = page->state().actions();
            actions.toggleSelecting();
            if (selection != Selection::Empty) {
                page->tapCard(0);
                page->tapCard(1);
            }
            if (selection == Selection::Refused) {
                // The trigger is created only after the page has been opened and the cards chosen.
                // RAISE(ABORT) undoes just the statement that fires it, so earlier writes of the
                // same batch have to be undone by the operation itself, which the snapshot
                // comparison checks.
                ASSERT_TRUE(db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN SELECT "
                                                       "RAISE(ABORT, 'refused'); END")
                                            .arg(QLatin1String(op.guarded)))
                                .ok());
            }
            const QString before = snapshot();
            // Clears what earlier passes left, so that the exact comparisons below see this
            // operation's message alone.
            notices->toasts.clear();
            // Moves the time on, so that a written timestamp differs from the stored one.
            // Suspending needs this: the queue is already -1, so the snapshot can differ only
            // through another column.
            clock.advance(2000);
            op.run(actions);
            switch (selection) {
            case Selection::Empty:
                // An empty selection is answered with a hint, writes nothing and leaves the
                // selecting mode on, so that the user can still choose.
                EXPECT_EQ(notices->toasts, QStringList{u8("请选择要操作的卡片")});
                EXPECT_EQ(snapshot(), before);
                EXPECT_TRUE(actions.isSelecting);
                break;
            case Selection::Chosen:
                EXPECT_EQ(notices->toasts, QStringList{u8("操作成功")});
                EXPECT_NE(snapshot(), before);
                EXPECT_TRUE(actions.selectedCardIds.isEmpty());
                EXPECT_FALSE(actions.isSelecting);
                // Success starts another listing. It has to finish before the page is popped at
                // the end of the pass.
                EXPECT_TRUE(waitFor([page] { return page->state().pendingQueries() == 0; }))
                    << "the closing step lists again";
                break;
            case Selection::Refused:
                EXPECT_EQ(notices->toasts.size(), 1);
                EXPECT_NE(notices->toasts.value(0), u8("操作成功"));
                EXPECT_EQ(snapshot(), before) << "nothing of the batch stays";
                // After a refusal the selection and the mode stay as they were, so the operation
                // can be tried again without choosing anew.
                EXPECT_EQ(actions.selectedCardIds, (QList<qint64>{a, b}));
                EXPECT_TRUE(actions.isSelecting);
                // A trigger left behind would make the next pass fail: its name would already be
                // taken, and the one on deletes would also refuse the clearing of the cards.
                ASSERT_TRUE(db->execute("DROP TRIGGER refuse").ok());
                break;
            }
            // Each pass pushes a page of its own, so it is popped here and pages don't pile up
            // over the loop.
            app->pop();
            settle();
        }
    }
}

TEST_F(CardSearchScreen, MoveWithNothingChosenWarnsOnlyAfterThePick)
{
    const qint64 other = addDeck("Other");
    const qint64 a = addCard({});
    QVDeckSeachWidget* page = openSearch();
    page->state().actions().toggleSelecting();
    page->batchBar()->moveButton()->click();
    EXPECT_TRUE(notices->toasts.isEmpty()) << "the picker opens first";
    ASSERT_TRUE(routes().top());
    EXPECT_NE(routes().top()->content(), page);
    // Closes the picker without a pick. The action is then called with a deck, as a pick would do,
    // and only now does the hint about the empty selection appear.
    app->pop();
    page->state().actions().batchMove(deckEntry(other));
    EXPECT_EQ(notices->toasts, QStringList{u8("请选择要操作的卡片")});
    EXPECT_EQ(stored(a).value("did").toLongLong(), 1);
}

TEST_F(CardSearchScreen, CopyOfTwoCardsMakesTwoUntaggedNewCards)
{
    const qint64 a = addCard({.queue = 2, .type = 2, .ivl = 5});
    const qint64 b = addCard({.queue = 2, .type = 2, .ivl = 5});
    // Tags both source notes, so that an empty tag on a copy shows that the tags were left out and
    // not merely absent from the start.
    ASSERT_TRUE(db->execute("UPDATE notes SET tags = 'marked'").ok());
    QVDeckSeachWidget* page = openSearch();
    QVDeckSeachWidgetState& state = page->state();
    state.actions().toggleSelecting();
    page->tapCard(0);
    page->tapCard(1);
    // A successful copy lists again by itself, so the helper waits for that answer before the list
    // is expected to hold 2 + 2 cards.
    answer(page, [&] { state.actions().batchCopy(); });
    ASSERT_EQ(listed(page).size(), 4);
    // The copies are recognised by exclusion, as the cards whose ids are not those of the two
    // sources.
    const RowList copies =
        db->rawQuery(QStringLiteral("SELECT * FROM cards WHERE id NOT IN (%1,%2)").arg(a).arg(b)).value();
    ASSERT_EQ(copies.size(), 2);
    QSet<QString> guids;
    for (const Row& copy : copies) {
        EXPECT_EQ(copy.value("queue").toInt(), 0);
        const Row note = db->queryOne("notes", "id = ?", {.whereArgs = {copy.value("nid")}})->value();
        // Qt treats a null string and an empty one as equal, so the check holds whether the column
        // is NULL or empty.
        EXPECT_EQ(note.value("tags").toString(), QString());
        guids.insert(note.value("guid").toString());
    }
    // A set drops duplicates, so a size of 2 means that each copy's note has its own guid.
    EXPECT_EQ(guids.size(), 2);
}

TEST_F(CardSearchScreen, DeletingACardGoneElsewhereSaysNothingDeleted)
{
    const qint64 a = addCard({});
    addCard({});
    QVDeckSeachWidget* page = openSearch();
    page->state().actions().toggleSelecting();
    // Chooses the other card, so the case can show that a delete which removes nothing leaves the
    // selection alone.
    page->tapCard(1);
    // Removes the row behind the screen's back, while its list still shows the card.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM cards WHERE id = %1").arg(a)).ok());
    page->state().actions().deleteCard(a);
    EXPECT_FALSE(notices->toasts.contains(u8("删除成功")));
    EXPECT_EQ(page->state().selectedIds().size(), 1) << "the selection stays";
    EXPECT_TRUE(page->state().actions().isSelecting);
}

TEST_F(CardSearchScreen, PullToRefreshListsAgainThroughTheTimers)
{
    addCard({});
    QVDeckSeachWidget* page = openSearch();
    // Added after the first listing was answered, so it can show up only through a new query.
    addCard({});
    const quint64 before = page->state().answered();
    page->pullToRefresh();
    // fire() returns how many timers it ran. The tail timer must not exist yet: the refresh delay
    // starts the query, and the tail is expected only once the answer is in. Hence the counts 0, 1
    // and, at the end, 1 again.
    EXPECT_EQ(timers.fire(QVDeckSeachWidgetState::kPullTailMs), 0) << "nothing before the first wait";
    EXPECT_EQ(timers.fire(QVDeckSeachWidgetState::kRefreshDelayMs), 1);
    ASSERT_TRUE(waitFor([&] { return page->state().answered() > before; }));
    EXPECT_EQ(listed(page).size(), 2);
    EXPECT_EQ(timers.fire(QVDeckSeachWidgetState::kPullTailMs), 1);
}

TEST_F(CardSearchScreen, PractiseOnAnEmptyListOpensNothing)
{
    QVDeckSeachWidget* page = openSearch();
    ASSERT_TRUE(page->state().rows().isEmpty());
    page->practiceButton()->click();
    EXPECT_EQ(notices->toasts, QStringList{u8("当前无可练习卡片")});
    EXPECT_EQ(routes().top()->content(), page);

    addCard({});
    // The card was written straight to the database, so the list is empty until it is queried
    // again, and practising works from that list.
    answer(page, [&] { page->state().searchCardsList(); });
    page->practiceButton()->click();
    ASSERT_TRUE(routes().top());
    EXPECT_TRUE(qobject_cast<QVSelectedStudyWidget*>(routes().top()->content()));
}

TEST_F(CardSearchScreen, DeckScopeListsItsSubtreeOnly)
{
    const qint64 words = addDeck("Words");
    // One card lies in Words and the other in the default deck, so a search that ignored the scope
    // would list two.
    const qint64 inside = addCard({.did = words});
    addCard({});
    DecksModel model;
    model.deckMap = deckEntry(words);
    // The list of deck ids holds Words alone, as the deck has no children here.
    model.subIdsStr = QString::number(words);
    QVDeckSeachWidget* page = openSearch(model);
    EXPECT_EQ(listed(page), QList<qint64>{inside});
}

using ReviewBrowserIdsFromSearch = CardSearchScreen;

// Checks that the review browser and the search page work on one shared list, so a removal in the
// browser shows on the page without a new query.
TEST_F(ReviewBrowserIdsFromSearch, ACardDeletedInTheBrowserLeavesTheListAndItsCount)
{
    const qint64 a = addCard({});
    const qint64 b = addCard({});
    const qint64 c = addCard({});
    QVDeckSeachWidget* page = openSearch();
    ASSERT_EQ(listed(page), (QList<qint64>{a, b, c}));
    ASSERT_EQ(page->countLabel()->text(), u8("共  3张卡片"));
    DecksService decks(*app->colRowOwner());
    // The browser's state is built without its widget, over the page's own rows and starting at
    // index 1, which is card b.
    QVReviewCardsWidgetState browser(page->state().rows(), 1,
                                     {*app->db(), *app->colRowOwner(), decks, AppState::instance(),
                                      AppCallbacks::instance(), timers, app->sp(), &clock});
    browser.open();
    // Action 9 removes the viewed card b. The next card then moves up to index 1, so the browser
    // shows c while the page lists a and c.
    browser.runAction(9);
    EXPECT_EQ(listed(page), (QList<qint64>{a, c}));
    EXPECT_EQ(page->countLabel()->text(), u8("共  2张卡片"));
    EXPECT_EQ(browser.viewedCard().value("id").toLongLong(), c);
}

} // namespace
