// The text importer through its state: the cut into notes and fields, the refusals, the hints, the guard
// against a second start, loading a file, and the page's on-done callback.

#include "HomeFixture.h"
#include "Wait.h"

#include "page/home/import/QVTextImportWidget.h"
#include "page/home/import/QVTextImportWidgetState.h"

#include "service/import/TextImportEntries.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTextDocument>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Drives the text importer from typed or loaded text to the notes in the database. A test gives
// the state a deck, a text and two separators, starts creatCards(), waits for isRunning() to drop
// and reads back the fields of notes newer than those found at set-up. The page tests do the same
// through buttons and keys, and give FilePicker its answer before the load button is clicked. For
// loading, a gate holds the worker after each piece until the window's thread has handled an
// event, so a load can be watched or stopped at a known piece. The text area and the state share
// one document, so an edit in the area is part of the next run.
class TextImport : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        clock.advance(60000);
        // Marks where the collection's own notes end, which relies on new notes taking larger ids.
        // Without any note max(id) is null and reads as 0, so every later note counts as imported.
        auto largest = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"));
        notesBefore = largest.valueOr({}).value(0).value(QStringLiteral("m")).toLongLong();
    }

    void chooseDefaultDeck(QVTextImportWidgetState& state) { state.targets.chooseDeck(deckEntry(1)); }
    void run(QVTextImportWidgetState& state)
    {
        // The run goes on after this call returns, hence the wait. A refused start leaves
        // isRunning() false and the wait ends at once, so the caller has to check the outcome
        // itself.
        state.creatCards();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    }
    QStringList importedFields()
    {
        QStringList out;
        // The join leaves out a note that got no card, and would list a note with two cards twice,
        // so an exact match also proves one card per note. Ordering by id lets the result be
        // compared with the entries in their order in the text.
        auto rows = db->rawQuery(
            QStringLiteral("SELECT n.flds FROM notes n JOIN cards c ON c.nid = n.id WHERE n.id > ? ORDER BY n.id"),
            {notesBefore});
        for (const Row& row : rows.valueOr({}))
            out.append(row.value(QStringLiteral("flds")).toString());
        return out;
    }

    qint64 notesBefore = 0;
};

struct TextSplitCase
{
    const char* name;
    const char* text;
    const char* fieldSeparator;
    const char* cardSeparator;
    // The expected flds of each note in text order, with the fields joined by kTextUnit.
    QStringList notes;
};

void PrintTo(const TextSplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextImportSplit : public TextImport, public testing::WithParamInterface<TextSplitCase>
{
};

TEST_P(TextImportSplit, MakesOneNotePerEntryWithItsFields)
{
    QVTextImportWidgetState state;
    chooseDefaultDeck(state);
    state.contentController().setPlainText(u8(GetParam().text));
    state.fieldSeparatorController = u8(GetParam().fieldSeparator);
    state.cardSeparatorController = u8(GetParam().cardSeparator);
    run(state);
    EXPECT_EQ(importedFields(), GetParam().notes);
    // value() gives an empty string for a list without toasts, so a silent run fails the check
    // instead of reading outside the list.
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("批量制卡成功"));
    EXPECT_TRUE(state.contentController().isEmpty()) << "the text area is emptied after the run";
    EXPECT_TRUE(notices->errors.isEmpty());
}

// The character that stands between two fields in a note's flds column.
const QString kTextUnit(QChar(0x1F));

