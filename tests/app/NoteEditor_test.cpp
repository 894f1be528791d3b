// The note editor's state over a scripted page: opening, the script bridge, saving; and the page's
// shortcuts and modes.

#include "AppFixture.h"
#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/FontFamilies.h"
#include "component/QVResourceDeckMenuWidget.h"
#include "component/RouteStack.h"
#include "page/edit/EditorPageHost.h"
#include "page/edit/QVCreatCardsWidget.h"
#include "page/edit/QVCreatCardsWidgetState.h"
#include "page/edit/QVSelectDecksWidget.h"
#include "service/NoteEditorService.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the note editor's state, and later its whole widget, against a stored collection while
// ScriptedPage plays the web page. A test sets page.values and starts a save by a direct call, a
// bridge handler or a key; the state then asks the page for onSavedH5() and writes the reply.
// Checks read the stored rows, the notices and the recorded scripts. Since ScriptedPage can hold
// its answers back, a second action can fall between a question and its reply. Field values are
// stored as one string joined by kSep.
const QChar kSep(0x1F);
constexpr qint64 kBasic = 1000000000000LL;
constexpr qint64 kChoice = 1000000000003LL;

// The editor page as a script: it records what it is asked to run, answers onSavedH5() with its
// field values, and holds the answers back while `hold` is set.
class ScriptedPage : public EditorPageHost
{
public:
    // The reply is worked out when the script is run, not when it is released, so changing values
    // while answers are held doesn't alter them. Scripts other than onSavedH5() are answered with
    // an invalid QVariant.
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        scripts.append(script);
        QVariant value;
        if (script == u("onSavedH5()")) value = savedReply ? *savedReply : fieldsReply();
        // Captures done and value by copy, because a held answer runs after this call has
        // returned. A caller that wants no answer may pass an empty done.
        auto answer = [done, value] {
            if (done) done(value);
        };
        if (hold)
            held.append(answer);
        else
            answer();
    }
    void registerHandler(const QString& name, Handler handler) override
    {
        // Kept beside the hash because QHash has no order of its own. Registering a name twice
        // replaces the handler but lists the name twice here.
        order.append(name);
        handlers.insert(name, std::move(handler));
    }

    Expected<QVariant> call(const QString& name, const QVariantList& arguments = {})
    {
        // The name must have been registered, so a test has to attach the page before it calls a
        // handler.
        return handlers.value(name)(arguments);
    }
    // Wraps the values the way the editor reads them: {"a", "b"} becomes
    // {"message":{"data":[{"value":"a"},{"value":"b"}]}}. With no values, data is an empty array.
    QVariant fieldsReply() const
    {
        Json data = Json::array();
        for (const QString& value : values)
            data.push_back({{"value", value.toStdString()}});
        return QString::fromStdString(Json{{"message", {{"data", data}}}}.dump());
    }
    void release()
    {
        // Cleared before the loop, so a script started by one of the answers is answered at once
        // and doesn't join the queue.
        hold = false;
        while (!held.isEmpty())
            held.takeFirst()();
    }
    QStringList scriptsStartingWith(const char* prefix) const
    {
        QStringList found;
        for (const QString& script : scripts) {
            if (script.startsWith(u(prefix))) found.append(script);
        }
        return found;
    }

    QStringList values;
    // When set, it is sent in place of the values. A set optional holding QVariant() differs from
    // an unset one: it makes the page answer with something that isn't text.
    std::optional<QVariant> savedReply;
    bool hold = false;
    QStringList scripts;
    QStringList order;
    QHash<QString, Handler> handlers;
    QList<std::function<void()>> held;
};

// A new collection starts with its guide notes; the editor's tests count the notes they write.
void dropGuideNotes(DbService& db)
{
    // Cards are emptied along with the notes, because tests count both tables.
    ASSERT_TRUE(db.execute(u("DELETE FROM cards")).ok());
    ASSERT_TRUE(db.execute(u("DELETE FROM notes")).ok());
}

