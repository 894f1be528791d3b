/*
 * Reads an .xlsx workbook into rows of cell texts, its sheets stacked in the workbook's order.
 * readRows checks the file and opens the archive; readPackage then follows relationships from the
 * package to the workbook, and from there to the shared strings, the styles and the sheets.
 * Strings and styles have to be read before the sheets, because cells refer to both by position.
 * Shared strings and sheets go through XlsxXmlScanner first and fall back to QXmlStreamReader, so
 * their reading code is written once as templates over either cursor. The first refusal ends the
 * reading and travels up as an Error, which noticeFor turns into the text to show.
 */
#include "XlsxReader.h"

#include "XlsxCellText.h"
#include "XlsxXmlScanner.h"
#include "common/Log.h"
#include "common/ZipEntryReader.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <vector>

namespace XlsxReader {
namespace {

using enum QXmlStreamReader::TokenType;

// The last column is XFD: 24 * 676 + 6 * 26 + 4 = 16384. Both limits count from 1, while the rows
// and columns kept in the code count from 0.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

Error unreadable(const QString& why)
{
    return Error{kUnreadable, why};
}

Error tooLarge(const QString& why)
{
    return Error{kTooLarge, why};
}

// What the archive reader refused, in this reader's codes.
Error archiveRefusal(const Error& error)
{
    // These two codes have notices of their own; any other refusal becomes kUnreadable, with its
    // message kept for the log.
    if (error.code == ZipUtil::kOverLimits) return tooLarge(error.message);
    if (error.code == ZipUtil::kInflatesAbnormally) return Error{kInflatesAbnormally, error.message};
    return unreadable(error.message);
}

// The package: its parts read one at a time into memory, each against the part cap.
struct Package
{
    ZipUtil::EntryReader zip;
    // Only a reference, so the limits have to outlive the package.
    const Limits& limits;

    Expected<QByteArray> part(const QString& name) const
    {
        auto bytes = zip.read(name, limits.maxPartBytes);
        if (bytes) return bytes;
        return archiveRefusal(bytes.error());
    }
};

// Reads the next token; false at the end or on an error. A DTD that declares entities stops the reading:
// Qt expands internal entities, so one small part could grow without bound.
bool nextToken(QXmlStreamReader& xml, bool& refused)
{
    if (xml.atEnd()) return false;
    const auto token = xml.readNext();
    // The DTD comes before the root element, so reading stops before an entity in the content can
    // be expanded.
    if (token == DTD && !xml.entityDeclarations().isEmpty()) {
        refused = true;
        return false;
    }
    return token != Invalid;
}

// To be called after a nextToken loop, which ends the same way at the end of the part, on an error
// and on a refusal. The refusal is asked first because it leaves no error in the reader.
Expected<void> finished(const QXmlStreamReader& xml, bool refused, const QString& part)
{
    if (refused) return unreadable(QStringLiteral("%1 declares entities").arg(part));
    if (xml.hasError()) return unreadable(QStringLiteral("%1 is no well-formed XML: %2").arg(part, xml.errorString()));
    return success();
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash the index is -1, so the
// folder is empty and the whole name follows "_rels/".
QString relsPathOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// `target` taken relative to the folder of `source`, kept inside the package.
Expected<QString> resolveTarget(const QString& source, const QString& rawTarget)
{
    // Decoded before the checks, so that a colon, a slash or ".." written as a percent code meets
    // them too.
    const QString target = QUrl::fromPercentEncoding(rawTarget.toUtf8());
    if (target.isEmpty() || target.contains(QLatin1Char(':')) || target.startsWith(QStringLiteral("//")))
        return unreadable(QStringLiteral("the target %1 lies outside the workbook").arg(rawTarget));
    QStringList parts;
    // A leading slash counts from the package's root, otherwise the source's folder is the start:
    // from "xl/workbook.xml", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml" and
    // "../a.xml" gives "a.xml". The empty source of the package itself splits into one empty
    // piece, whose removal leaves the root.
    if (!target.startsWith(QLatin1Char('/'))) {
        parts = source.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".")) continue;
        if (piece == QLatin1String("..")) {
            if (parts.isEmpty())
                return unreadable(QStringLiteral("the target %1 climbs out of the workbook").arg(rawTarget));
            parts.removeLast();
            continue;
        }
        parts.append(piece);
    }
    // Reached when the steps cancel out, as with ".." from "xl/workbook.xml".
    if (parts.isEmpty()) return unreadable(QStringLiteral("the target %1 names no part").arg(rawTarget));
    return parts.join(QLatin1Char('/'));
}

// A target that cannot be used is kept with its refusal instead of failing at once: an external
// link that nothing here follows must not cost the user the whole workbook. Whoever follows the
// relationship returns the refusal.
struct Relationship
{
    QString id;
    QString type;
    QString target; // resolved; "" when it could not be
    Error refusal;
};

// The relationships of `source`; none when it has no relationship part.
Expected<QList<Relationship>> relationshipsOf(const Package& package, const QString& source)
{
    // An empty source stands for the package itself.
    const QString relsPath = source.isEmpty() ? QStringLiteral("_rels/.rels") : relsPathOf(source);
    if (!package.zip.contains(relsPath)) return QList<Relationship>();
    auto bytes = package.part(relsPath);
    if (!bytes) return bytes.error();
    QList<Relationship> found;
    QXmlStreamReader xml(*bytes);
    bool refused = false;
    while (nextToken(xml, refused)) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship")) continue;
        const auto attributes = xml.attributes();
        Relationship relationship{attributes.value(QLatin1String("Id")).toString(),
                                  attributes.value(QLatin1String("Type")).toString(), QString(), Error{}};
        // An external target is no part name, so it is not resolved.
        if (attributes.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) ==
            0) {
            relationship.refusal = unreadable(QStringLiteral("the relationship %1 is external").arg(relationship.id));
        } else {
            auto target = resolveTarget(source, attributes.value(QLatin1String("Target")).toString());
            if (target)
                relationship.target = *target;
            else
                relationship.refusal = target.error();
        }
        found.append(relationship);
    }
    if (auto outcome = finished(xml, refused, relsPath); !outcome) return outcome.error();
    return found;
}

