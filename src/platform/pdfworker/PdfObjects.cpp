/*
 * Finds a PDF's objects by scanning all its bytes for object headers, and uses the cross-reference
 * table only to choose between objects that share a number. File::read runs the steps in order:
 * the scan, the objects packed in object streams, the table, then the choice. Each step needs what
 * the earlier ones left in m_found, where objects are known by index. Lookups then go through
 * m_chosen. parseValue does the parsing for all steps and moves a position that its caller owns.
 */
#include "PdfObjects.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace PdfObjects {

namespace {

// 1: white space, 2: delimiter.
constexpr std::array<quint8, 256> kClasses = [] {
    // Bytes left at zero are regular characters, the ones that names, numbers and keywords are
    // made of.
    std::array<quint8, 256> classes{};
    for (char c : {0, 9, 10, 12, 13, 32})
        classes[quint8(c)] = 1;
    for (char c : std::string_view("()<>[]{}/%"))
        classes[quint8(c)] = 2;
    return classes;
}();

} // namespace

bool isSpace(char c)
{
    // The cast matters where char is signed: a byte above 127 would be a negative index.
    return kClasses[quint8(c)] == 1;
}

bool isDelimiter(char c)
{
    return kClasses[quint8(c)] == 2;
}

namespace {

// Deeper nesting fails the parse, which bounds the recursion of parseValue.
constexpr int kMaxDepth = 64;

bool isRegular(char c)
{
    return !isSpace(c) && !isDelimiter(c);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the characters up to the next white space or delimiter. The result is empty, and pos
// stays, when there are none.
QByteArray regularRun(QByteArrayView bytes, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < bytes.size() && isRegular(bytes[pos]))
        ++pos;
    return bytes.sliced(start, pos - start).toByteArray();
}

// A name as a reader sees it: "#xx" stands for the byte, so an escaped filter name is still that filter.
QByteArray nameText(const QByteArray& raw)
{
    QByteArray text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // "A#42" becomes "AB". A '#' without two hex digits after it stays as it is.
        if (raw[i] == '#' && i + 2 < raw.size() && hexDigit(raw[i + 1]) >= 0 && hexDigit(raw[i + 2]) >= 0) {
            text.append(char(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2])));
            i += 2;
        } else {
            text.append(raw[i]);
        }
    }
    return text;
}

// Starts on the opening parenthesis and ends after the one that balances it: "(a(b)c)" counts 1,
// 2, 1, 0. A string that is never closed runs to the end of the bytes.
void skipLiteralString(QByteArrayView bytes, qsizetype& pos)
{
    int open = 0;
    for (; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        // The byte after a backslash is skipped, so an escaped parenthesis is not counted.
        if (c == '\\') {
            ++pos;
        } else if (c == '(') {
            ++open;
        } else if (c == ')' && --open == 0) {
            ++pos;
            return;
        }
    }
}