class NoteEditorFixture : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: the next lines use the database and the collection that the base
        // fixture sets up.
        CollectionFixture::SetUp();
        dropGuideNotes(*db);
        // A name of three levels, so tests can tell the full name from the last part that the
        // editor shows.
        deckA = addDeck(u("Languages::French::Verbs"));
        deckB = addDeck(u("History"));
    }

    // Builds a new state and then drops the earlier one, so a reference from a previous open() is
    // dead afterwards. The page is not reset: its order and scripts go on growing over several
    // calls, and tests clear scripts where they need a fresh count.
    QVCreatCardsWidgetState& open(std::optional<Json> deck = std::nullopt, std::optional<Row> card = std::nullopt,
                                  std::function<void()> onSaved = {})
    {
        state = std::make_unique<QVCreatCardsWidgetState>(std::move(deck), std::move(card), std::move(onSaved),
                                                          EditorServices{.colRow = owner.get(),
                                                                         .preferences = &preferences(),
                                                                         .clock = &clock,
                                                                         .webSiteHost = u("edit.example"),
                                                                         .userId = u("42")});
        state->loadWebViewContent();
        state->attachPage(&page);
        return *state;
    }
    Json model(qint64 id) { return ColRowOwner::decode(*owner->reload(), u("models"))->at(std::to_string(id)); }
    // A card of `deck` whose note holds `flds` (of note type `mid`).
    Row cardWith(qint64 deck, const QString& flds, qint64 mid = kBasic)
    {
        // The scheduling values are set on purpose, so a later check can see whether saving an
        // edit disturbs them.
        const qint64 id = addCard({.did = deck, .queue = 2, .type = 2, .due = 120, .ivl = 7});
        const Row card = stored(id);
        // Changes the note after the card row was read. The returned row is the card alone; the
        // note's columns have to be fetched with note().
        EXPECT_TRUE(db->update(u("notes"), {{"flds", flds}, {"mid", mid}}, u("id = ?"), {card.value("nid")}).ok());
        return card;
    }
    // A missing note gives an empty row, so the checks on its values fail instead of the test
    // reading through nothing.
    Row note(qint64 id) { return db->queryOne(u("notes"), u("id = ?"), {.whereArgs = {id}})->value_or(Row()); }
    RowList notes() { return *db->query(u("notes"), {.orderBy = u("id")}); }
    qint64 count(const char* table) { return *db->count(u(table)); }

    qint64 deckA = 0;
    qint64 deckB = 0;
    RecordingNotices notices;
    ScriptedPage page;
    // Declared after page and notices, so it is destroyed before them and the page it is attached
    // to outlives it.
    std::unique_ptr<QVCreatCardsWidgetState> state;
};

using NoteEditorOpening = NoteEditorFixture;

TEST_F(NoteEditorOpening, TakesTheGivenOrFirstDeckAndTheNotesOwnOrFirstNoteType)
{
    const Json decks = decksDocument();
    QVCreatCardsWidgetState& fresh = open();
    // With no deck given, the editor takes the first entry in the order the decks document lists
    // them.
    EXPECT_EQ(fresh.currentDeck(), decks.begin().value());
    EXPECT_EQ(fresh.currentModel()["id"], kBasic);
    EXPECT_EQ(fresh.problem(), QString());
    EXPECT_EQ(fresh.tipsText(), u("网页端编辑请访问 edit.example"));

    // Replaces the state behind fresh, so from here on the test goes through state.
    open(deckEntry(deckA));
    EXPECT_EQ(state->showDeckName(), u("Verbs"));
    EXPECT_EQ(state->modelName(), u("问答题"));

    // Ends with a separator, so the string holds four values: q, A||B, 1 and an empty one.
    const Row choice = cardWith(deckB, u("q") + kSep + u("A||B") + kSep + u("1") + kSep, kChoice);
    open(deckEntry(deckB), choice);
    EXPECT_EQ(state->currentModel()["id"], kChoice);
    ASSERT_TRUE(state->noteRow());

    // No note type has the id 123456, so the editor must fall back to the first one instead of
    // failing.
    const Row unknown = cardWith(deckB, u("q") + kSep + u("a"), 123456);
    open(deckEntry(deckB), unknown);
    EXPECT_EQ(state->currentModel()["id"], kBasic);

    state->closeTips();
    EXPECT_EQ(preferences().getBool(u("hasShowEditorTips")), true);
    EXPECT_EQ(state->tipsText(), QString());
    // A second state starts from the stored preference, which shows that the closed tip outlives
    // the object that closed it.
    open();
    EXPECT_TRUE(state->tipsClosed());
}