// The part a relationship of the given type ("…/officeDocument") leads to, "" when none does.
Expected<QString> targetOfType(const QList<Relationship>& relationships, QLatin1String typeSuffix)
{
    for (const Relationship& relationship : relationships) {
        // Matching the end takes both the transitional and the strict type addresses; the slash in
        // the suffix makes the last segment match as a whole.
        if (!relationship.type.endsWith(typeSuffix)) continue;
        // The refusal, not "", since callers take "" to mean that there is no such relationship.
        if (relationship.target.isEmpty()) return relationship.refusal;
        return relationship.target;
    }
    return QString();
}

// QXmlStreamReader behind the element-reading calls of XlsxXmlScanner: the reader of every part, and of
// the large ones where the scanner gives up.
class QtXmlCursor
{
public:
    explicit QtXmlCursor(const QByteArray& bytes) : m_xml(bytes) {}
    bool next() { return nextToken(m_xml, m_refused); }
    bool isStartElement() const { return m_xml.isStartElement(); }
    bool isEndElement() const { return m_xml.isEndElement(); }
    QStringView name() const { return m_xml.name(); }
    QStringView attribute(QLatin1StringView qualifiedName)
    {
        // The returned view looks into these attributes, so they are held in a member. The next
        // call replaces them: copy the text, or be done with it, before asking for another
        // attribute.
        m_attributes = m_xml.attributes();
        return m_attributes.value(qualifiedName);
    }
    // Reads through the element's end tag, so the caller's loop does not meet that tag.
    QString readText() { return m_xml.readElementText(QXmlStreamReader::SkipChildElements); }
    Expected<void> finish(const QString& part) const { return finished(m_xml, m_refused, part); }

private:
    QXmlStreamReader m_xml;
    QXmlStreamAttributes m_attributes;
    bool m_refused = false;
};

// The templates below call finish for either cursor, and the overload picks what has to be checked
// at the end.
Expected<void> finish(const QtXmlCursor& xml, const QString& part)
{
    return xml.finish(part);
}

// The scanner refuses nothing: whatever it does not take, it gives up on.
Expected<void> finish(const XlsxXmlScanner&, const QString&)
{
    return success();
}

// Reads a large part with the scanner and, where it gives up, again from the start with QXmlStreamReader.
template <typename Read> auto readLargePart(const QByteArray& bytes, Read read)
{
    // The callable may run twice, so it has to build its result from nothing each time and undo
    // what it changed outside. Both runs must return the same type.
    XlsxXmlScanner scanner(bytes);
    auto result = read(scanner);
    // Asked before the result is used, because finish reports success for a scanner in any state:
    // a part read halfway would pass for a whole one. An error from that run is dropped with it.
    if (!scanner.gaveUp()) return result;
    QtXmlCursor cursor(bytes);
    return read(cursor);
}

