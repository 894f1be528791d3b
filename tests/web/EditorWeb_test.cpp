// The note editor's bundle in a real web view: it loads through its scheme, talks over the bridge,
// saves, keeps imported field HTML unchanged without running it, and opens no window.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/Json.h"
#include "component/CardWebPage.h"
#include "page/edit/EditorWebView.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "service/CardService.h"
#include "service/WebBaseService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// Runs the note editor's page in real web views and checks what typing, saving and styling leave
// in the page and in the database. show() pairs a view with a state object and waits for the
// fields, js() asks the page questions, and TearDown closes the editors. Scripts, loads and saves
// finish later than the calls that start them, so the tests poll up to this timeout before they
// assert.
constexpr int kTimeoutMs = 15000;
// Stands between the fields of a note in its flds column, as in <div>front</div>, separator,
// <div>back</div>.
const QChar kSep(0x1F);

class EditorWeb : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the deletions below need its database.
        CollectionFixture::SetUp();
        // A new collection starts with its guide notes; the test counts the notes it writes.
        ASSERT_TRUE(db->execute(u("DELETE FROM cards")).ok());
        ASSERT_TRUE(db->execute(u("DELETE FROM notes")).ok());
        bundle = std::make_unique<WebBaseService>(&preferences(), WebBundle::editor());
    }
    void TearDown() override
    {
        // Each state holds raw pointers to the bundle and the collection, so the editors go first,
        // then the bundle, and the collection last.
        shown.clear();
        bundle.reset();
        CollectionFixture::TearDown();
    }

    // Members are destroyed in reverse order, so the state goes before the view it is attached to.
    struct Shown
    {
        std::unique_ptr<EditorWebView> view;
        std::unique_ptr<QVCreatCardsWidgetState> state;
    };

    // The editor on `card` (a new note without one), once its page has its fields.
    Shown& show(std::optional<Row> card, int fields)
    {
        auto shownEditor = std::make_unique<Shown>();
        shownEditor->view = std::make_unique<EditorWebView>();
        shownEditor->view->resize(420, 600);
        shownEditor->view->show();
        shownEditor->state = std::make_unique<QVCreatCardsWidgetState>(deckEntry(deck), std::move(card), nullptr,
                                                                       EditorServices{.colRow = owner.get(),
                                                                                      .preferences = &preferences(),
                                                                                      .bundle = bundle.get(),
                                                                                      .clock = &clock,
                                                                                      .userId = u("42")});
        Shown* raw = shownEditor.get();
        // Connected before loadWebViewContent, since a signal sent during that call would
        // otherwise be missed. The view is the context object, so Qt drops the connection when the
        // view is destroyed.
        QObject::connect(raw->state.get(), &QVCreatCardsWidgetState::editorReady, raw->view.get(),
                         [raw](const QString& folder) {
                             raw->state->attachPage(raw->view.get());
                             raw->view->load(folder);
                         });
        raw->state->loadWebViewContent();
        // A fatal assertion needs a function returning void, so a page that never gets its fields
        // is recorded as a failure and the caller still receives the editor.
        EXPECT_TRUE(
            waitFor([&] { return js(*raw, u("document.querySelectorAll('.field-body').length")).toInt() == fields; },
                    kTimeoutMs));
        // Only the pointer moves into the vector. The Shown object stays at its address, so the
        // lambda's raw pointer and the returned reference survive when a second editor is added.
        shown.push_back(std::move(shownEditor));
        return *raw;
    }

    QVariant js(Shown& editor, const QString& script)
    {
        // The answer comes through a callback. The optional tells a script that yielded nothing
        // from one that has not answered yet; after a timeout the caller gets an invalid QVariant.
        std::optional<QVariant> result;
        editor.view->page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }, kTimeoutMs)) << script.toStdString();
        return result.value_or(QVariant());
    }
    qint64 notes() { return *db->count(u("notes")); }

    // show() reads this when it is called, so a test that wants another deck sets it before
    // opening the editor.
    qint64 deck = 1;
    RecordingNotices notices;
    std::unique_ptr<WebBaseService> bundle;
    std::vector<std::unique_ptr<Shown>> shown;
};

