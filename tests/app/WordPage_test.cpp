// The Word page: installing its bundle, and the routine that turns marked paragraphs into notes, one
// job that writes all of them or nothing.

#include "HomeFixture.h"
#include "TestFiles.h"
#include "Wait.h"

#include "page/home/import/QVImporterTargetRows.h"
#include "page/home/import/QVWordViewWidget.h"
#include "page/home/import/QVWordViewWidgetState.h"
#include "service/FileService.h"
#include "service/WebBaseService.h"

#include <QDir>
#include <QFile>

#include <zip.h>

namespace {

// Separates the fields of a note within the flds column.
const QString kWordUnit(QChar(0x1F));
// The background colours carry the meaning of a mark: this one makes a paragraph a question,
// kYellow makes it part of an answer.
const char* const kGreen = "rgb(226, 255, 178)";
const char* const kYellow = "rgb(255, 205, 77)";

// Writes a bundle with index.html as its one entry, replacing an archive already at that path.
bool writeWordZip(const QString& path, const QByteArray& index)
{
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    // The final 0 tells libzip not to free the bytes. It does not copy them either, so index has
    // to stay alive until zip_close has written the archive.
    zip_source_t* source = zip_source_buffer(archive, index.constData(), zip_uint64_t(index.size()), 0);
    if (!source || zip_file_add(archive, "index.html", source, ZIP_FL_ENC_UTF_8) < 0) {
        // A source that was added belongs to the archive; after a failed add it is still the
        // caller's to free. A null source is accepted here.
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    // The file is written only at this point, so the result of closing decides whether there is an
    // archive.
    return zip_close(archive) == 0;
}

class WordPage : public HomeFixture
{
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        clock.advance(60000);
        auto largest = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"));
        // Remembers the highest note id, so that newNotes can leave out the notes that came with
        // the collection. An empty table gives 0.
        notesBefore = largest.valueOr({}).value(0).value(QStringLiteral("m")).toLongLong();
        ASSERT_TRUE(writeWordZip(pathIn(QStringLiteral("word.zip")), "<html>one</html>"));
        ASSERT_TRUE(writeFile(pathIn(QStringLiteral("wd_version.txt")), "1"));
    }

    WordViewOptions options() const
    {
        WordViewOptions o;
        o.bundle.archivePath = pathIn(QStringLiteral("word.zip"));
        o.bundle.versionPath = pathIn(QStringLiteral("wd_version.txt"));
        return o;
    }
    QString bundleFile(const QString& name) const
    {
        return QDir(*FileService::getUserFilePath()).filePath(QStringLiteral("word_html/") + name);
    }
    // Opens the page's state and waits for its install to answer.
    std::unique_ptr<QVWordViewWidgetState> open(WordViewOptions o)
    {
        auto state = std::make_unique<QVWordViewWidgetState>(std::move(o));
        // Loaded means that the install has answered, not that it worked; after a failure
        // bundleFolder is empty.
        EXPECT_TRUE(waitFor([&] { return state->bundleLoaded(); }, 10000));
        return state;
    }
    void run(QVWordViewWidgetState& state)
    {
        // Starts the job and returns while it is still going, hence the wait for isRunning to
        // drop.
        state.creatCards();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    }
    // "mid|flds" of the notes written, in id order, and the deck each went into.
    QStringList newNotes(QList<qint64>* decksOut = nullptr)
    {
        QStringList out;
        // The join gives one row for each card, so a note with two cards would be listed twice.
        auto rows = db->rawQuery(QStringLiteral("SELECT n.mid, n.flds, n.sfld, c.did FROM notes n JOIN cards c ON "
                                                "c.nid = n.id WHERE n.id > ? ORDER BY n.id"),
                                 {notesBefore});
        for (const Row& row : rows.valueOr({})) {
            out.append(row.value(QStringLiteral("mid")).toString() + u'|' +
                       row.value(QStringLiteral("flds")).toString());
            if (decksOut) decksOut->append(row.value(QStringLiteral("did")).toLongLong());
        }
        return out;
    }

    qint64 notesBefore = 0;
};

// An install happens when the version differs or index.html is missing, and it replaces the whole
// folder. The extra file kept.txt makes that visible: it survives a start that installs nothing
// and disappears with a real install.
TEST_F(WordPage, InstallsItsBundleOnlyWhenNeededAndKeepsTheOldOneWhenAnInstallFails)
{
    auto first = open(options());
    EXPECT_EQ(first->bundleFolder(), QDir(*FileService::getUserFilePath()).filePath(QStringLiteral("word_html")));
    EXPECT_EQ(readFile(bundleFile(QStringLiteral("index.html"))), QByteArray("<html>one</html>"));

    // A file that only stays while the folder is not installed again.
    ASSERT_TRUE(writeFile(bundleFile(QStringLiteral("kept.txt")), "x"));
    open(options());
    EXPECT_TRUE(QFile::exists(bundleFile(QStringLiteral("kept.txt")))) << "same version: nothing unpacked";

    // The version still matches here, so the missing page alone has to bring on the install.
    ASSERT_TRUE(QFile::remove(bundleFile(QStringLiteral("index.html"))));
    open(options());
    EXPECT_EQ(readFile(bundleFile(QStringLiteral("index.html"))), QByteArray("<html>one</html>"));
    EXPECT_FALSE(QFile::exists(bundleFile(QStringLiteral("kept.txt"))));

    // A new version whose archive is broken: the old bundle stays whole.
    ASSERT_TRUE(writeFile(pathIn(QStringLiteral("wd_version.txt")), "2"));
    ASSERT_TRUE(writeFile(pathIn(QStringLiteral("word.zip")), "not a zip"));
    auto failed = open(options());
    EXPECT_TRUE(failed->bundleFolder().isEmpty());
    EXPECT_EQ(readFile(bundleFile(QStringLiteral("index.html"))), QByteArray("<html>one</html>"));

    // The packaged bundle is there to install.
    auto packaged = open(WordViewOptions{});
    EXPECT_TRUE(QFileInfo(bundleFile(QStringLiteral("index.html"))).isFile());
    EXPECT_EQ(prefs().getString(WebBaseService::installedVersionKey(&prefs(), QStringLiteral("currentUseWordVersion"))),
              QString::fromLatin1(readFile(QStringLiteral(":/assets/wd_version.txt"))));
}

// One marked paragraph as the web page would report it: its key, its place in the document, its
// colour, and its pictures and list lines.
struct WordItem
{
    const char* key;
    // A negative value leaves the index out of the entry altogether.
    int index;
    const char* color;
    QStringList images = {};
    QStringList list = {};
};

struct WordCase
{
    const char* name;
    std::vector<WordItem> selection;
    QStringList notes;
    const char* notice;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordPageRoutine : public WordPage, public testing::WithParamInterface<WordCase>
{
};

// Fills in the selection directly, in the order of the taps, then runs the job and compares the
// notes written, their deck and the last notice.
TEST_P(WordPageRoutine, TurnsMarkedParagraphsIntoNotes)
{
    auto state = open(options());
    for (const WordItem& item : GetParam().selection) {
        const QString key = u8(item.key);
        state->selectedKeys.append(key);
        Json entry{{"backgroundColor", item.color}, {"imageSrc", Json::array()}, {"listItems", Json::array()}};
        if (item.index >= 0) entry["index"] = item.index;
        for (const QString& src : item.images)
            entry["imageSrc"].push_back(src.toStdString());
        for (const QString& text : item.list)
            entry["listItems"].push_back(text.toStdString());
        // The key in items must be the same text as in selectedKeys, as it links a tap to its
        // entry.
        state->items[key.toStdString()] = entry;
    }
    run(*state);
    QList<qint64> decks;
    EXPECT_EQ(newNotes(&decks), GetParam().notes);
    // No deck chosen: the collection's first.
    for (qint64 deck : decks)
        EXPECT_EQ(deck, 1);
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8(GetParam().notice));
}

const char* const kWordMade = "批量制卡成功！请在首页刷新查看～";
const char* const kWordNothing = "请点击内容";
// The note type's id and the separator, as newNotes puts them before the fields; kChoice does the
// same for the choice type.
const QString kPlain = QStringLiteral("1000000000000|");
const QString kChoice = QStringLiteral("1000000000001|");

// Answers after a question are joined up to the next question, so A1 and A2 give "A1A2". A
// paragraph without an index sorts first. Options A to D written with full stops make a choice
// note, whose answer letters become numbers: "B D" gives "2,4". Text up to the morvanenote mark is
// dropped, and pictures or list lines take the place of the paragraph's own text.
INSTANTIATE_TEST_SUITE_P(
    Selections, WordPageRoutine,
    testing::Values(
        WordCase{"Empty", {}, {}, kWordNothing},
        WordCase{"QuestionsWithTheAnswersAfterThem",
                 {{"Q1", 1, kGreen}, {"A1", 2, kYellow}, {"A2", 3, kYellow}, {"Q2", 4, kGreen}, {"B1", 5, kYellow}},
                 {kPlain + u8("Q1") + kWordUnit + u8("A1A2"), kPlain + u8("Q2") + kWordUnit + u8("B1")},
                 kWordMade},
        WordCase{"InDocumentOrderWhateverTheTapOrder",
                 {{"B1", 5, kYellow}, {"Q2", 4, kGreen}, {"A1", 2, kYellow}, {"Q1", -1, kGreen}},
                 {kPlain + u8("Q1") + kWordUnit + u8("A1"), kPlain + u8("Q2") + kWordUnit + u8("B1")},
                 kWordMade},
        WordCase{"EndingWithAQuestion",
                 {{"Q1", 1, kGreen}, {"A1", 2, kYellow}, {"Q2", 3, kGreen}},
                 {kPlain + u8("Q1") + kWordUnit + u8("A1"), kPlain + u8("Q2") + kWordUnit},
                 kWordMade},
        WordCase{"NoQuestionOrAnswerMarked", {{"x", 1, "rgb(0, 0, 0)"}}, {}, kWordNothing},
        WordCase{"ChoiceQuestion",
                 {{"Q", 1, kGreen}, {"A. 甲\nB. 乙\nC. 丙\nD. 丁\n答案：B D", 2, kYellow}},
                 {kChoice + u8("Q") + kWordUnit + u8("<p>甲</p>\n<p>乙</p>\n<p>丙</p>\n<p>丁</p>") + kWordUnit +
                  u8("2,4") + kWordUnit + u8("答案：B D")},
                 kWordMade},
        WordCase{"OptionsWithoutFullStopsArePlain",
                 {{"Q", 1, kGreen}, {"A、甲 B、乙 C、丙 D、丁 答案：A", 2, kYellow}},
                 {kPlain + u8("Q") + kWordUnit + u8("A、甲 B、乙 C、丙 D、丁 答案：A")},
                 kWordMade},
        WordCase{"AnswerMarkCutFromAnOption",
                 {{"Q", 1, kGreen}, {"A. 甲 B. 乙 C. 丙 D. 丁【答案】C", 2, kYellow}},
                 {kChoice + u8("Q") + kWordUnit + u8("<p>甲</p>\n<p>乙</p>\n<p>丙</p>\n<p>丁</p>") + kWordUnit +
                  u8("3") + kWordUnit + u8("答案】C")},
                 kWordMade},
        WordCase{"PrefixPicturesAndLists",
                 {{"p1<morvanenote>Which?", 1, kGreen},
                  {"p2<morvanenote>ignored", 2, kYellow, {u8("a\"b.png")}},
                  {"p3<morvanenote>ignored", 3, kYellow, {}, {u8("x"), u8("<b>y</b>")}}},
                 {kPlain + u8("Which?") + kWordUnit + u8("<img src=\"a&quot;b.png\">\n1.x\n2.<b>y</b>\n")},
                 kWordMade}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordPage, AFailingInsertWritesNothing)
{
    // The trigger refuses the second question alone, so Q1 has been accepted by the time the job
    // fails and must be taken back.
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TRIGGER fail_q2 BEFORE INSERT ON notes WHEN NEW.sfld = 'Q2' "
                                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"))
                    .ok());
    auto state = open(options());
    state->selectedKeys = {u8("Q1"), u8("A1"), u8("Q2"), u8("B1")};
    const char* const colors[] = {kGreen, kYellow, kGreen, kYellow};
    // Even indexes are questions and odd ones answers, which makes two complete notes.
    for (int index = 0; index < 4; ++index)
        state->items[state->selectedKeys[index].toStdString()] = {{"index", index},
                                                                  {"backgroundColor", colors[index]},
                                                                  {"imageSrc", Json::array()},
                                                                  {"listItems", Json::array()}};
    run(*state);
    EXPECT_TRUE(newNotes().isEmpty());
    EXPECT_EQ(notices->errors, QStringList{u8("制卡出错")});
}

// Opening the deck list and going back without a choice must leave the collection's first deck, id
// 1, as the current one, even though another deck exists.
TEST_F(WordPage, DeckRowLeftWithoutAChoiceKeepsTheFirstDeck)
{
    const qint64 other = addDeck(QStringLiteral("Other"));
    (void)other;
    bool done = false;
    auto* page = new QVWordViewWidget([&] { done = true; }, nullptr, options());
    app->routerPush(routes().root(), page);
    page->deckRow()->tapDeckRow();
    settle();
    app->pop();
    settle();
    ASSERT_TRUE(page->state().currentDeck().has_value());
    EXPECT_EQ(page->state().currentDeck()->value("id", qint64(0)), 1);
    // With nothing marked the button must answer with the notice and start no job.
    page->batchButton()->click();
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8(kWordNothing));
    // Leaving the page has to run the callback given to it, which sets done.
    app->pop();
    ASSERT_TRUE(waitFor([&] { return done; }, 3000));
    EXPECT_TRUE(newNotes().isEmpty());
}

} // namespace
