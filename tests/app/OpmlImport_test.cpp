// The outline importer through its state on a collection: the decks and cards of a run at each level,
// under a chosen deck or not, a run that is refused or fails writing nothing at all, and picking files.

#include "HomeFixture.h"
#include "TestFiles.h"
#include "Wait.h"

#include "component/QVChoiceMenuWidget.h"
#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVOPMLCreatWidget.h"
#include "page/home/import/QVOPMLCreatWidgetState.h"

#include <QFileInfo>
#include <QLabel>
#include <QThread>

namespace {

// Splits a note's fields inside flds, so an expected note with an answer reads "deck|question" +
// unit + "answer"; a card without children is expected with no unit after it.
const QString kOpmlUnit(QChar(0x1F));

// The outlines go in raw, without escaping or checks, so a case can pass broken content, such as a
// byte that contradicts the declared UTF-8.
QByteArray opmlFile(const QByteArray& outlines)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><opml version=\"2.0\"><head><title>t</title></head><body>" +
           outlines + "</body></opml>";
}

// R with A (a1, a2) and B.
const QByteArray kRab = "<outline text=\"R\"><outline text=\"A\"><outline text=\"a1\"/><outline text=\"a2\"/>"
                        "</outline><outline text=\"B\"/></outline>";

// Judges a run by difference: SetUp records the deck names and the highest note id, the test loads
// a file and starts the run, and newDecks() and newNotes() then report what was added since. A
// test that makes a deck of its own before the run has to take decksBefore again, or that deck
// counts as the run's.
class OpmlImport : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        clock.advance(60000);
        // max(id) is NULL on an empty table, which ends up as 0 here, so "id > 0" in newNotes()
        // still matches whatever is added.
        auto largest = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"));
        notesBefore = largest.valueOr({}).value(0).value(QStringLiteral("m")).toLongLong();
        decksBefore = deckNames();
    }

    QString writeOutline(const QString& name, const QByteArray& outlines)
    {
        const QString path = pathIn(name);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. On
        // a failed write the path is still returned and the test goes on.
        EXPECT_TRUE(writeFile(path, opmlFile(outlines)));
        return path;
    }
    // Starts the import and waits for it to end. A run that is refused before it starts passes the
    // wait at once, so the callers tell the outcomes apart by the notices. The ASSERT leaves this
    // helper alone, not the calling test.
    void run(QVOPMLCreatWidgetState& state)
    {
        state.creatDecksTwo();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    }
    QStringList deckNames()
    {
        // Left in the document's own order. The tests compare whole lists, so the order counts as
        // well as the names.
        QStringList names;
        const Json decks = decksDocument();
        for (const auto& [key, entry] : decks.items())
            names.append(QString::fromStdString(entry.value("name", std::string())));
        return names;
    }
    // The decks the test's runs made, in the order they were made.
    QStringList newDecks()
    {
        QStringList names = deckNames();
        // removeOne takes out one entry for each old deck, so a new deck that repeats an old name
        // still shows: {Default, Default} minus {Default} leaves {Default}.
        for (const QString& old : decksBefore)
            names.removeOne(old);
        return names;
    }
    // "deck name|flds" of every note the runs wrote, in id order.
    QStringList newNotes()
    {
        // Cards carry just a deck id, so the names are looked up here. An id without a deck gives
        // an empty name, and the entry then starts with "|" and fails the comparison.
        QHash<qint64, QString> nameOf;
        const Json decks = decksDocument();
        for (const auto& [key, entry] : decks.items())
            nameOf.insert(entry.value("id", qint64(0)), QString::fromStdString(entry.value("name", std::string())));
        QStringList out;
        // The join gives one row per card: a note with two cards would be listed twice and a note
        // without a card not at all, so the expected lists also pin one card to each note.
        auto rows = db->rawQuery(QStringLiteral("SELECT n.flds, n.mid, c.did FROM notes n JOIN cards c ON c.nid = n.id "
                                                "WHERE n.id > ? ORDER BY n.id"),
                                 {notesBefore});
        for (const Row& row : rows.valueOr({})) {
            // Checked while reading, so a test that compares the new notes also pins their note
            // type.
            EXPECT_EQ(row.value(QStringLiteral("mid")).toLongLong(), 1000000000000LL);
            out.append(nameOf.value(row.value(QStringLiteral("did")).toLongLong()) + u'|' +
                       row.value(QStringLiteral("flds")).toString());
        }
        return out;
    }
    // Counts the whole table without the join, so it would also notice a note that was left
    // without a card.
    qint64 notesCount()
    {
        auto rows = db->rawQuery(QStringLiteral("SELECT count(*) AS n FROM notes"));
        return rows.valueOr({}).value(0).value(QStringLiteral("n")).toLongLong();
    }

    qint64 notesBefore = 0;
    QStringList decksBefore;
};