TEST_F(NoteEditorOpening, WithoutNoteTypesOrDecksSaysSoAndSavesNothing)
{
    // Kept so the note types can be put back below; the second half must lack decks and nothing
    // else.
    const Json models = ColRowOwner::decode(*owner->reload(), u("models")).valueOr(Json());
    editDocument(u("models"), [](Json& doc) { doc = Json::object(); });
    open(deckEntry(deckA));
    EXPECT_EQ(state->problem(), u("models:null"));
    // Gives the page text to save, so the count of zero comes from the missing note types and not
    // from empty fields.
    page.values = {u("a"), u("b")};
    state->saveBtnDidClicked();
    EXPECT_EQ(count("notes"), 0);
    EXPECT_EQ(notices.toasts, QStringList{u("models:null")});

    editDocument(u("models"), [&](Json& doc) { doc = models; });
    editDocument(u("decks"), [](Json& doc) { doc = Json::object(); });
    open();
    EXPECT_EQ(state->problem(), u("请选择一个记忆库"));
    EXPECT_EQ(state->showDeckName(), QString());
    state->saveBtnDidClicked();
    EXPECT_EQ(count("notes"), 0);
}

using EditorBridge = NoteEditorFixture;

TEST_F(EditorBridge, RegistersItsHandlersInOrderAndSendsExactPayloads)
{
    // One stored value for a note type with two fields: the second field must still be sent, with
    // an empty value.
    const Row card = cardWith(deckA, u("only"));
    open(deckEntry(deckA), card);
    EXPECT_EQ(page.order, QVCreatCardsWidgetState::handlerNames());
    ASSERT_TRUE(page.call(u("loadNotification"), {u("ready")}).ok());
    const QString fewer = u("passParametersApp({\"tplId\":1000000000000,\"tplName\":\"问答题\",\"data\":["
                            "{\"name\":\"question\",\"value\":\"only\",\"placeholder\":\"请输入问题\"},"
                            "{\"name\":\"answer\",\"value\":\"\",\"placeholder\":\"请输入答案\"}]})");
    // Compares the whole list, so it also fixes the order (page style, user parameters, fields)
    // and rules out extra scripts.
    EXPECT_EQ(page.scripts,
              (QStringList{u("document.body.style.userSelect = \"text\";"),
                           u("userParamApp({\"token\":\"\",\"user_id\":\"42\",\"device\":\"4\","
                             "\"aiShowViewStatus\":\"1\",\"oldStyles\":{},\"direction\":\"ltr\",\"fontFamily\":\"") +
                               FontFamilies::cssValue(AppState::instance().languageCode) +
                               u("\",\"labels\":{\"coverButton\":\"文字挖空\",\"imageCoverButton\":\"图片遮挡\"}})"),
                           fewer}));

    // The note is read again on every fill: more stored values than fields are not sent; tags come back.
    ASSERT_TRUE(db->update(u("notes"),
                           {{"flds", u("<b>q</b>") + kSep + u("a") + kSep + u("extra")}, {"tags", u("x::y")}},
                           u("id = ?"), {card.value("nid")})
                    .ok());
    page.scripts.clear();
    state->setEditorInfo();
    EXPECT_EQ(page.scriptsStartingWith("passParametersApp"),
              QStringList{u("passParametersApp({\"tplId\":1000000000000,\"tplName\":\"问答题\",\"data\":["
                            "{\"name\":\"question\",\"value\":\"<b>q</b>\",\"placeholder\":\"请输入问题\"},"
                            "{\"name\":\"answer\",\"value\":\"a\",\"placeholder\":\"请输入答案\"}]})")});
    // Stored tags are split at "::", so x::y gives x and y. Saving joins them with the same mark.
    EXPECT_EQ(state->tagList(), (QStringList{u("x"), u("y")}));

    // A field without "placeholder" gets the default one; an empty one stays empty.
    page.scripts.clear();
    // This note type isn't in the collection. Stored values go to fields by position, not by name,
    // so f1 receives what was the question's value.
    state->chooseModel(Json::parse(R"({"id":77,"name":"Own","flds":[{"name":"f1"},{"name":"f2","placeholder":""}]})"));
    EXPECT_EQ(page.scriptsStartingWith("passParametersApp"),
              QStringList{u("passParametersApp({\"tplId\":77,\"tplName\":\"Own\",\"data\":["
                            "{\"name\":\"f1\",\"value\":\"<b>q</b>\",\"placeholder\":\"请输入内容\"},"
                            "{\"name\":\"f2\",\"value\":\"a\",\"placeholder\":\"\"}]})")});
}

