// The workbook reader on files written by an independent writer (libxlsxwriter) and, for what that
// writer never produces, by literal parts: values by type, dates in both systems, the grid, sheet order.

#include "QtPrinters.h"
#include "XlsxFiles.h"
#include "service/import/XlsxCellText.h"
#include "service/import/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

using ReadRows = XlsxReader::Rows;

// Each test gets its own temporary folder, so workbooks of one name in different tests never meet.
class XlsxReaderTest : public testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A failed read is recorded as a test failure but does not stop the test: the caller gets
    // empty rows, and its comparison then fails as well. Tests that need the error or special
    // limits call readRows themselves.
    ReadRows read(const QString& file)
    {
        auto rows = XlsxReader::readRows(file);
        EXPECT_TRUE(rows.ok()) << (rows.ok() ? "" : rows.error().message.toStdString());
        return rows.ok() ? *rows : ReadRows();
    }
    // Zips the literal parts and reads them back. Each call uses the same file name, so a second
    // book in one test takes the place of the first.
    ReadRows readBook(const XlsxFiles::Book& book)
    {
        const QString file = path("book.xlsx");
        EXPECT_TRUE(XlsxFiles::writeZip(file, XlsxFiles::parts(book)));
        return read(file);
    }

    QTemporaryDir m_dir;
};

QString utf8Text(const char* text)
{
    return QString::fromUtf8(text);
}

TEST_F(XlsxReaderTest, ValuesOfEveryTypeFromARealWriter)
{
    const QString file = path("values.xlsx");
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_write_string(sheet, 0, 0, "问题", nullptr);
    // The text looks like an escaped carriage return. It must come back letter for letter, since
    // this reader leaves such escapes undecoded.
    worksheet_write_string(sheet, 0, 1, "a_x000D_b", nullptr);
    // The values cover the shapes a double can take as text: 4.2000000000000002 must print as 4.2,
    // 1E+20 without an exponent, and 3.0 without a fraction.
    const double numbers[] = {42, 4.2000000000000002, 1E-3, 1E+20, 3.0, -1.5};
    for (int i = 0; i < 6; ++i)
        worksheet_write_number(sheet, 1, lxw_col_t(i), numbers[i], nullptr);
    worksheet_write_boolean(sheet, 2, 0, 1, nullptr);
    worksheet_write_boolean(sheet, 2, 1, 0, nullptr);
    // libxlsxwriter calculates nothing, so the result is passed in and stored as the cached value.
    // The sum 0.1 + 0.2 is not exactly 0.3 as a double, and the expected text "0.3" shows that it
    // is rounded for display.
    worksheet_write_formula_num(sheet, 3, 0, "=0.1+0.2", nullptr, 0.1 + 0.2);
    worksheet_write_formula_str(sheet, 3, 1, "=A1&B1", nullptr, "joined");
    lxw_rich_string_tuple boldPart = {bold, const_cast<char*>("bold")};
    lxw_rich_string_tuple plainPart = {nullptr, const_cast<char*>(" plain")};
    // libxlsxwriter finds the end of the runs by the closing null pointer.
    lxw_rich_string_tuple* rich[] = {&boldPart, &plainPart, nullptr};
    worksheet_write_rich_string(sheet, 4, 0, rich, nullptr);
    // The file is written at closing, which also frees the workbook with its sheets and formats,
    // so nothing may be read before this or used after it.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const ReadRows rows = read(file);
    ASSERT_EQ(rows.size(), 5);
    // The number row fills six columns, so this row of two texts is padded with four empty values.
    // The later rows are padded too, hence the mid(0, 2) on them.
    EXPECT_EQ(rows[0], (QStringList{utf8Text("问题"), "a_x000D_b", "", "", "", ""})) << "the escape is the importer's";
    EXPECT_EQ(rows[1], (QStringList{"42", "4.2", "0.001", "100000000000000000000", "3", "-1.5"}));
    EXPECT_EQ(rows[2].mid(0, 2), (QStringList{"true", "false"}));
    EXPECT_EQ(rows[3].mid(0, 2), (QStringList{"0.3", "joined"})) << "a formula gives its cached value";
    EXPECT_EQ(rows[4][0], "bold plain");
}