// The text of an <si> or <is> element: its <t>, or its rich runs joined, without phonetic runs.
template <typename Cursor> QString stringItem(Cursor& xml)
{
    QString text;
    // Depth inside phonetic runs, whose text tells how the characters are read and is not part of
    // the cell. Runs "Tok" and "yo" outside them join to "Tokyo". The loop starts after the item's
    // start tag and goes through its end tag.
    int phonetic = 0;
    while (xml.next()) {
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == QLatin1String("si") || xml.name() == QLatin1String("is"))
                break;
        }
    }
    return text;
}

template <typename Cursor>
Expected<QStringList> sharedStringsFrom(Cursor& xml, const Limits& limits, const QString& part)
{
    QStringList strings;
    qint64 characters = 0;
    // The declared count sizes nothing: a file may claim any number.
    while (xml.next()) {
        // An item without text still adds an empty string: cells refer to strings by position, and
        // a gap would shift those after it.
        if (!xml.isStartElement() || xml.name() != QLatin1String("si")) continue;
        // Checked before the item is read, so a list of exactly the allowed length passes.
        if (strings.size() >= limits.maxSharedStrings)
            return tooLarge(QStringLiteral("more shared strings than allowed"));
        strings.append(stringItem(xml));
        characters += strings.last().size();
        // The sum over the strings so far, as a few very long strings can weigh as much as many
        // short ones.
        if (characters > limits.maxSharedStringChars)
            return tooLarge(QStringLiteral("shared strings longer than allowed"));
    }
    if (auto outcome = finish(xml, part); !outcome) return outcome.error();
    return strings;
}

Expected<QStringList> sharedStrings(const Package& package, const QString& part)
{
    // A workbook may do without shared strings; a cell that still refers to one is then refused in
    // cellText as out of range.
    if (part.isEmpty()) return QStringList();
    auto bytes = package.part(part);
    if (!bytes) return bytes.error();
    return readLargePart(*bytes, [&](auto& xml) { return sharedStringsFrom(xml, package.limits, part); });
}

// The kind of number format of every cell style (`s` of a cell), in the order of `cellXfs`.
Expected<std::vector<XlsxCellText::Kind>> cellKinds(const Package& package, const QString& part)
{
    std::vector<XlsxCellText::Kind> kinds;
    if (part.isEmpty()) return kinds;
    auto bytes = package.part(part);
    if (!bytes) return bytes.error();
    // Custom format codes by id. The styles part lists them ahead of cellXfs, so they are known
    // when the cell styles are met.
    QHash<int, QString> codes;
    QXmlStreamReader xml(*bytes);
    bool refused = false;
    // The part has xf elements in cellStyleXfs as well; counting those would shift the positions
    // that cells refer to.
    bool inCellXfs = false;
    while (nextToken(xml, refused)) {
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) inCellXfs = false;
        if (!xml.isStartElement()) continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                         attributes.value(QLatin1String("formatCode")).toString());
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
            // A built-in id has no entry in the codes and is judged by its number: 14 is a date.
            // Id 164 with the code "yyyy-mm-dd" is a date by its letters. A missing id reads as 0,
            // a plain number.
            const int id = attributes.value(QLatin1String("numFmtId")).toInt();
            kinds.push_back(XlsxCellText::kindOfFormat(id, codes.value(id)));
        }
    }
    if (auto outcome = finished(xml, refused, part); !outcome) return outcome.error();
    return kinds;
}

struct WorkbookPart
{
    bool date1904 = false;
    QStringList relationshipIds; // the sheets in the workbook's order
};

Expected<WorkbookPart> workbookPart(const Package& package, const QString& part)
{
    auto bytes = package.part(part);
    if (!bytes) return bytes.error();
    WorkbookPart workbook;
    QXmlStreamReader xml(*bytes);
    bool refused = false;
    while (nextToken(xml, refused)) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            // A missing flag leaves the 1900 date system.
            const auto flag = xml.attributes().value(QLatin1String("date1904"));
            workbook.date1904 = flag == QLatin1String("1") || flag == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            // r:id, whatever prefix the relationships namespace has (transitional or strict).
            QString id;
            // The namespace is what tells this id from a plain attribute of the same name, since
            // an attribute without a prefix has none.
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            workbook.relationshipIds.append(id);
        }
    }
    if (auto outcome = finished(xml, refused, part); !outcome) return outcome.error();
    return workbook;
}

