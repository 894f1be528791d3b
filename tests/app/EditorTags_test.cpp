// The note editor's tags row, card links and text cover, over a scripted editor page.

#include "AppWindow.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/ConfirmRoute.h"
#include "component/RouteStack.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "page/search/QVTotalSearchCardWidget.h"
#include "page/search/QVTotalSearchCardWidgetState.h"
#include "study/CardRowList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The editor page as a recorder of the scripts it is asked to run; answers wait while `hold` is set.
class TagsEditorPage : public EditorPageHost
{
public:
    // The script is recorded before it is answered, so a held script still shows in `scripts`.
    // With `hold` clear, `done` runs inside this call, and whatever the editor does with the
    // answer is finished when it returns.
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        // The lambda keeps its own copy of `done`, so a held answer can run after this call has
        // returned. Every script gets the same answer, whatever it asked.
        auto answer = [done] {
            if (done) done(QVariant(u("covered")));
        };
        if (hold)
            held.append(answer);
        else
            answer();
    }
    void registerHandler(const QString& name, Handler handler) override { handlers.insert(name, std::move(handler)); }

    QStringList scripts;
    bool hold = false;
    // Clearing `hold` does not run these: a test that held answers runs them itself.
    QList<std::function<void()>> held;
    QHash<QString, Handler> handlers;
};

class EditorTagsFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        CollectionFixture::SetUp();
        // Tests compare whole lists of card ids, so only the cards they add may be in the
        // collection.
        ASSERT_TRUE(db->execute(u("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
        ui = std::make_unique<AppWindow>(&clock);
        // The application installed its overlay: the recorder goes on top of it.
        Notices::install(&notices);
        // The factory belongs to the class, not to one editor: it stays set until TearDown
        // replaces it. Every editor gets a plain widget to show and shares the one recorder.
        QVCreatCardsWidget::setPageFactory([this](QWidget* parent, const QString&) {
            return QVCreatCardsWidget::EditorPage{new QWidget(parent), &page};
        });
    }
    void TearDown() override
    {
        // The factory set in SetUp captures this fixture, so it must not outlive it.
        QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
        ui.reset();
        CollectionFixture::TearDown();
    }

    // Without a card the editor opens for a new note. The page appears some time after the push,
    // hence the wait. A timeout is recorded as a failure but the editor is still returned, because
    // ASSERT cannot be used in a function that returns a value.
    QVCreatCardsWidget* openEditor(std::optional<Row> card)
    {
        auto* editor = new QVCreatCardsWidget(deckEntry(1), std::move(card), nullptr, nullptr);
        ui->app.routerPush(nullptr, editor);
        EXPECT_TRUE(waitFor([editor] { return editor->editorWidget() != nullptr; }, 10000));
        return editor;
    }
    static QStringList chipTexts(QVCreatCardsWidget* editor)
    {
        QStringList texts;
        for (QPushButton* chip : editor->tagChips())
            texts.append(chip->text());
        return texts;
    }
    // Reads the stored row, not the editor, so tags changed but not saved do not show here. `nid`
    // must be a note that exists.
    QString tagsOf(qint64 nid) const
    {
        return db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {nid}})->value().value("tags").toString();
    }
    RouteStack& routes() const { return *ui->window.routeStack(); }
    // The content of the top route may be the T itself or a wrapper around it, so both are tried.
    // Null means no route is open or the top one holds no T; routes below are not searched.
    template <class T> T* top() const
    {
        QWidget* content = routes().top() ? routes().top()->content() : nullptr;
        if (auto* shown = qobject_cast<T*>(content)) return shown;
        return content ? content->findChild<T*>() : nullptr;
    }

    RecordingNotices notices;
    TagsEditorPage page;
    // Declared last, so it is destroyed before the recorders it uses.
    std::unique_ptr<AppWindow> ui;
};

TEST_F(EditorTagsFixture, EditorTagsRowRefusesADuplicateAndStoresARemovalOnlyOnSave)
{
    // One stored string gives three chips, split at "::" and kept in order.
    const qint64 nid = addNote(u("art::x::it's"));
    QVCreatCardsWidget* editor = openEditor(stored(addCard({.nid = nid})));
    EXPECT_EQ(chipTexts(editor), (QStringList{u("art"), u("x"), u("it's")}));
    EXPECT_EQ(editor->addTagButton()->text(), u("添加标签"));

    // The add button opens the tag list; a tag already listed is refused.
    editor->addTagButton()->click();
    auto* sheet = top<QVTagListWidget>();
    ASSERT_TRUE(sheet);
    sheet->entry()->setText(u("art"));
    sheet->confirm();
    EXPECT_EQ(notices.toasts, QStringList{u("已添加相同标签")});
    EXPECT_EQ(chipTexts(editor), (QStringList{u("art"), u("x"), u("it's")}));
    editor->addTagButton()->click();
    // Looked up again because the second click opens a list of its own; the earlier pointer
    // belongs to the one already confirmed.
    sheet = top<QVTagListWidget>();
    ASSERT_TRUE(sheet);
    sheet->entry()->setText(u("new"));
    sheet->confirm();
    EXPECT_EQ(chipTexts(editor), (QStringList{u("art"), u("x"), u("it's"), u("new")}));

    // A chip's delete icon asks first, then takes the tag off the row only.
    ASSERT_EQ(editor->tagDeleteIcons().size(), 4);
    editor->tagDeleteIcons().first()->click();
    auto* confirm = qobject_cast<ConfirmRoute*>(routes().top());
    ASSERT_TRUE(confirm);
    confirm->confirmButton()->click();
    // Only the last notice is compared, since the refusal of the duplicate is still in the list.
    EXPECT_EQ(notices.toasts.last(), u("标签已移除～"));
    EXPECT_EQ(chipTexts(editor), (QStringList{u("x"), u("it's"), u("new")}));

    // The page left without a save: the stored note keeps its tags.
    ui->app.pop();
    // Lets events posted by leaving the page run, so that a write among them would show in the
    // check below.
    QCoreApplication::processEvents();
    EXPECT_EQ(tagsOf(nid), u("art::x::it's"));
}