TEST_F(EditorBridge, OfTwoOverlappingFillsTheLaterNoteTypeWins)
{
    open(deckEntry(deckA));
    // Keeps the first fill waiting for its answer while the second one starts with another note
    // type.
    page.hold = true;
    state->setEditorInfo();
    state->chooseModel(model(kChoice));
    page.release();
    const QStringList sent = page.scriptsStartingWith("passParametersApp");
    // Once released, the first fill must see that it has been overtaken and send nothing;
    // otherwise the page would be filled twice.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().contains(u("\"tplId\":1000000000003"))) << sent.first().toStdString();
}

TEST_F(EditorBridge, HandlersCheckTheirArguments)
{
    open(deckEntry(deckA));
    struct CoverCase
    {
        const char* name;
        QVariant flag;
        bool on;
    };
    // On means the number 1 or text that reads as 1, with or without decimals. A bool true doesn't
    // count, and neither does empty text or a missing value.
    const CoverCase covers[] = {{"one", 1, true},
                                {"text", u("1"), true},
                                {"decimal", u("1.0"), true},
                                {"twoDecimals", u("1.00"), true},
                                {"zero", 0, false},
                                {"word", true, false},
                                {"empty", u(""), false},
                                {"number", 1.0, true},
                                {"nothing", QVariant(), false}};
    // Each round first sets the mode to the opposite of what is expected, so a handler that
    // ignored its argument would fail.
    for (const CoverCase& c : covers) {
        SCOPED_TRACE(c.name);
        (void)page.call(u("handleImageCoverNotification"), {c.on ? QVariant(0) : QVariant(1)});
        ASSERT_TRUE(page.call(u("handleImageCoverNotification"), {c.flag}).ok());
        EXPECT_EQ(state->imageCoverMode(), c.on);
    }

    int backs = 0;
    QObject::connect(state.get(), &QVCreatCardsWidgetState::backRequested, [&] { ++backs; });
    ASSERT_TRUE(page.call(u("handleKeyDownEvent"), {u("Escape")}).ok());
    EXPECT_EQ(backs, 1) << "Escape in the page goes back as the back arrow does";
    EXPECT_EQ(count("notes"), 0);

    page.values = {u("front"), u("")};
    // The text is already there, so the letter's case is the one difference between this call and
    // the next: "S" is not the shortcut, "s" is.
    ASSERT_TRUE(page.call(u("handleKeyDownEvent"), {u("S")}).ok());
    EXPECT_EQ(count("notes"), 0);
    ASSERT_TRUE(page.call(u("handleKeyDownEvent"), {u("s")}).ok());
    EXPECT_EQ(count("notes"), 1);

    struct PasteCase
    {
        const char* name;
        QVariant argument;
        bool ok;
    };
    // Just the first four bytes of a PNG file. The cases are about unpacking the argument, not
    // about drawing the picture.
    const QString png = QString::fromLatin1(QByteArray("\x89PNG").toBase64());
    // The argument must be text holding a JSON object; a map with the same content is refused. The
    // data URL prefix may be left out. The last case is well-formed base64 whose 28 * 1024 * 1024
    // characters decode to 21 MiB (three bytes for every four characters), so its size is what
    // gets it refused.
    const PasteCase pastes[] = {
        {"dataUrl", u(R"({"base64":"data:image/png;base64,)") + png + u("\"}"), true},
        {"bareBase64", u(R"({"base64":")") + png + u("\"}"), true},
        {"invalidBase64", u(R"({"base64":"data:image/png;base64,@@@"})"), false},
        {"notText", QVariantMap{{u("base64"), png}}, false},
        {"notAnObject", u("[1]"), false},
        {"tooLarge", u(R"({"base64":")") + QString(28 * 1024 * 1024, QLatin1Char('A')) + u("\"}"), false},
    };
    for (const PasteCase& c : pastes) {
        SCOPED_TRACE(c.name);
        const Expected<QVariant> reply = page.call(u("handlePastedFiles"), {c.argument});
        EXPECT_EQ(reply.ok(), c.ok);
        if (!reply.ok()) {
            EXPECT_TRUE(reply.error().message.startsWith(u("保存图片失败: "))) << reply.error().message.toStdString();
        }
    }

    // An array is valid JSON but not an object, so it is refused. The same rule holds for the
    // quoted text given to returnHtmlValue below.
    EXPECT_FALSE(page.call(u("ckeditor5CommandStatus"), {u("[]")}).ok());
    ASSERT_TRUE(page.call(u("ckeditor5CommandStatus"), {u(R"({"bold":{"value":true}})")}).ok());
    EXPECT_EQ(state->commandStatus()["bold"]["value"], true);
    EXPECT_FALSE(page.call(u("returnHtmlValue"), {u("\"text\"")}).ok());
    const Expected<QVariant> ack = page.call(u("returnHtmlValue"), {u("{}")});
    ASSERT_TRUE(ack.ok());
    EXPECT_EQ(ack->toMap().value(u("status")), u("success"));
}

