// The tag list sheet over the collection's notes (loading, searching, adding, deleting a tag from every
// note) and the same-tag cards page.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "ManualTimers.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardGridArea.h"
#include "component/ConfirmRoute.h"
#include "component/QVDeckCardWidget.h"
#include "component/RouteStack.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "page/edit/QVTagListWidgetState.h"
#include "page/edit/TagChipFlow.h"
#include "page/study/QVReviewCardsWidget.h"
#include "page/study/QVReviewCardsWidgetState.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the tag list's state, its sheet and the same-tag cards page over a test collection, and
// checks both the stored notes and what is shown. The base fixture empties the collection; a test
// then adds its notes and builds a state, whose load ends through the event loop, so it waits for
// loading() to drop before it reads the tags. Results come back in three ways: the tags column
// read from the database, the recorded toasts, and callbacks that fill a list or a counter. The
// sheet tests put the same state behind a window and click at rectangles reported by the chip
// area. The cards page tests reuse that window.
class TagListFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the deletes below already use db. With the
        // guide notes left in, the exact tag lists compared in the tests would hold extra entries.
        CollectionFixture::SetUp();
        // A new collection starts with its guide notes, which carry tags of their own.
        ASSERT_TRUE(db->execute(u("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
    }
    // Reads the stored column, not the state's list, so a test sees what was really written. The
    // row is unwrapped without a check, so nid must name a note that exists.
    QString tagsOf(qint64 nid) const
    {
        return db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {nid}})->value().value("tags").toString();
    }
    // In the same unit as nowSeconds(), which the deletion cases compare it with.
    qint64 modOf(qint64 nid) const
    {
        return db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {nid}})->value().value("mod").toLongLong();
    }
    // The state alone, over the fixture's connection.
    std::unique_ptr<QVTagListWidgetState> sheetState(std::function<void()> onDeleted = {})
    {
        auto state = std::make_unique<QVTagListWidgetState>(
            db.get(), &clock, [this](const QString& tag) { chosen.append(tag); }, std::move(onDeleted));
        state->initTagsList();
        // EXPECT, because gtest's ASSERT macros return without a value and do not compile in a
        // function that returns one. A load that does not end is reported here and the test still
        // goes on.
        EXPECT_TRUE(loaded(*state));
        return state;
    }
    // Without this wait a test would read the list as it was before the load, because
    // initTagsList() returns while the reading is still under way.
    static bool loaded(const QVTagListWidgetState& state)
    {
        return waitFor([&] { return !state.loading(); });
    }

    // Tests mostly compare the whole list of toasts, so a toast too many fails them as well as a
    // missing one.
    RecordingNotices notices;
    // The picked tags in the order of picking, filled by the state's callback in sheetState() and
    // by the lambdas that the sheet tests pass.
    QStringList chosen;
};

// Tags are split at "::" and keep the place of their first appearance: the b of the second note
// adds nothing. The note without tags gives no chip, while splitting "x::" gives x and an empty
// tag.
TEST_F(TagListFixture, TagListLoadsEachTagOnceInNoteOrderAndKeepsWhatIsShown)
{
    addNote(u("a::b"));
    addNote(u("b::c"));
    addNote(u(""));
    addNote(u("x::"));
    auto state = sheetState();
    EXPECT_EQ(state->tags(), (QStringList{u("a"), u("b"), u("c"), u("x"), u("")}))
        << "a tag ending in :: gives an empty chip";

    // A second load appends only what is missing, behind what is shown.
    addNote(u("d::a"));
    state->initTagsList();
    ASSERT_TRUE(loaded(*state));
    EXPECT_EQ(state->tags(), (QStringList{u("a"), u("b"), u("c"), u("x"), u(""), u("d")}));
}

