/*
 * Estimates what drawing one page of a PDF would cost, in content bytes and operators, and gives a
 * reason in words when a limit is passed, else an empty string. The first check maps the file and
 * lists its pages. pageCheck then joins a page's content streams and has them counted, and
 * contentCost follows the uses in that count. Forms, Type 3 glyphs and tiling patterns lead back
 * into contentCost, a recursion held by a depth limit and the set m_active. pageCheck must set the
 * page's box and resources and empty m_costs before this walk, which reads them.
 */
#include "PdfPageBudget.h"

#include "PdfMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using PdfContent::Area;
using PdfContent::Use;
using PdfObjects::Value;

namespace {

// Forms, glyphs and patterns share this one depth: the page's content is at 0 and a form drawn by
// it at 1, so a chain of twelve is followed and the thirteenth is reported as too deep.
constexpr int kMaxFormDepth = 12;
// A quarter of the range leaves room to add two saturated values before clamping: their sum is at
// most half of what a qint64 holds.
constexpr qint64 kSaturated = std::numeric_limits<qint64>::max() / 4;
// The library draws a cell of a tiling pattern a bitmap at a time where it can: a blit, cheaper than
// an operator by far.
constexpr double kTilesPerOperator = 64;
// Filling the whole page pixel by pixel with a shading mesh's colours costs the library about as much as
// this many operators.
constexpr double kFullPageFill = 1000;

// Both tests are needed. 2e9 times 2e9 is 4e18, which fits a qint64 but is past kSaturated (about
// 2.3e18), so the second test catches it; a product past 9.2e18 is caught by the overflow flag.
qint64 times(qint64 value, qint64 count)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(value, count, &product) || product > kSaturated) return kSaturated;
    return product;
}

// Both operands must be at most kSaturated already, as the results of times, plus and saturated
// are; the sum is formed before it is clamped.
qint64 plus(qint64 a, qint64 b)
{
    return std::min(kSaturated, a + b);
}

// Takes null, so the result of a resolve can be passed straight in; a missing value and one of
// another kind both give the fallback.
double numberOf(const Value* value, double fallback)
{
    return value && value->kind == Value::Kind::Number ? value->number : fallback;
}

// Builds a cache key from the raw bytes of its parts, copied into the array. Pointers go in by
// address, so a key holds good while the parsed objects stay where they are. The costs kept in
// m_costs start with a number from 1 to 4, which keeps forms, fonts, patterns and shadings from
// sharing a key.
QByteArray key(std::initializer_list<quintptr> parts)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(parts)), qsizetype(parts.size() * sizeof(quintptr)));
}

// Merges what another object of one number would run: the page costs the more of the two.
void merge(PdfContent::Count& into, const PdfContent::Count& other)
{
    into.operators = std::max(into.operators, other.operators);
    if (into.pastCap.isEmpty()) into.pastCap = other.pastCap;
    for (auto it = other.uses.cbegin(); it != other.uses.cend(); ++it) {
        // A use not yet in `into` starts at 0 and so takes the other's count. With 3 uses on one
        // side and 5 on the other the result is 5, not 8.
        qint64& count = into.uses[it.key()];
        count = std::max(count, it.value());
    }
    // Which object's fills the library meets is not known: both are charged.
    for (auto it = other.areas.cbegin(); it != other.areas.cend(); ++it)
        into.areas[it.key()].append(it.value());
}

// A tiling pattern's cell and step, and the matrix into the space it is placed in.
struct Tiling
{
    double m[6] = {1, 0, 0, 1, 0, 0};
    double cellWidth = 0;
    double cellHeight = 0;
    double xStep = 1;
    double yStep = 1;
};

// Reads the pattern's geometry and puts up with missing or malformed entries: without a six-number
// matrix the identity stays, and without a four-number box the cell is 0 by 0.
Tiling tilingOf(const PdfObjects::File& objects, const Value& pattern)
{
    Tiling tiling;
    if (const Value* matrix = objects.resolve(pattern.get("Matrix")); matrix && matrix->items.size() == 6)
        for (int i = 0; i < 6; ++i)
            tiling.m[i] = numberOf(objects.resolve(&matrix->items[size_t(i)]), tiling.m[i]);
    double box[4] = {0, 0, 0, 0};
    if (const Value* bbox = objects.resolve(pattern.get("BBox")); bbox && bbox->items.size() == 4)
        for (int i = 0; i < 4; ++i)
            box[i] = numberOf(objects.resolve(&bbox->items[size_t(i)]), 0);
    // The box may name its corners in either order, so the size is the distance between them.
    tiling.cellWidth = std::abs(box[2] - box[0]);
    tiling.cellHeight = std::abs(box[3] - box[1]);
    // Steps may be negative, and they are divided by later. A missing or zero step becomes 0.001,
    // which makes the number of cells very large (612 / 0.001 is 612,000 columns) instead of
    // dividing by zero.
    tiling.xStep = std::max(1e-3, std::abs(numberOf(objects.resolve(pattern.get("XStep")), 0)));
    tiling.yStep = std::max(1e-3, std::abs(numberOf(objects.resolve(pattern.get("YStep")), 0)));
    return tiling;
}

