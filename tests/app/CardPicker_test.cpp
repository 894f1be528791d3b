// The card picker: which cards each chip and a keyword list, the list rows' flag and favourite
// actions, and loads that overlap.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardCellParts.h"
#include "component/CardGridArea.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVDeckListCardWidget.h"
#include "component/QVStudyFlagMenuWidget.h"
#include "component/RouteStack.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/search/QVTotalSearchCardWidget.h"
#include "page/search/QVTotalSearchCardWidgetState.h"
#include "study/CardRowList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Three cards, one each in A, its sub-deck A::B and the separate deck C, are enough to tell a
// single deck, a whole tree and the whole collection apart.
class CardPickerFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // The rows a new collection starts with are removed, so that the lists can be compared
        // with exactly the three cards added below.
        ASSERT_TRUE(db->execute(u("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
        deckA = addDeck(u("A"));
        // The "::" makes this deck a child of A, so A's tree holds two cards and C's tree one.
        deckB = addDeck(u("A::B"));
        deckC = addDeck(u("C"));
        inA = addCard({.did = deckA});
        inB = addCard({.did = deckB});
        inC = addCard({.did = deckC});
        ui = std::make_unique<AppWindow>(&clock);
        // The application installed its overlay: the recorder goes on top of it.
        Notices::install(&notices);
        (void)ui->app.colRowOwner()->reload();
    }
    void TearDown() override
    {
        // The loader is set for the whole class and would outlive the test. The one used below
        // also refers to a local list of that test, so it has to be gone before anything loads
        // again.
        QVTotalSearchCardWidgetState::setLoader(nullptr);
        ui.reset();
        CollectionFixture::TearDown();
    }

    // Opens the picker as a sheet, keeps its route and returns once the first load has ended. The
    // tapped row is appended to picked if one is given; that list must live as long as the sheet
    // can be tapped.
    QVTotalSearchCardWidget* open(const Json& deck, bool startOnDeck, QList<Row>* picked = nullptr)
    {
        auto* picker = new QVTotalSearchCardWidget(
            deck,
            [picked](const Row& card) {
                if (picked) picked->append(card);
            },
            startOnDeck);
        route = ui->app.modalPage(nullptr, picker, SheetOptions{.height = 700});
        settled(picker);
        return picker;
    }
    // Waits for the picker's loads to end.
    template <class T> T* top() const
    {
        // Looks at the content of the topmost route, first itself and then its children, and gives
        // null if neither has the type. A test can so check both what has opened and that nothing
        // has.
        QWidget* content = ui->window.routeStack()->top()->content();
        if (auto* shown = qobject_cast<T*>(content)) return shown;
        return content ? content->findChild<T*>() : nullptr;
    }
    static void settled(QVTotalSearchCardWidget* picker)
    {
        // A load counts as pending until its result has been handed over, so zero means that the
        // rows are final. The events run afterwards let the widgets catch up with them.
        EXPECT_TRUE(waitFor([picker] { return picker->state().pendingLoads() == 0; }));
        QCoreApplication::processEvents();
    }
    // Sorted, so the tests compare which cards are listed and not their order. The expected lists
    // rely on ids growing in the order in which the cards were added.
    static QList<qint64> ids(const QVTotalSearchCardWidget* picker)
    {
        QList<qint64> found;
        for (const Row& row : picker->rows().rows())
            found.append(row.value(u("id")).toLongLong());
        std::sort(found.begin(), found.end());
        return found;
    }
    void setFields(qint64 cardId, const QString& flds)
    {
        // The text belongs to the note, so the card's nid is looked up first.
        ASSERT_TRUE(db->update(u("notes"), {{"flds", flds}}, u("id = ?"), {stored(cardId).value("nid")}).ok());
    }

    qint64 deckA = 0, deckB = 0, deckC = 0;
    qint64 inA = 0, inB = 0, inC = 0;
    RecordingNotices notices;
    std::unique_ptr<AppWindow> ui;
    Route* route = nullptr;
};

TEST_F(CardPickerFixture, CardPickerWithoutAPageDeckListsEveryCardWithoutChips)
{
    QList<Row> picked;
    auto* picker = open(Json(), false, &picked);
    EXPECT_EQ(ids(picker), (QList<qint64>{inA, inB, inC}));
    // isVisibleTo asks about the row's own state within the picker, so the answer does not depend
    // on whether the window is on the screen.
    EXPECT_FALSE(picker->chipRow()->isVisibleTo(picker));

    // A tap hands the row over and closes the sheet.
    const int index = picker->rows().indexOfId(inB);
    picker->pick(index);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].value(u("id")).toLongLong(), inB);
    // The callback gets the whole row, not just an id, so the deck can be read from it as well.
    EXPECT_EQ(picked[0].value(u("did")).toLongLong(), deckB);
    EXPECT_FALSE(route->isOpen());
}

