// The spreadsheet importer through its state and page: rows of workbooks into notes, the refusals,
// hostile workbooks, the order of overlapping readings, the sample pictures and the on-done callback.

#include "HomeFixture.h"
#include "Wait.h"
#include "XlsxFiles.h"

#include "page/home/import/QVExcelImportWidget.h"
#include "page/home/import/QVExcelImportWidgetState.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <xlsxwriter.h>

namespace {

// Sheets of rows; an empty text is no cell, a text starting with "#" is written as a number.
using SheetRows = QList<QStringList>;

// Builds workbooks, feeds them to QVExcelImportWidgetState and compares the rows, file name,
// toasts and stored notes that come out. Ordinary books go through libxlsxwriter, while the
// hostile ones are put together from package parts or raw bytes. A test loads first and creates
// notes afterwards; both steps go on after the call returns, so the fixture's load and run start
// the work and wait for isReading or isRunning to turn false. Notes are counted only above the
// largest id that SetUp found.
bool writeWorkbook(const QString& file, const QList<SheetRows>& sheets)
{
    // The library takes a char path, so the name is encoded the way the file system expects; a
    // name like 卡片.xlsx depends on it.
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    for (const SheetRows& rows : sheets) {
        // With a null name the library numbers the sheets itself, in the order they are added.
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        for (qsizetype r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                // Row and column indices start at zero, so rows[0][2] lands in C1. An empty row
                // writes no cell but still uses up its row number, which leaves a gap in the
                // sheet.
                const QString& text = rows[r][c];
                if (text.startsWith(QLatin1Char('#')))
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), text.mid(1).toDouble(), nullptr);
                else if (!text.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.toUtf8().constData(), nullptr);
            }
    }
    // Closing is what writes the file, and it also frees the book, so the pointer must not be used
    // after this line.
    return workbook_close(book) == LXW_NO_ERROR;
}

// Stands between the fields in the flds column: two fields have one separator, three have two, and
// an empty last field still leaves its separator behind.
const QString kXlsxUnit(QChar(0x1F));

// Shared by the plain tests and, through inheritance, by both parameterised suites below.
class ExcelImport : public HomeFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the following lines use the inherited clock and db.
        HomeFixture::SetUp();
        clock.advance(60000);
        // On an empty table max(id) gives one row holding null, and a failed query falls back to
        // an empty list; both end as 0, so every note would then count as imported.
        auto largest = db->rawQuery(QStringLiteral("SELECT max(id) AS m FROM notes"));
        notesBefore = largest.valueOr({}).value(0).value(QStringLiteral("m")).toLongLong();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed write
    // is recorded and the test goes on with the path.
    QString book(const QString& name, const QList<SheetRows>& sheets)
    {
        const QString file = pathIn(name);
        EXPECT_TRUE(writeWorkbook(file, sheets));
        return file;
    }
    // Returns void so that ASSERT_TRUE compiles. A timeout fails the test but leaves only this
    // helper, so the caller's next lines still run.
    void load(QVExcelImportWidgetState& state, const QString& file)
    {
        state.loadFile(file);
        ASSERT_TRUE(waitFor([&] { return !state.isReading(); }, 60000));
    }
    // If creatCards refuses, isRunning is already false and this returns at once, so a caller has
    // to check the toasts or the notes to know that a run took place.
    void run(QVExcelImportWidgetState& state)
    {
        state.creatCards();
        ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    }
    // The join lists a note once per card: a note without a card is missing and one with two cards
    // appears twice. Sizes compared with this list therefore check the cards as well as the notes.
    QStringList importedFields()
    {
        QStringList out;
        auto rows = db->rawQuery(
            QStringLiteral("SELECT n.flds FROM notes n JOIN cards c ON c.nid = n.id WHERE n.id > ? ORDER BY n.id"),
            {notesBefore});
        for (const Row& row : rows.valueOr({}))
            out.append(row.value(QStringLiteral("flds")).toString());
        return out;
    }

    qint64 notesBefore = 0;
};

struct ExcelCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    QList<SheetRows> sheets;
    // The expected flds texts, one per note in id order.
    QStringList notes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExcelCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ExcelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ExcelImportRows : public ExcelImport, public testing::WithParamInterface<ExcelCase>
{
};