TEST_F(EditorWeb, TypedFieldsSaveWithControlSAndImportedHtmlNeverRuns)
{
    deck = addDeck(u("Words"));
    Shown& fresh = show(std::nullopt, 2);
    EXPECT_EQ(fresh.view->page()->url().scheme(), u("morvane-editor"));
    EXPECT_EQ(js(fresh, u("document.querySelector('.field-name').textContent")), u("question"));
    EXPECT_EQ(js(fresh, u("document.querySelector('.field-body').dataset.placeholder")), u("请输入问题"));

    // Two fields typed, then Control-S inside the page.
    js(fresh, u("var f = document.querySelectorAll('.field-body');"
                "f[0].focus(); document.execCommand('insertText', false, 'front');"
                "f[1].focus(); document.execCommand('insertText', false, 'back'); true"));
    // Qt WebEngine takes keyboard input in the view's focus proxy, so the key events are sent to
    // that widget and not to the view.
    QWidget* input = fresh.view->view()->focusProxy();
    ASSERT_TRUE(input);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return notes() == 1; }, kTimeoutMs));
    const Row note = db->query(u("notes"))->first();
    // Each typed line is stored inside its own div, while sfld holds the first field's text
    // without markup.
    EXPECT_EQ(note.value("flds").toString(), u("<div>front</div>") + kSep + u("<div>back</div>"));
    EXPECT_EQ(note.value("sfld").toString(), u("front"));
    const RowList cards = *db->query(u("cards"));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].value("did").toLongLong(), deck);
    // The page is emptied for the next note.
    EXPECT_TRUE(
        waitFor([&] { return js(fresh, u("document.querySelector('.field-body').innerHTML")) == u(""); }, kTimeoutMs));

    // Neither windows nor navigation away, no inline script and no eval.
    QStringList external;
    // Collects each address the page hands over for opening outside the application; the list must
    // still be empty after the attempts below.
    fresh.view->page()->setOpenExternal([&](const QUrl& url) { external.append(url.toString()); });
    const QUrl at = fresh.view->page()->url();
    // The typed Control-S above leaves the page a user activation for a few seconds, under which the
    // engine hands window.open to the application instead of blocking it: the application refuses, so
    // the call yields null or a window that is already closed.
    js(fresh, u("window.opened = window.open('morvane-editor:/index.html'); true"));
    js(fresh, u("location.href = 'https://example.com/'; true"));
    // A script element added with appendChild normally runs at once, so "undefined" shows that the
    // page refused its inline text.
    EXPECT_EQ(js(fresh, u("var s = document.createElement('script'); s.textContent = 'window.inlineRan = 1';"
                          "document.body.appendChild(s); typeof window.inlineRan")),
              u("undefined"));
    // Nothing signals that a navigation did not happen, so a fixed pause gives one the time to
    // show up before the address is compared.
    spin(300);
    EXPECT_EQ(js(fresh, u("window.opened === null || window.opened.closed")), true);
    EXPECT_EQ(fresh.view->page()->url(), at);
    EXPECT_TRUE(external.isEmpty());

    // An imported field with a script in an attribute: shown, saved unchanged, never run.
    const QString hostile = u("<img src=x onerror=\"window.hostileRan = 1\">");
    const qint64 cardId = addCard({.did = deck});
    const Row card = stored(cardId);
    // Written straight to the table, so the markup reaches the editor without having passed
    // through its typing or saving.
    ASSERT_TRUE(db->update(u("notes"), {{"flds", hostile + kSep + u("b")}}, u("id = ?"), {card.value("nid")}).ok());
    Shown& edit = show(card, 2);
    // One img element shows that the field was parsed as HTML and not displayed as text, so its
    // onerror handler had a chance to fire.
    EXPECT_EQ(js(edit, u("document.querySelectorAll('.field-body img').length")), 1);
    spin(300);
    EXPECT_EQ(js(edit, u("typeof window.hostileRan")), u("undefined"));
    ASSERT_TRUE(edit.view->page());
    edit.state->saveBtnDidClicked();
    // Saving an existing note leaves the note count as it was, so the end of the save is read from
    // the state.
    ASSERT_TRUE(waitFor([&] { return !edit.state->isSaving(); }, kTimeoutMs));
    // Fields nobody typed in must come back character for character, without the div that typed
    // lines get.
    EXPECT_EQ(
        db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {card.value("nid")}})->value().value("flds").toString(),
        hostile + kSep + u("b"));
    EXPECT_EQ(js(edit, u("typeof window.hostileRan")), u("undefined"));
}