// Row and column count from 0, and the text is not empty: sheetCellsFrom leaves empty cells out.
struct Cell
{
    int row;
    int column;
    QString text;
};

// A sheet as the list of its filled cells, not as a grid. With no filled cell the last row and
// column stay -1, which makes a grid of 0 by 0.
struct SheetCells
{
    bool hasData = false; // chart and dialog sheets have no sheetData
    std::vector<Cell> cells;
    int lastRow = -1;
    int lastColumn = -1;
};

// "C3" → column 2, row 2; false for a reference outside the sheet's grid.
bool parseReference(QStringView reference, int& row, int& column)
{
    qsizetype i = 0;
    int col = 0;
    // Letters are digits in base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28, hence column 27 and
    // row 11. Stopping at three letters keeps the number small enough never to overflow.
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t c = reference[i].toUpper().unicode();
        if (c < u'A' || c > u'Z' || i >= 3) return false;
        col = col * 26 + (c - u'A' + 1);
    }
    // Needs at least one letter and something after the letters.
    if (i == 0 || i == reference.size() || col > kMaxColumns) return false;
    bool ok = false;
    const int r = reference.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRows) return false;
    // Written only once the whole reference holds, so a refused one leaves the caller's values
    // alone.
    row = r - 1;
    column = col - 1;
    return true;
}

// What the cells of all sheets share. It refers to locals of readPackage and must not outlive
// them; the count is a reference so that it goes on from sheet to sheet although the context is
// const.
struct SheetContext
{
    const QStringList& strings;
    const std::vector<XlsxCellText::Kind>& kinds;
    bool date1904;
    const Limits& limits;
    qint64& valuedCells;
};

// The text of one cell from its type, style and children; "" with `hasValue` false for a cell that holds
// nothing.
template <typename Cursor> Expected<QString> cellText(Cursor& xml, const SheetContext& context, bool& hasValue)
{
    // Both attributes are taken before the first next(), while the cursor still stands on the
    // cell's start tag. The type is copied because asking for the style replaces the attributes.
    const QString type = xml.attribute(QLatin1String("t")).toString();
    // A missing style reads as 0, the first cell style.
    const qsizetype style = xml.attribute(QLatin1String("s")).toInt();
    QString value;
    QString formula;
    QString inlineText;
    bool hasV = false;
    bool hasInline = false;
    while (xml.next()) {
        if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("v")) {
            value = xml.readText();
            hasV = true;
        } else if (xml.name() == QLatin1String("f")) {
            formula = xml.readText();
        } else if (xml.name() == QLatin1String("is")) {
            inlineText = stringItem(xml);
            hasInline = true;
        }
    }
    // Set ahead of the returns below; only the way out at the end, with nothing found, takes it
    // back.
    hasValue = true;
    if (type == QLatin1String("inlineStr")) {
        if (hasInline) return inlineText;
    } else if (hasV) {
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qint64 index = value.trimmed().toLongLong(&ok);
            // Refuses the workbook, as any other text put here would be a wrong value on a card.
            if (!ok || index < 0 || index >= context.strings.size())
                return unreadable(QStringLiteral("a shared string index %1 out of range").arg(value));
            return context.strings[index];
        }
        if (type == QLatin1String("b"))
            return value.trimmed() == QLatin1String("1")   ? QStringLiteral("true")
                   : value.trimmed() == QLatin1String("0") ? QStringLiteral("false")
                                                           : value;
        // These types carry their text ready to show, so no number format applies.
        if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) return value;
        // A style outside the list, as when there is no styles part, counts as a plain number. In
        // the 1900 system "45292" comes out as "2024-01-01" under a date style and as "45292"
        // under a number style.
        const auto kind = style >= 0 && size_t(style) < context.kinds.size() ? context.kinds[size_t(style)]
                                                                             : XlsxCellText::Kind::Number;
        return XlsxCellText::dateText(value, kind, context.date1904);
    }
    // A formula without a cached value: its text is all there is.
    if (!formula.isEmpty()) return formula;
    hasValue = false;
    return QString();
}