// Digits only: a sign or a point rules a token out as an object or generation number.
bool isInteger(const QByteArray& token)
{
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// The first of several equal keys wins. Values that are no dictionary have no entries and give
// null, so callers may ask without testing the kind.
const Value* Value::get(QByteArrayView key) const
{
    for (const auto& [name, value] : entries)
        if (name == key) return &value;
    return nullptr;
}

// A comment counts as white space up to the end of its line.
void skipSpace(QByteArrayView bytes, qsizetype& pos)
{
    while (pos < bytes.size()) {
        if (isSpace(bytes[pos])) {
            ++pos;
        } else if (bytes[pos] == '%') {
            while (pos < bytes.size() && bytes[pos] != '\n' && bytes[pos] != '\r')
                ++pos;
        } else {
            return;
        }
    }
}

// Reads one value at pos and leaves pos behind it. On false, pos may have moved and the value may
// be half filled, so a caller drops the value.
bool parseValue(QByteArrayView bytes, qsizetype& pos, Value& value, int depth)
{
    if (depth > kMaxDepth) return false;
    skipSpace(bytes, pos);
    if (pos >= bytes.size()) return false;
    const char c = bytes[pos];
    // Tested before the single '<' of a hex string, which begins the same way.
    if (c == '<' && pos + 1 < bytes.size() && bytes[pos + 1] == '<') {
        value.kind = Value::Kind::Dict;
        pos += 2;
        for (;;) {
            skipSpace(bytes, pos);
            if (pos + 1 < bytes.size() && bytes[pos] == '>' && bytes[pos + 1] == '>') {
                pos += 2;
                return true;
            }
            // A key that is no name, or a dictionary without its end, fails the whole dictionary.
            if (pos >= bytes.size() || bytes[pos] != '/') return false;
            ++pos;
            QByteArray key = nameText(regularRun(bytes, pos));
            Value item;
            if (!parseValue(bytes, pos, item, depth + 1)) return false;
            value.entries.emplace_back(std::move(key), std::move(item));
        }
    }
    if (c == '[') {
        value.kind = Value::Kind::Array;
        ++pos;
        for (;;) {
            skipSpace(bytes, pos);
            if (pos < bytes.size() && bytes[pos] == ']') {
                ++pos;
                return true;
            }
            Value item;
            // Also ends an array that is never closed, since parsing fails at the end of the
            // bytes.
            if (!parseValue(bytes, pos, item, depth + 1)) return false;
            value.items.push_back(std::move(item));
        }
    }
    if (c == '<') {
        value.kind = Value::Kind::String;
        // Only the extent of the string is found; its content is not kept.
        const qsizetype end = bytes.sliced(pos).indexOf('>');
        pos = end < 0 ? bytes.size() : pos + end + 1;
        return true;
    }
    if (c == '(') {
        value.kind = Value::Kind::String;
        skipLiteralString(bytes, pos);
        return true;
    }
    if (c == '/') {
        ++pos;
        value.kind = Value::Kind::Name;
        value.text = nameText(regularRun(bytes, pos));
        return true;
    }
    // A stray delimiter such as ')' is stepped over, so a caller that tries again gets further.
    if (!isRegular(c)) {
        ++pos;
        return false;
    }
    const QByteArray token = regularRun(bytes, pos);
    bool number = false;
    value.number = token.toDouble(&number);
    // "nan" and "inf" are words to the library, not numbers.
    if (!number || !std::isfinite(value.number)) {
        value.kind = token == "null" ? Value::Kind::Null : Value::Kind::Keyword;
        value.text = token;
        return true;
    }
    value.kind = Value::Kind::Number;
    if (!isInteger(token)) return true;
    // "12 0 R" is one reference.
    qsizetype ahead = pos;
    // Looks ahead with a position of its own: in "12 0 5" the value is the number 12 and pos stays
    // right behind it.
    skipSpace(bytes, ahead);
    if (!isInteger(regularRun(bytes, ahead))) return true;
    skipSpace(bytes, ahead);
    // The R must stand alone, so "12 0 RG" remains a number. The generation is read but not kept.
    if (ahead < bytes.size() && bytes[ahead] == 'R' && (ahead + 1 >= bytes.size() || !isRegular(bytes[ahead + 1]))) {
        value.kind = Value::Kind::Ref;
        value.ref = token.toInt();
        pos = ahead + 1;
    }
    return true;
}

void File::read(QByteArrayView bytes, qint64 streamCap)
{
    m_bytes = bytes;
    m_found.clear();
    m_byNumber.clear();
    m_chosen.clear();
    m_entries.clear();
    m_rootRef = -1;
    // Offsets count from the header, which may stand after some junk.
    const qsizetype header = bytes.first(std::min<qsizetype>(bytes.size(), 1024)).indexOf("%PDF");
    // Added to each offset the table states: with the header at byte 10, an object listed at 500
    // is looked for at 510.
    m_headerOffset = header < 0 ? 0 : header;
    scanHeaders();
    // Fixed before the loop because readObjectStream appends to m_found. The objects it adds are
    // not searched for further object streams.
    const size_t direct = m_found.size();
    for (size_t i = 0; i < direct; ++i) {
        const Value* type = m_found[i].value.get("Type");
        if (m_found[i].isStream && type && type->isName("ObjStm")) readObjectStream(int(i), streamCap);
    }
    // True when at least the newest section could be read; without it choose goes by position
    // alone.
    m_table = readTable(streamCap);
    choose();
}

// Looks for each "obj" and reads backwards from it to the two numbers, so objects are found even
// when the table is missing or wrong. Objects that share a number are all kept.
void File::scanHeaders()
{
    const QByteArrayView bytes = m_bytes;
    qsizetype from = 0;
    for (qsizetype at; (at = bytes.sliced(from).indexOf("obj")) >= 0;) {
        const qsizetype p = from + at;
        from = p + 3;
        // White space before it rules out "endobj", and the test after it rules out longer words
        // such as "object".
        if (p == 0 || !isSpace(bytes[p - 1]) || (p + 3 < bytes.size() && isRegular(bytes[p + 3]))) continue;
        // "<number> <generation> obj"
        qsizetype q = p - 1;
        while (q >= 0 && isSpace(bytes[q]))
            --q;
        const qsizetype generationEnd = q;
        while (q >= 0 && bytes[q] >= '0' && bytes[q] <= '9')
            --q;
        if (q == generationEnd || q < 0 || !isSpace(bytes[q])) continue;
        while (q >= 0 && isSpace(bytes[q]))
            --q;
        const qsizetype numberEnd = q;
        while (q >= 0 && bytes[q] >= '0' && bytes[q] <= '9')
            --q;
        // The number must be a token of its own: "x12 0 obj" is no header.
        if (q == numberEnd || (q >= 0 && isRegular(bytes[q]))) continue;

        Object object;
        object.number = bytes.sliced(q + 1, numberEnd - q).toInt();
        object.at = q + 1;
        qsizetype pos = p + 3;
        // What cannot be parsed is left out, and the search goes on right behind this "obj".
        if (!parseValue(bytes, pos, object.value)) continue;
        while (pos < bytes.size() && isSpace(bytes[pos]) && bytes[pos] != '\r' && bytes[pos] != '\n')
            ++pos;
        qsizetype data = pos;
        while (data < bytes.size() && isSpace(bytes[data]))
            ++data;
        if (object.value.kind == Value::Kind::Dict && bytes.sliced(data).startsWith("stream")) {
            data += 6;
            // One line end after the keyword belongs to it; the bytes after that are data, white
            // space included.
            if (data < bytes.size() && bytes[data] == '\r') ++data;
            if (data < bytes.size() && bytes[data] == '\n') ++data;
            // The stated length when "endstream" follows it, else up to "endstream", as readers do.
            qsizetype length = -1;
            const Value* stated = object.value.get("Length");
            // A length given as a reference is not followed, as the objects are still being
            // collected; the search for "endstream" serves instead.
            if (stated && stated->kind == Value::Kind::Number && stated->number >= 0 &&
                stated->number <= double(bytes.size() - data)) {
                qsizetype after = data + qsizetype(stated->number);
                while (after < bytes.size() && isSpace(bytes[after]))
                    ++after;
                if (bytes.sliced(after).startsWith("endstream")) length = qsizetype(stated->number);
            }
            if (length < 0) {
                const qsizetype end = bytes.sliced(data).indexOf("endstream");
                length = end < 0 ? bytes.size() - data : end;
            }
            object.stream = bytes.sliced(data, length);
            object.isStream = true;
            // Goes on behind the data, so that an "obj" among a stream's bytes is not taken for a
            // header.
            from = data + length;
        }
        // The size before the push is the index the object is about to get.
        m_byNumber.insert(object.number, int(m_found.size()));
        m_found.push_back(std::move(object));
    }
}

// An object stream begins with N pairs of object number and offset, the offsets counted from
// First. Each pair is read in turn and its value parsed at its place.
void File::readObjectStream(int holderIndex, qint64 cap)
{
    // A copy, since adding to m_found may move its elements.
    const Object holder = m_found[size_t(holderIndex)];
    QByteArray unpacked;
    const Decoded decoded = decode(holder, cap, [&](QByteArrayView chunk) {
        unpacked.append(chunk.data(), chunk.size());
        return true;
    });
    // A stream that is too large or not fully decoded gives no objects, rather than some of them.
    if (decoded.pastCap || !decoded.whole) return;
    const Value* count = holder.value.get("N");
    const Value* first = holder.value.get("First");
    if (!count || !first || count->kind != Value::Kind::Number || first->kind != Value::Kind::Number) return;
    const QByteArrayView view(unpacked);
    qsizetype pos = 0;
    // The limit bounds the loop whatever N claims.
    for (int i = 0; i < std::min(int(whole(count->number)), 1000000); ++i) {
        Value number;
        Value offset;
        if (!parseValue(view, pos, number) || !parseValue(view, pos, offset)) return;
        const qsizetype start = qsizetype(whole(first->number)) + qsizetype(whole(offset.number));
        // A bad offset loses only its own object, while a broken pair above ends the list, as the
        // pairs after it cannot be found.
        if (start < 0 || start >= view.size()) continue;
        Object object;
        // The holder's place stands for the object's own, so that choose can compare it with
        // objects that lie directly in the file.
        object.at = holder.at;
        object.number = int(whole(number.number));
        object.holder = holderIndex;
        object.index = i;
        qsizetype at = start;
        if (!parseValue(view, at, object.value)) continue;
        m_byNumber.insert(object.number, int(m_found.size()));
        m_found.push_back(std::move(object));
    }
}

// Starts at the last "startxref", as updates are appended to a file, and follows each section's
// Prev to the older ones.
bool File::readTable(qint64 cap)
{
    const qsizetype mark = m_bytes.lastIndexOf("startxref");
    if (mark < 0) return false;
    qsizetype pos = mark + 9;
    Value offset;
    if (!parseValue(m_bytes, pos, offset) || offset.kind != Value::Kind::Number) return false;
    qint64 next = whole(offset.number);
    // Sections may point back at each other; an offset met before ends the chain.
    QSet<qint64> seen;
    bool first = true;
    // The last section first: an entry already known is not replaced by an older section's.
    while (next >= 0 && !seen.contains(next) && seen.size() < 512) {
        seen.insert(next);
        qint64 previous = -1;
        // A broken newest section means there is no table. A broken older one only ends the chain,
        // and the entries read so far stay in use.
        if (!readSection(next, cap, previous)) return !first;
        first = false;
        next = previous;
    }
    return true;
}

// Reads the section at an offset in either form, a plain table or a stream. `previous` is set only
// when the section names an older one, so the caller's -1 ends the chain.
bool File::readSection(qint64 offset, qint64 cap, qint64& previous)
{
    qsizetype pos = qsizetype(m_headerOffset + offset);
    if (offset < 0 || pos >= m_bytes.size()) return false;
    skipSpace(m_bytes, pos);
    const auto readTrailer = [&](const Value& trailer) {
        if (const Value* prev = trailer.get("Prev"); prev && prev->kind == Value::Kind::Number)
            previous = whole(prev->number);
        // The first section to name a root keeps it, and sections are read from the newest on.
        if (const Value* root = trailer.get("Root"); root && root->kind == Value::Kind::Ref && m_rootRef < 0)
            m_rootRef = root->ref;
    };
    if (!m_bytes.sliced(pos).startsWith("xref")) {
        // A cross-reference stream.
        for (const Object& object : m_found)
            if (object.holder < 0 && object.at == pos && object.isStream) {
                const Value* type = object.value.get("Type");
                if (!type || !type->isName("XRef") || !readTableStream(object, cap)) return false;
                readTrailer(object.value);
                return true;
            }
        return false;
    }
    pos += 4;
    for (;;) {
        skipSpace(m_bytes, pos);
        if (m_bytes.sliced(pos).startsWith("trailer")) break;
        Value start;
        Value count;
        // A count that the rest of the file could not hold at 18 bytes an entry is refused before
        // the loop: 1000 entries need 18000 bytes.
        if (!parseValue(m_bytes, pos, start) || !parseValue(m_bytes, pos, count) || start.kind != Value::Kind::Number ||
            count.kind != Value::Kind::Number || count.number < 0 || count.number > double(m_bytes.size() - pos) / 18)
            return false;
        for (qint64 i = 0; i < whole(count.number); ++i) {
            Value where;
            Value generation;
            Value kind;
            if (!parseValue(m_bytes, pos, where) || !parseValue(m_bytes, pos, generation) ||
                !parseValue(m_bytes, pos, kind) || kind.kind != Value::Kind::Keyword)
                return false;
            const int number = int(start.number + double(i));
            if (m_entries.contains(number)) continue;
            Entry entry;
            // Free entries are stored as type 0. They choose nothing, but keep an older section's
            // entry for the number out.
            entry.type = kind.text == "n" ? 1 : 0;
            entry.offset = whole(where.number);
            m_entries.insert(number, entry);
        }
    }
    pos += 7;
    Value trailer;
    if (!parseValue(m_bytes, pos, trailer) || trailer.kind != Value::Kind::Dict) return false;
    // A file readable by older readers too keeps its newer objects in a stream the trailer names.
    if (const Value* hybrid = trailer.get("XRefStm"); hybrid && hybrid->kind == Value::Kind::Number) {
        // Read after the table's own entries and before any older section, which sets its rank
        // between them. Its Prev is dropped, as the trailer's own leads on.
        qint64 ignored = -1;
        readSection(whole(hybrid->number), cap, ignored);
    }
    readTrailer(trailer);
    return true;
}

// Unpacks rows of three big-endian fields whose widths W gives: type, offset and index. The
// unpacked rows are held to 64 MiB even where the cap is higher.
bool File::readTableStream(const Object& section, qint64 cap)
{
    QByteArray rows;
    const Decoded decoded = decode(section, std::min<qint64>(cap, qint64(64) << 20), [&](QByteArrayView chunk) {
        rows.append(chunk.data(), chunk.size());
        return true;
    });
    if (!decoded.whole || decoded.pastCap) return false;
    const Value* widths = section.value.get("W");
    if (!widths || widths->kind != Value::Kind::Array || widths->items.size() != 3) return false;
    int w[3];
    for (int i = 0; i < 3; ++i) {
        w[i] = int(whole(widths->items[size_t(i)].number));
        // Eight bytes are the most that fit the 64-bit value built below.
        if (w[i] < 0 || w[i] > 8) return false;
    }
    const int row = w[0] + w[1] + w[2];
    // Rows without bytes would never reach the end of the data, and a large count would keep the
    // loop going.
    if (row == 0) return false;
    std::vector<std::pair<qint64, qint64>> ranges;
    const Value* index = section.value.get("Index");
    if (index && index->kind == Value::Kind::Array) {
        // Pairs of first number and count; an odd last item is ignored. Without Index the rows
        // number from 0 up to Size.
        for (size_t i = 0; i + 1 < index->items.size(); i += 2)
            ranges.emplace_back(whole(index->items[i].number), whole(index->items[i + 1].number));
    } else if (const Value* size = section.value.get("Size")) {
        ranges.emplace_back(0, whole(size->number));
    }
    const auto field = [&](qsizetype at, int width) {
        // The bytes 01 F4 give 1 * 256 + 244 = 500.
        qint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | quint8(rows[at + i]);
        return value;
    };
    qsizetype at = 0;
    // The rows run on from one range to the next, and the end of the data stops them whatever the
    // counts say.
    for (const auto& [start, count] : ranges)
        for (qint64 i = 0; i < count && at + row <= rows.size(); ++i, at += row) {
            const int number = int(start + i);
            if (m_entries.contains(number)) continue;
            Entry entry;
            // A type field of no width means type 1, an object directly in the file. For type 2
            // the next two fields are the number of the object stream and the place within it.
            entry.type = w[0] == 0 ? 1 : int(field(at, w[0]));
            entry.offset = field(at + w[0], w[1]);
            entry.index = int(field(at + w[0] + w[1], w[2]));
            m_entries.insert(number, entry);
        }
    return true;
}

// Sets a choice for each number by position, then lets the table overrule it where an entry
// matches an object that was found.
void File::choose()
{
    // The later object met under a number, as a rebuilt table has it.
    for (size_t i = 0; i < m_found.size(); ++i) {
        const Object& object = m_found[i];
        auto known = m_chosen.find(object.number);
        // Objects of one object stream share a place, and "<=" lets the later of them win.
        if (known == m_chosen.end() || m_found[size_t(*known)].at <= object.at) m_chosen.insert(object.number, int(i));
    }
    if (!m_table) return;
    // Objects in the file first: an object stream is found by its own entry.
    for (int type : {1, 2})
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            if (it.value().type == type) chooseEntry(it.key(), it.value());
}

// Type 1 looks for an object at the stated offset, type 2 for one at the stated place in its
// object stream. The table never adds an object; it only picks among those found under the number.
void File::chooseEntry(int number, const Entry& entry)
{
    int found = -1;
    for (int index : m_byNumber.values(number)) {
        const Object& object = m_found[size_t(index)];
        // A cheap test first: the header must lie within 32 bytes of the offset before white space
        // is skipped to check the exact place.
        if (entry.type == 1 && object.holder < 0 && object.at >= m_headerOffset + entry.offset &&
            object.at < m_headerOffset + entry.offset + 32) {
            // The header at the stated place; white space may stand before it.
            qsizetype pos = qsizetype(m_headerOffset + entry.offset);
            skipSpace(m_bytes, pos);
            if (pos == object.at) found = index;
        } else if (entry.type == 2 && object.holder >= 0 && object.index == entry.index &&
                   m_found[size_t(object.holder)].number == int(entry.offset)) {
            // The object stream must itself be the chosen object of its number, which is why
            // choose handles type 1 before type 2.
            auto holder = m_chosen.constFind(int(entry.offset));
            if (holder != m_chosen.constEnd() && *holder == object.holder) found = index;
        }
    }
    // An entry that finds nothing leaves the header's object: that one is counted, not less.
    if (found >= 0) m_chosen.insert(number, found);
}

// The pointer leads into m_found, so it holds only until the next read. Null when no object has
// the number.
const Object* File::object(int number) const
{
    auto found = m_chosen.constFind(number);
    return found == m_chosen.constEnd() ? nullptr : &m_found[size_t(*found)];
}

// All objects found under the number, whether chosen or not.
QList<const Object*> File::candidates(int number) const
{
    QList<const Object*> all;
    for (int index : m_byNumber.values(number))
        all.append(&m_found[size_t(index)]);
    return all;
}

// Takes the root the table names when it is a dictionary, else the chosen object of type Catalog
// that stands last in the file.
const Object* File::catalog() const
{
    if (const Object* root = m_rootRef >= 0 ? object(m_rootRef) : nullptr;
        root && root->value.kind == Value::Kind::Dict)
        return root;
    const Object* last = nullptr;
    for (const int index : m_chosen) {
        const Object& object = m_found[size_t(index)];
        const Value* type = object.value.get("Type");
        if (type && type->isName("Catalog") && (!last || object.at > last->at)) last = &object;
    }
    return last;
}

const Value* File::resolve(const Value* value) const
{
    // Follows up to eight references in a row, then gives null, so references that go in a circle
    // end. A missing object gives null too, and null passes through, so the result of get can be
    // handed in directly.
    for (int hops = 0; value && value->kind == Value::Kind::Ref; ++hops) {
        const Object* target = hops < 8 ? object(value->ref) : nullptr;
        value = target ? &target->value : nullptr;
    }
    return value;
}

} // namespace PdfObjects