// Each search filters what the last one left. "app" keeps apple and pineapple but not Apple;
// "pine" then keeps pineapple alone, although the notes hold more. The empty submit leaves
// pineapple in front and adds the other three in note order.
TEST_F(TagListFixture, TagListSearchNarrowsCumulativelyAndAnEmptySubmitAppendsTheRest)
{
    addNote(u("banana"));
    addNote(u("apple"));
    addNote(u("pineapple::Apple"));
    auto state = sheetState();
    state->searchTags(u("app"));
    EXPECT_EQ(state->tags(), (QStringList{u("apple"), u("pineapple")})) << "the test is case-sensitive";
    state->searchTags(u("pine"));
    EXPECT_EQ(state->tags(), QStringList{u("pineapple")});
    state->searchTags(u(""));
    // The empty submit reads the tags again and so needs a wait, unlike the two narrowing
    // searches, whose result is there at once.
    ASSERT_TRUE(loaded(*state));
    EXPECT_EQ(state->tags(), (QStringList{u("pineapple"), u("banana"), u("apple"), u("Apple")}));
}

// A search submitted while the tags are still read (the sheet just opened) filters them once they arrive.
TEST_F(TagListFixture, TagListSearchBeforeTheTagsArriveHoldsForThem)
{
    addNote(u("banana"));
    addNote(u("apple"));
    addNote(u("pineapple"));
    // Built by hand, because sheetState() returns after the load, and here both searches have to
    // come while loading() is still true.
    QVTagListWidgetState state(db.get(), &clock, {}, {});
    state.initTagsList();
    ASSERT_TRUE(state.loading()) << "the reading ends only through the event loop";
    state.searchTags(u("app"));
    // A second waiting search adds to the first: "app" would leave apple and pineapple, and "pine"
    // cuts that down to pineapple.
    state.searchTags(u("pine"));
    ASSERT_TRUE(loaded(state));
    EXPECT_EQ(state.tags(), QStringList{u("pineapple")});

    state.searchTags(u(""));
    ASSERT_TRUE(loaded(state));
    EXPECT_EQ(state.tags(), (QStringList{u("pineapple"), u("banana"), u("apple")}));
}

struct TagDeleteCase
{
    const char* name;
    const char* before;
    const char* tag;
    const char* after;
    // Whether the note's row must be written, which shows in mod: true expects the current second
    // of the test clock, false the value from before the deletion.
    bool written;
};

// The case's name, not its bytes, in the test names and failures.
void PrintTo(const TagDeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class TagListDelete : public TagListFixture, public testing::WithParamInterface<TagDeleteCase>
{
};

TEST_P(TagListDelete, RemovesTheWholeTagAndWritesOnlyTheNotesThatChange)
{
    const TagDeleteCase& c = GetParam();
    const qint64 nid = addNote(u(c.before));
    const qint64 before = modOf(nid);
    int deleted = 0;
    auto state = sheetState([&] { ++deleted; });
    // Without this step a rewritten note could carry the same second as its creation, and the
    // check on mod could not tell a written note from an untouched one.
    clock.advance(120000);
    ASSERT_TRUE(state->deleteTag(u(c.tag)));
    EXPECT_EQ(tagsOf(nid), u(c.after));
    EXPECT_EQ(modOf(nid), c.written ? nowSeconds() : before);
    EXPECT_FALSE(state->tags().contains(u(c.tag)));
    // The toast and the callback come even when no note matched, as in ALongerTagUntouched, where
    // the row keeps both its tags and its mod.
    EXPECT_EQ(notices.toasts, QStringList{u("删除成功～")});
    EXPECT_EQ(deleted, 1);
}

// The cases tell a whole tag from a piece of text: deleting cat must leave mycat and category
// alone. They also guard against SQL's LIKE rules, under which a%b would match ab too, and cat
// would match Cat, since SQLite's LIKE ignores ASCII case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagListDelete,
    testing::Values(TagDeleteCase{"LastOfTwo", "a::b", "b", "a", true},
                    TagDeleteCase{"FirstOfTwo", "b::c", "b", "c", true},
                    TagDeleteCase{"TheOnlyTag", "b", "b", "", true},
                    TagDeleteCase{"NotThePartOfALongerTag", "mycat::cat", "cat", "mycat", true},
                    TagDeleteCase{"ALongerTagUntouched", "category::dog", "cat", "category::dog", false},
                    TagDeleteCase{"OtherCaseUntouched", "Cat", "cat", "Cat", false},
                    TagDeleteCase{"PercentIsPlain", "a%b::ab", "a%b", "ab", true},
                    TagDeleteCase{"EveryRepeat", "x::b::x", "x", "b", true},
                    TagDeleteCase{"TheFavouriteMark", "marked::verbs", "marked", "verbs", true},
                    TagDeleteCase{"NotBookmarked", "bookmarked", "marked", "bookmarked", false}),
    [](const testing::TestParamInfo<TagDeleteCase>& info) { return std::string(info.param.name); });