TEST_F(CardPickerFixture, CardPickerChipsListWholeTopLevelTrees)
{
    // The start flag on a sub-deck: the page deck's top-level tree.
    auto* picker = open(deckEntry(deckB), true);
    // Chip 0 stands for all cards, chip 1 for the tree of the page's deck and chip 2 for a deck
    // chosen by hand.
    EXPECT_EQ(picker->state().selectedChip(), 1);
    // The page deck is A::B, yet A's own card is listed too, because the search starts from the
    // top-level deck.
    EXPECT_EQ(ids(picker), (QList<qint64>{inA, inB}));
    QStringList labels;
    for (QPushButton* chip : picker->chips())
        labels.append(chip->text());
    EXPECT_EQ(labels, (QStringList{u("全部"), u("A"), u("其他")}));

    // The chosen-deck chip opens the deck picker; sub-deck B lists A's tree and names the chip "B".
    picker->chips()[2]->click();
    // The chip opens a second sheet above the picker, so it is now the one on top; choosing a deck
    // there starts the load that is waited for next.
    auto* decks = top<QVSelectDecksWidget>();
    ASSERT_TRUE(decks);
    decks->choose(deckEntry(deckB));
    settled(picker);
    EXPECT_EQ(picker->state().selectedChip(), 2);
    EXPECT_EQ(ids(picker), (QList<qint64>{inA, inB}));
    // The chip bears the last part of the chosen deck's name, "B", although the list covers all of
    // A's tree.
    EXPECT_EQ(picker->chips()[2]->text(), u("B"));

    // Goes straight to the state without the deck sheet. C has no relation to A, so its single
    // card shows that the earlier tree was replaced.
    picker->state().chooseDeck(deckEntry(deckC));
    settled(picker);
    EXPECT_EQ(ids(picker), QList<qint64>{inC});
    picker->chips()[1]->click();
    settled(picker);
    EXPECT_EQ(ids(picker), (QList<qint64>{inA, inB}));
    // Leaving the chosen deck also drops its name, and the chip returns to its general label.
    EXPECT_EQ(picker->chips()[2]->text(), u("其他"));
    picker->chips()[0]->click();
    settled(picker);
    EXPECT_EQ(ids(picker), (QList<qint64>{inA, inB, inC}));

    // Without the flag the picker starts on every card.
    auto* plain = open(deckEntry(deckB), false);
    EXPECT_EQ(plain->state().selectedChip(), 0);
    EXPECT_EQ(ids(plain), (QList<qint64>{inA, inB, inC}));
}

TEST_F(CardPickerFixture, CardPickerKeywordsAreTakenLiterallyOverTheWholeCollection)
{
    const QChar sep(0x1F);
    // Each field holds a character with a meaning of its own in SQL: % and _ are wildcards of
    // LIKE, a quote ends a string, and a backslash often serves as the escape character.
    setFields(inA, u("100%") + sep + u("a"));
    setFields(inB, u("a_b") + sep + u("it's"));
    setFields(inC, u("plain 100 ab") + sep + u("back\\slash"));
    // Starting on C's chip, with one card listed, makes it visible that a keyword search leaves
    // the chip's deck: "%" has to find the card in A.
    auto* picker = open(deckEntry(deckC), true);
    EXPECT_EQ(ids(picker), QList<qint64>{inC});
    // Taken as a wildcard, "%" or "_" would match all three notes instead of one. "100" is found
    // in "100%" and in "plain 100 ab", an empty keyword lists everything, and a word that occurs
    // nowhere gives an empty list.
    const struct
    {
        const char* keyword;
        QList<qint64> found;
    } cases[] = {{"%", {inA}},        {"_", {inB}},          {"'", {inB}},   {"\\", {inC}},
                 {"100", {inA, inC}}, {"", {inA, inB, inC}}, {"nothing", {}}};
    for (const auto& c : cases) {
        picker->keyword()->setText(u(c.keyword));
        QTest::keyClick(picker->keyword(), Qt::Key_Return);
        settled(picker);
        EXPECT_EQ(ids(picker), c.found) << c.keyword;
        EXPECT_EQ(picker->state().selectedChip(), 1) << "the chip keeps its highlight";
    }
}