// One row of the save table: what the page answers with, and what must then stand in the note. An
// empty stored makes the test write a new note; otherwise it edits a card whose note holds that
// string.
struct SaveCase
{
    const char* name;
    qint64 model;
    QStringList values;
    QStringList tags;
    QString stored; // the edited note's flds; empty for a new note
    QString flds;
    QString sfld;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SaveCase. Failures
// then show the case's name instead of raw bytes.
void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoteSaveTable : public NoteEditorFixture, public testing::WithParamInterface<SaveCase>
{
};

TEST_P(NoteSaveTable, StoresTheFieldsSortTextAndTags)
{
    const SaveCase& c = GetParam();
    std::optional<Row> card;
    // Without a stored string card stays unset and the save inserts. Either way one note is left
    // at the end, which the row count below relies on.
    if (!c.stored.isEmpty()) card = cardWith(deckA, c.stored);
    open(deckEntry(deckA), card);
    state->chooseModel(model(c.model));
    // Set after the note type is chosen, because filling the page takes the tags from the stored
    // note and could replace the ones set here.
    state->setTagList(c.tags);
    page.values = c.values;
    state->saveBtnDidClicked();
    EXPECT_EQ(notices.toasts, QStringList{u("保存成功～")});
    const RowList rows = notes();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("flds").toString(), c.flds);
    EXPECT_EQ(rows[0].value("sfld").toString(), c.sfld);
    EXPECT_EQ(rows[0].value("tags").toString(), c.tags.join(u("::")));
    EXPECT_EQ(rows[0].value("mid").toLongLong(), c.model);
    EXPECT_EQ(preferences().getBool(u("syncStates")), true);
    EXPECT_TRUE(state->tagList().isEmpty());
}

// The sort text is the plain text of the first field that isn't empty: {"", "b"} gives b, <b>x</b>
// gives x, and a lone image gives "". The choice type stores its options without the paragraph
// tags, while the basic type keeps its markup. In the last case two typed values replace the first
// two of four stored ones, and x1 and x2 stay behind them.
INSTANTIATE_TEST_SUITE_P(
    Saves, NoteSaveTable,
    testing::Values(
        SaveCase{"firstEmpty", kBasic, {u(""), u("b")}, {}, {}, kSep + u("b"), u("b")},
        SaveCase{"boldFirst", kBasic, {u("<b>x</b>"), u("")}, {}, {}, u("<b>x</b>") + kSep, u("x")},
        SaveCase{
            "imageOnly", kBasic, {u("<img src=\"a.png\">"), u("")}, {}, {}, u("<img src=\"a.png\">") + kSep, u("")},
        SaveCase{"choiceOptions",
                 kChoice,
                 {u(""), u("<p>A||B</p>"), u("1"), u("")},
                 {},
                 {},
                 kSep + u("A||B") + kSep + u("1") + kSep,
                 u("A||B")},
        SaveCase{"twoTags", kBasic, {u("q"), u("a")}, {u("t1"), u("t2")}, {}, u("q") + kSep + u("a"), u("q")},
        SaveCase{"extraStoredValuesKept",
                 kBasic,
                 {u("q2"), u("a2")},
                 {},
                 u("q") + kSep + u("a") + kSep + u("x1") + kSep + u("x2"),
                 u("q2") + kSep + u("a2") + kSep + u("x1") + kSep + u("x2"),
                 u("q2")}),
    [](const auto& info) { return std::string(info.param.name); });

using NoteSave = NoteEditorFixture;

