// The deck page's batch bar: the select-all switch, the operations on the selection and the step that
// closes each of them, driven through the page's state and the bar's controls.

#include "HomeFixture.h"
#include "component/ConfirmRoute.h"
#include "component/QVCardBatchBarWidget.h"
#include "component/QVPopOverMoreWidget.h"
#include "component/QVPopOvertextWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectModelWidget.h"
#include "study/CardRowList.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// Gives each test an empty deck named Words and a way to open its page. Cards are added before the
// page is opened, so that its first load finds them.
class BatchBar : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        deck = addDeck("Words");
    }

    // The wait lets the pushed page finish loading, so tests can read its card list right away.
    QVDeckDetailWidget* openPage()
    {
        auto* page = new QVDeckDetailWidget(deckEntry(deck));
        app->routerPush(nullptr, page);
        settle();
        return page;
    }
    // New cards of the deck, shown in today's list.
    QList<qint64> addCards(int count)
    {
        // Ids are kept in the order of creation, which one test relies on when it compares them
        // with the selection as a list.
        QList<qint64> ids;
        for (int i = 0; i < count; ++i)
            ids.append(addCard({.did = deck}));
        return ids;
    }
    // Stores one answer for the card; `id` is also its time in milliseconds, as the callers pass
    // moments just before now. Each call adds a row to the study record, even for a card already
    // in it.
    void review(qint64 cardId, qint64 id)
    {
        ASSERT_TRUE(db->insert("revlog", Row{{"id", id},
                                             {"cid", cardId},
                                             {"usn", 0},
                                             {"ease", 3},
                                             {"ivl", 1},
                                             {"lastIvl", 0},
                                             {"factor", 2500},
                                             {"time", 20},
                                             {"type", 1}})
                        .ok());
    }
    // Writes out each row of the three tables an operation could touch, ordered by id, so two
    // equal texts mean nothing was changed, added or removed between them.
    QString snapshot() const
    {
        QString out;
        for (const char* table : {"notes", "cards", "revlog"}) {
            for (const Row& row : db->rawQuery(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)).value())
                out += QString::fromUtf8(QJsonDocument::fromVariant(row).toJson(QJsonDocument::Compact)) + '\n';
        }
        return out;
    }
    QString lastToast() const { return notices->toasts.isEmpty() ? QString() : notices->toasts.last(); }

    qint64 deck = 0;
};

TEST_F(BatchBar, SelectAllAfterTwoTapsSelectsEachShownCardOnceAndTheSwitchTurnsBack)
{
    const QList<qint64> ids = addCards(10);
    QVDeckDetailWidget* page = openPage();
    QVDeckDetailWidgetState& state = page->state();
    ASSERT_EQ(state.cardList().size(), 10);
    EXPECT_TRUE(page->batchBar()->isHidden());

    state.toggleSelecting();
    // Two cards are picked by hand first, so that selecting all has to add the other eight without
    // taking these two a second time.
    state.tapCard(3);
    state.tapCard(7);
    EXPECT_TRUE(page->batchBar()->isVisible());
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选2"));
    EXPECT_EQ(page->batchBar()->toggleAllButton()->text(), u8("全选"));

    page->batchBar()->toggleAllButton()->click();
    EXPECT_EQ(state.selectedIds.size(), 10);
    // Compared as sets because the tapped cards may come first in the selection. Together with the
    // size of ten this rules out duplicates: ten entries that cover ten different ids.
    EXPECT_EQ(QSet<qint64>(state.selectedIds.begin(), state.selectedIds.end()), QSet<qint64>(ids.begin(), ids.end()));
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选10"));
    EXPECT_EQ(page->batchBar()->toggleAllButton()->text(), u8("反选"));

    // With all cards selected the same button clears the selection, and its label goes back to the
    // first text.
    page->batchBar()->toggleAllButton()->click();
    EXPECT_TRUE(state.selectedIds.isEmpty());
    EXPECT_EQ(page->batchBar()->toggleAllButton()->text(), u8("全选"));
    EXPECT_TRUE(state.isSelecting) << "the switch does not leave selection mode";
}

TEST_F(BatchBar, SelectAllOnTheStudyRecordSelectsACardShownTwiceOnce)
{
    const QList<qint64> ids = addCards(2);
    const qint64 now = clock.nowMilliseconds();
    // The first card is answered twice and the second once, so the record shows three rows for two
    // cards. Selecting by row would give three ids, one of them double.
    review(ids[0], now - 60000);
    review(ids[0], now - 30000);
    review(ids[1], now - 20000);
    QVDeckDetailWidget* page = openPage();
    QVDeckDetailWidgetState& state = page->state();
    state.selectChip(QVDeckDetailWidgetState::RecordChip);
    ASSERT_EQ(state.cardList().size(), 3);
    state.toggleSelecting();
    state.toggleSelectAll();
    EXPECT_EQ(state.selectedIds, ids);
    EXPECT_EQ(page->batchBar()->countLabel()->text(), u8("已选2"));
}

