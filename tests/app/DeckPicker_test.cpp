// The deck picker: the order of deck names, opening and closing the tree, creating a deck from it,
// and the row that draws the tree.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "component/ConfirmRoute.h"
#include "component/QVResourceDeckMenuWidget.h"
#include "component/RouteStack.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "page/edit/QVSelectDecksWidgetState.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds an entry with nothing but an integer id and a name, so the tree tests run without any
// stored collection.
Json deck(qint64 id, const char* name)
{
    return Json{{"id", id}, {"name", name}};
}

// Names in row order, so a test can compare the drawn rows with shownDeckNames(), which has to
// give the same list.
QStringList rowNames(const QVSelectDecksWidgetState& state)
{
    QStringList names;
    for (const auto& row : state.deckRows())
        names.append(row.name);
    return names;
}

// One pair of names and the side that comes first: -1 when a precedes b, 0 when they are equal.
// The test also compares the pair the other way round, so a row need not be written twice.
struct PickerOrderCase
{
    const char* name;
    const char* a;
    const char* b;
    int expected; // sign
};
// GoogleTest finds this overload by argument type and prints the case name on a failure instead of
// the raw bytes of the struct.
void PrintTo(const PickerOrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeckPickerOrder : public testing::TestWithParam<PickerOrderCase>
{
};

TEST_P(DeckPickerOrder, ComparesLevelByLevelInNaturalOrder)
{
    const PickerOrderCase& c = GetParam();
    const int forward = QVSelectDecksWidgetState::compareDecks(u(c.a), u(c.b));
    const int backward = QVSelectDecksWidgetState::compareDecks(u(c.b), u(c.a));
    // Reduces the result to -1, 0 or 1, because a comparison promises a sign and not a size: -8
    // becomes 0 - 1 = -1.
    EXPECT_EQ((forward > 0) - (forward < 0), c.expected);
    // Swapping the arguments must flip the sign. A comparison that broke this would not be a valid
    // order for sorting.
    EXPECT_EQ((backward > 0) - (backward < 0), -c.expected);
}

// "Deck 2" and "Deck 10" differ first at '2' against '1', so plain character order would put 10
// first; comparing the digit runs as 2 and 10 turns that round. Where the values tie, as in a1 and
// a01, the zeros decide, so two different names do not count as equal. The lambda turns the case
// name into the test's suffix, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DeckPickerOrder,
    testing::Values(PickerOrderCase{"digitsByValue", "Deck 2", "Deck 10", -1},
                    PickerOrderCase{"fewerLeadingZerosFirstAtEqualValue", "a1", "a01", -1},
                    PickerOrderCase{"sevenBeforeZeroZeroSeven", "x7", "x007", -1},
                    PickerOrderCase{"parentBeforeChild", "A", "A::x", -1},
                    PickerOrderCase{"childBeforeNextParent", "A::x", "B", -1},
                    PickerOrderCase{"levelsDecideBeforeLength", "A::z", "AB", -1},
                    // 二 (U+4E8C) sorts after 十 (U+5341) as characters; as numbers it would come first.
                    PickerOrderCase{"chineseNumeralsAsCharacters", "第二章", "第十章", -1},
                    PickerOrderCase{"equalNames", "A::Deck 3", "A::Deck 3", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored order on purpose not sorted: the tree sorts what it shows.
QList<Json> sampleDecks()
{
    // Default, B, A and Leaf are top level, and A::x is both a child and a parent, which gives the
    // tree three levels. Children stand before their parents here (A::y before A, A::x::1 before
    // A::x), so nothing may depend on a parent being stored first.
    return {deck(1, "Default"), deck(2, "B"),         deck(3, "A::y"), deck(4, "A"),      deck(5, "A::x::1"),
            deck(6, "A::x"),    deck(7, "Orphan::z"), deck(8, "Leaf"), deck(9, "A::x::2")};
}

// The names tapped in order, then the full list of rows and the open marks expected afterwards.
// The marks are compared as a list, so the order in which they were set counts too.
struct ToggleCase
{
    const char* name;
    QStringList taps;
    QStringList shown;
    QStringList expanded;
};
void PrintTo(const ToggleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Separate from the order suite because a parameterized fixture is tied to one parameter type.
class DeckPickerTree : public testing::TestWithParam<ToggleCase>
{
};

TEST_P(DeckPickerTree, OpensDirectChildrenAndClosesAllDescendants)
{
    // No owner and no parent deck: the tree is worked out from the given list alone.
    QVSelectDecksWidgetState state(nullptr, sampleDecks(), std::nullopt);
    // A second tap on the same name closes it again, so the position of a tap in the list matters.
    for (const QString& name : GetParam().taps)
        state.toggle(name);
    EXPECT_EQ(rowNames(state), GetParam().shown);
    EXPECT_EQ(state.shownDeckNames(), GetParam().shown);
    EXPECT_EQ(state.expandedDeckNames(), GetParam().expanded);
    for (const auto& row : state.deckRows()) {
        SCOPED_TRACE(row.name.toStdString());
        // A row's flag follows the mark of its name, not whether children are on screen. Leaf
        // counts as expanded after a tap although nothing opens below it.
        EXPECT_EQ(row.expanded, GetParam().expanded.contains(row.name));
        // The level is one more than the number of separators: "A" is 1 and "A::x::1", with two of
        // them, is 3.
        EXPECT_EQ(row.level, row.name.count(u("::")) + 1);
    }
}

// Traced for the reopen case: A sets mark A, A::x adds its own, the second A removes its mark and
// all rows below it, the third A appends the mark again. That leaves {"A::x", "A"}, with A::x
// behind nothing but its own mark while 1 and 2 stay hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, DeckPickerTree,
    testing::Values(
        // "Orphan::z" has no parent deck and never shows.
        ToggleCase{"topLevelSorted", {}, {"A", "B", "Default", "Leaf"}, {}},
        ToggleCase{"openOneLevel", {"A"}, {"A", "A::x", "A::y", "B", "Default", "Leaf"}, {"A"}},
        ToggleCase{"openTwoLevels",
                   {"A", "A::x"},
                   {"A", "A::x", "A::x::1", "A::x::2", "A::y", "B", "Default", "Leaf"},
                   {"A", "A::x"}},
        ToggleCase{
            "closeRemovesAllDescendantsKeepsTheirMarks", {"A", "A::x", "A"}, {"A", "B", "Default", "Leaf"}, {"A::x"}},
        // The child kept its mark: it shows its down arrow, but its own children are not back.
        ToggleCase{"reopenShowsMarkedChildWithoutItsChildren",
                   {"A", "A::x", "A", "A"},
                   {"A", "A::x", "A::y", "B", "Default", "Leaf"},
                   {"A::x", "A"}},
        ToggleCase{"deckWithoutChildrenOpensToNothing", {"Leaf"}, {"A", "B", "Default", "Leaf"}, {"Leaf"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Names identify a deck when toggling but ids do when choosing, so two decks of one name have to
// stay two rows.
TEST(DeckPickerTreeRows, DuplicateNamesGiveOneRowEachAndEveryRowCanBeChosen)
{
    QVSelectDecksWidgetState state(nullptr, {deck(1, "A"), deck(2, "A"), deck(3, "A::c")}, std::nullopt);
    // The tap goes by name and so concerns both decks called A, yet the child must not be listed
    // once for each of them: 2 + 1 = 3 rows.
    state.toggle(u("A"));
    const auto rows = state.deckRows();
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(rows.size(), 3);
    // Equal names keep their stored order, id 1 before id 2.
    EXPECT_EQ(rows[0].deck["id"], 1);
    EXPECT_EQ(rows[1].deck["id"], 2);
    EXPECT_EQ(rows[2].name, u("A::c"));
    EXPECT_TRUE(QVSelectDecksWidgetState::canChoose(rows[0].deck));
    // A deck can be chosen by an integer id alone. A numeric string, a fraction and a missing id
    // are refused, and a valid name does not make up for it.
    EXPECT_FALSE(QVSelectDecksWidgetState::canChoose(Json{{"id", "1"}, {"name", "A"}}));
    EXPECT_FALSE(QVSelectDecksWidgetState::canChoose(Json{{"id", 1.5}, {"name", "A"}}));
    EXPECT_FALSE(QVSelectDecksWidgetState::canChoose(Json{{"name", "A"}}));
}

// Runs the picker over a stored collection and a real window, so that creating a deck can be
// checked in the stored document as well as in the tree.
class DeckPickerPage : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // Built after the base set-up, because the window is handed the fixture's clock.
        ui = std::make_unique<AppWindow>(&clock);
    }
    void TearDown() override
    {
        // The window goes first, the reverse of SetUp, so no page is still alive while the
        // collection under it is taken down.
        ui.reset();
        CollectionFixture::TearDown();
    }

    // Reads the document anew on each call, so a call after an operation sees what was written and
    // not an earlier copy.
    QList<Json> storedDecks()
    {
        QList<Json> list;
        // Held in a local because items() refers to the document; a temporary could be destroyed
        // before the loop runs.
        const Json doc = decksDocument();
        for (const auto& [key, entry] : doc.items())
            list.append(entry);
        return list;
    }
    // Names in document order. The creation test relies on that order when it expects the new name
    // at the end.
    QStringList storedNames()
    {
        QStringList names;
        for (const Json& entry : storedDecks())
            names.append(QString::fromStdString(entry["name"].get<std::string>()));
        return names;
    }

    std::unique_ptr<AppWindow> ui;
};

// What is typed into the dialog, whether the page starts with a parent deck, and whether that
// parent is cleared before creating.
struct CreateCase
{
    const char* name;
    const char* typed;
    bool withParent;
    bool clearParent;
    const char* created; // full name; empty: nothing made
};
void PrintTo(const CreateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter through WithParamInterface, because the page fixture already brings
// testing::Test and TestWithParam would add it as a second base.
class DeckPickerCreate : public DeckPickerPage, public testing::WithParamInterface<CreateCase>
{
};

TEST_P(DeckPickerCreate, CreatesUnderTheParentAndReloadsTheTreeClosed)
{
    const CreateCase& c = GetParam();
    addDeck(u("Lang"));
    addDeck(u("Lang::Words"));
    // Taken before the operation, so both outcomes can be compared with the exact list that was
    // there.
    const QStringList before = storedNames();
    std::optional<Json> parent;
    // The entry added last is Lang::Words, so the parent is itself a sub-deck and the new name
    // must carry its full path.
    if (c.withParent) parent = deckEntry(storedDecks().last()["id"].get<qint64>());
    QVSelectDecksWidgetState state(owner.get(), storedDecks(), parent);
    // Opens the tree first. Without this the check that it is closed afterwards would pass on a
    // state that had never been open.
    state.toggle(u("Lang"));
    if (c.clearParent) state.clearParent();
    RecordingNotices notices;

    const Result done = state.creatSubDecks(u(c.typed));

    QStringList after = storedNames();
    if (*c.created) {
        EXPECT_TRUE(done.ok()) << done.message().toStdString();
        // The new name comes after the old ones, and the old ones are unchanged. A missing parent
        // created or renamed along the way would show here.
        EXPECT_EQ(after, before + QStringList{u(c.created)});
        EXPECT_TRUE(notices.toasts.isEmpty());
    } else {
        EXPECT_FALSE(done.ok());
        EXPECT_EQ(after, before);
        EXPECT_EQ(notices.toasts, QStringList{done.message()}); // the service's own words
    }
    // Re-read and closed in every case.
    EXPECT_EQ(state.allDecks().size(), after.size());
    // Creating drops the marks altogether, unlike closing a deck by a tap, which leaves the marks
    // of its descendants.
    EXPECT_TRUE(state.expandedDeckNames().isEmpty());
    for (const QString& name : state.shownDeckNames())
        EXPECT_FALSE(name.contains(u("::"))) << name.toStdString();
}

// With the parent Lang::Words, "Verbs" becomes "Lang::Words::Verbs"; without one, or with it
// cleared, it stays "Verbs". Three spaces are refused even though a parent is there to prefix
// them.
INSTANTIATE_TEST_SUITE_P(Table, DeckPickerCreate,
                         testing::Values(CreateCase{"underTheParent", "Verbs", true, false, "Lang::Words::Verbs"},
                                         CreateCase{"noParentGivesTopLevel", "Verbs", false, false, "Verbs"},
                                         CreateCase{"clearedParentGivesTopLevel", "Verbs", true, true, "Verbs"},
                                         CreateCase{"spacesOnlyRefused", "   ", true, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parent belongs to the page's state and not to one dialog, so a choice made in a dialog that
// is then closed still holds for the next.
TEST_F(DeckPickerPage, DialogShowsTheParentAndClearingItSticksForThePage)
{
    const qint64 id = addDeck(u("Lang"));
    auto* page = new QVSelectDecksWidget(storedDecks(), 0, deckEntry(id), [](const Json&) {});
    ui->app.routerPush(nullptr, page);

    ConfirmRoute* dialog = page->creatSubDecks();
    ASSERT_TRUE(dialog);
    auto* line = dialog->card()->findChild<QLabel*>(u("parentLine"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), u("上级记忆库：Lang"));
    QTest::mouseClick(dialog->card()->findChild<QPushButton*>(u("clearParent")), Qt::LeftButton);
    // The same label is read again, so the dialog has to update it in place and not only when it
    // is next opened.
    EXPECT_EQ(line->text(), u("上级记忆库：无"));
    // The field takes line breaks.
    auto* field = dialog->card()->findChild<QPlainTextEdit*>(u("nameField"));
    ASSERT_TRUE(field);
    // Left without confirming: no deck is made, but the cleared parent has to survive.
    EXPECT_TRUE(dialog->close());

    ConfirmRoute* again = page->creatSubDecks();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->card()->findChild<QLabel*>(u("parentLine"))->text(), u("上级记忆库：无"));
    again->card()->findChild<QPlainTextEdit*>(u("nameField"))->setPlainText(u("Top"));
    QTest::mouseClick(again->confirmButton(), Qt::LeftButton);
    // Looks for exactly "Top". Had the old parent come back, the stored name would be "Lang::Top"
    // and this would fail.
    EXPECT_TRUE(storedNames().contains(u("Top")));
    // The open page has re-read the decks as well, so the new one can be chosen without leaving
    // the picker.
    EXPECT_TRUE(page->state()->shownDeckNames().contains(u("Top")));
}

// The order matters to a caller that opens another page from the callback: the picker must already
// be closed by then.
TEST_F(DeckPickerPage, ARowTapClosesThePageBeforeTheCallbackAndTheArrowOnlyToggles)
{
    addDeck(u("Lang"));
    addDeck(u("Lang::Words"));
    // Declared ahead of the page because the callback captures it by reference, while its value
    // exists only once the page has been pushed.
    Route* route = nullptr;
    // Starts as true, so the check at the end cannot pass unless the callback ran and saw a closed
    // route.
    bool openWhenCalled = true;
    QList<Json> chosen;
    auto* page = new QVSelectDecksWidget(storedDecks(), 1, std::nullopt, [&](const Json& deck) {
        openWhenCalled = route->isOpen();
        chosen.append(deck);
    });
    route = ui->app.routerPush(nullptr, page);
    ASSERT_TRUE(route);
    page->resize(390, 800);

    // Looks the row up afresh on each use. A tap on an arrow changes the list of rows, so a
    // pointer taken before it should not be relied on after it.
    const auto rowNamed = [&](const QString& name) -> QVResourceDeckMenuWidget* {
        for (auto* row : page->deckWidgetList())
            if (row->nameLabel()->text() == name) return row;
        return nullptr;
    };
    QVResourceDeckMenuWidget* lang = rowNamed(u("Lang"));
    ASSERT_TRUE(lang);
    EXPECT_FALSE(lang->numberLabel()); // the picker hides the count
    // Sent to the row itself at the middle of its arrow area, the place that toggles and does not
    // choose.
    QTest::mouseClick(lang, Qt::LeftButton, {}, lang->arrowArea().center());
    QCoreApplication::processEvents(); // the new rows are laid out
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(route->isOpen());
    QVResourceDeckMenuWidget* words = rowNamed(u("Lang::Words"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->level(), 2);
    EXPECT_TRUE(rowNamed(u("Lang"))->isExpanded());

    // Sent to the label and not the row, so the label has to let the tap through to the row
    // beneath it.
    QTest::mouseClick(words->nameLabel(), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]["name"], "Lang::Words");
    EXPECT_FALSE(openWhenCalled);
    EXPECT_FALSE(route->isOpen());
}

// Only a deck with sub-decks shows the arrow; on one without, the arrow's place is part of the row's tap.
TEST_F(DeckPickerPage, OnlyDecksWithSubDecksShowAnArrowAndALeafChoosesFromAnywhere)
{
    addDeck(u("Lang"));
    addDeck(u("Lang::Words"));
    addDeck(u("Solo"));
    QList<Json> chosen;
    auto* page =
        new QVSelectDecksWidget(storedDecks(), 1, std::nullopt, [&](const Json& deck) { chosen.append(deck); });
    Route* route = ui->app.routerPush(nullptr, page);
    ASSERT_TRUE(route);
    page->resize(390, 800);
    const auto rowNamed = [&](const QString& name) -> QVResourceDeckMenuWidget* {
        for (auto* row : page->deckWidgetList())
            if (row->nameLabel()->text() == name) return row;
        return nullptr;
    };
    // isVisibleTo asks whether the arrow would show if the row did, so it works before the page is
    // on screen. A row without any arrow label counts as not showing one.
    const auto arrowShown = [](QVResourceDeckMenuWidget* row) {
        auto* arrow = row->findChild<QLabel*>(u("arrow"));
        return arrow && arrow->isVisibleTo(row);
    };
    // Lang has the child Lang::Words and Solo has none; the flag and the drawn arrow must agree
    // for both.
    for (const auto& [name, expandable] : {std::pair{u("Lang"), true}, std::pair{u("Solo"), false}}) {
        SCOPED_TRACE(name.toStdString());
        QVResourceDeckMenuWidget* row = rowNamed(name);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->isExpandable(), expandable);
        EXPECT_EQ(arrowShown(row), expandable);
    }
    // Names of one level line up whether or not their row has an arrow.
    page->show();
    // Positions are settled by the layout, which has to run before the two x values mean anything.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowNamed(u("Solo"))->nameLabel()->x(), rowNamed(u("Lang"))->nameLabel()->x());

    QVResourceDeckMenuWidget* solo = rowNamed(u("Solo"));
    // The same spot that toggles Lang: arrowArea() still gives a place on a row without an arrow,
    // but a tap there has to choose the deck.
    QTest::mouseClick(solo, Qt::LeftButton, {}, solo->arrowArea().center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]["name"], "Solo");
}

// A level and the indent that goes with it, 10 more per level from 2 upwards.
struct IndentCase
{
    int level;
    int strip;
};

// Checks the row by itself. Taps it does not handle reach the parent widget, which is how the
// picker page gets to choose a deck.
TEST(DeckPickerRow, ArrowAreaGrowsWithTheLevelAndOnlyItToggles)
{
    for (const IndentCase& c : {IndentCase{1, 2}, IndentCase{2, 12}, IndentCase{3, 22}, IndentCase{4, 32}}) {
        SCOPED_TRACE(c.level);
        int taps = 0;
        int fallThrough = 0;
        // Stands in for the page: it counts the releases that the row and its labels leave
        // unhandled.
        struct Catcher : QWidget
        {
            int* count;
            explicit Catcher(int* c) : count(c) {}
            // The default handler ignores a press and passes it further up; accepting it ends its
            // way here.
            void mousePressEvent(QMouseEvent* e) override { e->accept(); }
            void mouseReleaseEvent(QMouseEvent*) override { ++*count; }
        } catcher(&fallThrough);
        // The first argument is true at levels 2 and 4 and false at 1 and 3, and the results must
        // not depend on it. The row is a child of the catcher, which deletes it at the end of each
        // pass.
        auto* row = new QVResourceDeckMenuWidget(
            c.level % 2 == 0, c.level, [&] { ++taps; }, u("Name"), 7, false, &catcher);
        catcher.resize(360, 48);
        row->resize(360, 48);
        catcher.show();
        QCoreApplication::processEvents();
        // The area takes the indent twice plus 24: 28 wide at level 1 (2 * 2 + 24) and 88 at level
        // 4 (2 * 32 + 24).
        EXPECT_EQ(row->arrowArea().width(), 2 * c.strip + 24);
        EXPECT_EQ(row->numberLabel()->text(), u("7"));
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(1, 24));
        // right() is the last pixel still inside a QRect, so with the tap at x = 1 both ends of
        // the area are tried.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->arrowArea().right(), 24));
        EXPECT_EQ(taps, 2);
        EXPECT_EQ(fallThrough, 0);
        // The name and the number lie outside the area: neither may toggle, and both taps must
        // arrive at the parent.
        QTest::mouseClick(row->nameLabel(), Qt::LeftButton);
        QTest::mouseClick(row->numberLabel(), Qt::LeftButton);
        EXPECT_EQ(taps, 2);
        EXPECT_EQ(fallThrough, 2);
    }
}

} // namespace