TEST_F(NoteSave, ANewNoteGetsFreshIdsAndGuidAndTheCollectionItsStamps)
{
    open(deckEntry(deckA));
    // The page holds a stale copy of the deck: renamed and counted since.
    editDocument(u("decks"), [this](Json& decks) {
        // Changed after open(), so the state still has the old name. The save may stamp the stored
        // deck, but must not write its own copy over it.
        decks[std::to_string(deckA)]["name"] = "Languages::French::Irregular";
        decks[std::to_string(deckA)]["newToday"] = Json::array({5, 3});
    });
    // Read after the deck edit and before the save, because this is the value the save has to move
    // into ls.
    const qint64 previousMod = owner->reload()->value("mod").toLongLong();
    // Were the clock left alone, the old and the new mod could be equal, and the check on ls
    // couldn't tell them apart.
    clock.advance(5000);
    page.values = {u("front"), u("back")};
    page.scripts.clear();
    state->saveBtnDidClicked();

    const RowList rows = notes();
    ASSERT_EQ(rows.size(), 1);
    const Row& n = rows[0];
    EXPECT_EQ(n.value("guid").toString().size(), 10);
    EXPECT_EQ(n.value("usn").toInt(), 0);
    EXPECT_EQ(n.value("mod").toLongLong(), nowSeconds());
    const RowList cards = *db->query(u("cards"), {.where = u("nid = ?"), .whereArgs = {n.value("id")}});
    ASSERT_EQ(cards.size(), 1);
    // The card's id lies at least 34 above its note's: a note with id 1000 would get a card with
    // id 1034 or higher.
    EXPECT_GE(cards[0].value("id").toLongLong(), n.value("id").toLongLong() + 34);
    EXPECT_EQ(cards[0].value("did").toLongLong(), deckA);
    EXPECT_EQ(cards[0].value("queue").toInt(), 0);

    const Row col = *owner->reload();
    EXPECT_EQ(col.value("ls").toLongLong(), previousMod);
    // A new note moves scm together with mod, so both carry the time of this save.
    EXPECT_EQ(col.value("scm").toLongLong(), col.value("mod").toLongLong());
    const Json deck = deckEntry(deckA);
    EXPECT_EQ(deck["name"], "Languages::French::Irregular");
    EXPECT_EQ(deck["newToday"], Json::array({5, 3}));
    EXPECT_EQ(deck["mod"], nowSeconds());

    // The page is emptied for the next note: the fields are filled again.
    EXPECT_EQ(page.scriptsStartingWith("passParametersApp").size(), 1);
}

TEST_F(NoteSave, AnEditInAnotherDeckKeepsTheCardsSchedulingAndTheNotesOwnColumns)
{
    const Row added = cardWith(deckA, u("q") + kSep + u("a"));
    // Values a new note wouldn't get, such as a usn of 7 where a new note has 0. If the edit
    // rebuilt the row instead of updating it, they would be lost.
    ASSERT_TRUE(db->update(u("notes"),
                           {{"usn", 7}, {"guid", u("keepGuid12")}, {"csum", 99}, {"flags", 1}, {"data", u("d")}},
                           u("id = ?"), {added.value("nid")})
                    .ok());
    ASSERT_TRUE(db->update(u("cards"), {{"usn", 3}}, u("id = ?"), {added.value("id")}).ok());
    // Read again because added was fetched before the usn changed; the comparison below needs the
    // row as it stands just before the edit.
    const Row card = stored(added.value("id").toLongLong());
    int saved = 0;
    open(deckEntry(deckA), card, [&] { ++saved; });
    // Made after open(), which replaces the state, and before the save, or the signal would be
    // missed.
    QSignalSpy closing(state.get(), &QVCreatCardsWidgetState::closeRequested);
    state->chooseDeck(deckEntry(deckB));
    state->setTagList({u("t")});
    page.values = {u("q2"), u("a2")};
    state->saveBtnDidClicked();

    EXPECT_EQ(saved, 1);
    EXPECT_EQ(closing.count(), 1);
    const Row c = stored(card.value("id").toLongLong());
    EXPECT_EQ(c.value("did").toLongLong(), deckB);
    // Moving the card to another deck changes did; these columns must match the row read before
    // the save.
    for (const char* column : {"due", "ivl", "queue", "type", "usn", "factor", "reps", "lapses"})
        EXPECT_EQ(c.value(column), card.value(column)) << column;
    const Row n = note(card.value("nid").toLongLong());
    EXPECT_EQ(n.value("flds").toString(), u("q2") + kSep + u("a2"));
    EXPECT_EQ(n.value("tags").toString(), u("t"));
    EXPECT_EQ(n.value("usn").toInt(), 7);
    EXPECT_EQ(n.value("guid").toString(), u("keepGuid12"));
    EXPECT_EQ(n.value("csum").toInt(), 99);
    EXPECT_EQ(n.value("flags").toInt(), 1);
    EXPECT_EQ(n.value("data").toString(), u("d"));
    EXPECT_EQ(count("notes"), 1);
}