TEST_P(ExcelImportRows, MakesOneNotePerRowWithItsCellsAsFields)
{
    QVExcelImportWidgetState state;
    // Needed before run, since creatCards refuses while no deck is chosen.
    state.targets.chooseDeck(deckEntry(1));
    load(state, book(QStringLiteral("rows.xlsx"), GetParam().sheets));
    run(state);
    EXPECT_EQ(importedFields(), GetParam().notes);
    // With no toast at all the index is -1, for which value returns an empty string, so the
    // comparison fails instead of reading out of range.
    EXPECT_EQ(notices->toasts.value(notices->toasts.size() - 1), u8("批量制卡成功"));
}

// Each cell becomes a paragraph and the widest row sets the number of fields, with two as the
// minimum. In the rows {a} and {b, c, d} the width is 3, so the first note is a followed by two
// separators; a lone x gets one separator. Blank leading columns are dropped, so q in column C
// becomes the first field.
INSTANTIATE_TEST_SUITE_P(
    Table, ExcelImportRows,
    testing::Values(
        ExcelCase{"headingsRowMakesANote",
                  {{{u8("问题"), u8("答案")}, {"Q", "A"}}},
                  {u8("<p>问题</p>") + kXlsxUnit + u8("<p>答案</p>"), "<p>Q</p>" + kXlsxUnit + "<p>A</p>"}},
        ExcelCase{"twoSheetsFirstSheetFirst",
                  {{{"a", "b"}}, {{"c", "d"}}},
                  {"<p>a</p>" + kXlsxUnit + "<p>b</p>", "<p>c</p>" + kXlsxUnit + "<p>d</p>"}},
        ExcelCase{
            "oneColumnGetsAnEmptySecondField", {{{"x"}, {"y"}}}, {"<p>x</p>" + kXlsxUnit, "<p>y</p>" + kXlsxUnit}},
        ExcelCase{"aLongerRowAddsTrailingSeparatorsToTheOthers",
                  {{{"a"}, {"b", "c", "d"}}},
                  {"<p>a</p>" + kXlsxUnit + kXlsxUnit, "<p>b</p>" + kXlsxUnit + "<p>c</p>" + kXlsxUnit + "<p>d</p>"}},
        ExcelCase{"dataFromColumnCMovesUp", {{{"", "", "q", "a"}}}, {"<p>q</p>" + kXlsxUnit + "<p>a</p>"}},
        ExcelCase{"anEmptyRowMakesNoNote",
                  {{{"a", "b"}, {}, {"c", "d"}}},
                  {"<p>a</p>" + kXlsxUnit + "<p>b</p>", "<p>c</p>" + kXlsxUnit + "<p>d</p>"}},
        ExcelCase{"aNumberAsDecimalText", {{{"#42", "#4.5"}}}, {"<p>42</p>" + kXlsxUnit + "<p>4.5</p>"}},
        ExcelCase{"escapedCarriageReturnSplitsParagraphs",
                  {{{"a_x000D_b", "z"}}},
                  {"<p>a</p><p>b</p>" + kXlsxUnit + "<p>z</p>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows add up over loads and survive a run. One row read twice gives two, and two runs over those
// two rows give four notes.
TEST_F(ExcelImport, TheSameWorkbookTwiceLoadsTwiceAndARunKeepsTheRows)
{
    QVExcelImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    QString asked;
    const QString file = book(u8("卡片.xlsx"), {{{"Q", "A"}}});
    // The answer runs when the picker is asked, and it captures asked and file by reference; both
    // outlive the readExcel call.
    FilePicker::answerWith([&](const QString& filter) {
        asked = filter;
        return file;
    });
    state.readExcel();
    ASSERT_TRUE(waitFor([&] { return !state.isReading(); }, 20000));
    // Both spellings are required because a file dialog may match patterns case-sensitively.
    EXPECT_TRUE(asked.contains(QLatin1String("*.xlsx")) && asked.contains(QLatin1String("*.XLSX")))
        << asked.toStdString();
    // This time the picker is bypassed, and the same file is appended again, not recognised as a
    // duplicate.
    load(state, file);
    EXPECT_EQ(state.rowList, (QList<QStringList>{{"Q", "A"}, {"Q", "A"}}));
    EXPECT_EQ(state.fileName, u8("卡片.xlsx"));
    run(state);
    run(state);
    EXPECT_EQ(importedFields().size(), 4) << "a further start makes the same notes again";
    EXPECT_EQ(state.rowList.size(), 2);
    EXPECT_EQ(state.fileName, u8("卡片.xlsx"));
}

TEST_F(ExcelImport, RefusesWithoutADeckOrWithoutRows)
{
    QVExcelImportWidgetState state;
    // Set directly, without a file, so that the missing deck is the only reason left to refuse.
    state.rowList = {{"Q", "A"}};
    state.creatCards();
    // Checked without waiting: a refusal must not have started a run by the time creatCards
    // returns.
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(notices->toasts, QStringList{u8("请选择一个记忆库")});
    state.targets.chooseDeck(deckEntry(1));
    // Now the deck is there and the rows are not, which has to give the other message.
    state.rowList.clear();
    state.creatCards();
    EXPECT_FALSE(state.isRunning());
    EXPECT_EQ(notices->toasts.last(), u8("请输入内容"));

    // After a refused file the run says why, until another is picked.
    const QString refused = pathIn(QStringLiteral("refused.xlsx"));
    {
        // The inner scope closes the file, so its text is on disk before load reads it.
        QFile file(refused);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("q,a\n1,2\n");
    }
    load(state, refused);
    EXPECT_EQ(state.fileName, QString());
    // The rows are empty here too, yet the toast must name the unreadable file and not ask for
    // content.
    state.creatCards();
    EXPECT_FALSE(state.isRunning());
    // The last two toasts are compared: one comes from the refused load, the other from the start
    // that followed it.
    EXPECT_EQ(notices->toasts.mid(notices->toasts.size() - 2),
              (QStringList{u8("无法读取该Excel文件~"), u8("无法读取该Excel文件~")}));
    EXPECT_TRUE(importedFields().isEmpty());
}

TEST_F(ExcelImport, ASecondStartDuringARunIsIgnored)
{
    QVExcelImportWidgetState state;
    state.targets.chooseDeck(deckEntry(1));
    // Enough rows that the run is still going when the second start arrives; the assertion after
    // the first start confirms it.
    for (int k = 0; k < 500; ++k)
        state.rowList.append({QStringLiteral("q%1").arg(k), QStringLiteral("a%1").arg(k)});
    state.creatCards();
    ASSERT_TRUE(state.isRunning());
    state.creatCards();
    // Waits by hand, because the run helper would call creatCards once more.
    ASSERT_TRUE(waitFor([&] { return !state.isRunning(); }, 20000));
    EXPECT_EQ(importedFields().size(), 500);
    // A single success toast shows that the second start neither ran nor was queued for later.
    EXPECT_EQ(notices->toasts, QStringList{u8("批量制卡成功")});
}

TEST_F(ExcelImport, APickWhileAReadingRunsWaitsForIt)
{
    QVExcelImportWidgetState state;
    SheetRows large;
    // The large first book keeps the reader busy, so that the second pick comes in while it is
    // still being read.
    for (int k = 0; k < 20000; ++k)
        large.append({QStringLiteral("big%1").arg(k)});
    const QString first = book(QStringLiteral("first.xlsx"), {large});
    const QString second = book(QStringLiteral("second.xlsx"), {{{"small"}}});
    state.loadFile(first);
    state.loadFile(second);
    // The name changes with the pick itself, before the second file's rows have arrived.
    EXPECT_EQ(state.fileName, QStringLiteral("second.xlsx"));
    // isReading has to stay true across both files; if it dropped between them, the size check
    // below would see only 20000 rows.
    ASSERT_TRUE(waitFor([&] { return !state.isReading(); }, 60000));
    // 20000 rows from the first book plus 1 from the second, in the order of the picks.
    ASSERT_EQ(state.rowList.size(), 20001);
    EXPECT_EQ(state.rowList.first(), QStringList{"big0"});
    EXPECT_EQ(state.rowList.last(), QStringList{"small"});
}

TEST_F(ExcelImport, SamplePicturesShowAndAFailedOneSaysSo)
{
    ExcelSamplePictures remote;
    // No request goes out to this address: fetch is replaced below and only records the URLs.
    remote.folder = QStringLiteral("http://127.0.0.1:9/samples");
    QStringList asked;
    // Calls done before it returns, so every picture is settled once the page's constructor ends
    // and no waiting is needed.
    remote.fetch = [&](QObject*, const QString& url, StockImageClient::OnBytes done) {
        asked.append(url);
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // File names count from 1 and labels from 0, so the failure of _3.png must show at index 2
        // below.
        if (url.endsWith(QLatin1String("_3.png")))
            done(Error{1, QStringLiteral("unreachable")});
        else
            done(png);
    };
    QVExcelImportWidget page([] {}, nullptr, {}, remote);
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked.first(), QStringLiteral("http://127.0.0.1:9/samples/excel_sample_1.png"));
    for (qsizetype i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QLabel* picture = page.samplePictures()[i];
        EXPECT_EQ(picture->text(), i == 2 ? u8("加载失败") : QString());
        EXPECT_EQ(picture->pixmap().isNull(), i == 2);
    }

    // With a default ExcelSamplePictures neither folder nor fetch is set by the test, and the page
    // has to fall back to its own drawings.
    QVExcelImportWidget packaged([] {}, nullptr, {}, ExcelSamplePictures{});
    for (const QLabel* picture : packaged.samplePictures()) {
        EXPECT_FALSE(picture->pixmap().isNull()) << "the packaged drawings show while no address is set";
        // The device-independent size divides out the pixel ratio: a pixmap 600 pixels wide at
        // ratio 2 counts as 300, the unit in which the label's width is given.
        EXPECT_EQ(picture->pixmap().deviceIndependentSize().width(), picture->width()) << "drawn across the label";
    }
}

TEST_F(ExcelImport, ThePageRunsItsCallbackOnceItHasClosedAndShowsTheLastName)
{
    int done = 0;
    // Made with new and handed to the router. The callback captures done by reference, so done is
    // declared first and outlives the page's closing.
    auto* page = new QVExcelImportWidget([&] { ++done; });
    app->routerPush(window->routeStack()->root(), page);
    settle();
    EXPECT_EQ(page->uploadButton()->text(), u8("上传Excel文件"));
    // Loads through the page's own state, so the button text checked next shows that the page
    // follows its state.
    load(page->state(), book(QStringLiteral("named.xlsx"), {{{"x"}}}));
    EXPECT_EQ(page->uploadButton()->text(), QStringLiteral("named.xlsx"));
    // Neither opening the page nor loading a file may trigger the callback; only closing it does.
    EXPECT_EQ(done, 0);
    app->pop();
    settle();
    EXPECT_EQ(done, 1);
}

// Hostile and broken workbooks: each is refused with its notice, adds no row and writes nothing
// outside the test's own folder; the one with unsafe entry names loads from its real parts.
struct HostileCase
{
    const char* name;
    // Builds the workbook at the given path and returns false if that fails, so a broken setup
    // stops the test before anything is loaded.
    std::function<bool(const QString& file)> write;
    const char* notice; // nullptr: the workbook loads
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileXlsx : public ExcelImport, public testing::WithParamInterface<HostileCase>
{
};

// Comparing the count catches a short write; the file is closed when out goes out of scope.
bool writeXlsxBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The text sits inline in the cell, so no shared strings are needed. Its single row, ok, is what
// the one loadable case expects.
XlsxFiles::Book oneCellBook()
{
    XlsxFiles::Book book;
    book.sheets = {XlsxFiles::worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ok</t></is></c></row>")};
    return book;
}

// Takes the entries by value and returns the changed copy. A name that matches no entry changes
// nothing and reports nothing, so it must be spelled exactly as in the package.
XlsxFiles::Entries withEntry(XlsxFiles::Entries entries, const QByteArray& name,
                             const std::function<void(QByteArray&)>& change)
{
    for (auto& [entry, bytes] : entries)
        if (entry == name) change(bytes);
    return entries;
}

QByteArray oleFile(const QByteArray& streamName)
{
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // 8 bytes of signature and 504 zeros make 512, so the stream name starts at offset 512.
    bytes.append(QByteArray(504, '\0'));
    bytes.append(streamName);
    bytes.append(QByteArray(4096, '\x01'));
    return bytes;
}

TEST_P(HostileXlsx, IsRefusedWithItsNoticeAndChangesNothing)
{
    QVExcelImportWidgetState state;
    // An earlier row that must survive a refusal and stay ahead of the new row when the workbook
    // loads.
    state.rowList = {{"kept"}};
    // A folder of its own, so that the listing at the end shows any file the import leaves beside
    // the workbook.
    const QString folder = pathIn(QStringLiteral("hostile"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(GetParam().write(file));
    // Taken before the load and compared afterwards: reading a workbook alone must create no note.
    const qint64 notes = importedFields().size();
    load(state, file);
    if (GetParam().notice) {
        EXPECT_EQ(notices->toasts, QStringList{u8(GetParam().notice)});
        EXPECT_EQ(state.rowList, QList<QStringList>{{"kept"}});
    } else {
        EXPECT_TRUE(notices->toasts.isEmpty()) << notices->toasts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(state.rowList, (QList<QStringList>{{"kept"}, {"ok"}}));
    }
    // The upload row names a loaded file only: a refused one is not shown as if it were there.
    EXPECT_EQ(state.fileName, GetParam().notice ? QString() : QStringLiteral("book.xlsx"));
    EXPECT_EQ(importedFields().size(), notes);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"book.xlsx"});
    // Where the entry ../../evil.xml would land if its name were followed from the workbook's
    // folder.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("../../evil.xml"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/abs.xml")));
}

const char* const kXlsxUnreadable = "无法读取该Excel文件~";
const char* const kXlsxTooLarge = "文件过大，无法导入~";

INSTANTIATE_TEST_SUITE_P(
    Table, HostileXlsx,
    testing::Values(
        HostileCase{"csvRenamed", [](const QString& f) { return writeXlsxBytes(f, "q,a\n1,2\n"); }, kXlsxUnreadable},
        HostileCase{"cutAtHalf",
                    [](const QString& f) {
                        // A valid workbook comes first, so that the cut is the only thing wrong
                        // with it.
                        if (!writeWorkbook(f, {{{"a", "b"}, {"c", "d"}}})) return false;
                        QFile file(f);
                        // A zip keeps its central directory at the end, so halving the file
                        // removes the index of its entries.
                        return file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2);
                    },
                    kXlsxUnreadable},
        HostileCase{"xlsRenamed",
                    [](const QString& f) { return writeXlsxBytes(f, oleFile("W\0o\0r\0k\0b\0o\0o\0k\0")); },
                    kXlsxUnreadable},
        HostileCase{"encryptedWorkbook",
                    [](const QString& f) { return writeXlsxBytes(f, oleFile("EncryptedPackage")); }, kXlsxUnreadable},
        HostileCase{"entryNamesThatLeaveThePackage",
                    [](const QString& f) {
                        // The real parts stay complete, so the workbook must still load with the
                        // row ok and the two extra entries must have no effect.
                        XlsxFiles::Entries entries = XlsxFiles::parts(oneCellBook());
                        entries.append(std::pair<QByteArray, QByteArray>("../../evil.xml", "<evil/>"));
                        entries.append(std::pair<QByteArray, QByteArray>("/abs.xml", "<evil/>"));
                        return XlsxFiles::writeZip(f, entries);
                    },
                    nullptr},
        HostileCase{"aPartTwice",
                    [](const QString& f) {
                        // Written under a stand-in of one length, then renamed in the bytes: no writer
                        // writes one name twice.
                        XlsxFiles::Entries entries = XlsxFiles::parts(oneCellBook());
                        entries.append(std::pair<QByteArray, QByteArray>("xl/workbooX.xml", "<workbook/>"));
                        if (!XlsxFiles::writeZip(f, entries)) return false;
                        QFile file(f);
                        if (!file.open(QIODevice::ReadWrite)) return false;
                        // Both names are 15 bytes long, so the offsets and lengths stored in the
                        // zip still hold. The replacement covers the local header and the central
                        // directory alike.
                        const QByteArray bytes = file.readAll().replace("xl/workbooX.xml", "xl/workbook.xml");
                        // readAll left the position at the end; without seek the bytes would be
                        // appended as a second copy.
                        return file.seek(0) && file.write(bytes) == bytes.size();
                    },
                    kXlsxUnreadable},
        HostileCase{"relationshipTargetClimbsOut",
                    [](const QString& f) {
                        return XlsxFiles::writeZip(
                            f,
                            withEntry(XlsxFiles::parts(oneCellBook()), "xl/_rels/workbook.xml.rels", [](QByteArray& b) {
                                // The target is resolved from the xl folder, so three steps up
                                // lead above the root of the package.
                                b.replace("worksheets/sheet1.xml", "../../../etc/passwd");
                            }));
                    },
                    kXlsxUnreadable},
        HostileCase{"sharedStringsInflateToAGigabyte",
                    [](const QString& f) {
                        XlsxFiles::Book book = oneCellBook();
                        XlsxFiles::Entries entries = XlsxFiles::parts(book);
                        // oneCellBook sets no shared strings, so the relationship to the part
                        // written below is added by hand.
                        entries = withEntry(entries, "xl/_rels/workbook.xml.rels", [](QByteArray& b) {
                            b.replace("</Relationships>",
                                      "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/"
                                      "officeDocument/2006/relationships/sharedStrings\" "
                                      "Target=\"sharedStrings.xml\"/></Relationships>");
                        });
                        // 1 GiB of blanks (1 << 30 bytes) whose entry declares only 2000, so a
                        // check of the declared size alone would let it pass.
                        return XlsxFiles::writeZipWithBlankEntry(f, entries, "xl/sharedStrings.xml", "<sst><si><t>",
                                                                 qint64(1) << 30, "</t></si></sst>", 2000);
                    },
                    kXlsxTooLarge},
        // 4 MiB of blanks declaring 3 GiB: the workbook inflates a thousandfold past every floor.
        HostileCase{"sharedStringsDeclaringThreeGibibytes",
                    [](const QString& f) {
                        XlsxFiles::Entries entries = XlsxFiles::parts(oneCellBook());
                        // 3 << 30 is 3221225472, more than a signed 32-bit integer holds, hence
                        // quint32. Unlike the case above, no relationship to the part is added
                        // here.
                        return XlsxFiles::writeZipWithBlankEntry(f, entries, "xl/sharedStrings.xml", "<sst><si><t>",
                                                                 qint64(4) << 20, "</t></si></sst>", quint32(3) << 30);
                    },
                    "压缩包解压后体积异常~"},
        HostileCase{"tenMillionEmptySharedStrings",
                    [](const QString& f) {
                        XlsxFiles::Book book = oneCellBook();
                        // Ten million items of 5 bytes make about 50 MB of XML without any text,
                        // so it is the number of strings that has to be limited.
                        book.sharedStrings = "<sst>" + QByteArray("<si/>").repeated(10'000'000) + "</sst>";
                        return XlsxFiles::writeZip(f, XlsxFiles::parts(book));
                    },
                    kXlsxTooLarge},
        HostileCase{"oneValueAtTheLastCell",
                    [](const QString& f) {
                        XlsxFiles::Book book;
                        // The last cell of the largest sheet, row 1048576 and column 16384. One
                        // value there spans 2^34 cells, about 17 billion, if the grid is filled
                        // from the first cell.
                        book.sheets = {
                            XlsxFiles::worksheet("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")};
                        return XlsxFiles::writeZip(f, XlsxFiles::parts(book));
                    },
                    kXlsxTooLarge},
        HostileCase{"sharedIndexOutOfRange",
                    [](const QString& f) {
                        XlsxFiles::Book book;
                        // The table holds one string, at index 0, while the cell below asks for
                        // index 1, the first one past the end.
                        book.sharedStrings = "<sst><si><t>only</t></si></sst>";
                        book.sheets = {XlsxFiles::worksheet("<row><c t=\"s\"><v>1</v></c></row>")};
                        return XlsxFiles::writeZip(f, XlsxFiles::parts(book));
                    },
                    kXlsxUnreadable},
        HostileCase{"doctypeWithAnEntityInTheSheet",
                    [](const QString& f) {
                        XlsxFiles::Book book;
                        // Written out in full because the doctype must stand before the root
                        // element. The entities expand to just 20 letters, so the refusal cannot
                        // depend on the expanded size.
                        book.sheets = {"<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">]>"
                                       "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&a;&a;</t></is></c>"
                                       "</row></sheetData></worksheet>"};
                        return XlsxFiles::writeZip(f, XlsxFiles::parts(book));
                    },
                    kXlsxUnreadable},
        HostileCase{"noWorkbookPart",
                    [](const QString& f) {
                        XlsxFiles::Entries entries = XlsxFiles::parts(oneCellBook());
                        // Only the main part goes; the sheet and the other entries stay, so the
                        // zip itself remains readable.
                        entries.removeIf([](const auto& e) { return e.first == "xl/workbook.xml"; });
                        return XlsxFiles::writeZip(f, entries);
                    },
                    kXlsxUnreadable},
        HostileCase{"noSheets",
                    [](const QString& f) { return XlsxFiles::writeZip(f, XlsxFiles::parts(XlsxFiles::Book{})); },
                    kXlsxUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