// Filled by position in the list below, so a new or moved field means changing each case.
struct OpmlRunCase
{
    // Becomes the end of the test's name, where GoogleTest takes letters and digits.
    const char* name;
    // The name matters beyond the suffix: with several top outlines, its base becomes the deck
    // they go under, as "plan" for plan.opml.
    const char* file;
    QByteArray outlines;
    // A deck made before the run and chosen; "" for none.
    const char* chosen;
    // Counted from 1 at the top outline. In kRab at level 3, R is 1, A and B are 2 and become
    // decks, while a1 and a2 are 3 and become cards.
    int level;
    // Expected new decks, without the chosen one, which exists before the run.
    QStringList decks;
    QStringList notes;
    const char* notice;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const OpmlRunCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds just the parameter, because the fixture already brings the test base
// class with it.
class OpmlImportRun : public OpmlImport, public testing::WithParamInterface<OpmlRunCase>
{
};

TEST_P(OpmlImportRun, MakesTheDecksAboveTheLevelAndTheCardsAtAndBelowIt)
{
    const OpmlRunCase& c = GetParam();
    QVOPMLCreatWidgetState state;
    if (*c.chosen) {
        const qint64 id = addDeck(u8(c.chosen));
        // Taken again so that the deck just added is not reported as one the run made.
        decksBefore = deckNames();
        state.targets.chooseDeck(deckEntry(id));
    }
    state.loadOpmlFile(writeOutline(u8(c.file), c.outlines));
    state.chooseLevel(c.level);
    run(state);

    EXPECT_EQ(newDecks(), c.decks);
    EXPECT_EQ(newNotes(), c.notes);
    // With no toast at all the index is -1, for which value() gives an empty string, so the
    // comparison fails instead of reading out of range.
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8(c.notice));
    EXPECT_TRUE(notices->errors.isEmpty()) << notices->errors.join(u'\n').toStdString();
    // Wrapping under the file's name moves the cards one level down, but the chosen level stays.
    EXPECT_EQ(state.startLevel, c.level);
}

// Both outcomes are toasts. A write that fails midway is reported through notices->errors instead.
const char* const kMade = "记忆库大纲目录创建成功,请首页查看";
const char* const kRefused = "制作出错,清检查是否已有相同记忆库";