TEST_F(NoteSave, NothingTypedOrAFailedWriteLeavesTheCollectionAndTheTextAlone)
{
    open(deckEntry(deckA));
    const qint64 colMod = owner->reload()->value("mod").toLongLong();
    page.values = {u(""), u("")};
    state->saveBtnDidClicked();
    EXPECT_EQ(notices.toasts, QStringList{u("没有可以保存的内容")});
    // The preference must not have been written at all, which is stricter than being false.
    EXPECT_FALSE(preferences().getBool(u("syncStates")).has_value());

    // Makes the insert into cards fail while the one into notes could still succeed, so the counts
    // of zero show that the two are kept or dropped together.
    ASSERT_TRUE(
        db->execute(u("CREATE TRIGGER failCard BEFORE INSERT ON cards BEGIN SELECT RAISE(ABORT, 'no'); END")).ok());
    state->setTagList({u("kept")});
    page.values = {u("front"), u("back")};
    page.scripts.clear();
    state->saveBtnDidClicked();
    EXPECT_EQ(count("notes"), 0);
    EXPECT_EQ(count("cards"), 0);
    EXPECT_EQ(notices.errors.size(), 1);
    EXPECT_EQ(owner->reload()->value("mod").toLongLong(), colMod);
    // A failed save keeps the tags as well as the typed text, so the user can try again without
    // losing anything.
    EXPECT_EQ(state->tagList(), QStringList{u("kept")});
    EXPECT_TRUE(page.scriptsStartingWith("passParametersApp").isEmpty()) << "the typed text stays";
    // The flag has to fall after a failure too, or the next save would be turned away as a second
    // one.
    EXPECT_FALSE(state->isSaving());

    // A reply that is not text writes nothing but marks the collection changed.
    page.savedReply = QVariant();
    state->saveBtnDidClicked();
    EXPECT_EQ(count("notes"), 0);
    EXPECT_EQ(preferences().getBool(u("syncStates")), true);
}

TEST_F(NoteSave, OneSaveAtATimeAndUniqueIdsWithinOneMillisecond)
{
    open(deckEntry(deckA));
    page.values = {u("front"), u("back")};
    page.hold = true;
    state->saveBtnDidClicked();
    // The first save is still waiting for the page's reply. The shortcut reports success but, like
    // the button after it, starts no second save.
    ASSERT_TRUE(page.call(u("handleKeyDownEvent"), {u("s")}).ok());
    state->saveBtnDidClicked();
    page.release();
    EXPECT_EQ(count("notes"), 1);

    // The clock isn't moved and answers now come at once, so 1000 full saves share one time. Ids
    // taken straight from the clock would collide; with the first save the total is 1001.
    for (int i = 0; i < 1000; ++i)
        state->saveBtnDidClicked();
    EXPECT_EQ(count("notes"), 1001);
    EXPECT_EQ(count("cards"), 1001);
    // The join counts just the notes that have a card, and the smallest gap stands for all pairs:
    // if it is 34 or more, no card id comes closer to its note.
    const RowList distinct = *db->rawQuery(u("SELECT count(DISTINCT n.id) AS ids, count(DISTINCT n.guid) AS guids, "
                                             "min(c.id - n.id) AS gap FROM notes n JOIN cards c ON c.nid = n.id"));
    EXPECT_EQ(distinct[0].value("ids").toInt(), 1001);
    EXPECT_EQ(distinct[0].value("guids").toInt(), 1001);
    EXPECT_GE(distinct[0].value("gap").toLongLong(), 34);
}