TEST_F(CardPickerFixture, CardPickerGridIconsAreInertAndListIconsWrite)
{
    auto* picker = open(Json(), false);
    const int index = picker->rows().indexOfId(inA);
    // The grid's cells are keyed by the row's index in the list, not by the card id.
    ASSERT_TRUE(picker->grid()->cells().contains(index));
    QVDeckCardWidget* tile = picker->grid()->cells().value(index);
    QTest::mouseClick(tile->flagButton(), Qt::LeftButton);
    QTest::mouseClick(tile->starButton(), Qt::LeftButton);
    // No flag menu has opened above the picker; together with the unchanged flag below this shows
    // that the tile's icons do nothing here.
    EXPECT_EQ(top<QVTotalSearchCardWidget>(), picker);
    EXPECT_EQ(stored(inA).value("flags").toInt(), 0);

    picker->layoutToggle()->click();
    EXPECT_TRUE(picker->grid()->listMode());
    QCoreApplication::processEvents();
    // allCells holds cells of both layouts under a common type, and the cast gives null if a tile
    // were still at this index.
    auto* line = qobject_cast<QVDeckListCardWidget*>(picker->grid()->allCells().value(index).data());
    ASSERT_TRUE(line);
    // Moves the time on, so that the mod checked below can only come from this write and not from
    // when the card was added.
    clock.advance(5000);
    QTest::mouseClick(line->flagButton(), Qt::LeftButton);
    auto* menu = top<QVStudyFlagMenuWidget>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->selected(), 0);
    menu->choose(2);
    // The write ends some time after the menu's choice, so the database is polled before the other
    // values are compared.
    ASSERT_TRUE(waitFor([&] { return stored(inA).value("flags").toInt() == 2; }));
    EXPECT_EQ(stored(inA).value("mod").toLongLong(), nowSeconds());
    EXPECT_EQ(picker->rows().at(index).value(u("flags")).toInt(), 2) << "the row shows the new flag";
    // Choosing a flag has closed the menu, and the picker below it has stayed open.
    EXPECT_EQ(top<QVTotalSearchCardWidget>(), picker);

    clock.advance(5000);
    // Looked up again because the row has changed since; a list that replaced its cells would
    // leave the earlier pointer dangling.
    line = qobject_cast<QVDeckListCardWidget*>(picker->grid()->allCells().value(index).data());
    ASSERT_TRUE(line);
    QTest::mouseClick(line->starButton(), Qt::LeftButton);
    const qint64 nid = stored(inA).value("nid").toLongLong();
    // The star is kept as the tag "marked" on the note, unlike the flag, which is a column of the
    // card.
    EXPECT_EQ(db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {nid}})->value().value("tags").toString(),
              u("marked"));
    // One notice for each of the two writes, which also shows that the taps on the inert tile
    // icons reported nothing.
    EXPECT_EQ(notices.toasts, (QStringList{u("操作成功"), u("操作成功")}));
    QCoreApplication::processEvents();
    line = qobject_cast<QVDeckListCardWidget*>(picker->grid()->allCells().value(index).data());
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->state().favourite());
}

TEST_F(CardPickerFixture, CardPickerShowsTheNewestLoadWhateverOrderTheyEndIn)
{
    // A load that has been asked for but not answered. Calling done is the moment at which its
    // result arrives, so the test decides the order.
    struct Held
    {
        QString sql;
        std::function<void(const Expected<RowList>&)> done;
    };
    QList<Held> held;
    // Stands in for the database query: it only records the request and returns, leaving the load
    // pending.
    QVTotalSearchCardWidgetState::setLoader(
        [&](QObject*, const QString& sql, const QVariantList&, std::function<void(const Expected<RowList>&)> done) {
            held.append({sql, std::move(done)});
        });
    // Built by hand instead of through open, which waits for pendingLoads to reach 0 and so would
    // wait in vain while the loads are held back.
    auto* picker = new QVTotalSearchCardWidget(deckEntry(deckA), nullptr, true);
    ui->app.modalPage(nullptr, picker, SheetOptions{.height = 700});
    picker->state().searchWithKeyWord(u("q"));
    // One load from opening on the deck's chip and one from the keyword.
    ASSERT_EQ(held.size(), 2);
    // The keyword search began last: the chip's rows, arriving after it, are dropped.
    held[1].done(rowsOf({inC}));
    held[0].done(rowsOf({inA, inB}));
    EXPECT_EQ(ids(picker), QList<qint64>{inC});
    // A dropped result still counts as an ended load; otherwise the picker would look busy for
    // good.
    EXPECT_EQ(picker->state().pendingLoads(), 0);

    // A pull-to-refresh: 500 ms, then the chip's load, then the indicator goes after 1300 ms.
    picker->pullToRefresh();
    // The refresh starts its load only after a delay, so the test has to wait for the third
    // request before it can answer it.
    ASSERT_TRUE(waitFor([&] { return held.size() == 3; }));
    held[2].done(rowsOf({inA}));
    EXPECT_EQ(ids(picker), QList<qint64>{inA});

    // A load that ends after the picker closed changes nothing.
    picker->state().searchCardsList();
    ASSERT_EQ(held.size(), 4);
    // Turns null when the picker is destroyed, which proves below that it is really gone before
    // the last result arrives.
    QPointer<QVTotalSearchCardWidget> alive(picker);
    ui->app.pop();
    // Deletions put off with deleteLater are carried out here, so the picker does not linger until
    // some later pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    // The callback now runs without its picker. There is nothing left to compare; the test passes
    // if the call touches no destroyed object and returns.
    held[3].done(rowsOf({inB}));
}

} // namespace