// Each line of the typed options is its own block, the first included, so the card numbers them from the
// first; and each line takes the direction of its own text whatever the interface's.
TEST_F(EditorWeb, OptionsTypedOnThreeLinesAreNumberedFromTheFirstAndEachLineKeepsItsOwnDirection)
{
    constexpr qint64 kChoice = 1000000000001LL;
    Shown& editor = show(std::nullopt, 2);
    const Json models =
        parseJson(db->rawQuery(u("SELECT models FROM col"))->first().value("models").toString().toUtf8());
    // The models column is one JSON object whose keys are note type ids written as strings.
    ASSERT_TRUE(models.contains(std::to_string(kChoice)));
    editor.state->chooseModel(models.at(std::to_string(kChoice)));
    // The chosen type has four fields where the first had two. Typing must wait for them, or the
    // script would index a field that does not exist yet.
    ASSERT_TRUE(waitFor([&] { return js(editor, u("document.querySelectorAll('.field-body').length")).toInt() == 4; },
                        kTimeoutMs));

    QWidget* input = editor.view->view()->focusProxy();
    ASSERT_TRUE(input);
    input->setFocus();
    // Sends real key events, with Return between lines, so the browser itself builds the line
    // blocks. An assertion that fails in here leaves only the lambda, and the test goes on.
    const auto type = [&](int field, const QStringList& lines) {
        js(editor, u("document.querySelectorAll('.field-body')[%1].focus(); true").arg(field));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(input, Qt::Key_Return);
            QTest::keyClicks(input, lines[i]);
        }
        // textContent puts nothing between blocks, so perro, gato and casa read back as
        // "perrogatocasa".
        const QString typed = lines.join(QString());
        ASSERT_TRUE(waitFor(
            [&] {
                return js(editor, u("document.querySelectorAll('.field-body')[%1].textContent").arg(field)) == typed;
            },
            kTimeoutMs));
    };
    type(0, {u("Which one is a cat?")});
    type(1, {u("perro"), u("gato"), u("casa")});
    type(2, {u("2")});

    // Arabic interface: a Latin line typed after an Arabic one still starts at the left.
    js(editor, u("document.documentElement.dir = 'rtl'; var f = document.querySelectorAll('.field-body')[3];"
                 "f.focus(); document.execCommand('insertText', false, 'ما معنى الكلمة؟');"
                 "document.execCommand('insertParagraph'); document.execCommand('insertText', false, 'What does "
                 "the word mean?'); true"));
    // Measures the box of the line's first character against the box of the whole line. Text laid
    // out from the right would start well away from the line's left edge. The values come back as
    // one JSON string.
    const QJsonObject latin =
        QJsonDocument::fromJson(js(editor, u("var line = document.querySelectorAll('.field-body')[3].lastChild;"
                                             "var r = document.createRange(); r.setStart(line.firstChild, 0);"
                                             "r.setEnd(line.firstChild, 1); JSON.stringify({text: line.textContent,"
                                             "first: r.getBoundingClientRect().left,"
                                             "left: line.getBoundingClientRect().left})"))
                                    .toString()
                                    .toUtf8())
            .object();
    EXPECT_EQ(latin[u("text")].toString(), u("What does the word mean?"));
    // The tolerance is in CSS pixels and absorbs rounding in the glyph's position.
    EXPECT_NEAR(latin[u("first")].toDouble(), latin[u("left")].toDouble(), 2.0);

    editor.state->saveBtnDidClicked();
    ASSERT_TRUE(waitFor([&] { return notes() == 1; }, kTimeoutMs));
    const Row note = db->query(u("notes"))->first();
    const QStringList fields = note.value("flds").toString().split(kSep);
    ASSERT_EQ(fields.size(), 4);
    // Had the first line stayed bare text, the field would begin with perro<div>gato</div> and the
    // first option would have no element to number.
    EXPECT_EQ(fields[1], u("<div>perro</div><div>gato</div><div>casa</div>"));

    // The card as the note type draws it: every option counted, none left bare before the first number.
    CardService cards(*owner);
    const Result view = cards.getViewCard(db->query(u("cards"))->first().value("id").toLongLong(), {});
    ASSERT_EQ(view.code(), 0) << view.message().toStdString();
    ASSERT_TRUE(view.data());
    // A plain page outside the editor, so the only author styles are the card's own css.
    QWebEnginePage page;
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
    // The two-argument form of arg() fills both places in one pass, so a percent sign followed by
    // a digit inside the css is not taken for a place to fill.
    page.setHtml(u("<html><head><style>%1</style></head><body class=\"card\">%2</body></html>")
                     .arg(view.data()->value("css").toString(), view.data()->value("qfmt").toString()));
    ASSERT_TRUE(waitFor([&] { return loaded; }, kTimeoutMs));
    std::optional<QVariant> counted;
    // Counts as numbered the children whose computed style raises the "option" counter by 1, and
    // as bare the text nodes directly under .options that are not blank.
    page.runJavaScript(u("var options = document.querySelector('.options'); JSON.stringify({"
                         "numbered: Array.from(options.children).filter(function (e) {"
                         "  return getComputedStyle(e).counterIncrement === 'option 1'; })"
                         "  .map(function (e) { return e.textContent; }),"
                         "bare: Array.from(options.childNodes).filter(function (n) {"
                         "  return n.nodeType === 3 && n.data.trim() !== ''; }).length})"),
                       [&](const QVariant& value) { counted = value; });
    ASSERT_TRUE(waitFor([&] { return counted.has_value(); }, kTimeoutMs));
    const QJsonObject drawn = QJsonDocument::fromJson(counted->toString().toUtf8()).object();
    const QJsonArray numbered = drawn[u("numbered")].toArray();
    // Fatal, because the lookup below indexes this array.
    ASSERT_EQ(numbered.size(), 3) << counted->toString().toStdString();
    EXPECT_EQ(drawn[u("bare")].toInt(), 0);
    // The answer is saved as markup, so the tags are stripped before the conversion: <div>2</div>
    // gives 2. Answers count from 1 and the array from 0, so answer 2 reads numbered[1], which is
    // "gato".
    const int answer = QString(fields[2]).remove(QRegularExpression(u("<[^>]*>"))).toInt();
    ASSERT_EQ(answer, 2);
    EXPECT_EQ(numbered[answer - 1].toString(), u("gato"));
}

