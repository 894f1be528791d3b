// The deck page's notes and favourites tabs over a collection fixture: what they list, what a tap on a
// cell opens, and when they read again.

#include "App.h"
#include "AppOverCollectionFixture.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "MyApp.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "common/TimeUtil.h"
#include "component/CardGridArea.h"
#include "component/QVDeckCardWidget.h"
#include "component/RouteStack.h"
#include "page/deck/QVDeckDetailCollectionWidget.h"
#include "page/deck/QVDeckDetailNoteCellWidget.h"
#include "page/deck/QVDeckDetailNoteWidget.h"
#include "page/deck/QVDeckDetailWidget.h"
#include "page/study/QVReviewCardsWidget.h"
#include "service/DbService.h"
#include "study/CardRowList.h"
#include "study/RemarkService.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the page on a deck that has a subdeck and an unrelated neighbour, so each list can be
// checked for taking in the first and leaving out the second. Rows go into the database before the
// tab is shown, since the tab reads them from there. A tap on a cell puts the card browser on top,
// and closing it returns to the tab: favourites are read again at that point, while notes keep the
// list they had.
class DeckPageTabsFixture : public AppOverCollectionFixture
{
protected:
    void SetUp() override
    {
        AppOverCollectionFixture::SetUp();
        deck = addDeck("Words");
        sub = addDeck("Words::Sub");
        other = addDeck("Other");
    }

    QVDeckDetailWidget* openPage(qint64 deckId)
    {
        auto* page = new QVDeckDetailWidget(deckEntry(deckId));
        app->routerPush(nullptr, page);
        QCoreApplication::processEvents();
        return page;
    }

    // Null when no route is open or when the top one shows something else, so it also tells
    // whether a tap opened the browser.
    QVReviewCardsWidget* browser() const
    {
        Route* top = routes().top();
        return top ? qobject_cast<QVReviewCardsWidget*>(top->content()) : nullptr;
    }

    // Sorts the ids so that a comparison does not depend on the order of the rows; the expected
    // list has to be ascending.
    static QList<qint64> ids(const CardRowList& rows)
    {
        QList<qint64> out;
        for (const Row& r : rows.rows())
            out.append(r.value("id").toLongLong());
        std::sort(out.begin(), out.end());
        return out;
    }

    qint64 deck = 0;
    qint64 sub = 0;
    qint64 other = 0;
};

using FavouritesTab = DeckPageTabsFixture;
using NotesTab = DeckPageTabsFixture;

TEST_F(FavouritesTab, ListsTheWholeTagMarkedOfTheSubtreeAndReadsAgainWhenTheBrowserReturns)
{
    const qint64 marked = addCard({.did = deck, .nid = addNote("marked")});
    // A tag with levels counts when one whole level is "marked", and this card also sits in the
    // subdeck.
    const qint64 inSub = addCard({.did = sub, .nid = addNote("vocab::marked")});
    // These tags merely contain the word, so a plain text search would take them in by mistake.
    for (const char* tags : {"unmarked", "bookmarked", "marked2"})
        addCard({.did = deck, .nid = addNote(u(tags))});
    // Properly tagged, but outside the opened deck's subtree.
    addCard({.did = other, .nid = addNote("marked")});

    QVDeckDetailWidget* page = openPage(deck);
    auto* tab = page->findChild<QVDeckDetailCollectionWidget*>();
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->state().loaded()) << "the tab reads when it is first shown";
    page->showTab(3);
    ASSERT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->header()->text(), u("共收藏了2张卡片"));
    // The expected ids are written in the order the cards were added, which has to be ascending to
    // match the sorted list.
    EXPECT_EQ(ids(tab->state().cards()), QList<qint64>({marked, inSub}));
    EXPECT_EQ(tab->grid()->cells().size(), 2);

    // A drag across a cell is a swipe between the tabs, not a tap.
    QVDeckCardWidget* first = tab->grid()->cells().value(0);
    ASSERT_TRUE(first);
    // The press and the release are exactly kSwipeDistance apart at the same height, so a drag of
    // just that length already counts as a swipe.
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(10, first->height() - 10));
    QTest::mouseRelease(first, Qt::LeftButton, {},
                        QPoint(10 + QVDeckDetailWidget::kSwipeDistance, first->height() - 10));
    EXPECT_EQ(routes().top()->content(), page);
    // Dragging to the right goes one tab back, from 3 to 2, which is why the favourites are shown
    // again below.
    EXPECT_EQ(page->state().menuIndex, 2);
    page->showTab(3);

    // Unmarking in the browser shows on return, down to none.
    for (const int left : {1, 0}) {
        SCOPED_TRACE(left);
        // Finishes the deletions still waiting from the steps before, so that the cell fetched
        // next belongs to the current grid.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVDeckCardWidget* cell = tab->grid()->cells().value(0);
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() / 2, cell->height() - 10));
        ASSERT_TRUE(browser());
        // The browser receives the whole list and not just the tapped card: two cards on the first
        // pass, one on the second.
        EXPECT_EQ(browser()->state().count(), left + 1);
        ASSERT_TRUE(browser()->state().toggleFavourite());
        // Returning to the page is what makes the tab read again; the unmarked card is then
        // missing from the header, the list and the grid alike.
        app->pop();
        QCoreApplication::processEvents();
        EXPECT_EQ(routes().top()->content(), page);
        EXPECT_EQ(tab->header()->text(), u("共收藏了%1张卡片").arg(left));
        EXPECT_EQ(tab->state().cards().size(), left);
        EXPECT_EQ(tab->grid()->cells().size(), left);
    }
}