// Line breaks around a card separator go away, while blanks around a field separator stay. An
// empty leading field is dropped, so "**b**c" puts b first. With an empty card separator every
// character becomes a note, and the emoji, two UTF-16 units in a QString, must come out as one.
INSTANTIATE_TEST_SUITE_P(
    Table, TextImportSplit,
    testing::Values(
        TextSplitCase{"questionAndAnswer", "Q**A", "**", "//", {"<p>Q</p>" + kTextUnit + "<p>A</p>"}},
        TextSplitCase{"entriesOnLinesAroundASeparatorLine",
                      "Q1**A1\n//\nQ2**A2",
                      "**",
                      "//",
                      {"<p>Q1</p>" + kTextUnit + "<p>A1</p>", "<p>Q2</p>" + kTextUnit + "<p>A2</p>"}},
        TextSplitCase{
            "trailingSeparatorMakesNoBlankNote", "Q**A\n//\n", "**", "//", {"<p>Q</p>" + kTextUnit + "<p>A</p>"}},
        TextSplitCase{"oneField", "just one", "**", "//", {"<p>just one</p>"}},
        TextSplitCase{"moreFieldsThanTheType",
                      "a**b**c**d",
                      "**",
                      "//",
                      {"<p>a</p>" + kTextUnit + "<p>b</p>" + kTextUnit + "<p>c</p>" + kTextUnit + "<p>d</p>"}},
        TextSplitCase{"leadingSeparatorMovesTheValuesUp", "**b**c", "**", "//", {"<p>b</p>" + kTextUnit + "<p>c</p>"}},
        TextSplitCase{"blanksAroundTheSeparatorStay", "Q ** A", "**", "//", {"<p>Q </p>" + kTextUnit + "<p> A</p>"}},
        TextSplitCase{"emptyCardSeparatorKeepsAnEmojiWhole",
                      "a😀b",
                      "**",
                      "",
                      {"<p>a</p>", QString::fromUtf8("<p>😀</p>"), "<p>b</p>"}},
        TextSplitCase{"userSeparators",
                      "x|y##z|w",
                      "|",
                      "##",
                      {"<p>x</p>" + kTextUnit + "<p>y</p>", "<p>z</p>" + kTextUnit + "<p>w</p>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextImport, RefusesWithoutADeckOrWithoutText)
{
    QVTextImportWidgetState state;
    // The text is set and the deck is not, then the other way round below, so each refusal has a
    // single cause.
    state.contentController().setPlainText(u8("Q**A"));
    state.creatCards();
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(notices->toasts, QStringList{u8("请选择一个记忆库")});

    chooseDefaultDeck(state);
    state.contentController().clear();
    state.creatCards();
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(notices->toasts.last(), u8("请输入内容"));
    EXPECT_TRUE(importedFields().isEmpty());
}

TEST_F(TextImport, ASecondStartDuringARunIsIgnored)
{
    QVTextImportWidgetState state;
    chooseDefaultDeck(state);
    QStringList entries;
    // Enough entries that the run is still going when the second start comes.
    for (int k = 0; k < 500; ++k)
        entries.append(QStringLiteral("question %1**answer %1").arg(k));
    state.contentController().setPlainText(entries.join(QStringLiteral("\n//\n")));
    state.creatCards();
    // Makes sure that the next call falls into a run. If that call started another one, there
    // would be more than 500 notes or a second toast.
    ASSERT_TRUE(state.isRunning());
    state.creatCards();
    ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    EXPECT_EQ(importedFields().size(), 500);
    EXPECT_EQ(notices->toasts, QStringList{u8("批量制卡成功")});
}

struct TextHintCase
{
    const char* name;
    qint64 model;
    // One less than the number of parts in an entry: 3 separators mean four parts.
    int separatorsPerEntry;
};

void PrintTo(const TextHintCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextImportHint : public TextImport, public testing::WithParamInterface<TextHintCase>
{
};

TEST_P(TextImportHint, BuiltInTypesShowTwoSampleEntriesWithTheDefaultSeparators)
{
    QVTextImportWidgetState state;
    // The types come from the collection itself, as JSON keyed by the id as text, hence the
    // to_string() in the lookups.
    Json models = ColRowOwner::decode(*owner->reload(), QStringLiteral("models")).valueOr(Json::object());
    ASSERT_TRUE(models.contains(std::to_string(GetParam().model)));
    state.targets.chooseModel(models[std::to_string(GetParam().model)]);
    // The boxes do not change a built-in sample.
    state.fieldSeparatorController = QStringLiteral("|");
    state.cardSeparatorController = QStringLiteral("##");
    // The card separator stands on a line of its own, so splitting with its line breaks gives
    // whole entries even where an entry spans several lines.
    const QStringList entries = state.hintText().split(QStringLiteral("\n//\n"));
    ASSERT_EQ(entries.size(), 2) << state.hintText().toStdString();
    for (const QString& entry : entries)
        EXPECT_EQ(entry.count(QStringLiteral("**")), GetParam().separatorsPerEntry) << entry.toStdString();
    switch (GetParam().model) {
    case 1000000000001LL:
        // The second part holds the question's options one per line, so 3 line breaks mean four
        // options. The third part is the number of the right one, which differs between the two
        // samples.
        EXPECT_EQ(entries[0].split(QStringLiteral("**")).value(1).count(QLatin1Char('\n')), 3);
        EXPECT_EQ(entries[0].split(QStringLiteral("**")).value(2), QStringLiteral("1"));
        EXPECT_EQ(entries[1].split(QStringLiteral("**")).value(2), QStringLiteral("2"));
        break;
    case 1000000000002LL:
        EXPECT_TRUE(entries[0].contains(QStringLiteral("{{c1::")));
        EXPECT_TRUE(entries[0].contains(QStringLiteral("** ")));
        break;
    case 1000000000003LL:
        // The same four options on one line, parted by "||", so the entry must hold no line break
        // at all.
        EXPECT_EQ(entries[0].split(QStringLiteral("**")).value(1).count(QStringLiteral("||")), 3);
        EXPECT_FALSE(entries[0].contains(QLatin1Char('\n')));
        break;
    default:
        // Covers the two types without a case of their own, questionAnswer and knowledgePoint.
        EXPECT_TRUE(entries[0].contains(QStringLiteral("** ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextImportHint,
                         testing::Values(TextHintCase{"questionAnswer", 1000000000000LL, 1},
                                         TextHintCase{"choiceOnLines", 1000000000001LL, 3},
                                         TextHintCase{"cloze", 1000000000002LL, 1},
                                         TextHintCase{"choiceOnOneLine", 1000000000003LL, 3},
                                         TextHintCase{"knowledgePoint", 1000000000004LL, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextImport, AnotherTypeShowsItsFieldsWithTheTypedSeparators)
{
    QVTextImportWidgetState state;
    // A type that is not built in has no ready sample, so the hint is made from its field names
    // and the typed separators: the names joined by "|", written twice, with "##" on a line
    // between them.
    state.targets.chooseModel(
        Json{{"id", 77},
             {"name", "Vocab"},
             {"flds", Json::array({{{"name", "Word"}}, {{"name", "词义"}}, {{"name", "例句"}}})}});
    state.fieldSeparatorController = QStringLiteral("|");
    state.cardSeparatorController = QStringLiteral("##");
    EXPECT_EQ(state.hintText(), u8("Word|词义|例句\n##\nWord|词义|例句"));
    EXPECT_EQ(state.modelFls(), u8("字段有：Word, 词义, 例句"));
}

TEST_F(TextImport, LoadsAGbkFileAndKeepsTheTextWhenAFileCannotBeRead)
{
    auto* page = new QVTextImportWidget([] {});
    app->routerPush(window->routeStack()->root(), page);
    settle();
    QFile gbk(pathIn(QStringLiteral("gbk.txt")));
    ASSERT_TRUE(gbk.open(QIODevice::WriteOnly));
    // These bytes are not valid UTF-8, so the expected text appears only when the file is read as
    // GBK. The CR LF at the end must arrive as a single line break.
    gbk.write("\xC4\xE3\xBA\xC3**\xCA\xC0\xBD\xE7\r\n");
    gbk.close();
    QFile binary(pathIn(QStringLiteral("binary.txt")));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes, and without it QByteArray would stop
    // at the first one.
    binary.write(QByteArray("\x89PNG\0\0\0", 7));
    binary.close();

    FilePicker::answerWith([&](const QString& filter) {
        EXPECT_TRUE(filter.isEmpty()) << "no type filter";
        return gbk.fileName();
    });
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 20000));
    settle();
    EXPECT_EQ(page->state().contentText(), u8("你好**世界\n"));
    EXPECT_EQ(page->textArea()->toPlainText(), u8("你好**世界\n"));

    FilePicker::answerWith([&](const QString&) { return binary.fileName(); });
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 20000));
    settle();
    EXPECT_EQ(notices->toasts.last(), u8("无法读取文件~"));
    EXPECT_EQ(page->state().contentText(), u8("你好**世界\n"));

    // An empty path, as from a dialog closed without a choice, must leave the text alone. It
    // brings no load to wait for.
    FilePicker::answerWith([&](const QString&) { return QString(); });
    page->loadButton()->click();
    settle();
    EXPECT_EQ(page->textArea()->toPlainText(), u8("你好**世界\n"));
}

// A long word list of 100 MB loads whole into the text area, takes an edit there, and every entry of it,
// the typed one included, becomes a note.
TEST_F(TextImport, AHundredMegabyteFileLoadsTakesAnEditAndImports)
{
    const QString path = pathIn(QStringLiteral("long.txt"));
    const QByteArray line = QByteArray("这一行中文用来把答案写长，").repeated(5) + '\n';
    const QByteArray answer = line.repeated(50);
    int entries = 0;
    {
        // The inner block closes the file at its end, so all of it is written out before the page
        // reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        while (file.size() < 100'000'000)
            file.write("问题" + QByteArray::number(++entries) + "**" + answer + "//\n");
    }
    auto* page = new QVTextImportWidget([] {});
    app->routerPush(window->routeStack()->root(), page);
    settle();
    page->state().targets.chooseDeck(deckEntry(1));
    FilePicker::answerWith([&](const QString&) { return path; });
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 300000));
    settle();
    ASSERT_TRUE(page->state().contentText().endsWith(u8("写长，\n//\n")));
    // An entry takes 51 lines: the question shares the first of the 50 answer lines, and "//" has
    // its own. The last line break leaves one empty line at the end, hence the + 1.
    ASSERT_EQ(page->textArea()->blockCount(), entries * 51 + 1);

    // The text ends with a separator line, so what is typed at the end is an entry of its own, and
    // the count below is entries + 1.
    page->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(page->textArea(), QStringLiteral("typed**edit"));
    page->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isRunning(); }, 600000));

    EXPECT_EQ(notices->toasts.last(), u8("批量制卡成功"));
    // Asks for the number and the largest id, then reads the fields of that one note, so that the
    // whole text is not fetched back from the database.
    auto made =
        db->rawQuery(QStringLiteral("SELECT count(*) AS n, max(id) AS last FROM notes WHERE id > ?"), {notesBefore});
    ASSERT_EQ(made.valueOr({}).size(), 1);
    EXPECT_EQ(made->at(0).value(QStringLiteral("n")).toInt(), entries + 1);
    auto last = db->rawQuery(QStringLiteral("SELECT flds FROM notes WHERE id = ?"), {made->at(0).value("last")});
    ASSERT_EQ(last.valueOr({}).size(), 1);
    EXPECT_EQ(last->at(0).value(QStringLiteral("flds")).toString(),
              QStringLiteral("<p>typed</p>") + QChar(0x1F) + QStringLiteral("<p>edit</p>"));
}

TEST_F(TextImport, OnDoneRunsOnceAfterThePageClosedAndAfterARunItLeftGoing)
{
    int done = 0;
    auto* page = new QVTextImportWidget([&done] { ++done; });
    app->routerPush(window->routeStack()->root(), page);
    settle();
    EXPECT_EQ(done, 0);
    app->pop();
    settle();
    EXPECT_EQ(done, 1);
    // Events are handled once more to show that closing the page does not run the callback again
    // later.
    settle();
    EXPECT_EQ(done, 1);

    // Left during a run: the run finishes, then the callback runs.
    auto* busy = new QVTextImportWidget([&done] { ++done; });
    app->routerPush(window->routeStack()->root(), busy);
    settle();
    busy->state().targets.chooseDeck(deckEntry(1));
    QStringList entries;
    for (int k = 0; k < 300; ++k)
        entries.append(QStringLiteral("q%1**a%1").arg(k));
    busy->state().contentController().setPlainText(entries.join(QStringLiteral("//")));
    busy->startButton()->click();
    // The page has to be left during the run; with the run already over, the pop would repeat the
    // first half of the test.
    ASSERT_TRUE(busy->state().isRunning());
    app->pop();
    // The callback is held back until the run ends. From the pop on the test no longer uses busy,
    // because the page may be gone.
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(waitFor([&] { return done == 2; }, 20000));
    EXPECT_EQ(importedFields().size(), 300);
    EXPECT_EQ(notices->toasts.last(), u8("批量制卡成功"));
}

// A tab-separated file: the field box takes a typed Tab (and a pasted one) as the separator and shows it;
// what else is typed stays as it is, and Shift+Tab still leaves the box.
TEST_F(TextImport, TheFieldBoxTakesATypedTabAndShowsIt)
{
    auto* page = new QVTextImportWidget([] {});
    app->routerPush(window->routeStack()->root(), page);
    settle();
    SeparatorBox* box = page->fieldSeparatorBox();
    box->setFocus();
    // With everything selected, the Tab replaces the separator that was in the box, so the state
    // must hold a single tab and nothing else.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->window()->focusWidget(), box) << "the Tab key stays in the box";
    EXPECT_EQ(page->state().fieldSeparatorController, u8("\t"));
    // The box shows a sign in place of the tab, while the state keeps the real character that the
    // text is cut with.
    EXPECT_EQ(box->text(), QString(SeparatorBox::kTabSign)) << "a tab that can be seen";

    QTest::keyClicks(box, u8(" x"));
    EXPECT_EQ(page->state().fieldSeparatorController, u8("\t x"));
    box->clear();
    box->insert(u8("a\tb "));
    EXPECT_EQ(page->state().fieldSeparatorController, u8("a\tb "));
    EXPECT_EQ(box->text(), u8("a") + SeparatorBox::kTabSign + u8("b "));
    // The sign takes one position, as the tab did, so the caret after a, tab, b and blank is at 4.
    EXPECT_EQ(box->cursorPosition(), 4) << "the caret stays after what was pasted";

    // Text set from code is treated like typed text: the state again gets a real tab, which the
    // run below needs to part perro from dog.
    box->setText(u8("\t"));
    page->state().targets.chooseDeck(deckEntry(1));
    page->state().contentController().setPlainText(u8("perro\tdog//gato\tcat"));
    run(page->state());
    EXPECT_EQ(importedFields(), (QStringList{u8("<p>perro</p>") + kTextUnit + u8("<p>dog</p>"),
                                             u8("<p>gato</p>") + kTextUnit + u8("<p>cat</p>")}));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(box->window()->focusWidget(), box) << "Shift+Tab goes back as everywhere";
    // Leaving the box backwards must not put another tab into the separator.
    EXPECT_EQ(page->state().fieldSeparatorController, u8("\t"));
}

// Holds a load's worker after each piece until the window has handled an event posted then, so that a
// test sees each step of the load from the window, and a window that does not turn is caught.
struct LoadGate
{
    // Released once for each event handled on the window's thread and acquired once for each piece
    // by the worker.
    QSemaphore handled;
    // Atomic, as the worker counts and the window's thread reads.
    std::atomic_int pieces{0};
    std::atomic_bool windowStalled{false};
    // On the window's thread, after each piece.
    std::function<void()> onWindow;
};

TextImportOptions gatedLoad(const std::shared_ptr<LoadGate>& gate)
{
    // The probe holds the gate by shared pointer, and so does each posted event, so the gate lives
    // on while a worker or an event still needs it.
    TextImportOptions options;
    options.loadPieceBytes = 64 * 1024;
    // Called on the worker, which stays here until the window's thread has released the gate.
    options.loadProbe = [gate](qint64) {
        ++gate->pieces;
        // Queued to the application object, so the lambda runs on the window's thread and waits
        // for its event loop to turn. A direct call would run on the worker and prove nothing
        // about the window.
        QMetaObject::invokeMethod(
            qApp,
            [gate] {
                // Comes before the release: whatever the test does here, such as a click on
                // cancel, is finished while the worker is still held, so the worker sees it before
                // its next piece.
                if (gate->onWindow) gate->onWindow();
                gate->handled.release();
            },
            Qt::QueuedConnection);
        // A window that handles no event within the time limit is noted, and the worker goes on,
        // so the test fails by its check instead of hanging.
        if (!gate->handled.tryAcquire(1, 60000)) gate->windowStalled = true;
    };
    return options;
}

class TextImportLoad : public TextImport
{
protected:
    // A file of `entries` entries of some two kilobytes with emoji in them, a "//" line after each. Returns
    // its path; `text` is what the text area must show.
    QString writeLongFile(int entries, QString* text = nullptr)
    {
        const QString path = pathIn(QStringLiteral("long-%1.txt").arg(entries));
        const QString answer = u8("答案😀写长一点，").repeated(120);
        QString all;
        for (int k = 0; k < entries; ++k)
            all += u8("问题%1🙂**").arg(k) + answer + QString::number(k) + QStringLiteral("\n//\n");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(all.toUtf8());
        if (text) *text = all;
        return path;
    }
    QVTextImportWidget* openPage(
        TextImportOptions options, std::function<void()> onDone = [] {})
    {
        auto* page = new QVTextImportWidget(std::move(onDone), nullptr, std::move(options));
        app->routerPush(window->routeStack()->root(), page);
        settle();
        return page;
    }
    // Waits until no worker is left, so that nothing the load might still deliver is missed.
    static void awaitWorkers()
    {
        // The workers have to finish first, and then settle() handles what they posted. This
        // blocks the window's thread, so a worker still held by a LoadGate would sit here until
        // its own time limit.
        QThreadPool::globalInstance()->waitForDone(60000);
        settle();
    }
};

TEST_F(TextImportLoad, ALargeFileLoadsOnAWorkerWhileTheWindowShowsItsProgress)
{
    auto gate = std::make_shared<LoadGate>();
    auto* page = openPage(gatedLoad(gate));
    page->state().contentController().setPlainText(QStringLiteral("earlier text"));
    QString text;
    const QString path = writeLongFile(1500, &text);
    // At 65536 bytes a piece, more than 4,000,000 bytes take at least 62 pieces, enough for the 50
    // steps expected below.
    ASSERT_GT(QFileInfo(path).size(), 4'000'000);

    QList<int> steps;
    bool earlierTextStays = true;
    gate->onWindow = [&] {
        steps.append(page->loadProgressBar()->value());
        // Gathered over all the pieces, so a single step with a changed text, a hidden bar or an
        // enabled button makes the final check fail.
        earlierTextStays = earlierTextStays && page->textArea()->toPlainText() == QStringLiteral("earlier text") &&
                           page->loadProgressBar()->isVisibleTo(page) && !page->startButton()->isEnabled() &&
                           !page->loadButton()->isEnabled();
    };
    FilePicker::answerWith([&](const QString&) { return path; });
    page->loadButton()->click();
    ASSERT_TRUE(page->state().isLoading());
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 120000));
    settle();

    EXPECT_FALSE(gate->windowStalled) << "the window turned while the file was read";
    EXPECT_TRUE(earlierTextStays) << "the text area keeps its text, and shows the bar, until the file is whole";
    ASSERT_GE(steps.size(), 50);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    // unique() drops equal neighbours only, which counts the distinct positions because the order
    // was checked just above.
    EXPECT_GE(std::unique(steps.begin(), steps.end()) - steps.begin(), 50) << "the bar moves with each piece";
    EXPECT_LT(steps.front(), 100);
    EXPECT_EQ(steps.last(), 1000);
    EXPECT_EQ(page->state().contentText(), text);
    // The same object, not an equal text: after a load the area has to show the state's current
    // document, or edits would not reach the run.
    EXPECT_EQ(page->textArea()->document(), &page->state().contentController()) << "one copy of the text";
    EXPECT_FALSE(page->loadProgressBar()->isVisibleTo(page));
    EXPECT_TRUE(page->startButton()->isEnabled());
    EXPECT_TRUE(notices->toasts.isEmpty());
}