TEST_F(EditorWeb, FieldsAndToolbarDrawFromTheInterfaceLanguagesOwnFamilies)
{
    // A CJK family first would draw a French apostrophe full-width; the toolbar would take the browser's serif.
    const QString before = AppState::instance().languageCode;
    // AppState is shared by the whole process, so the language is put back as soon as show()
    // returns. By then show() has waited for the fields, and a failed wait there does not skip the
    // restore.
    AppState::instance().languageCode = u("fr");
    Shown& editor = show(std::nullopt, 2);
    AppState::instance().languageCode = before;
    const auto family = [&](const char* selector) {
        return js(editor, u("getComputedStyle(document.querySelector('%1')).fontFamily").arg(QLatin1String(selector)))
            .toString();
    };
    // The fields can exist before their styles apply, so the family list is polled before its
    // order is checked.
    ASSERT_TRUE(waitFor([&] { return family(".field-body").contains(u("DejaVu Sans")); }, kTimeoutMs))
        << family(".field-body").toStdString();
    const QString field = family(".field-body");
    // The browser tries families from left to right. If the CJK family were missing, its index
    // would be -1 and the comparison would fail, so both must be listed.
    EXPECT_LT(field.indexOf(u("DejaVu Sans")), field.indexOf(u("Noto Sans CJK SC"))) << field.toStdString();
    // Browsers do not let buttons inherit the page's font by default, so an equal list means the
    // toolbar is styled explicitly.
    EXPECT_EQ(family("#toolbar button"), field);
}

} // namespace