qint64 saturated(double operators)
{
    // Written as a negated "less than" so that NaN and infinity also give kSaturated; converting
    // either to an integer would be undefined.
    return !(operators < double(kSaturated)) ? kSaturated : qint64(operators);
}

} // namespace

PdfPageBudget::PdfPageBudget(const Limits& limits) : m_limits(limits) {}

PdfPageBudget::~PdfPageBudget() = default;

// Maps the file, has its objects read and lists the page objects. The mapping belongs to m_file, a
// member, because the objects' streams are views into the mapped bytes and are decoded long after
// this returns.
void PdfPageBudget::readFile(const QString& path, int pageCount)
{
    // Set before the file is opened, so a file that fails to open or map is tried once and not
    // again for each page.
    m_read = true;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) return;
    const uchar* mapped = m_file.map(0, m_file.size());
    if (!mapped) return;
    m_objects.read(QByteArrayView(reinterpret_cast<const char*>(mapped), m_file.size()), m_limits.contentBytes);

    // The page tree from the catalog, as the library walks it.
    QList<int> anyPage;
    // A second list, made from the objects that call themselves a page wherever they stand. It has
    // no page order and is used when the tree does not give the expected number of pages.
    for (int number : m_objects.numbers()) {
        const Value* type = m_objects.object(number)->value.get("Type");
        if (type && type->isName("Page")) anyPage.append(number);
    }
    QSet<int> seen;
    std::function<void(const Value*, int)> walk = [&](const Value* node, int depth) {
        // A node met before is passed over, which ends a loop among the kids. A page listed twice
        // is therefore counted once, and the total then falls short of a page count that has it
        // twice.
        if (!node || node->kind != Value::Kind::Ref || depth > 64 || seen.contains(node->ref)) return;
        seen.insert(node->ref);
        const PdfObjects::Object* object = m_objects.object(node->ref);
        if (!object || object->value.kind != Value::Kind::Dict) return;
        const Value* kids = m_objects.resolve(object->value.get("Kids"));
        const Value* type = object->value.get("Type");
        // A node with an array of kids is an inner node unless its type says it is a page; any
        // other dictionary counts as a leaf, whatever its type.
        if (kids && kids->kind == Value::Kind::Array && !(type && type->isName("Page"))) {
            for (const Value& kid : kids->items)
                walk(&kid, depth + 1);
        } else {
            m_pages.append(node->ref);
        }
    };
    if (const PdfObjects::Object* catalog = m_objects.catalog()) walk(catalog->value.get("Pages"), 0);
    // An index can be turned into an object number when the tree's leaves are as many as the
    // caller's page count. If the caller has 10 pages and the walk found 9, the place of the
    // missing one is unknown and the unordered list takes over.
    m_inOrder = m_pages.size() == pageCount;
    if (!m_inOrder) m_pages = anyPage;
}

// An empty string means no reason was found against the page. The path and page count matter on
// the first call alone, so one budget object serves one file. Without a known order the index is
// ignored and the first reason found for any listed page is given.
QString PdfPageBudget::check(const QString& path, int index, int pageCount)
{
    if (!m_read) readFile(path, pageCount);
    if (m_inOrder) return index >= 0 && index < m_pages.size() ? pageCheck(m_pages[index]) : QString();
    // The pages cannot be told apart: every page must fit.
    for (int number : std::as_const(m_pages))
        if (QString why = pageCheck(number); !why.isEmpty()) return why;
    return {};
}

// A cost equal to a limit still fits. The loops that add up costs also ask this to stop early,
// since more terms cannot bring a sum back under.
bool PdfPageBudget::over(const Tally& tally) const
{
    return !tally.pastCap.isEmpty() || tally.bytes > m_limits.contentBytes || tally.operators > m_limits.operators;
}

// Counts one run of content and merges it into `into`, so calling it again for another object of
// the same number keeps the larger figures. The reader calls back for the size of a colour space,
// which can depend on the resources the content is read with.
void PdfPageBudget::parse(QByteArrayView content, const Value* resources, bool inherits, Parsed& into)
{
    PdfContent::Reading reading;
    reading.inherits = inherits;
    reading.pictureBytes = m_limits.pictureBytes;
    reading.operators = m_limits.operators;
    reading.components = [&](const Value& space) { return components(space, resources); };
    PdfContent::Count count;
    PdfContent::read(content, reading, count);
    into.bytes = std::max<qint64>(into.bytes, content.size());
    merge(into.count, count);
}