template <typename Cursor>
Expected<SheetCells> sheetCellsFrom(Cursor& xml, const QString& part, qsizetype partBytes, const SheetContext& context)
{
    SheetCells sheet;
    // A valued cell takes some 30 bytes of its part (<c r="A1" t="s"><v>0</v></c>): room for all at once,
    // as regrowing copies every cell into fresh memory; never more than the cap allows.
    sheet.cells.reserve(size_t(qMin<qint64>(partBytes / 32, context.limits.maxCells - context.valuedCells + 1)));
    // The position of the row and cell last met, -1 before the first, so that an element without a
    // reference takes the next place.
    int row = -1;
    int column = -1;
    while (xml.next()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("sheetData")) {
            sheet.hasData = true;
        } else if (xml.name() == QLatin1String("row")) {
            const auto r = xml.attribute(QLatin1String("r"));
            bool ok = false;
            const int number = r.toInt(&ok);
            if (r.isEmpty())
                ++row; // a row without its number is the next one
            else if (ok && number >= 1 && number <= kMaxRows)
                row = number - 1;
            else
                return unreadable(QStringLiteral("%1 has a row numbered %2").arg(part, r.toString()));
            // Guards the counted rows; a row with its own number was checked above.
            if (row >= kMaxRows) return unreadable(QStringLiteral("%1 has rows past the grid").arg(part));
            column = -1;
        } else if (xml.name() == QLatin1String("c")) {
            const auto r = xml.attribute(QLatin1String("r"));
            // A cell met before any row belongs to the first one. A reference, where there is one,
            // sets the row itself and overrides the row's number.
            int cellRow = qMax(row, 0);
            // A cell without a reference follows the last one: after "C3", which is column 2, it
            // lands in column 3.
            if (r.isEmpty()) {
                ++column;
                if (column >= kMaxColumns) return unreadable(QStringLiteral("%1 has cells past the grid").arg(part));
            } else if (!parseReference(r, cellRow, column)) {
                return unreadable(QStringLiteral("%1 has a cell named %2").arg(part, r.toString()));
            }
            bool hasValue = false;
            // Leaves the cursor at the cell's end tag, so the loop goes on with the next cell.
            auto text = cellText(xml, context, hasValue);
            if (!text) return text.error();
            // A cell holding nothing, or an empty text, makes no row or column used.
            if (!hasValue || text->isEmpty()) continue;
            // Counts over all sheets of the workbook, and exactly maxCells still pass.
            if (++context.valuedCells > context.limits.maxCells)
                return tooLarge(QStringLiteral("more cells than allowed"));
            sheet.lastRow = qMax(sheet.lastRow, cellRow);
            sheet.lastColumn = qMax(sheet.lastColumn, column);
            sheet.cells.push_back({cellRow, column, std::move(*text)});
        }
    }
    // An XML error ends the loop like a normal end; without this check the cells up to it would
    // pass for the whole sheet.
    if (auto outcome = finish(xml, part); !outcome) return outcome.error();
    return sheet;
}

Expected<SheetCells> sheetCells(const Package& package, const QString& part, const SheetContext& context)
{
    auto bytes = package.part(part);
    if (!bytes) return bytes.error();
    // With 100 cells counted earlier and 40 more met before the scanner gives up, the second
    // reading starts from 100 again and not from 140. Otherwise those 40 would count twice against
    // the cap.
    const qint64 valuedBefore = context.valuedCells;
    return readLargePart(*bytes, [&](auto& xml) {
        context.valuedCells = valuedBefore; // counted again when the part is read again
        return sheetCellsFrom(xml, part, bytes->size(), context);
    });
}