TEST_F(BatchBar, EveryOperationWithAnEmptySelectionAsksForCardsAndWritesNothing)
{
    const qint64 other = addDeck("Other");
    const QList<qint64> ids = addCards(3);
    // A suspended card gives the resume operation something it could wrongly change; with only new
    // cards, a resume that ignored the selection would leave no trace in the snapshot.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE cards SET queue = -1 WHERE id = %1").arg(ids[0])).ok());
    QVDeckDetailWidget* page = openPage();
    QVDeckDetailWidgetState& state = page->state();
    const Json otherDeck = deckEntry(other);
    const Json noteType = {{"id", 1000000000001LL}};
    const struct
    {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"flag", [&] { state.batchFlag(2); }},      {"move", [&] { state.batchMove(otherDeck); }},
        {"suspend", [&] { state.batchSuspend(); }}, {"resume", [&] { state.batchResume(); }},
        {"setNew", [&] { state.batchSetNew(); }},   {"delete", [&] { state.batchDelete(); }},
        {"copy", [&] { state.batchCopy(); }},       {"changeNoteType", [&] { state.batchChangeNoteType(noteType); }},
    };
    state.toggleSelecting();
    // Taken once, after selection mode is on, and compared after each operation, so a write by any
    // of them shows up in its own round.
    const QString before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one page and one recorder, so earlier toasts are dropped to let the
        // comparison expect a single message.
        notices->toasts.clear();
        clock.advance(2000);
        c.run();
        EXPECT_EQ(notices->toasts, QStringList{u8("请选择要操作的卡片")});
        EXPECT_EQ(snapshot(), before);
        // A refused operation skips the closing step: selection mode and the bar stay, so the user
        // can pick cards and try again.
        EXPECT_TRUE(state.isSelecting);
        EXPECT_TRUE(page->batchBar()->isVisible());
    }
}

TEST_F(BatchBar, EachOperationEndsWithTheClosingStep)
{
    const qint64 other = addDeck("Other");
    // Declared before the table because its functions capture them by reference. Each round fills
    // them anew, and the functions see the values of the round they run in.
    QVDeckDetailWidget* page = nullptr;
    QList<qint64> ids;
    const struct
    {
        const char* name;
        // Runs the operation through the bar on the selected cards, then checks them.
        std::function<void()> run;
        // A fatal assertion inside `run` leaves just that function, so the check still runs
        // afterwards and reports what was stored.
        std::function<void()> check;
        // Whether "操作成功" is shown.
        bool said;
    } cases[] = {
        {"flagThroughThePopOver",
         [&] {
             QVPopOvertextWidget* flag = page->batchBar()->flagControl();
             // Closing may delete the route, so it is held by a QPointer, and the test below
             // accepts a route that is gone as well as one that is closed.
             QPointer<Route> route = flag->open();
             ASSERT_TRUE(flag->menu());
             EXPECT_TRUE(flag->menu()->isTicked(0));
             flag->menu()->choose(3);
             // Both taps fall before the delay ends, so one report goes out with the later choice:
             // flag 1 is stored, not 3.
             flag->menu()->choose(1); // a second tap before the report acts once
             timers.fire(QVStudyFlagMenuWidget::kSelectDelayMs);
             EXPECT_FALSE(route && route->isOpen());
         },
         [&] { EXPECT_EQ(stored(ids[0]).value("flags").toInt(), 1); }, true},
        {"moveThroughTheDeckPicker",
         [&] {
             page->batchBar()->moveButton()->click();
             // The picker is looked up inside the topmost route, since the button opens it as a
             // page of its own above the deck page.
             ASSERT_TRUE(routes().top());
             auto* picker = routes().top()->findChild<QVSelectDecksWidget*>();
             ASSERT_TRUE(picker);
             picker->choose(deckEntry(other));
             settle();
         },
         [&] {
             EXPECT_EQ(stored(ids[0]).value("did").toLongLong(), other);
             EXPECT_EQ(stored(ids[1]).value("did").toLongLong(), other);
         },
         true},
        {"deleteAfterTheConfirmation",
         [&] {
             QVPopOverMoreWidget* more = page->batchBar()->moreControl();
             QPointer<Route> popOver = more->open();
             more->items()[QVPopOverMoreWidget::DeleteItem]->click();
             // Delete writes nothing by itself; it puts a confirmation on top, and the cards go
             // once that is accepted. The pop-over below it must be closed by then too.
             auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
             ASSERT_TRUE(confirm);
             confirm->confirmButton()->click();
             settle();
             EXPECT_FALSE(popOver && popOver->isOpen());
         },
         [&] {
             EXPECT_EQ(db->count("cards", {.where = QStringLiteral("id IN (%1,%2)").arg(ids[0]).arg(ids[1])}).value(),
                       0);
         },
         true},
        {"resumeOfCardsThatWereNotSuspended",
         [&] {
             QVPopOverMoreWidget* more = page->batchBar()->moreControl();
             more->open();
             // The cards are new, so there is nothing to resume and no success is announced, but
             // the closing step must still run.
             more->items()[QVPopOverMoreWidget::ResumeItem]->click();
             settle();
         },
         [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round gets its own cards and page, because the operations move or delete the cards
        // they are given.
        ids = addCards(2);
        page = openPage();
        QVDeckDetailWidgetState& state = page->state();
        ASSERT_EQ(state.cardList().size(), 2);
        state.toggleSelecting();
        state.tapCard(0);
        page->batchBar()->toggleAllButton()->click();
        ASSERT_EQ(state.selectedIds.size(), 2);
        notices->toasts.clear();

        c.run();
        c.check();
        EXPECT_EQ(notices->toasts.contains(u8("操作成功")), c.said);
        EXPECT_TRUE(state.selectedIds.isEmpty());
        EXPECT_FALSE(state.isSelecting);
        EXPECT_TRUE(page->batchBar()->isHidden());
        EXPECT_TRUE(state.isAllSelected) << "the switch keeps its state";
        // The deck page must be on top again, which shows that pickers, pop-overs and
        // confirmations opened by the operation have all closed.
        ASSERT_TRUE(routes().top());
        EXPECT_EQ(routes().top()->content(), page);
        EXPECT_EQ(timers.fire(QVDeckDetailWidgetState::kRefreshDelayMs), 1) << "the refresh was started";
        // The page is closed before its cards are deleted, so the next round starts with an empty
        // deck and again counts exactly two cards.
        app->pop();
        settle();
        ASSERT_TRUE(db->execute("DELETE FROM cards").ok());
    }
}

} // namespace