// A card at the level ends each child's line with a break and puts another between them,
// "1、a1\n\n2、a2\n"; a deeper card joins them plainly, "1、p\n2、q". Childless outlines below the
// level become no cards. A chosen deck takes level 1: under Lang at level 3, R is 2 and a deck, A
// and B are 3 and cards. At level 2, R itself would be a card directly in Lang, which is refused.
INSTANTIATE_TEST_SUITE_P(
    Outlines, OpmlImportRun,
    testing::Values(
        OpmlRunCase{
            "Level3", "r.opml", kRab, "", 3, {u8("R"), u8("R::A"), u8("R::B")}, {u8("R::A|a1"), u8("R::A|a2")}, kMade},
        OpmlRunCase{"Level2AnswersListTheChildren",
                    "r.opml",
                    kRab,
                    "",
                    2,
                    {u8("R")},
                    {u8("R|A") + kOpmlUnit + u8("1、a1\n\n2、a2\n"), u8("R|B")},
                    kMade},
        OpmlRunCase{"DeeperCardWithChildren",
                    "r.opml",
                    "<outline text=\"R\"><outline text=\"A\"><outline text=\"a1\"><outline text=\"p\"/>"
                    "<outline text=\"q\"/></outline></outline></outline>",
                    "",
                    2,
                    {u8("R")},
                    {u8("R|A") + kOpmlUnit + u8("1、a1\n"), u8("R|a1") + kOpmlUnit + u8("1、p\n2、q")},
                    kMade},
        OpmlRunCase{"SeveralTopOutlinesGoUnderTheFileName",
                    "plan.opml",
                    "<outline text=\"X\"><outline text=\"x1\"><outline text=\"c1\"/></outline></outline>"
                    "<outline text=\"Y\"><outline text=\"y1\"/></outline>",
                    "",
                    3,
                    {u8("plan"), u8("plan::X"), u8("plan::X::x1"), u8("plan::Y"), u8("plan::Y::y1")},
                    {u8("plan::X::x1|c1")},
                    kMade},
        OpmlRunCase{"UnderAChosenDeck",
                    "r.opml",
                    "<outline text=\"R\"><outline text=\"A\"/><outline text=\"B\"/>"
                    "</outline>",
                    "Lang",
                    3,
                    {u8("Lang::R")},
                    {u8("Lang::R|A"), u8("Lang::R|B")},
                    kMade},
        OpmlRunCase{"ChosenDeckAtTheCardLevelsParentIsRefused", "r.opml", kRab, "Lang", 2, {}, {}, kRefused},
        OpmlRunCase{"LevelBelowTheOutlineMakesDecksOnly",
                    "r.opml",
                    "<outline text=\"R\"><outline text=\"A\"><outline text=\"a1\"/></outline></outline>",
                    "",
                    6,
                    {u8("R"), u8("R::A"), u8("R::A::a1")},
                    {},
                    kMade}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpmlImport, TheSameOutlineTwiceLeavesTheFirstImportAsItWas)
{
    QVOPMLCreatWidgetState state;
    state.loadOpmlFile(writeOutline(QStringLiteral("r.opml"), kRab));
    run(state);
    const QStringList decksAfterFirst = deckNames();
    const qint64 notesAfterFirst = notesCount();
    // The same state and file again, with no level chosen in between; R already exists now, so the
    // run has to be refused before it adds anything.
    run(state);
    EXPECT_EQ(deckNames(), decksAfterFirst);
    EXPECT_EQ(notesCount(), notesAfterFirst);
    EXPECT_EQ(notices->toasts, (QStringList{u8(kMade), u8(kRefused)}));
}

TEST_F(OpmlImport, AFailureAtTheLastCardWritesNoDeckAndNoCard)
{
    // With the default level a2 is the last card, so a1 comes before it. ABORT undoes just the
    // failing statement, which leaves the decks and a1 to be undone by the importer's own
    // rollback.
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TRIGGER fail_a2 BEFORE INSERT ON notes WHEN NEW.sfld = 'a2' "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"))
                    .ok());
    QVOPMLCreatWidgetState state;
    state.loadOpmlFile(writeOutline(QStringLiteral("r.opml"), kRab));
    run(state);
    EXPECT_TRUE(newDecks().isEmpty());
    EXPECT_TRUE(newNotes().isEmpty());
    EXPECT_EQ(notices->errors, QStringList{u8("制卡出错")});
}

TEST_F(OpmlImport, ASecondStartDuringARunIsIgnored)
{
    OpmlImportOptions options;
    // Slows the run so that it is still going when the second start comes.
    options.itemProbe = [](qint64) { QThread::msleep(100); };
    QVOPMLCreatWidgetState state(options);
    state.loadOpmlFile(writeOutline(QStringLiteral("r.opml"), kRab));
    state.creatDecksTwo();
    ASSERT_TRUE(state.isRunning());
    state.creatDecksTwo();
    ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    EXPECT_EQ(newDecks(), (QStringList{u8("R"), u8("R::A"), u8("R::B")}));
    EXPECT_EQ(newNotes().size(), 2);
    // A second run would have found R in place and added the refusal toast, so a single toast
    // shows that it did not start.
    EXPECT_EQ(notices->toasts, QStringList{u8(kMade)});
}