TEST_F(TextImportLoad, CancelOrLeavingThePageStopsTheLoadAndKeepsTheText)
{
    const QString path = writeLongFile(1500);
    // Set once for the three loads of this test, which all read the same file.
    FilePicker::answerWith([&](const QString&) { return path; });
    auto gate = std::make_shared<LoadGate>();
    auto* page = openPage(gatedLoad(gate));
    page->state().contentController().setPlainText(QStringLiteral("earlier text"));
    // The address is kept to show later that a stopped load leaves this very document in place,
    // rather than another one with the same text.
    QTextDocument* before = &page->state().contentController();
    int shown = 0;
    gate->onWindow = [&] {
        // The click comes while the worker is held at its third piece, so the worker cannot get
        // ahead, and the count of 3 below is exact.
        if (++shown == 3) page->cancelLoadButton()->click();
    };
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 120000));
    awaitWorkers();
    EXPECT_EQ(gate->pieces, 3) << "the worker stops at the next piece";
    EXPECT_EQ(&page->state().contentController(), before);
    EXPECT_EQ(page->textArea()->toPlainText(), QStringLiteral("earlier text"));
    EXPECT_FALSE(page->loadProgressBar()->isVisibleTo(page));
    EXPECT_TRUE(page->loadButton()->isEnabled());
    EXPECT_TRUE(notices->toasts.isEmpty());

    // The same file again loads whole afterwards.
    gate->onWindow = nullptr;
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 120000));
    EXPECT_TRUE(page->state().contentText().startsWith(u8("问题0🙂**答案😀")));

    // Left while a file loads: the page goes, its callback runs, and the worker stops.
    int done = 0;
    auto leaving = std::make_shared<LoadGate>();
    // A QPointer, because the page may be deleted by the pop while this variable is still in
    // scope.
    QPointer<QVTextImportWidget> second = openPage(gatedLoad(leaving), [&done] { ++done; });
    leaving->onWindow = [&] {
        // Closes the page from inside the load, with the worker held at its second piece. The
        // checks that follow use the gate and the counter, not the page.
        if (leaving->pieces == 2) app->pop();
    };
    second->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return done == 1; }, 120000));
    awaitWorkers();
    EXPECT_EQ(leaving->pieces, 2) << "the load stopped with the page";
    EXPECT_TRUE(notices->toasts.isEmpty());
}