TEST_F(NotesTab, ShowsEachRemarkWithItsSortFieldAsStoredAndOpensItsCard)
{
    // Uses the fixture's clock, so the time shown in a cell can be predicted.
    RemarkService remarks(*db, &clock);
    // Creates a note, a card on it and a remark on the card, and returns the card's id and the
    // note's id in that order.
    const auto remarkOn = [&](qint64 did, const char* text) {
        const qint64 note = addNote();
        const qint64 card = addCard({.did = did, .nid = note});
        EXPECT_TRUE(remarks.save(card, note, std::nullopt, u(text)).ok());
        return std::pair(card, note);
    };
    const auto [htmlCard, htmlNote] = remarkOn(deck, "markup");
    const QString html = u("<b>猫</b> &amp; <img src=\"cat.jpg\">");
    // Writes the sort field straight into the row, so that the markup is stored exactly as given.
    ASSERT_TRUE(db->update("notes", Row{{"sfld", html}}, "id = ?", {htmlNote}).ok());
    const qint64 orphanNote = remarkOn(sub, "note gone").second;
    // Deletes the note but leaves its card and remark, and the remark must still be listed.
    ASSERT_TRUE(db->deleteRows("notes", "id = ?", {orphanNote}).ok());
    const qint64 goneCard = remarkOn(deck, "card gone").first;
    remarkOn(other, "elsewhere");

    QVDeckDetailWidget* page = openPage(deck);
    page->showTab(2);
    auto* tab = page->findChild<QVDeckDetailNoteWidget*>();
    ASSERT_TRUE(tab && tab->isVisible());
    EXPECT_EQ(tab->header()->text(), u("共有3条笔记"));
    ASSERT_EQ(tab->cells().size(), 3);
    // Keyed by the remark's text, so the checks do not depend on the order of the cells. The size
    // check below shows that no two cells shared a text.
    QHash<QString, QVDeckDetailNoteCellWidget*> byText;
    for (QVDeckDetailNoteCellWidget* cell : tab->cells())
        byText.insert(cell->marksLabel()->text(), cell);
    ASSERT_EQ(byText.size(), 3);

    QVDeckDetailNoteCellWidget* markup = byText.value(u("markup"));
    EXPECT_EQ(markup->sortFieldLabel()->text(), html);
    // With plain text the tags and the &amp; appear as characters instead of being rendered.
    EXPECT_EQ(markup->sortFieldLabel()->textFormat(), Qt::PlainText);
    // Reads the clock again, so this holds as long as the clock has not moved since the remark was
    // saved.
    EXPECT_EQ(markup->timeLabel()->text(),
              QDateTime::fromMSecsSinceEpoch(clock.nowMilliseconds()).toString(u("yyyy-MM-dd HH:mm:ss")));
    QVDeckDetailNoteCellWidget* orphan = byText.value(u("note gone"));
    // With the note gone there is no sort field to show, but the cell keeps the remark and its
    // time.
    EXPECT_EQ(orphan->sortFieldLabel()->text(), QString());
    EXPECT_FALSE(orphan->timeLabel()->text().isEmpty());

    // A tap opens that one card; the tab does not read again on return.
    remarkOn(deck, "written later");
    QTest::mouseClick(markup, Qt::LeftButton);
    ASSERT_TRUE(browser());
    EXPECT_EQ(browser()->state().count(), 1);
    EXPECT_EQ(browser()->state().viewedCard().value("id").toLongLong(), htmlCard);
    app->pop();
    QCoreApplication::processEvents();
    // A remark was added just before the tap, so the count would be 4 if the tab had read again.
    EXPECT_EQ(tab->cells().size(), 3);
    EXPECT_EQ(tab->header()->text(), u("共有3条笔记"));

    // The card of a remark went after the tab read it: a tap does nothing.
    ASSERT_TRUE(db->deleteRows("cards", "id = ?", {goneCard}).ok());
    // The number of routes is compared as well as the top one, so a page that was pushed at all
    // would be noticed.
    const int before = int(routes().routes().size());
    QTest::mouseClick(byText.value(u("card gone")), Qt::LeftButton);
    EXPECT_EQ(int(routes().routes().size()), before);
    EXPECT_EQ(routes().top()->content(), page);
}

TEST_F(NotesTab, ADeckWithoutRemarksShowsNone)
{
    // The deck does have a card, so the empty list comes from the missing remark and not from an
    // empty deck.
    addCard({.did = deck});
    QVDeckDetailWidget* page = openPage(deck);
    page->showTab(2);
    auto* tab = page->findChild<QVDeckDetailNoteWidget*>();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->header()->text(), u("共有0条笔记"));
    EXPECT_TRUE(tab->cells().isEmpty());
}

} // namespace
