// The fast reader of sheet and shared-string parts against QXmlStreamReader: on what it takes it must
// read exactly the same, and on everything that reader refuses it must give up.

#include "QtPrinters.h"
#include "service/import/XlsxXmlScanner.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The comparison is limited to these attributes. Others, such as spans, may be passed over by the
// scanner without a difference in the traces.
constexpr const char* kAskedAttributes[] = {"r", "t", "s"};

// Text is compared inside these elements alone. Whitespace between rows never enters a trace, so
// neither reader has to report it.
bool isTextElement(QStringView name)
{
    return name == QLatin1String("v") || name == QLatin1String("t") || name == QLatin1String("f");
}

// The elements, the attributes the workbook reader asks for and the texts it reads, as one line.
QString scannerTrace(const QByteArray& xml, bool& gaveUp)
{
    // The scanner works on the bytes passed in, and its verdict is asked for once the loop has
    // ended, because it may give up at any point after it has already returned elements.
    XlsxXmlScanner scanner(xml);
    QString trace;
    while (scanner.next()) {
        const QString name = scanner.name();
        if (scanner.isEndElement()) {
            trace += QStringLiteral("</%1>").arg(name);
            continue;
        }
        trace += QLatin1Char('<') + name;
        for (const char* attribute : kAskedAttributes) {
            const QStringView value = scanner.attribute(QLatin1StringView(attribute));
            // An absent attribute and an empty one look alike here, as they do in the reference
            // trace.
            if (!value.isEmpty()) trace += QStringLiteral(" %1=%2").arg(QLatin1String(attribute), value);
        }
        trace += QLatin1Char('>');
        // readText() takes the end tag along with the text, so the loop never meets that tag and
        // it is added by hand. <v></v> and <v/> must therefore both give "<v></v>".
        if (isTextElement(name)) trace += scanner.readText() + QStringLiteral("</%1>").arg(name);
    }
    gaveUp = scanner.gaveUp();
    return trace;
}

QString qtTrace(const QByteArray& xml, bool& failed)
{
    QXmlStreamReader reader(xml);
    QString trace;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.name().toString();
        if (reader.isEndElement()) {
            trace += QStringLiteral("</%1>").arg(name);
        } else if (reader.isStartElement()) {
            trace += QLatin1Char('<') + name;
            for (const char* attribute : kAskedAttributes) {
                const QStringView value = reader.attributes().value(QLatin1String(attribute));
                if (!value.isEmpty()) trace += QStringLiteral(" %1=%2").arg(QLatin1String(attribute), value);
            }
            trace += QLatin1Char('>');
            // SkipChildElements keeps the reference from reporting an error on a nested element:
            // <v>1<b/>2</v> reads as "12" here, while the scanner is expected to give up on it.
            if (isTextElement(name))
                trace +=
                    reader.readElementText(QXmlStreamReader::SkipChildElements) + QStringLiteral("</%1>").arg(name);
        }
    }
    // An error ends the loop, because atEnd() is also true after one, so a damaged document leaves
    // a partial trace and sets this flag.
    failed = reader.hasError();
    return trace;
}

// Either the scanner gave up, or both readers read the document alike and QXmlStreamReader found no fault.
::testing::AssertionResult readsAlike(const QByteArray& xml, bool* taken = nullptr)
{
    bool gaveUp = false;
    bool failed = false;
    const QString fast = scannerTrace(xml, gaveUp);
    const QString reference = qtTrace(xml, failed);
    // Set before any return, so the caller learns the scanner's choice even when the comparison
    // fails.
    if (taken) *taken = !gaveUp;
    // Giving up is tested first because it is right for any input, and the partial trace read up
    // to then means nothing. The two checks after it apply to documents that were taken.
    if (gaveUp) return ::testing::AssertionSuccess();
    if (failed)
        return ::testing::AssertionFailure() << "taken although QXmlStreamReader refuses: " << xml.toStdString();
    if (fast != reference)
        return ::testing::AssertionFailure() << "read apart:\n  " << fast.toStdString() << "\n  "
                                             << reference.toStdString() << "\n  of " << xml.toStdString();
    return ::testing::AssertionSuccess();
}

struct XmlCase
{
    const char* name;
    QByteArray xml;
    bool taken; // read by the scanner rather than given up
};

// A sheet that stays inside the plain form but uses much of it: a declaration, unused namespaces,
// single quotes and spaces around '=', named, decimal and hexadecimal references, raw UTF-8, a
// line feed in a text, and an empty element. The damage test below starts from these bytes too, so
// a construct added here is also tried in damaged form.
const QByteArray kSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
    "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
    "<dimension ref=\"A1:C2\"/><sheetData>"
    "<row r=\"1\" spans=\"1:3\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
    "<c r=\"B1\" s=\"2\"><v>4.2</v></c><c r='C1' t = 'inlineStr'><is><t xml:space=\"preserve\"> a &amp; b </t>"
    "</is></c></row>\n"
    "<row r=\"2\"><c r=\"A2\" t=\"str\"><f>A1&amp;B1</f><v>x&lt;y&#x4E2D;&#20013;\n\xE6\x96\x87</v></c><c r=\"B2\"/>"
    "</row></sheetData><pageMargins left=\"0.7\" right=\"0.7\"/></worksheet>";