Expected<Rows> readPackage(const Package& package)
{
    auto packageRels = relationshipsOf(package, QString());
    if (!packageRels) return packageRels.error();
    auto workbookPath = targetOfType(*packageRels, QLatin1String("/officeDocument"));
    if (!workbookPath) return workbookPath.error();
    // The workbook part is a must, whereas an empty path for strings or styles below just gives
    // empty lists.
    if (workbookPath->isEmpty()) return unreadable(QStringLiteral("no workbook part"));
    auto workbook = workbookPart(package, *workbookPath);
    if (!workbook) return workbook.error();
    auto workbookRels = relationshipsOf(package, *workbookPath);
    if (!workbookRels) return workbookRels.error();
    auto stringsPath = targetOfType(*workbookRels, QLatin1String("/sharedStrings"));
    if (!stringsPath) return stringsPath.error();
    auto stylesPath = targetOfType(*workbookRels, QLatin1String("/styles"));
    if (!stylesPath) return stylesPath.error();
    auto strings = sharedStrings(package, *stringsPath);
    if (!strings) return strings.error();
    auto kinds = cellKinds(package, *stylesPath);
    if (!kinds) return kinds.error();

    qint64 valuedCells = 0;
    const SheetContext context{*strings, *kinds, workbook->date1904, package.limits, valuedCells};
    std::vector<SheetCells> sheets;
    // The places in all grids, empty ones included, as each will hold a text in the result. A
    // single value in the grid's last corner asks for 16384 * 1048576 = 17179869184 places, more
    // than an int holds, so the product is taken in 64 bits and checked before any row is made.
    qint64 gridCells = 0;
    for (const QString& id : workbook->relationshipIds) {
        auto relationship = std::find_if(workbookRels->cbegin(), workbookRels->cend(),
                                         [&id](const Relationship& r) { return r.id == id; });
        if (relationship == workbookRels->cend())
            return unreadable(QStringLiteral("the sheet %1 has no relationship").arg(id));
        if (relationship->target.isEmpty()) return relationship->refusal;
        auto cells = sheetCells(package, relationship->target, context);
        if (!cells) return cells.error();
        if (!cells->hasData) continue;
        // From the cells that hold values, never from the sheet's own claim of its size.
        gridCells += qint64(cells->lastRow + 1) * qint64(cells->lastColumn + 1);
        if (gridCells > package.limits.maxCells) return tooLarge(QStringLiteral("the grid is larger than allowed"));
        sheets.push_back(std::move(*cells));
    }
    // A workbook whose sheets are merely empty gets past this and gives no rows.
    if (sheets.empty()) return unreadable(QStringLiteral("no sheets"));

    Rows rows;
    // An estimate from the first sheet's width: 300 places at 3 columns make room for 100 rows. A
    // first sheet without values has width 0, which the lower bound of 1 keeps out of the
    // division.
    rows.reserve(gridCells > 0 ? qsizetype(gridCells / qMax(1, sheets.front().lastColumn + 1)) : 0);
    for (SheetCells& sheet : sheets) {
        // Where this sheet's rows begin, as the sheets are stacked. Its rows are as wide as its
        // own last column, and blank rows before its last filled one are kept.
        const qsizetype first = rows.size();
        for (int r = 0; r <= sheet.lastRow; ++r)
            rows.append(QStringList(sheet.lastColumn + 1));
        // The last row and column were taken from these same cells, so the indexes fit. Where two
        // cells name the same place, the later one stands.
        for (Cell& cell : sheet.cells)
            rows[first + cell.row][cell.column] = std::move(cell.text);
    }
    return rows;
}

} // namespace

// A code without a notice of its own falls back to the unreadable text. The error's message is not
// shown.
QString noticeFor(const Error& error)
{
    return QString::fromUtf8(error.code == kTooLarge             ? kTooLargeText
                             : error.code == kInflatesAbnormally ? ZipUtil::kInflatesAbnormallyText
                                                                 : kUnreadableText);
}

Expected<Rows> readRows(const QString& path, const Limits& limits)
{
    const QFileInfo file(path);
    if (!file.isFile()) return unreadable(QStringLiteral("%1 is no file").arg(path));
    // Checked before the archive is opened; a file of exactly the allowed size passes.
    if (file.size() > limits.maxFileBytes) return tooLarge(QStringLiteral("%1 is larger than allowed").arg(path));
    ZipUtil::Limits zipLimits;
    zipLimits.maxEntryBytes = limits.maxPartBytes;
    // An OLE file (an encrypted workbook, an old .xls) or a text is no archive: refused here.
    auto zip = ZipUtil::EntryReader::open(path, zipLimits);
    if (!zip) return archiveRefusal(zip.error());
    // The package takes over the opened archive and refers to the caller's limits, which last
    // until this call returns.
    const Package package{std::move(*zip), limits};
    auto rows = readPackage(package);
    // The log keeps the exact reason, which noticeFor leaves out; the error itself still goes back
    // to the caller.
    if (!rows) qCInfo(lcApp).noquote() << "workbook refused:" << rows.error().message;
    return rows;
}

} // namespace XlsxReader