// Decodes and counts the streams met under one number, merged into one result. The resources are
// part of the key because names in the content are looked up in them. The result is a shared
// pointer: callers go on reading it while deeper calls add to m_parsed, which may move its
// entries.
PdfPageBudget::ParsedPtr PdfPageBudget::parsedStream(int number, const Value* resources, bool inherits)
{
    const QByteArray cacheKey = key({quintptr(number), quintptr(resources), quintptr(inherits)});
    if (auto found = m_parsed.constFind(cacheKey); found != m_parsed.constEnd()) return *found;
    auto parsed = std::make_shared<Parsed>();
    for (const PdfObjects::Object* object : m_objects.candidates(number)) {
        if (!object->isStream) continue;
        QByteArray content;
        const PdfObjects::Decoded decoded = m_objects.decode(*object, m_limits.contentBytes, [&](QByteArrayView chunk) {
            content.append(chunk.data(), chunk.size());
            return true;
        });
        if (decoded.pastCap) {
            parsed->count.pastCap =
                QStringLiteral("a content stream inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
            break;
        }
        // Content whose filters were not all understood is left uncounted, as its bytes would not
        // be operators.
        if (decoded.whole) parse(content, resources, inherits, *parsed);
    }
    m_parsed.insert(cacheKey, parsed);
    return parsed;
}

// Searches the content's own resources first and the page's second. The entry is returned without
// following a reference, because callers need the object number to find a stream and to spot a
// loop.
const Value* PdfPageBudget::lookup(const char* category, const QByteArray& name, const Value* resources) const
{
    for (const Value* where : {resources, m_pageResources}) {
        const Value* dictionary = where ? m_objects.resolve(where->get(category)) : nullptr;
        const Value* entry = dictionary && dictionary->kind == Value::Kind::Dict ? dictionary->get(name) : nullptr;
        if (entry) return entry;
    }
    return nullptr;
}

// Turns a tag from the counted content into a resource entry. An empty tag means nothing is set,
// kInherited stands for what the surrounding content had set, and otherwise the name follows after
// the tag's first character.
const Value* PdfPageBudget::fromTag(const QByteArray& tag, const char* category, const Value* resources,
                                    const Value* inherited) const
{
    if (tag.isEmpty()) return nullptr;
    if (tag == PdfContent::kInherited) return inherited;
    return lookup(category, tag.mid(1), resources);
}

// Gives the number of colour components of a space. A name found in no resources gives -1, while a
// space that is found but not recognised counts as 3, so callers must be ready for the negative
// answer.
int PdfPageBudget::components(const Value& colourSpace, const Value* resources) const
{
    const Value* space = &colourSpace;
    if (space->kind == Value::Kind::Name) {
        if (space->text == "DeviceGray") return 1;
        if (space->text == "DeviceRGB") return 3;
        if (space->text == "DeviceCMYK") return 4;
        // The name may lead to an array, or to another name such as DeviceCMYK; the second is then
        // taken as the family itself and gives 4.
        space = m_objects.resolve(lookup("ColorSpace", space->text, resources));
        if (!space) return -1;
    }
    const Value* family =
        space->kind == Value::Kind::Array && !space->items.empty() ? m_objects.resolve(&space->items[0]) : space;
    if (!family || family->kind != Value::Kind::Name) return 3;
    const QByteArray& name = family->text;
    if (name == "DeviceGray" || name == "G" || name == "CalGray" || name == "Indexed" || name == "I" ||
        name == "Separation" || name == "Pattern")
        return 1;
    if (name == "DeviceCMYK" || name == "CMYK") return 4;
    if (name == "DeviceN" && space->items.size() > 1) {
        const Value* names = m_objects.resolve(&space->items[1]);
        return names && names->kind == Value::Kind::Array && !names->items.empty() ? int(names->items.size()) : 3;
    }
    if (name == "ICCBased" && space->items.size() > 1) {
        const Value* stream = m_objects.resolve(&space->items[1]);
        const int n = stream ? int(PdfObjects::whole(numberOf(m_objects.resolve(stream->get("N")), 0))) : 0;
        // A profile may have 1, 3 or 4 components; a missing or other N is read as 3.
        return n == 1 || n == 3 || n == 4 ? n : 3;
    }
    return 3;
}

// Adds the cost of what the content draws to the cost of the content itself. The loop ends once
// the sum is over a limit, so a total past a limit may be less than the full cost, which is enough
// to refuse the page.
PdfPageBudget::Tally PdfPageBudget::contentCost(const Parsed& parsed, const Value* resources, const Context& context,
                                                int depth)
{
    Tally total;
    total.bytes = parsed.bytes;
    total.operators = parsed.count.operators;
    total.pastCap = parsed.count.pastCap;
    for (auto it = parsed.count.uses.cbegin(); it != parsed.count.uses.cend() && !over(total); ++it) {
        const auto areas = parsed.count.areas.constFind(it.key());
        const Tally cost = useCost(it.key(), it.value(), areas != parsed.count.areas.cend() ? &*areas : nullptr,
                                   resources, context, depth);
        total.bytes = plus(total.bytes, cost.bytes);
        total.operators = plus(total.operators, cost.operators);
        if (total.pastCap.isEmpty()) total.pastCap = cost.pastCap;
    }
    return total;
}

PdfPageBudget::Tally PdfPageBudget::useCost(const Use& use, qint64 count, const QList<Area>* areas,
                                            const Value* resources, const Context& context, int depth)
{
    Tally cost;
    // Operators are multiplied by the number of uses, bytes only where the data is read again at
    // each use. A form of 2 MiB drawn ten times counts 20 MiB; a glyph's or pattern's content of 2
    // MiB counts 2 MiB.
    const auto scaled = [&](const Tally& each, bool bytesEachTime) {
        cost.operators = times(each.operators, count);
        cost.bytes = bytesEachTime ? times(each.bytes, count) : each.bytes;
        cost.pastCap = each.pastCap;
    };
    switch (use.kind) {
    case Use::Draw: {
        const Value* entry = lookup("XObject", use.name.mid(1), resources);
        if (!entry || entry->kind != Value::Kind::Ref) break;
        const PdfObjects::Object* drawn = m_objects.object(entry->ref);
        if (!drawn || !drawn->isStream) break;
        const Value* subtype = drawn->value.get("Subtype");
        // The names set at the moment of drawing are resolved here, with the resources they belong
        // to, because the form may have resources in which the same names mean something else.
        // pageSpace is left at its default, as coordinates inside a form are not the page's.
        const Context inner{fromTag(use.font, "Font", resources, context.font),
                            fromTag(use.fill, "Pattern", resources, context.fill),
                            fromTag(use.stroke, "Pattern", resources, context.stroke)};
        if (subtype && subtype->isName("Image")) {
            if (picturePastCap(entry->ref))
                cost.pastCap = QStringLiteral("a picture inflates past %1 MiB").arg(m_limits.pictureBytes >> 20);
            const Value* mask = m_objects.resolve(drawn->value.get("ImageMask"));
            // A stencil is painted with the fill, a pattern's included.
            if (mask && mask->kind == Value::Kind::Keyword && mask->text == "true" && inner.fill)
                scaled(patternCost(inner.fill, resources, depth, nullptr, false), false);
        } else if (subtype && subtype->isName("Form")) {
            // A form is read anew at every use, with what it draws in turn.
            scaled(formCost(entry->ref, resources, inner, depth + 1), true);
        }
        break;
    }
    case Use::Glyphs:
        if (const Value* font = m_objects.resolve(fromTag(use.name, "Font", resources, context.font)))
            scaled(glyphCost(font, resources, depth + 1), false);
        break;
    case Use::FillPaint:
    case Use::StrokePaint: {
        const Value* pattern =
            fromTag(use.name, "Pattern", resources, use.kind == Use::FillPaint ? context.fill : context.stroke);
        if (!pattern) break;
        // Fills of no known box, each over the page; then each fill over its path's box.
        if (count > 0) scaled(patternCost(pattern, resources, depth + 1, nullptr, false), false);
        // Each box is charged by its own size, so the operators add up, while the bytes take the
        // maximum because the pattern's content is read once. The loop stops at saturation, as
        // further fills could not change the operators.
        for (qsizetype i = 0; areas && i < areas->size() && cost.operators < kSaturated; ++i) {
            const Tally each = patternCost(pattern, resources, depth + 1, &areas->at(i), context.pageSpace);
            cost.operators = plus(cost.operators, each.operators);
            cost.bytes = std::max(cost.bytes, each.bytes);
            if (cost.pastCap.isEmpty()) cost.pastCap = each.pastCap;
        }
        break;
    }
    case Use::Shade:
        if (const Value* shading = lookup("Shading", use.name.mid(1), resources)) scaled(shadingCost(shading), true);
        break;
    }
    return cost;
}

// Gives the cost of drawing a form once; the caller multiplies it. The key holds the resources and
// the inherited font and patterns because the same form can cost more under other ones, and the
// depth because less nesting is left to a form reached further down.
PdfPageBudget::Tally PdfPageBudget::formCost(int number, const Value* resources, const Context& context, int depth)
{
    if (depth > kMaxFormDepth) return Tally{0, 0, QStringLiteral("forms nest deeper than %1").arg(kMaxFormDepth)};
    // A form inside itself is not drawn again by the library.
    if (m_active.contains(number)) return {};
    const PdfObjects::Object* form = m_objects.object(number);
    const Value* own = form ? m_objects.resolve(form->value.get("Resources")) : nullptr;
    // A form without resources of its own is read with those of the content that draws it.
    const Value* used = own ? own : resources;
    const QByteArray cacheKey = key({quintptr(1), quintptr(number), quintptr(used), quintptr(context.font),
                                     quintptr(context.fill), quintptr(context.stroke), quintptr(depth)});
    if (auto found = m_costs.constFind(cacheKey); found != m_costs.constEnd()) return *found;
    const ParsedPtr parsed = parsedStream(number, used, true);
    // The number stays in m_active just while the form's content is followed, so a form drawn
    // twice side by side is charged twice and one that contains itself is cut off.
    m_active.insert(number);
    const Tally cost = contentCost(*parsed, used, context, depth);
    m_active.remove(number);
    m_costs.insert(cacheKey, cost);
    return cost;
}

// Gives the cost of showing one glyph. Fonts other than Type 3 add nothing here, since their
// glyphs are not content streams. Which glyphs are shown is not known, so the dearest procedure
// stands for each: with procedures of 5 and 40 operators, 100 glyphs count as 4000.
PdfPageBudget::Tally PdfPageBudget::glyphCost(const Value* font, const Value* resources, int depth)
{
    const Value* subtype = font->get("Subtype");
    if (!subtype || !subtype->isName("Type3")) return {};
    if (depth > kMaxFormDepth) return Tally{0, 0, QStringLiteral("glyphs nest deeper than %1").arg(kMaxFormDepth)};
    const Value* own = m_objects.resolve(font->get("Resources"));
    const Value* used = own ? own : resources;
    // The font is keyed by address because it may be a direct dictionary, without an object
    // number.
    const QByteArray cacheKey = key({quintptr(2), quintptr(font), quintptr(used), quintptr(depth)});
    if (auto found = m_costs.constFind(cacheKey); found != m_costs.constEnd()) return *found;
    Tally glyph;
    glyph.operators = 1;
    const Value* procedures = m_objects.resolve(font->get("CharProcs"));
    if (procedures && procedures->kind == Value::Kind::Dict) {
        for (const auto& [name, entry] : procedures->entries) {
            if (entry.kind != Value::Kind::Ref || m_active.contains(entry.ref)) continue;
            m_active.insert(entry.ref);
            const Tally procedure = contentCost(*parsedStream(entry.ref, used, false), used, Context{}, depth);
            m_active.remove(entry.ref);
            glyph.operators = std::max(glyph.operators, procedure.operators);
            // Bytes are summed over the procedures, unlike operators, since a text may use all of
            // them and each is then read.
            glyph.bytes = plus(glyph.bytes, procedure.bytes);
            if (glyph.pastCap.isEmpty()) glyph.pastCap = procedure.pastCap;
            if (over(glyph)) break;
        }
    }
    m_costs.insert(cacheKey, glyph);
    return glyph;
}

// Estimates the operators for a fill of unknown extent, taken as the whole page. Example: a matrix
// scaling by 0.5 makes a 612 by 792 page 1224 by 1584 in the pattern's space. With cells and steps
// of 100 and 10 operators a cell, `across` is 4 * 18.84 = 75.36 and `down` 15.24 * 4 = 60.96. The
// result is 753.6 plus 254 / 64 for the copies, about 757.
double PdfPageBudget::tilingOperators(const Value& pattern, double content) const
{
    const Tiling t = tilingOf(m_objects, pattern);
    const double* m = t.m;
    // The page in the pattern's space.
    double pageWidth = m_pageWidth;
    double pageHeight = m_pageHeight;
    // The page's sides go through the inverse matrix, with absolute values so that a turned page
    // gets its bounding box. A determinant near zero has no usable inverse, and the page's own
    // size is kept.
    if (const double det = m[0] * m[3] - m[1] * m[2]; std::abs(det) > 1e-12) {
        pageWidth = (std::abs(m[3]) * m_pageWidth + std::abs(m[2]) * m_pageHeight) / std::abs(det);
        pageHeight = (std::abs(m[1]) * m_pageWidth + std::abs(m[0]) * m_pageHeight) / std::abs(det);
    }
    const double tiles = (pageWidth / t.xStep + 2) * (pageHeight / t.yStep + 2);
    // The library draws the pattern's content in every cell when a cell outgrows the area filled, which
    // may be the page or a narrow strip of it; else it draws one cell and copies it.
    const double across =
        ((std::min(pageWidth, t.cellWidth) + t.cellWidth) / t.xStep + 2) * ((pageHeight + t.cellHeight) / t.yStep + 2);
    const double down =
        ((pageWidth + t.cellWidth) / t.xStep + 2) * ((std::min(pageHeight, t.cellHeight) + t.cellHeight) / t.yStep + 2);
    return content * std::max(across, down) + tiles / kTilesPerOperator;
}

// Estimates the operators for a fill whose path box is known. Example with an identity matrix,
// cells and steps of 10 and 20 operators a cell: a 100 by 50 box meets 12 * 7 = 84 cells, which
// are copied, so 20 + 84 / 64, about 21. A 100 by 5 box is lower than a cell: it meets 12 * 2.5 =
// 30 cells, each drawn anew, so 600.
double PdfPageBudget::tilingOperators(const Value& pattern, double content, Area area, bool pageSpace) const
{
    const Tiling t = tilingOf(m_objects, pattern);
    const double* m = t.m;
    const double det = m[0] * m[3] - m[1] * m[2];
    if (!(std::abs(det) > 1e-12)) return tilingOperators(pattern, content);
    if (pageSpace) {
        area.x0 = std::max(area.x0, m_pageX);
        area.y0 = std::max(area.y0, m_pageY);
        area.x1 = std::min(area.x1, m_pageX + m_pageWidth);
        area.y1 = std::min(area.y1, m_pageY + m_pageHeight);
        // Off the page: the library has nothing to fill.
        if (area.x1 < area.x0 || area.y1 < area.y0) return 0;
    } else {
        // Where a form lands on the page is not followed: its box keeps its size, at most the page's.
        area = Area{0, 0, std::min(area.x1 - area.x0, m_pageWidth), std::min(area.y1 - area.y0, m_pageHeight)};
    }
    const double width = area.x1 - area.x0;
    const double height = area.y1 - area.y0;
    // The box in the pattern's space, and every cell that overlaps it.
    const double across = (std::abs(m[3]) * width + std::abs(m[2]) * height) / std::abs(det);
    const double down = (std::abs(m[1]) * width + std::abs(m[0]) * height) / std::abs(det);
    const double cells = ((across + t.cellWidth) / t.xStep + 1) * ((down + t.cellHeight) / t.yStep + 1);
    // A cell that outgrows the box is drawn anew in every cell; else one is drawn and copied.
    const bool outgrows = std::abs(m[0]) * t.cellWidth + std::abs(m[2]) * t.cellHeight > width ||
                          std::abs(m[1]) * t.cellWidth + std::abs(m[3]) * t.cellHeight > height;
    return outgrows ? content * cells : content + cells / kTilesPerOperator;
}

// Gives the cost of one fill with a pattern, over `area` or, when that is null, over the whole
// page. A shading pattern is passed on to shadingCost; a tiling pattern must be a reference, since
// its content is found by object number.
PdfPageBudget::Tally PdfPageBudget::patternCost(const Value* entry, const Value* resources, int depth, const Area* area,
                                                bool pageSpace)
{
    if (depth > kMaxFormDepth) return Tally{0, 0, QStringLiteral("patterns nest deeper than %1").arg(kMaxFormDepth)};
    const Value* pattern = m_objects.resolve(entry);
    if (!pattern || pattern->kind != Value::Kind::Dict) return {};
    const double type = numberOf(m_objects.resolve(pattern->get("PatternType")), 0);
    if (type == 2) {
        const Value* shading = pattern->get("Shading");
        return shading ? shadingCost(shading) : Tally{};
    }
    if (type != 1 || entry->kind != Value::Kind::Ref) return {};
    // The content is read once; the cells it is drawn in follow each fill.
    const QByteArray cacheKey = key({quintptr(3), quintptr(pattern), quintptr(resources), quintptr(depth)});
    auto found = m_costs.constFind(cacheKey);
    if (found == m_costs.constEnd()) {
        if (m_active.contains(entry->ref)) return {};
        const Value* own = m_objects.resolve(pattern->get("Resources"));
        const Value* used = own ? own : resources;
        m_active.insert(entry->ref);
        const Tally content = contentCost(*parsedStream(entry->ref, used, false), used, Context{}, depth);
        m_active.remove(entry->ref);
        // The iterator is taken anew from the insert: the recursion above may have added to
        // m_costs, which makes the earlier one invalid.
        found = m_costs.insert(cacheKey, content);
    }
    const Tally& content = *found;
    Tally cost;
    cost.bytes = content.bytes;
    cost.pastCap = content.pastCap;
    cost.operators = saturated(area ? tilingOperators(*pattern, double(content.operators), *area, pageSpace)
                                    : tilingOperators(*pattern, double(content.operators)));
    return cost;
}

// Gives the cost of painting a shading once: the bytes of its function streams and, for a mesh,
// the bytes and operators of its triangles or patches. Other shading types add no operators here.
PdfPageBudget::Tally PdfPageBudget::shadingCost(const Value* entry)
{
    const Value* shading = m_objects.resolve(entry);
    if (!shading || shading->kind != Value::Kind::Dict) return {};
    const QByteArray cacheKey = key({quintptr(4), quintptr(shading)});
    if (auto found = m_costs.constFind(cacheKey); found != m_costs.constEnd()) return *found;
    Tally cost;
    // Sampled and calculator functions are streams the library reads whole.
    std::function<void(const Value*, int)> functions = [&](const Value* function, int level) {
        if (!function || level > 8 || !cost.pastCap.isEmpty()) return;
        if (function->kind == Value::Kind::Array) {
            for (const Value& item : function->items)
                functions(&item, level + 1);
            return;
        }
        if (function->kind == Value::Kind::Ref) {
            for (const PdfObjects::Object* object : m_objects.candidates(function->ref)) {
                if (!object->isStream) continue;
                const PdfObjects::Decoded decoded =
                    m_objects.decode(*object, m_limits.contentBytes, [](QByteArrayView) { return true; });
                if (decoded.pastCap)
                    cost.pastCap = QStringLiteral("a function inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
                cost.bytes = plus(cost.bytes, decoded.bytes);
            }
        }
        if (const Value* inner = m_objects.resolve(function); inner && inner->kind == Value::Kind::Dict)
            functions(inner->get("Functions"), level + 1);
    };
    functions(shading->get("Function"), 0);
    const int type = int(PdfObjects::whole(numberOf(m_objects.resolve(shading->get("ShadingType")), 0)));
    if (type >= 4 && type <= 7 && entry->kind == Value::Kind::Ref) {
        // A mesh: its stream is inflated at every use, and every triangle or patch is filled.
        PdfMesh::Layout layout;
        layout.type = type;
        layout.coordinateBits =
            int(PdfObjects::whole(numberOf(m_objects.resolve(shading->get("BitsPerCoordinate")), 8)));
        layout.componentBits = int(PdfObjects::whole(numberOf(m_objects.resolve(shading->get("BitsPerComponent")), 8)));
        layout.flagBits = int(PdfObjects::whole(numberOf(m_objects.resolve(shading->get("BitsPerFlag")), 8)));
        const Value* space = m_objects.resolve(shading->get("ColorSpace"));
        // With a function a mesh point carries a single value that the function turns into a
        // colour; otherwise it carries one per component. The lower bound of 1 covers the -1 that
        // components gives for a name it cannot find.
        layout.colours = shading->get("Function") ? 1 : (space ? std::max(1, components(*space, nullptr)) : 3);
        if (const Value* decode = m_objects.resolve(shading->get("Decode")); decode && decode->items.size() >= 4)
            for (int i = 0; i < 4; ++i)
                layout.decode[i] = numberOf(m_objects.resolve(&decode->items[size_t(i)]), layout.decode[i]);
        for (const PdfObjects::Object* object : m_objects.candidates(entry->ref)) {
            if (!object->isStream) continue;
            QByteArray mesh;
            const PdfObjects::Decoded decoded =
                m_objects.decode(*object, m_limits.contentBytes, [&](QByteArrayView chunk) {
                    mesh.append(chunk.data(), chunk.size());
                    return true;
                });
            if (decoded.pastCap) {
                cost.pastCap = QStringLiteral("a shading mesh inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
                break;
            }
            cost.bytes = std::max(cost.bytes, decoded.bytes);
            // The mesh is priced against the page's area, one reason why the cached costs cannot
            // be carried over to a page of another size.
            cost.operators =
                std::max(cost.operators, PdfMesh::cost(mesh, layout, m_pageWidth * m_pageHeight, kFullPageFill));
        }
    }
    m_costs.insert(cacheKey, cost);
    return cost;
}

// Tells whether a stream met under this number decodes past the picture cap. The decoded chunks
// are dropped, as their size alone matters. The answer does not depend on the page, so m_pictures
// is kept from page to page.
bool PdfPageBudget::picturePastCap(int number)
{
    auto known = m_pictures.constFind(number);
    if (known != m_pictures.constEnd()) return *known;
    bool past = false;
    for (const PdfObjects::Object* object : m_objects.candidates(number))
        if (object->isStream)
            past =
                past || m_objects.decode(*object, m_limits.pictureBytes, [](QByteArrayView) { return true; }).pastCap;
    m_pictures.insert(number, past);
    return past;
}

// Resources are inherited: the nearest node with an entry wins outright, without merging. The
// depth limit ends a loop among the parents.
const Value* PdfPageBudget::resourcesOf(const Value* page) const
{
    for (int depth = 0; page && page->kind == Value::Kind::Dict && depth < 64; ++depth) {
        if (const Value* resources = m_objects.resolve(page->get("Resources"))) return resources;
        page = m_objects.resolve(page->get("Parent"));
    }
    return nullptr;
}

QString PdfPageBudget::pageCheck(int number)
{
    if (auto found = m_checked.constFind(number); found != m_checked.constEnd()) return *found;
    const PdfObjects::Object* page = m_objects.object(number);
    Tally total;
    if (page && page->value.kind == Value::Kind::Dict) {
        QList<int> streams;
        // Kept beside the resolved value because the stream's object number is in the reference
        // and is lost once it is followed.
        const Value* direct = page->value.get("Contents");
        const Value* contents = m_objects.resolve(direct);
        if (direct && direct->kind == Value::Kind::Ref && contents && contents->kind != Value::Kind::Array)
            streams.append(direct->ref);
        if (contents && contents->kind == Value::Kind::Array)
            for (const Value& item : contents->items)
                if (item.kind == Value::Kind::Ref) streams.append(item.ref);
        const Value* resources = resourcesOf(&page->value);
        m_pageResources = resources;
        // US Letter in points stands in when neither the page nor a node above it has a four-item
        // MediaBox. The nearest box wins, and its corners may come in either order.
        m_pageWidth = 612;
        m_pageHeight = 792;
        m_pageX = 0;
        m_pageY = 0;
        int level = 0;
        for (const Value* node = &page->value; node && node->kind == Value::Kind::Dict && level < 64;
             node = m_objects.resolve(node->get("Parent")), ++level) {
            if (const Value* box = m_objects.resolve(node->get("MediaBox")); box && box->items.size() == 4) {
                m_pageWidth = std::abs(numberOf(&box->items[2], 0) - numberOf(&box->items[0], 0));
                m_pageHeight = std::abs(numberOf(&box->items[3], 0) - numberOf(&box->items[1], 0));
                m_pageX = std::min(numberOf(&box->items[0], 0), numberOf(&box->items[2], 0));
                m_pageY = std::min(numberOf(&box->items[1], 0), numberOf(&box->items[3], 0));
                break;
            }
        }
        // The cached costs depend on the page's size and on its resources, which lookup falls back
        // on, so those of the page before must go.
        m_costs.clear();
        // The library reads a page's streams as one, the state running on from one into the next.
        Parsed parsed;
        QByteArray joined;
        for (int stream : std::as_const(streams)) {
            const PdfObjects::Object* object = m_objects.object(stream);
            if (!object || !object->isStream) continue;
            const PdfObjects::Decoded decoded =
                m_objects.decode(*object, m_limits.contentBytes - joined.size(), [&](QByteArrayView chunk) {
                    joined.append(chunk.data(), chunk.size());
                    return true;
                });
            // Ends the last token of a stream: "q" followed by a stream that starts with "Q" must
            // not become one word "qQ".
            joined.append(' ');
            if (decoded.pastCap || joined.size() > m_limits.contentBytes) {
                parsed.count.pastCap =
                    QStringLiteral("its content inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
                break;
            }
        }
        if (parsed.count.pastCap.isEmpty()) parse(joined, resources, false, parsed);
        // Another stream met under the number of one of them costs the page what it would cost alone.
        for (int stream : std::as_const(streams)) {
            if (parsed.count.operators > m_limits.operators || !parsed.count.pastCap.isEmpty()) break;
            for (const PdfObjects::Object* other : m_objects.candidates(stream)) {
                if (other == m_objects.object(stream) || !other->isStream) continue;
                QByteArray content;
                const PdfObjects::Decoded decoded =
                    m_objects.decode(*other, m_limits.contentBytes, [&](QByteArrayView chunk) {
                        content.append(chunk.data(), chunk.size());
                        return true;
                    });
                if (decoded.pastCap)
                    parsed.count.pastCap =
                        QStringLiteral("a content stream inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
                else if (decoded.whole)
                    parse(content, resources, false, parsed);
            }
        }
        Context onPage;
        // Boxes in the page's own content are in page coordinates, so pattern fills can be cut to
        // the page; content drawn inside a form does not get this.
        onPage.pageSpace = true;
        total = contentCost(parsed, resources, onPage, 0);
    }
    // A stream past its cap is named first, then the bytes, then the operators. An object that is
    // not a dictionary leaves the tally empty and so gives no reason.
    QString why = total.pastCap;
    if (why.isEmpty() && total.bytes > m_limits.contentBytes)
        why = QStringLiteral("its content inflates past %1 MiB").arg(m_limits.contentBytes >> 20);
    if (why.isEmpty() && total.operators > m_limits.operators)
        why = QStringLiteral("it draws more than %1 operators").arg(m_limits.operators);
    m_checked.insert(number, why);
    return why;
}