TEST_F(OpmlImport, PickedFilesThatAreNoOutlineKeepTheEarlierOne)
{
    OpmlImportOptions options;
    // Small enough for big.opml, with its 5000 letters, to be over it while the other files stay
    // under it.
    options.maxFileBytes = 4096;
    QVOPMLCreatWidgetState state(options);
    state.creatDecksTwo();
    EXPECT_EQ(notices->toasts.value(0), u8("请选择一个opml文件"));

    state.loadOpmlFile(writeOutline(QStringLiteral("Course.v2.OPML"), kRab));
    // The suffix is matched in either case and just the last one is cut, so "v2" stays.
    EXPECT_EQ(state.fileName, u8("Course.v2"));
    ASSERT_EQ(state.contentMap.size(), 1u);
    EXPECT_EQ(state.contentMap.front().title, u8("R"));

    struct BadFile
    {
        const char* name;
        QByteArray bytes;
        const char* notice;
    };
    // One reason each: a wrong suffix on good content, a lone Latin-1 byte that is not valid
    // UTF-8, a body without outlines, and too many bytes.
    const BadFile bad[] = {
        {"notes.txt", opmlFile("<outline text=\"T\"/>"), "请选择opml文件"},
        {"latin.opml", opmlFile("<outline text=\"caf\xE9\"/>"), "文件内容出错~"},
        {"empty.opml", opmlFile(""), "文件内容出错~"},
        {"big.opml", opmlFile("<outline text=\"" + QByteArray(5000, 'x') + "\"/>"), "文件过大，无法导入~"},
    };
    for (const BadFile& file : bad) {
        SCOPED_TRACE(file.name);
        const QString path = pathIn(u8(file.name));
        ASSERT_TRUE(writeFile(path, file.bytes));
        state.loadOpmlFile(path);
        // The name follows the refused pick even though the content stays R. For notes.txt nothing
        // is removed, so it is expected whole.
        EXPECT_EQ(state.fileName, QFileInfo(path).fileName().remove(QStringLiteral(".opml")));
        EXPECT_EQ(notices->toasts.last(), u8(file.notice));
        ASSERT_EQ(state.contentMap.size(), 1u);
        EXPECT_EQ(state.contentMap.front().title, u8("R"));
        // The run says why the file was refused until another is picked.
        state.creatDecksTwo();
        // Nothing starts although contentMap still holds the earlier outline: the last pick
        // decides.
        EXPECT_FALSE(state.isRunning());
        EXPECT_EQ(notices->toasts.last(), u8(file.notice));
    }
    EXPECT_TRUE(newDecks().isEmpty());
    state.loadOpmlFile(writeOutline(QStringLiteral("Course.v3.opml"), kRab));
    state.creatDecksTwo();
    // Accepts either state, since the run may already be over when this line looks.
    EXPECT_TRUE(state.isRunning() || newDecks().size() > 0) << "a good file picked again runs";
}

TEST_F(OpmlImport, PageShowsItsRowsAndTheLevelSheetMarksTheLevel)
{
    bool done = false;
    auto* page = new QVOPMLCreatWidget([&] { done = true; });
    app->routerPush(routes().root(), page);
    auto* level = page->levelRow()->findChild<QLabel*>(QStringLiteral("levelText"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->toolTip(), u8("从第3层级开始制卡，(3以上层级都作为目录)"));
    EXPECT_EQ(page->fileRow()->findChild<QLabel*>(QStringLiteral("fileText"))->toolTip(),
              u8("上传文件(支持Xmind、幕布等OPML文件)"));

    QVChoiceMenuWidget* sheet = page->showNumberPicker();
    // Row 0 is level 2, so the row is the level minus 2: the default 3 is marked at 1, and
    // choosing row 2 below gives level 4.
    EXPECT_EQ(sheet->markedIndex(), 1);
    EXPECT_EQ(sheet->row(0)->accessibleName(), u8("第 2 层"));
    EXPECT_EQ(sheet->row(4)->accessibleName(), u8("第 6 层"));
    sheet->choose(2);
    // The choice takes effect after the sheet's delay, which the test fires itself instead of
    // waiting.
    timers.fire(QVChoiceMenuWidget::kSelectDelayMs);
    settle();
    EXPECT_EQ(page->state().startLevel, 4);
    EXPECT_EQ(level->toolTip(), u8("从第4层级开始制卡，(4以上层级都作为目录)"));

    // The first tap on the deck row takes the first deck; leaving the picker keeps it.
    page->deckRow()->tapDeckRow();
    settle();
    app->pop();
    settle();
    ASSERT_TRUE(page->state().currentDeck().has_value());
    EXPECT_EQ(page->state().currentDeck()->value("id", qint64(0)), 1);

    // Leaves the page itself, which is what calls the callback given at its creation.
    app->pop();
    ASSERT_TRUE(waitFor([&] { return done; }, 3000));
}

} // namespace