TEST_F(XlsxReaderTest, DatesAndTimesFromARealWriter)
{
    const QString file = path("dates.xlsx");
    lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* builtIn = workbook_add_format(book);
    // Index 14 is a built-in date format. It has no format code in the file, so the reader has to
    // know it by its number.
    format_set_num_format_index(builtIn, 14);
    lxw_format* custom = workbook_add_format(book);
    format_set_num_format(custom, "dd/mm/yyyy");
    lxw_format* time = workbook_add_format(book);
    format_set_num_format(time, "hh:mm:ss");
    lxw_format* both = workbook_add_format(book);
    format_set_num_format(both, "yyyy-mm-dd hh:mm");
    // The d, y and s of "days" stand inside quotes, so the cell stays the plain number 2.5.
    lxw_format* quoted = workbook_add_format(book);
    format_set_num_format(quoted, "0.0\" days\"");
    lxw_datetime day = {2024, 2, 29, 0, 0, 0};
    worksheet_write_datetime(sheet, 0, 0, &day, builtIn);
    worksheet_write_datetime(sheet, 0, 1, &day, custom);
    // Serial 60 is 29 February 1900, a day that never existed but that the 1900 system counts.
    // Serials 59 and 61 on either side of it must give 28 February and 1 March, so a plain day
    // count from one epoch would be wrong on one side.
    worksheet_write_number(sheet, 0, 2, 60, builtIn);
    worksheet_write_number(sheet, 0, 3, 0.5, time);
    // The whole part is the day and the fraction its time: 45000 is 2023-03-15, and 0.25 of 24
    // hours is 06:00.
    worksheet_write_number(sheet, 0, 4, 45000.25, both);
    worksheet_write_number(sheet, 0, 5, 2.5, quoted);
    worksheet_write_number(sheet, 0, 6, 59, builtIn);
    worksheet_write_number(sheet, 0, 7, 61, builtIn);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    EXPECT_EQ(read(file).value(0), (QStringList{"2024-02-29", "2024-02-29", "1900-02-29", "12:00:00",
                                                "2023-03-15 06:00:00", "2.5", "1900-02-28", "1900-03-01"}));
}

TEST_F(XlsxReaderTest, TheNineteenOFourSystemCountsFromItsOwnEpoch)
{
    XlsxFiles::Book book;
    book.date1904 = true;
    // A cell's s attribute is an index into cellXfs, so s="1" picks the second entry, the date
    // format 14.
    book.styles = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                  "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    // In the 1904 system serial 0 is 1904-01-01 itself, and 43524 is 1462 days later than in the
    // 1900 system: it matches serial 44986 there, 2023-03-01. C1 holds the same number without a
    // date style and must stay a number.
    book.sheets = {XlsxFiles::worksheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c>"
                                        "<c r=\"B1\" s=\"1\"><v>43524</v></c><c r=\"C1\"><v>43524</v></c></row>")};
    EXPECT_EQ(readBook(book), (ReadRows{{"1904-01-01", "2023-03-01", "43524"}}));
}

TEST_F(XlsxReaderTest, CustomFormatsAreDatesOnlyForLettersOutsideQuotesBracketsAndEscapes)
{
    using XlsxCellText::Kind;
    struct Case
    {
        const char* code;
        Kind kind;
    };
    // The number cases hide date letters where they do not count: the d of [Red], the quoted
    // "days" and the escaped \d. [h] is the exception, since brackets around a time letter mean
    // elapsed time. The letter m is read by its neighbours, as month in mmmm and as minutes after
    // h.
    const Case cases[] = {{"yyyy/mm/dd", Kind::Date},           {"[Red]0.00", Kind::Number},
                          {"0\" days\"", Kind::Number},         {"\\d0", Kind::Number},
                          {"h:mm AM/PM", Kind::Time},           {"[h]:mm", Kind::Time},
                          {"mmm d, yyyy h:mm", Kind::DateTime}, {"#,##0.00_);(#,##0.00)", Kind::Number},
                          {"[$-409]mmmm", Kind::Date},          {"General", Kind::Number}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(XlsxCellText::kindOfFormat(200, QString::fromLatin1(c.code)), c.kind);
    }
    // With no format code given, the kind must follow from the built-in number alone. The second
    // list holds the numbers just outside the date and time ranges, such as 13 and 23 around 14 to
    // 22.
    for (int id : {14, 17, 22, 45, 47})
        EXPECT_NE(XlsxCellText::kindOfFormat(id, QString()), Kind::Number) << id;
    for (int id : {0, 2, 13, 23, 44, 48})
        EXPECT_EQ(XlsxCellText::kindOfFormat(id, QString()), Kind::Number) << id;
}

TEST_F(XlsxReaderTest, LiteralPartsTheWriterNeverProduces)
{
    XlsxFiles::Book book;
    // The first string is split into two runs that must be joined to 漢字. The rPh element gives its
    // pronunciation, and its text must not be joined in.
    book.sharedStrings =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><r><t>漢</t></r><r><t>字</t></r><rPh sb=\"0\" eb=\"1\"><t>かん</t></rPh></si><si><t>s</t></si></sst>";
    book.sheets = {XlsxFiles::worksheet(
        // An error value, a formula without a cached value, an inline string, a cell without a value.
        "<row r=\"1\"><c r=\"A1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"B1\"><f>A1&amp;B1</f></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"F1\" s=\"0\"/></row>"
        // Rows and cells without their numbers are the next ones.
        "<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row><row><c r=\"B3\"><v>7</v></c><c><v>8</v></c></row>")};
    // The row without a number follows row 1 and becomes row 2, and the cell after B3 becomes C3,
    // which puts 8 in the third column. B1 has no cached value, so its formula text stands in,
    // with &amp; decoded.
    EXPECT_EQ(readBook(book), (ReadRows{{"#DIV/0!", "A1&B1", "inline"}, {utf8Text("漢字"), "s", ""}, {"", "7", "8"}}))
        << "the phonetic run is left out; the valueless F1 makes no column used";
}

