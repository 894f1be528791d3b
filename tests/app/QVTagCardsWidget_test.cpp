// The tag sheet and the same-tag cards page as the card view's tag row opens them, over the
// application's window and collection.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "component/CardGridArea.h"
#include "component/QVDeckCardWidget.h"
#include "component/QVDeckCardWidgetState.h"
#include "component/RouteStack.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "service/TagService.h"
#include "study/CardRowList.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Runs the pages inside a whole application window on the test collection. The window is made
// after the collection and destroyed before it.
class TagPages : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        ui = std::make_unique<AppWindow>(&clock);
    }
    void TearDown() override
    {
        ui.reset();
        CollectionFixture::TearDown();
    }

    std::unique_ptr<AppWindow> ui;
};

// An empty text brings up a notice and leaves the sheet open with nothing handed on. Any other
// text goes to the callback with its spaces kept, and the sheet closes.
TEST_F(TagPages, TheTagSheetHandsOnATypedTagUnchangedAndRefusesAnEmptyOne)
{
    QStringList chosen;
    auto* sheet = new QVTagListWidget([&](const QString& tag) { chosen.append(tag); }, nullptr);
    Route* route = ui->app.modalPage(nullptr, sheet);
    ASSERT_TRUE(route);
    RecordingNotices notices;

    sheet->entry()->setText(u(""));
    sheet->confirm();
    EXPECT_EQ(notices.toasts, QStringList{u("请输入标签")});
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(route->isOpen());

    // The text goes over as typed: the caller decides what to make of it.
    sheet->entry()->setText(u(" verbs "));
    sheet->confirm();
    EXPECT_EQ(chosen, QStringList{u(" verbs ")});
    EXPECT_FALSE(route->isOpen());
}

// A note matches when the tag is one of its "::" parts: "verbs" and "x::verbs" are listed,
// "verbsx" is not.
TEST_F(TagPages, SameTagCardsListTheWholeTagsCardsAndOpenTheBrowserOnThatList)
{
    const qint64 first = addCard({.nid = addNote(u("verbs"))});
    addCard({.nid = addNote(u("verbsx"))});
    const qint64 second = addCard({.nid = addNote(u("x::verbs"))});
    auto rows = TagService(*db).tagCards(u("verbs"));
    ASSERT_TRUE(rows.ok());

    auto* page = new QVTagCardsWidget(*rows);
    ui->app.modalPage(nullptr, page, SheetOptions{.height = 800});
    ASSERT_EQ(page->rows().size(), 2);
    EXPECT_EQ(page->rows().at(0).value(u("id")).toLongLong(), first);
    EXPECT_EQ(page->rows().at(1).value(u("id")).toLongLong(), second);
    // Lets waiting events run, so that the grid has its cells before they are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(page->grid()->cells().size(), 2);
    // The note is created right before its card and ids run on, so the first card's note has the
    // id first - 1, and its text begins with "q" and that id.
    EXPECT_TRUE(page->grid()->cells().value(0)->state().plainText().startsWith(u("q%1").arg(first - 1)));

    page->openAt(1);
    // The sheet stays open below, and the browser lies on top as a full page.
    ASSERT_EQ(ui->window.routeStack()->routes().size(), 2);
    EXPECT_EQ(ui->window.routeStack()->top()->kind(), Route::Kind::Page);

    // The browser shares the page's rows: a card it deletes leaves the list.
    page->rows().removeRow(first);
    QCoreApplication::processEvents();
    ASSERT_EQ(page->grid()->cells().size(), 1);
}

// The cell keeps what it read from the note and uses the row's id and mod to decide whether that
// still holds.
TEST_F(TagPages, TheCardCellReadsItsNoteAgainOnlyWhenTheRowsIdOrModChanges)
{
    const qint64 nid = addNote(u("marked::verbs"));
    const qint64 id = addCard({.nid = nid});
    auto row = db->queryOne(u("cards"), u("id = ?"), {.whereArgs = {id}});
    ASSERT_TRUE(row.ok() && row->has_value());
    QVDeckCardWidget cell(**row, 140);
    const QString first = cell.state().plainText();
    EXPECT_TRUE(first.startsWith(u("q%1").arg(nid)));
    EXPECT_EQ(cell.state().tagsStr(), u("#marked #verbs"));
    EXPECT_TRUE(cell.state().favourite());

    ASSERT_TRUE(
        db->update(u("notes"), Row{{"flds", u("<b>changed</b>") + QChar(0x1f)}, {"tags", u("")}}, u("id = ?"), {nid})
            .ok());
    // The note has changed but the row has not, so the cell must go on showing the old text.
    cell.setCard(**row);
    EXPECT_EQ(cell.state().plainText(), first);
    Row touched = **row;
    // One step of mod is enough to make the cell read the note again: text, tags and the favourite
    // mark all change together.
    touched.insert(u("mod"), touched.value(u("mod")).toLongLong() + 1);
    cell.setCard(touched);
    EXPECT_EQ(cell.state().plainText(), u("changed"));
    EXPECT_TRUE(cell.state().tagsStr().isEmpty());
    EXPECT_FALSE(cell.state().favourite());
}

} // namespace