// Plain parts are taken and read alike; everything outside the plain form is given up, never misread.
TEST(XlsxXmlScanner, TakesPlainPartsAndGivesUpOnTheRest)
{
    // The last column is checked besides the readings, since a scanner that gave up on everything
    // would pass readsAlike without reading a thing. Some refused documents are valid XML, such as
    // those with comments or CDATA.
    const XmlCase cases[] = {
        {"a sheet as spreadsheets write it", kSheet, true},
        {"no declaration", "<sst count=\"1\"><si><t>q</t></si><si><r><t>a</t></r><r><t>b</t></r></si></sst>", true},
        {"prefixed elements", "<x:sst xmlns:x=\"urn:x\"><x:si><x:t>q</x:t></x:si></x:sst>", true},
        {"empty texts", "<c><v></v><v/><t>  </t></c>", true},
        {"a comment", "<sst><!-- c --><si><t>q</t></si></sst>", false},
        {"CDATA", "<sst><si><t><![CDATA[<b>]]></t></si></sst>", false},
        {"a processing instruction", "<?xml version=\"1.0\"?><?pi x?><sst/>", false},
        {"a DTD", "<!DOCTYPE sst [<!ENTITY e \"x\">]><sst><si><t>&e;</t></si></sst>", false},
        {"a byte order mark", "\xEF\xBB\xBF<sst/>", false},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sst/>", false},
        {"a carriage return in a text", "<sst><si><t>a\r\nb</t></si></sst>", false},
        {"a carriage return as a reference", "<sst><si><t>a&#13;b</t></si></sst>", false},
        {"an undeclared prefix", "<sst><x:si/></sst>", false},
        {"an undeclared entity", "<sst><si><t>&nbsp;</t></si></sst>", false},
        {"a mismatched end", "<sst><si></sst></si>", false},
        {"a truncated part", "<sst><si><t>q</t>", false},
        {"a repeated attribute", "<c r=\"A1\" r=\"A2\"/>", false},
        {"invalid UTF-8", "<sst><si><t>\xC3\x28</t></si></sst>", false},
        {"a control character", "<sst><si><t>\x01</t></si></sst>", false},
        {"text after the root", "<sst/>x", false},
        {"a second root", "<sst/><sst/>", false},
        {"'<' in an attribute", "<c r=\"<\"/>", false},
        {"attributes without a space", "<c r=\"A1\"t=\"s\"/>", false},
        {"a reference in an asked attribute", "<c r=\"A&#49;\"/>", false},
        {"an element inside a text", "<c><v>1<b/>2</v></c>", false},
        {"']]>' in a text", "<c><v>]]></v></c>", false},
    };
    for (const XmlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of what is expected, so the check below fails if readsAlike does
        // not set it.
        bool taken = !c.taken;
        EXPECT_TRUE(readsAlike(c.xml, &taken));
        EXPECT_EQ(taken, c.taken);
    }
}

// Every cut of a sheet, and every byte of it changed or preceded by one of the bytes markup is made of:
// what the scanner takes, it reads as the reference does.
TEST(XlsxXmlScanner, DamagedPartsAreReadAlikeOrGivenUp)
{
    // Cut 0 is the empty document and the last cut lacks one byte, so no cut is the whole sheet.
    for (qsizetype cut = 0; cut < kSheet.size(); ++cut)
        ASSERT_TRUE(readsAlike(kSheet.first(cut))) << "cut at " << cut;
    // Besides markup characters the list holds control bytes, a NUL, and \x80 and \xC3, which
    // break UTF-8 when they stand alone. With 27 bytes, each position is tried in 54 variants.
    const char bytes[] = {'<', '>', '&', '"',  '\'', '/',  ':',    '=',    ' ',    ';', '#', 'x', '1', 'a',
                          '-', '.', '_', '\r', '\n', '\t', '\x01', '\x80', '\xC3', ']', '?', '!', '\0'};
    for (qsizetype at = 0; at < kSheet.size(); ++at) {
        for (const char byte : bytes) {
            // Each variant starts from a fresh copy, so just one byte differs from the sheet and a
            // failure can be repeated from the position in the message.
            QByteArray changed = kSheet;
            changed[at] = byte;
            ASSERT_TRUE(readsAlike(changed)) << "byte " << at << " changed";
            ASSERT_TRUE(readsAlike(QByteArray(kSheet).insert(at, byte))) << "byte inserted at " << at;
        }
    }
}

} // namespace