// A run after a load takes the text area's text, edits included, over many turns of the event loop; a
// slice of the text may end inside an emoji.
TEST_F(TextImportLoad, MakingCardsAfterALoadTakesTheLoadedTextWithItsEdits)
{
    TextImportOptions options;
    // An answer alone has 120 * 9 = 1080 UTF-16 units, more than one slice, so a slice ends inside
    // every entry and the pieces have to be joined again without loss.
    options.takeSliceChars = 1001;
    auto* page = openPage(options);
    page->state().targets.chooseDeck(deckEntry(1));
    QString text;
    const QString path = writeLongFile(200, &text);
    FilePicker::answerWith([&](const QString&) { return path; });
    page->loadButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->state().isLoading(); }, 120000));
    settle();
    page->textArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(page->textArea(), QStringLiteral("typed**edit"));

    page->startButton()->click();
    ASSERT_TRUE(page->state().isRunning());
    // The text is taken over several turns of the event loop, and an edit between two of them
    // could reach the notes in part.
    EXPECT_TRUE(page->textArea()->isReadOnly()) << "no edit while the run takes the text";
    ASSERT_TRUE(waitFor([&] { return !page->state().isRunning(); }, 120000));

    QStringList expected;
    // The expected fields come from the importer's own functions, so this test shows that the text
    // arrives whole; how it is cut is checked by the table above. The 200 entries of the file and
    // the typed one make 201.
    for (const QString& entry : TextImportEntries::split(text + QStringLiteral("typed**edit"), QStringLiteral("//")))
        expected.append(TextImportEntries::fields(entry, QStringLiteral("**")).flds);
    ASSERT_EQ(expected.size(), 201);
    EXPECT_EQ(importedFields(), expected);
    EXPECT_EQ(notices->toasts.last(), u8("批量制卡成功"));
    EXPECT_TRUE(page->state().contentController().isEmpty());
    // After the run the area must be on the state's document again and accept typing, so that the
    // next text can be entered.
    EXPECT_EQ(page->textArea()->document(), &page->state().contentController());
    EXPECT_FALSE(page->textArea()->isReadOnly());
}

} // namespace