TEST_F(EditorTagsFixture, EditorTagsChipListsTheWholeTagsCards)
{
    const qint64 art = addCard({.nid = addNote(u("art"))});
    // "smart" contains "art" but is another tag, so this card must stay out of the list, while
    // "x::art" below has "art" as a whole part and belongs in it.
    addCard({.nid = addNote(u("smart"))});
    const qint64 artToo = addCard({.nid = addNote(u("x::art"))});
    const qint64 quoted = addCard({.nid = addNote(u("it's"))});
    QVCreatCardsWidget* editor = openEditor(stored(art));

    editor->tagChips().first()->click();
    auto* same = top<QVTagCardsWidget>();
    ASSERT_TRUE(same);
    QList<qint64> ids;
    for (const Row& row : same->rows().rows())
        ids.append(row.value(u("id")).toLongLong());
    EXPECT_EQ(ids, (QList<qint64>{art, artToo}));

    // An apostrophe would end a string literal in SQL, so the lookup must take it as plain text.
    const RowList withQuote = editor->state()->tagCards(u("it's"));
    ASSERT_EQ(withQuote.size(), 1);
    EXPECT_EQ(withQuote[0].value(u("id")).toLongLong(), quoted);
}

TEST_F(EditorTagsFixture, EditorTagsCardLinkTitles)
{
    // The text is cut at its first "@", stripped of tags, and given an "@" in front:
    // "x&nbsp;y@z@w" becomes "@x y". A "<" that opens no tag stays, and "@only" has nothing before
    // its "@", so only the sign is left.
    const struct
    {
        const char* sfld;
        const char* content;
    } cases[] = {{"a@b", "@a"},       {"", "@"},     {"<b>x</b>", "@x"}, {"x&nbsp;y@z@w", "@x y"},
                 {"1 < 2", "@1 < 2"}, {"@only", "@"}};
    for (const auto& c : cases)
        EXPECT_EQ(QVCreatCardsWidgetState::cardLinkContent(u(c.sfld)), u(c.content)) << c.sfld;
}

TEST_F(EditorTagsFixture, EditorTagsCardLinkInsertsThePickedCardOrSaysItsNoteIsMissing)
{
    const qint64 nid = addNote();
    // Written straight to the row so that the title has both markup and an "@" part to lose: the
    // link must read "@Paris".
    ASSERT_TRUE(db->update(u("notes"), {{"sfld", u("<i>Paris</i>@old")}}, u("id = ?"), {nid}).ok());
    const qint64 linked = addCard({.nid = nid});
    QVCreatCardsWidget* editor = openEditor(std::nullopt);

    // The tool bar's button: the field is blurred, then the picker opens on every card.
    page.scripts.clear();
    QToolButton* link = nullptr;
    for (QToolButton* button : editor->findChildren<QToolButton*>())
        if (button->text() == u("双链")) link = button;
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->isEnabled());
    link->click();
    // value(0) gives an empty string when no script ran, so the check fails instead of reading
    // past the end.
    EXPECT_TRUE(page.scripts.value(0).contains(u("document.activeElement.blur();")));
    auto* picker = top<QVTotalSearchCardWidget>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->state().selectedChip(), 0);
    // The rows arrive after the picker opens; before that, the index of the linked card could not
    // be found.
    ASSERT_TRUE(waitFor([picker] { return picker->state().pendingLoads() == 0; }));
    page.scripts.clear();
    picker->pick(picker->rows().indexOfId(linked));
    // Comparing the whole list also shows that picking runs exactly one script. The card id is
    // sent as a JSON string, not a number.
    EXPECT_EQ(page.scripts,
              QStringList{u("insertHtmlContentView({\"card_id\":\"%1\",\"content\":\"@Paris\"})").arg(linked)});
    EXPECT_EQ(top<QVCreatCardsWidget>(), editor);

    // A card whose note is gone inserts nothing.
    page.scripts.clear();
    // Only this copy of the row points at a missing note; the stored card is unchanged.
    Row orphan = stored(linked);
    orphan.insert(u("nid"), 999999);
    editor->state()->linkCard(orphan);
    EXPECT_TRUE(page.scripts.isEmpty());
    EXPECT_EQ(notices.toasts, QStringList{u("没找到对应的笔记")});

    // The page's own call starts a link the same way.
    ASSERT_TRUE(page.handlers.value(u("handleAtCards"))({}).ok());
    EXPECT_TRUE(top<QVTotalSearchCardWidget>());
}

TEST_F(EditorTagsFixture, EditorTagsTextCoverSendsItsStyleAndBlursWithoutWaiting)
{
    QVCreatCardsWidget* editor = openEditor(std::nullopt);
    page.scripts.clear();
    // With no answer given, a blur that waited for the style script would never be sent and the
    // count below would stay at one.
    page.hold = true;
    editor->state()->coverText();
    ASSERT_EQ(page.scripts.size(), 2);
    EXPECT_EQ(page.scripts[0], u("onStyleSet({\"style\":\"cover\",\"value\":\"cover\"})"));
    EXPECT_TRUE(page.scripts[1].contains(u("document.activeElement.blur();")));
    // Cleared first, so a script started by one of these answers is answered at once instead of
    // joining the queue. Each answer leaves the list before it runs.
    page.hold = false;
    while (!page.held.isEmpty())
        page.held.takeFirst()();
}

} // namespace