// The page itself, with a scripted editor page.
class NoteEditorPage : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        dropGuideNotes(*app->db());
        // The factory is set on the class, not on one editor, so it must be in place before an
        // editor is made. The widget belongs to its parent, while the page stays with the fixture.
        QVCreatCardsWidget::setPageFactory([this](QWidget* parent, const QString&) {
            auto* widget = new QWidget(parent);
            // A plain QWidget takes no focus by default, and the shortcut tests need it to receive
            // keys.
            widget->setFocusPolicy(Qt::StrongFocus);
            return QVCreatCardsWidget::EditorPage{widget, &page};
        });
    }
    void TearDown() override
    {
        // The factory set above holds a pointer to this fixture, so it is replaced before the
        // fixture goes away and a later editor can't call into it.
        QVCreatCardsWidget::setPageFactory([](QWidget*, const QString&) { return QVCreatCardsWidget::EditorPage{}; });
        AppFixture::TearDown();
    }

    QVCreatCardsWidget* openEditor(std::function<void()> onPop = {})
    {
        auto* editor = new QVCreatCardsWidget(std::nullopt, std::nullopt, nullptr, std::move(onPop));
        app->routerPush(plainRoot(), editor);
        // The editor widget may not exist right after the push, so this waits up to ten seconds
        // for it.
        EXPECT_TRUE(waitFor([editor] { return editor->editorWidget() != nullptr; }, 10000));
        window->activateWindow();
        // Focus takes effect in an active window, so the window has to be active before setFocus()
        // for the keys to arrive.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        editor->editorWidget()->setFocus();
        return editor;
    }
    qint64 notes() { return *app->db()->count(u("notes")); }

    ScriptedPage page;
};

TEST_F(NoteEditorPage, ControlShortcutsSaveOnlyWhileControlIsHeld)
{
    QVCreatCardsWidget* editor = openEditor();
    page.values = {u("front"), u("back")};
    QWidget* focus = editor->editorWidget();

    // A Control tap and then a plain S: nothing.
    QTest::keyClick(focus, Qt::Key_Control);
    // Sent without a modifier. Had the editor remembered the earlier Control press and missed its
    // release, this would save a note.
    QTest::keyClick(focus, Qt::Key_S);
    EXPECT_EQ(notes(), 0);

    // Control held, S twice: two notes.
    QTest::keyPress(focus, Qt::Key_Control);
    // The same text saved twice gives two notes, because the editor stays open for a new note
    // after each save.
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(focus, Qt::Key_Control);
    EXPECT_EQ(notes(), 2);

    // Control-W covers the selected text.
    page.scripts.clear();
    QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(page.scriptsStartingWith("onStyleSet"),
              QStringList{u("onStyleSet({\"style\":\"cover\",\"value\":\"cover\"})")});
}

TEST_F(NoteEditorPage, ImageCoverModeHidesTheBarsAndTheBackArrowOnlyCloses)
{
    int pops = 0;
    QVCreatCardsWidget* editor = openEditor([&] { ++pops; });
    EXPECT_TRUE(editor->appBar()->isVisible());
    EXPECT_TRUE(editor->bottomArea()->isVisible());
    ASSERT_TRUE(page.call(u("handleImageCoverNotification"), {1}).ok());
    EXPECT_FALSE(editor->appBar()->isVisible());
    EXPECT_FALSE(editor->bottomArea()->isVisible());
    ASSERT_TRUE(page.call(u("handleImageCoverNotification"), {0}).ok());
    EXPECT_TRUE(editor->appBar()->isVisible());
    EXPECT_TRUE(editor->bottomArea()->isVisible());

    // The deck picker: the page's field is blurred first; a choice becomes the title.
    page.scripts.clear();
    editor->changeDeck();
    EXPECT_TRUE(page.scripts.value(0).contains(u("document.activeElement.blur();")));
    // Null when something other than the picker is on top, so the next line stops the test before
    // it is used.
    auto* picker = qobject_cast<QVSelectDecksWidget*>(routes().top()->content());
    ASSERT_TRUE(picker);
    // The last row, because a new editor starts on the first deck and picking that one could leave
    // the title unchanged.
    QVResourceDeckMenuWidget* last = picker->deckWidgetList().last();
    const QString chosen = last->nameLabel()->text(); // the picker and its rows are gone once it closes
    QTest::mouseClick(last->nameLabel(), Qt::LeftButton);
    settle();
    // The title shows the part after the last "::", so "A::B" would appear as "B".
    EXPECT_EQ(editor->state()->showDeckName(), chosen.section(u("::"), -1));

    // Relies on the back arrow being the first button found in the bar; a button placed before it
    // would be clicked instead.
    QTest::mouseClick(editor->appBar()->findChildren<QPushButton*>().first(), Qt::LeftButton);
    settle();
    // Going back runs the onPop callback once, and the count after it shows that leaving doesn't
    // save.
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(notes(), 0);
}

} // namespace