TEST_F(XlsxReaderTest, PartsInLessCommonXmlReadAlikeAndCountEveryCellOnce)
{
    const QByteArray cells = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>2</v></c></row>";
    XlsxFiles::Book book;
    book.sharedStrings =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>q</t></si></sst>";
    book.sheets = {XlsxFiles::worksheet(cells)};
    // The same cells without comments give the reference that the commented parts have to match.
    const ReadRows plain = readBook(book);
    ASSERT_EQ(plain, (ReadRows{{"q", "2"}}));

    // Comments after the values: each part is read a second time from its start, by the general reader.
    book.sharedStrings.replace("</sst>", "<!-- by hand --></sst>");
    book.sheets = {XlsxFiles::worksheet(cells + "<!-- by hand -->")};
    const QString file = path("comments.xlsx");
    ASSERT_TRUE(XlsxFiles::writeZip(file, XlsxFiles::parts(book)));
    // The sheet has two cells and the limit allows exactly two. If the cells counted before the
    // second reading were kept, the total would reach four and the read would fail.
    XlsxReader::Limits exact;
    exact.maxCells = 2;
    auto rows = XlsxReader::readRows(file, exact);
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    EXPECT_EQ(*rows, plain);
}

TEST_F(XlsxReaderTest, TheGridRunsFromTheFirstCellToTheLastUsedOnes)
{
    XlsxFiles::Book book;
    book.sheets = {// Ragged rows: the longest sets the width of all.
                   XlsxFiles::worksheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                        "<row r=\"2\"><c r=\"A2\"><v>2</v></c><c r=\"C2\"><v>3</v></c></row>"),
                   // An empty sheet adds nothing.
                   XlsxFiles::worksheet(""),
                   // Data from C3: the rows above and the columns left of it are empty values.
                   XlsxFiles::worksheet("<row r=\"3\"><c r=\"C3\"><v>9</v></c></row>")};
    // The sheets are appended one below the other in a single grid. The width of three comes from
    // C2 and C3, so the one-cell first row is padded to it, and the two rows above C3 are kept as
    // blanks.
    EXPECT_EQ(readBook(book), (ReadRows{{"1", "", ""}, {"2", "", "3"}, {"", "", ""}, {"", "", ""}, {"", "", "9"}}));
}

TEST_F(XlsxReaderTest, SheetsComeInTheWorkbooksOrderAndChartSheetsAreSkipped)
{
    XlsxFiles::Book book;
    book.sheets = {XlsxFiles::worksheet("<row><c><v>1</v></c></row>"),
                   XlsxFiles::worksheet("<row><c><v>2</v></c></row>"),
                   "<chartsheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetPr/>"
                   "<drawing/></chartsheet>"};
    XlsxFiles::Entries entries = XlsxFiles::parts(book);
    for (auto& [name, bytes] : entries)
        if (name == "xl/workbook.xml") {
            // sheet2.xml listed first, the chart sheet between.
            bytes.replace("r:id=\"rId1\"", "r:id=\"rIdX\"").replace("r:id=\"rId2\"", "r:id=\"rId1\"");
            // The placeholder makes the swap possible. Turning rId1 straight into rId2 would leave
            // two entries with one id, and the next replacement would change both.
            bytes.replace("r:id=\"rIdX\"", "r:id=\"rId2\"");
            // replace() does nothing when the text is not found, so these edits depend on the
            // exact spelling that XlsxFiles::parts writes. The chart's entry moves to the head of
            // the list and must still add no row.
            bytes.replace("<sheet name=\"Sheet3\" sheetId=\"3\" r:id=\"rId3\"/>", "");
            bytes.replace("<sheets>", "<sheets><sheet name=\"Chart\" sheetId=\"3\" r:id=\"rId3\"/>");
        }
    const QString file = path("order.xlsx");
    ASSERT_TRUE(XlsxFiles::writeZip(file, entries));
    EXPECT_EQ(read(file), (ReadRows{{"2"}, {"1"}}));

    // A real writer's chart sheet beside a worksheet.
    const QString real = path("chart.xlsx");
    lxw_workbook* written = workbook_new(QFile::encodeName(real).constData());
    lxw_worksheet* data = workbook_add_worksheet(written, nullptr);
    worksheet_write_number(data, 0, 0, 5, nullptr);
    lxw_chartsheet* chartsheet = workbook_add_chartsheet(written, nullptr);
    lxw_chart* chart = workbook_add_chart(written, LXW_CHART_COLUMN);
    chart_add_series(chart, nullptr, "=Sheet1!$A$1:$A$1");
    chartsheet_set_chart(chartsheet, chart);
    ASSERT_EQ(workbook_close(written), LXW_NO_ERROR);
    EXPECT_EQ(read(real), (ReadRows{{"5"}}));
}

} // namespace