TEST_F(TagListFixture, TagListDeleteFailingHalfwayLeavesEveryNoteAsItWas)
{
    const qint64 first = addNote(u("a::b"));
    const qint64 second = addNote(u("b::c"));
    // Both notes hold b, so the deletion has to rewrite both, and the trigger aborts the write of
    // the second. If the first has been written by then, its change must be undone for the checks
    // below to hold.
    ASSERT_TRUE(db->execute(u("CREATE TRIGGER refuse BEFORE UPDATE ON notes WHEN NEW.id = %1 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(second))
                    .ok());
    int deleted = 0;
    auto state = sheetState([&] { ++deleted; });
    clock.advance(120000);
    EXPECT_FALSE(state->deleteTag(u("b")));
    EXPECT_EQ(tagsOf(first), u("a::b"));
    EXPECT_EQ(tagsOf(second), u("b::c"));
    // A failed deletion looks as if it had not been asked for: no callback, no success toast, and
    // the tag still in the list.
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(state->tags().contains(u("b")));
    EXPECT_FALSE(notices.toasts.contains(u("删除成功～")));
}

TEST_F(TagListFixture, TagListDeletingMarkedTakesEveryFavouriteMarkAway)
{
    const QList<qint64> notes{addNote(u("marked")), addNote(u("a::marked")), addNote(u("marked::b::marked"))};
    auto state = sheetState();
    ASSERT_TRUE(state->deleteTag(u("marked")));
    EXPECT_EQ(tagsOf(notes[0]), u(""));
    EXPECT_EQ(tagsOf(notes[1]), u("a"));
    EXPECT_EQ(tagsOf(notes[2]), u("b"));
    // With "::" put at both ends, one pattern finds the mark as a whole tag at any place:
    // a::marked becomes ::a::marked:: and matches, while ::bookmarked:: would not.
    EXPECT_EQ(*db->count(u("notes"), {.where = u("('::' || tags || '::') LIKE '%::marked::%'")}), 0);
}

// The sheet itself, as the card view and the editor open it.
class TagListSheet : public TagListFixture
{
protected:
    void SetUp() override
    {
        TagListFixture::SetUp();
        ui = std::make_unique<AppWindow>(&clock);
        // The application installed its overlay: the recorder goes on top of it.
        Notices::install(&notices);
    }
    void TearDown() override
    {
        // The window goes while the base fixture still stands, because its pages work on that
        // collection and it was given the address of the fixture's clock.
        ui.reset();
        TagListFixture::TearDown();
    }
    QStringList chipTexts(QVTagListWidget* sheet) const { return sheet->chipArea()->tags(); }
    // Opens the sheet as the editor does and waits for the collection's tags.
    QVTagListWidget* openSheet(std::function<void(const QString&)> onChosen, std::function<void()> onDeleted = {})
    {
        auto* sheet = new QVTagListWidget(std::move(onChosen), std::move(onDeleted));
        // The route is kept, since it is what tells a test later whether the sheet has closed.
        route = ui->app.modalPage(nullptr, sheet);
        EXPECT_TRUE(loaded(sheet->state()));
        return sheet;
    }
    // A real click, where the user sees the chip or its delete icon.
    static void click(QVTagListWidget* sheet, const QRect& where)
    {
        // A chip is no widget of its own, so the click goes to the area, at the middle of the
        // chip's rectangle. An empty rectangle means there is nothing to hit; the ASSERT then
        // leaves this helper, but not the calling test.
        TagChipFlow* area = sheet->chipArea();
        ASSERT_FALSE(where.isEmpty());
        QTest::mouseClick(area, Qt::LeftButton, {}, where.center());
    }

    std::unique_ptr<AppWindow> ui;
    // Belongs to the sheet opened last, as each openSheet() replaces it; null until the first one.
    Route* route = nullptr;
};

TEST_F(TagListSheet, AddHandsOnTheTextUnchangedAndRefusesAnEmptyField)
{
    addNote(u("verbs"));
    auto* sheet = openSheet([&](const QString& tag) { chosen.append(tag); });
    EXPECT_EQ(chipTexts(sheet), QStringList{u("verbs")});

    sheet->confirm();
    EXPECT_EQ(notices.toasts, QStringList{u("请输入标签")});
    EXPECT_TRUE(route->isOpen());

    // The blanks and the "::" are there to show that the text is neither trimmed nor split before
    // it reaches the callback.
    sheet->entry()->setText(u(" a::b "));
    sheet->confirm();
    EXPECT_EQ(chosen, QStringList{u(" a::b ")});
    EXPECT_FALSE(route->isOpen());

    // A chip tap hands its tag over and closes the sheet too.
    auto* again = openSheet([&](const QString& tag) { chosen.append(tag); });
    click(again, again->chipArea()->chipRect(0));
    EXPECT_EQ(chosen.last(), u("verbs"));
    EXPECT_FALSE(route->isOpen());
}

TEST_F(TagListSheet, ReturnNarrowsTheChipsAndAnEmptyReturnBringsThemBack)
{
    addNote(u("verbs::nouns::verbal"));
    auto* sheet = openSheet([&](const QString& tag) { chosen.append(tag); });
    QTest::keyClicks(sheet->entry(), u("verb"));
    EXPECT_EQ(chipTexts(sheet).size(), 3) << "typing alone searches nothing";
    QTest::keyClick(sheet->entry(), Qt::Key_Return);
    EXPECT_EQ(chipTexts(sheet), (QStringList{u("verbs"), u("verbal")}));
    sheet->entry()->clear();
    QTest::keyClick(sheet->entry(), Qt::Key_Return);
    ASSERT_TRUE(loaded(sheet->state()));
    EXPECT_EQ(chipTexts(sheet), (QStringList{u("verbs"), u("verbal"), u("nouns")}))
        << "an empty search appends the rest behind what is shown";
    EXPECT_TRUE(route->isOpen()) << "Return adds nothing";
    EXPECT_TRUE(chosen.isEmpty());
}

// Twenty thousand tags, as a heavy user's collection holds: the sheet draws them without a widget each,
// searches on Return, and a click on a chip far down the list adds it.
TEST_F(TagListSheet, TwentyThousandTagsOpenSearchAndAddWithRealClicks)
{
    // One recursive statement fills in notes 1001 to 21000. Each has a topic of its own and the
    // common tag shared, which counts once, so the sheet must hold 20000 + 1 = 20001 chips.
    ASSERT_TRUE(db->execute(u("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                              "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                              "SELECT 1000 + i, 'g' || i, 1, 0, 0, 'topic' || i || '::shared', 'f', 'f', 0, 0, '' "
                              "FROM n"))
                    .ok());
    auto* sheet = openSheet([&](const QString& tag) { chosen.append(tag); });
    ASSERT_EQ(chipTexts(sheet).size(), 20001);
    EXPECT_EQ(chipTexts(sheet).first(), u("topic1"));
    EXPECT_LT(sheet->findChildren<QPushButton*>().size(), 10) << "no widget per tag";

    QTest::keyClicks(sheet->entry(), u("topic1999"));
    QTest::keyClick(sheet->entry(), Qt::Key_Return);
    EXPECT_EQ(chipTexts(sheet), (QStringList{u("topic1999"), u("topic19990"), u("topic19991"), u("topic19992"),
                                             u("topic19993"), u("topic19994"), u("topic19995"), u("topic19996"),
                                             u("topic19997"), u("topic19998"), u("topic19999")}));
    // The search leaves topic1999 itself and ten longer names, so index 10 is the last of eleven
    // chips.
    click(sheet, sheet->chipArea()->chipRect(10));
    EXPECT_EQ(chosen, QStringList{u("topic19999")});
    EXPECT_FALSE(route->isOpen());
}

TEST_F(TagListSheet, ManageModeDeletesATagAfterTheConfirmationAndShowsTheEmptyText)
{
    const qint64 nid = addNote(u("verbs"));
    int deleted = 0;
    auto* sheet = openSheet(nullptr, [&] { ++deleted; });
    // Outside manage mode a chip has no delete icon, which shows as an empty rectangle. The button
    // below has to be pressed before the rectangle can be clicked.
    EXPECT_TRUE(sheet->chipArea()->deleteRect(0).isEmpty());
    sheet->manageButton()->click();
    ASSERT_FALSE(sheet->chipArea()->deleteRect(0).isEmpty());

    click(sheet, sheet->chipArea()->deleteRect(0));
    auto* confirm = qobject_cast<ConfirmRoute*>(ui->window.routeStack()->top());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(tagsOf(nid), u("verbs")) << "nothing before the confirmation";
    confirm->confirmButton()->click();
    EXPECT_EQ(tagsOf(nid), u(""));
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(chipTexts(sheet).isEmpty());
    bool emptyShown = false;
    // Visibility is asked relative to the sheet, so the answer does not depend on the window being
    // on the screen.
    for (QLabel* label : sheet->findChildren<QLabel*>())
        emptyShown |= label->text() == u("暂无标签") && label->isVisibleTo(sheet);
    EXPECT_TRUE(emptyShown);
}

// The same-tag cards page.
class TagCardsPage : public TagListSheet
{
};

TEST_F(TagCardsPage, TagCardsShowsTheGivenCardsAsCellsAndOpensTheBrowserOnThatList)
{
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(addCard({.nid = addNote(u("verbs"))}));
    {
        // The columns follow the page's width.
        QVTagCardsWidget alone(rowsOf(ids));
        alone.resize(508, 900);
        alone.show();
        // The resize reaches the grid through events, so they are handled before the columns are
        // read. The expected widths agree with 32 for the sides and 16 for each gap: (508 - 32 - 2
        // * 16) / 3 = 148, and (300 - 32 - 16) / 2 = 126.
        QCoreApplication::processEvents();
        EXPECT_EQ(alone.grid()->columns(), 3);
        ASSERT_TRUE(alone.grid()->cells().contains(0));
        EXPECT_EQ(alone.grid()->cells().value(0)->width(), 148);
        alone.resize(300, 900);
        QCoreApplication::processEvents();
        EXPECT_EQ(alone.grid()->columns(), 2);
        ASSERT_TRUE(alone.grid()->cells().contains(0));
        EXPECT_EQ(alone.grid()->cells().value(0)->width(), 126);
    }

    auto* page = new QVTagCardsWidget(rowsOf(ids));
    ui->app.modalPage(nullptr, page, SheetOptions{.height = 800});
    QCoreApplication::processEvents();
    // A tap on the third cell opens the browser at the third card of the page's own list.
    ASSERT_TRUE(page->grid()->cells().contains(2));
    QTest::mouseClick(page->grid()->cells().value(2), Qt::LeftButton);
    auto* browser = qobject_cast<QVReviewCardsWidget*>(ui->window.routeStack()->top()->content());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->state().currentIndex(), 2);
    EXPECT_EQ(ui->window.routeStack()->top()->kind(), Route::Kind::Page);

    // The list is never read again: a card deleted behind it stays listed.
    ASSERT_TRUE(db->execute(u("DELETE FROM cards WHERE id = %1").arg(ids[0])).ok());
    // Takes the browser off the stack, so the sheet under it is on top again when its rows are
    // counted.
    ui->app.pop();
    EXPECT_EQ(page->rows().size(), 4);
}

TEST_F(TagCardsPage, TagCardsWithoutCardsShowsItsTitleAndNoCells)
{
    auto* page = new QVTagCardsWidget({});
    ui->app.modalPage(nullptr, page, SheetOptions{.height = 600});
    bool titled = false;
    for (QLabel* label : page->findChildren<QLabel*>())
        titled |= label->text() == u("同标签卡片");
    EXPECT_TRUE(titled);
    // An empty list is valid input: the page still opens with its title, and the grid makes no
    // cell.
    EXPECT_TRUE(page->grid()->allCells().isEmpty());
}

} // namespace
