// A card link inserted into the real editor page and saved is a link the whole application reads.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardWebPage.h"
#include "page/edit/EditorWebView.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "service/CardLinkSpan.h"
#include "service/WebBaseService.h"

#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

// Drives the note editor in a live web view: a card link goes in through the state object, the
// note is saved, and the written fields are read back with CardLinkSpan. The page loads only when
// the state signals editorReady, so that connection must exist before loadWebViewContent is
// called. Page and database answer later, so each step waits, up to this timeout, before the next
// one.
constexpr int kEditorTagsTimeoutMs = 15000;

class EditorTagsWeb : public CollectionFixture
{
protected:
    QVariant js(EditorWebView& view, const QString& script)
    {
        // An empty optional means no answer yet, while an invalid QVariant is still an answer.
        // After a timeout the invalid QVariant returned reads as 0 through toInt().
        std::optional<QVariant> result;
        view.page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }, kEditorTagsTimeoutMs)) << script.toStdString();
        return result.value_or(QVariant());
    }

    RecordingNotices notices;
};

TEST_F(EditorTagsWeb, ALinkInsertedAndSavedIsFoundByTheLinkReader)
{
    ASSERT_TRUE(db->execute(u("DELETE FROM cards")).ok());
    ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
    const qint64 linkedNote = addNote();
    // Of this text the link label keeps "1 &lt; 2": the bold tags go, the bare < is escaped, and
    // the part from @ on is dropped.
    ASSERT_TRUE(db->update(u("notes"), {{"sfld", u("<b>1</b> < 2@older")}}, u("id = ?"), {linkedNote}).ok());
    const qint64 linked = addCard({.nid = linkedNote});
    WebBaseService bundle(&preferences(), WebBundle::editor());
    EditorWebView view;
    view.resize(420, 600);
    view.show();
    QVCreatCardsWidgetState state(deckEntry(1), std::nullopt, nullptr,
                                  EditorServices{.colRow = owner.get(),
                                                 .preferences = &preferences(),
                                                 .bundle = &bundle,
                                                 .clock = &clock,
                                                 .userId = u("42")});
    QObject::connect(&state, &QVCreatCardsWidgetState::editorReady, &view, [&](const QString& folder) {
        state.attachPage(&view);
        view.load(folder);
    });
    state.loadWebViewContent();
    ASSERT_TRUE(waitFor([&] { return js(view, u("document.querySelectorAll('.field-body').length")).toInt() == 2; },
                        kEditorTagsTimeoutMs));

    js(view, u("var f = document.querySelectorAll('.field-body');"
               "f[0].focus(); document.execCommand('insertText', false, 'see '); true"));
    state.linkCard(stored(linked));
    // The link must be in the page before focus moves to the second field.
    ASSERT_TRUE(waitFor([&] { return js(view, u("document.querySelectorAll('.qz-card').length")).toInt() == 1; },
                        kEditorTagsTimeoutMs));
    js(view, u("var f = document.querySelectorAll('.field-body');"
               "f[1].focus(); document.execCommand('insertText', false, 'back'); true"));

    state.saveBtnDidClicked();
    // Two notes are the linked one plus the saved one, so the query by a different id finds the
    // new note.
    ASSERT_TRUE(waitFor([&] { return *db->count(u("notes")) == 2; }, kEditorTagsTimeoutMs));
    const Row note = db->query(u("notes"), {.where = u("id != ?"), .whereArgs = {linkedNote}})->first();
    const QString flds = note.value("flds").toString();
    EXPECT_EQ(CardLinkSpan::read(flds), QList<qint64>{linked}) << flds.toStdString();
    EXPECT_TRUE(flds.contains(u("@1 &lt; 2</span>"))) << flds.toStdString();
}

} // namespace
