/*
 * Walks a page's content stream without drawing it and adds up in a Count which named resources
 * its operators use, how often, and which boxes its pattern fills cover. next() cuts the bytes
 * into tokens, run() gathers names, numbers and strings until a keyword comes, and operate()
 * applies that keyword to the graphics state or records a use. Inline pictures are stepped over by
 * working out how long their data is, so that picture bytes are not read as operators. Setting
 * `pastCap` is how any step refuses the content, and it ends the walk.
 */
#include "PdfContent.h"

#include "PdfInlinePicture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

using PdfObjects::Value;

namespace PdfContent {

namespace {

// Past these a page is refused: no honest page nests its states or names its resources so often.
constexpr qsizetype kMaxStates = 100000;
constexpr qsizetype kMaxUses = 100000;
// Fills whose boxes are kept; past them a fill is charged as if it covered the page.
constexpr qsizetype kMaxAreas = 100000;
// How far a picture whose decoder is not measured here may reach for its "EI".
constexpr qsizetype kMaxUnmeasuredPicture = 256 * 1024;

struct Token
{
    enum Kind { End, Name, String, Number, Keyword, Other };
    Kind kind = End;
    // A name's text; a keyword's bytes.
    QByteArray text;
    // A view into the content, for numbers and keywords; it is valid only as long as those bytes
    // are.
    QByteArrayView word;
    // The bytes a string shows, at most.
    qint64 bytes = 0;
};

// N counts the literal's closing NUL, so "cm" has N = 3 and matches exactly two bytes.
template <size_t N> bool is(QByteArrayView word, const char (&text)[N])
{
    return word.size() == qsizetype(N - 1) && std::memcmp(word.data(), text, N - 1) == 0;
}

// Stricter than next(), which calls a word a number by its first byte alone: "1abc" is a Number
// token there but not numeric here.
bool isNumeric(QByteArrayView token)
{
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; });
}

// Gives End once the bytes run out; otherwise it moves `pos` past what it read, which is what lets
// the callers' loops finish.
Token next(QByteArrayView bytes, qsizetype& pos)
{
    Token token;
    PdfObjects::skipSpace(bytes, pos);
    if (pos >= bytes.size()) return token;
    const char c = bytes[pos];
    // Both bytes go together, or the second "<" would be taken for the start of a hex string.
    if (c == '<' && pos + 1 < bytes.size() && bytes[pos + 1] == '<') {
        pos += 2;
        token.kind = Token::Other;
        return token;
    }
    if (c == '/' || c == '(' || c == '<') {
        // Dictionaries and arrays are read token by token instead, so that no operator hides in one
        // left open: the library would run it.
        Value operand;
        const qsizetype before = pos;
        // A value that fails to parse without moving would be read again for ever, so one byte is
        // skipped.
        if (!PdfObjects::parseValue(bytes, pos, operand) && pos == before) ++pos;
        token.kind = operand.kind == Value::Kind::Name ? Token::Name : Token::String;
        if (token.kind == Token::Name) {
            token.text = operand.text;
        } else if (c == '(') {
            // Two bytes are the parentheses: "(ab)" spans 4 and shows 2. Escapes take more bytes
            // than they show, so this is an upper bound.
            token.bytes = std::max<qint64>(0, pos - before - 2);
        } else {
            // Two hex digits make a byte and an odd last digit counts as a whole one: "<414>" has
            // 3 digits, and (3 + 1) / 2 gives 2.
            const QByteArrayView hex = bytes.sliced(before, pos - before);
            token.bytes =
                (std::count_if(hex.begin(), hex.end(), [](char h) { return std::isxdigit(quint8(h)); }) + 1) / 2;
        }
        return token;
    }
    if (PdfObjects::isDelimiter(c)) {
        ++pos;
        token.kind = Token::Other;
        return token;
    }
    const qsizetype start = pos;
    while (pos < bytes.size() && !PdfObjects::isSpace(bytes[pos]) && !PdfObjects::isDelimiter(bytes[pos]))
        ++pos;
    const QByteArrayView word = bytes.sliced(start, pos - start);
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
        token.kind = Token::Number;
        // These are operands. As keywords they would count as operators and wipe the name and
        // numbers gathered for the real one.
        token.word = word;
    } else if (is(word, "true") || is(word, "false") || is(word, "null")) {
        token.kind = Token::Other;
    } else {
        token.kind = Token::Keyword;
        token.word = word;
    }
    return token;
}

// Succeeds only when the whole word is a finite number, so "1.5x" fails. std::from_chars takes no
// leading "+", which is why it is stepped over.
bool parseNumber(QByteArrayView word, double& out)
{
    const char* begin = word.data();
    const char* end = begin + word.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [at, error] = std::from_chars(begin, end, out);
    return error == std::errc() && at == end && std::isfinite(out);
}

// What "q" saves and "Q" brings back. An empty `fill` or `stroke` means a plain colour, which
// costs nothing here; otherwise it names the pattern in use.
struct State
{
    QByteArray font;
    QByteArray fill;
    QByteArray stroke;
    // The current transformation from the stream's own space; unknown after a matrix not read.
    double ctm[6] = {1, 0, 0, 1, 0, 0};
    // Kept with the state, so a "Q" that restores an earlier matrix also restores the knowledge of
    // it.
    bool ctmKnown = true;
};

class Reader
{
public:
    Reader(QByteArrayView bytes, const Reading& reading, Count& count)
        : m_bytes(bytes), m_reading(reading), m_count(count)
    {
        // Content that inherits starts with placeholders rather than empty names, so text and
        // fills made before it sets its own font or colour are still recorded.
        if (reading.inherits) m_state = State{kInherited, kInherited, kInherited};
    }

    void run()
    {
        QByteArray name;
        bool hasName = false;
        qint64 shown = 0;
        // The operator that passes the budget is still counted and run. With a budget of 10 and a
        // count starting at 0, the walk stops at 11, which differs from content that ends at
        // exactly 10.
        while (m_count.pastCap.isEmpty() && m_count.operators <= m_reading.operators) {
            const Token token = next(m_bytes, m_pos);
            if (token.kind == Token::End) return;
            // A later name replaces an earlier one, so an operator gets the last name before it.
            if (token.kind == Token::Name) {
                name = token.text;
                hasName = true;
            }
            if (token.kind == Token::Number) {
                if (m_numberCount < kOperands) m_numbers[m_numberCount] = token.word;
                // Counts past the kept ones too, so that operands() can tell seven numbers from
                // six.
                ++m_numberCount;
            }
            // Adds up over all strings before the operator: "[(ab) -20 (c)] TJ" shows 3 bytes,
            // since the brackets are separate tokens.
            shown += token.bytes;
            if (token.kind != Token::Keyword) continue;
            ++m_count.operators;
            operate(token.word, hasName ? named(name) : QByteArray(), shown);
            hasName = false;
            shown = 0;
            m_numberCount = 0;
        }
    }

private:
    // Adds `times` to the entry for this use. The cap applies to new entries only; known ones go
    // on counting when the table is full.
    void use(const Use& use, qint64 times)
    {
        auto found = m_count.uses.find(use);
        if (found == m_count.uses.end()) {
            if (m_count.uses.size() >= kMaxUses) {
                m_count.pastCap = QStringLiteral("it names resources more than %1 ways").arg(kMaxUses);
                return;
            }
            found = m_count.uses.insert(use, 0);
        }
        *found += times;
    }
    // An empty name is a plain colour and leaves no record.
    void paint(Use::Kind kind, const QByteArray& pattern)
    {
        if (!pattern.isEmpty()) use(Use{kind, pattern, {}, {}, {}}, 1);
    }
    // A fill of the current path: with its box where the path is known.
    void fillPath()
    {
        if (m_state.fill.isEmpty()) return;
        // Without a usable box the fill is counted as a use instead, so it is charged and not
        // lost.
        if (!m_pathKnown || m_pathEmpty || m_areaCount >= kMaxAreas) {
            paint(Use::FillPaint, m_state.fill);
            return;
        }
        const Use fill{Use::FillPaint, m_state.fill, {}, {}, {}};
        // Adding zero creates the entry without counting the fill twice, as its box stands for it.
        // It can also hit the cap, in which case no box is stored.
        use(fill, 0);
        if (!m_count.pastCap.isEmpty()) return;
        m_count.areas[fill].append(m_path);
        ++m_areaCount;
    }
    // Every painting operator and "n" must end here, or the next path would grow from the old box
    // or stay unknown.
    void endPath()
    {
        m_pathKnown = true;
        m_pathEmpty = true;
    }

    // The last `n` numbers before the operator, or false when there are not exactly that many readable.
    bool operands(int n, double* out) const
    {
        // Too many numbers fail as well as too few; this check also keeps the loop within the six
        // kept.
        if (m_numberCount != n) return false;
        for (int i = 0; i < n; ++i)
            if (!parseNumber(m_numbers[i], out[i])) return false;
        return true;
    }
    // Points are transformed as they arrive, because the matrix may change before the fill. With a
    // matrix of 2 0 0 2 10 0, the point (3, 4) lands at (16, 8).
    void addPoint(double x, double y)
    {
        const double* m = m_state.ctm;
        const double px = m[0] * x + m[2] * y + m[4];
        const double py = m[1] * x + m[3] * y + m[5];
        if (m_pathEmpty) {
            m_path = Area{px, py, px, py};
            m_pathEmpty = false;
            return;
        }
        m_path.x0 = std::min(m_path.x0, px);
        m_path.y0 = std::min(m_path.y0, py);
        m_path.x1 = std::max(m_path.x1, px);
        m_path.y1 = std::max(m_path.y1, py);
    }
    // A path operator: its points go into the path's box while a fill with a pattern could use it. A
    // curve lies within its control points.
    bool buildPath(QByteArrayView op)
    {
        const char first = op[0];
        int points = 0;
        if (op.size() == 1) {
            // Closing a path adds no point, so the box stays as it is.
            if (first == 'h') return true;
            if (first == 'm' || first == 'l')
                points = 1;
            else if (first == 'c')
                points = 3;
            else if (first == 'v' || first == 'y')
                points = 2;
            else
                return false;
        } else if (!is(op, "re")) {
            return false;
        }
        if (!m_pathKnown) return true;
        // Points skipped here would leave the box too small if a pattern were set before the fill.
        // Marking the path unknown makes fillPath() charge it without a box.
        if (m_state.fill.isEmpty() || !m_state.ctmKnown) {
            m_pathKnown = false;
            return true;
        }
        double v[6];
        if (points == 0) {
            if (!operands(4, v)) {
                m_pathKnown = false;
                return true;
            }
            // All four corners are needed, since the matrix may rotate or skew the rectangle.
            // Negative widths and heights work too, as addPoint() takes minimum and maximum.
            addPoint(v[0], v[1]);
            addPoint(v[0] + v[2], v[1]);
            addPoint(v[0], v[1] + v[3]);
            addPoint(v[0] + v[2], v[1] + v[3]);
            return true;
        }
        // "c" needs six numbers, "v" and "y" four, "m" and "l" two. The control point that "v" or
        // "y" leaves out coincides with one already in the box.
        if (!operands(points * 2, v)) {
            m_pathKnown = false;
            return true;
        }
        for (int i = 0; i < points; ++i)
            addPoint(v[2 * i], v[2 * i + 1]);
        return true;
    }
    void concatenate()
    {
        double v[6];
        // An unread matrix makes later positions unknown, so buildPath() gives up boxes until a
        // "Q" restores a known one.
        if (!operands(6, v)) {
            m_state.ctmKnown = false;
            return;
        }
        const double* m = m_state.ctm;
        // The new matrix applies before the current one. With a current scale of 2, "1 0 0 1 5 0
        // cm" moves by 5 * 2 = 10. The result needs its own array, as each entry reads several old
        // ones.
        const double next[6] = {v[0] * m[0] + v[1] * m[2],        v[0] * m[1] + v[1] * m[3],
                                v[2] * m[0] + v[3] * m[2],        v[2] * m[1] + v[3] * m[3],
                                v[4] * m[0] + v[5] * m[2] + m[4], v[4] * m[1] + v[5] * m[3] + m[5]};
        std::copy(std::begin(next), std::end(next), m_state.ctm);
    }

    // Receives the operands run() gathered; `name` is empty when none was given, and otherwise
    // carries the prefix from named().
    void operate(QByteArrayView op, const QByteArray& name, qint64 shown)
    {
        // Most operators draw or set what no budget needs: they are told apart by their bytes alone.
        const char first = op[0];
        const char second = op.size() > 1 ? op[1] : 0;
        const bool fill = (op.size() == 1 && (first == 'f' || first == 'F' || first == 'B' || first == 'b')) ||
                          (op.size() == 2 && second == '*' && (first == 'f' || first == 'B' || first == 'b'));
        const bool stroke = (op.size() == 1 && (first == 'S' || first == 's' || first == 'B' || first == 'b')) ||
                            (op.size() == 2 && second == '*' && (first == 'B' || first == 'b'));
        // Both records come before endPath(), which drops the box that the fill needs. "B" and "b"
        // do both.
        if (fill) fillPath();
        if (stroke) paint(Use::StrokePaint, m_state.stroke);
        if (fill || stroke) {
            endPath();
            return;
        }
        if (buildPath(op)) return;
        if (op.size() == 1 && first == 'n') {
            endPath();
        } else if (is(op, "cm")) {
            concatenate();
        } else if (is(op, "q")) {
            if (m_states.size() >= size_t(kMaxStates)) {
                m_count.pastCap = QStringLiteral("its graphics states nest deeper than %1").arg(kMaxStates);
                return;
            }
            m_states.push_back(m_state);
        } else if (is(op, "Q")) {
            // A "Q" without a matching "q" changes nothing.
            if (!m_states.empty()) {
                m_state = m_states.back();
                m_states.pop_back();
            }
        } else if (is(op, "Tf")) {
            if (!name.isEmpty()) m_state.font = name;
        } else if (is(op, "Tj") || is(op, "TJ") || is(op, "'") || is(op, "\"")) {
            // Each byte shown in a Type3 font runs that glyph's procedure.
            if (shown > 0 && !m_state.font.isEmpty()) use(Use{Use::Glyphs, m_state.font, {}, {}, {}}, shown);
            // The text rendering mode is not followed, so text counts for both the fill and the
            // stroke pattern, once per operator.
            paint(Use::FillPaint, m_state.fill);
            paint(Use::StrokePaint, m_state.stroke);
        } else if (is(op, "scn")) {
            // With numbers alone, as in "0.5 scn", the name is empty and this drops the pattern.
            m_state.fill = name;
        } else if (is(op, "SCN")) {
            m_state.stroke = name;
        } else if (is(op, "cs") || is(op, "sc") || is(op, "g") || is(op, "rg") || is(op, "k")) {
            m_state.fill.clear();
        } else if (is(op, "CS") || is(op, "SC") || is(op, "G") || is(op, "RG") || is(op, "K")) {
            m_state.stroke.clear();
        } else if (is(op, "Do")) {
            // Font and patterns are part of the key, as the drawn object may inherit them: one
            // name drawn under two fill patterns gives two entries.
            if (!name.isEmpty()) use(Use{Use::Draw, name, m_state.font, m_state.fill, m_state.stroke}, 1);
        } else if (is(op, "sh")) {
            if (!name.isEmpty()) use(Use{Use::Shade, name, {}, {}, {}}, 1);
        } else if (is(op, "BI")) {
            inlinePicture();
            paint(Use::FillPaint, m_state.fill);
        }
    }

    // From "BI" on, as the library reads it: the dictionary up to "ID" (another operator there ends the
    // picture before it began), the data its size or its filter takes, then tokens up to "EI".
    void inlinePicture()
    {
        // Where reading resumes if the picture turns out not to have begun.
        const qsizetype begin = m_pos;
        QHash<QByteArray, Value> entries;
        for (;;) {
            PdfObjects::skipSpace(m_bytes, m_pos);
            if (m_pos >= m_bytes.size()) break;
            const char c = m_bytes[m_pos];
            if (c == '/') {
                Value key;
                Value value;
                PdfObjects::parseValue(m_bytes, m_pos, key);
                const qsizetype before = m_pos;
                if (!PdfObjects::parseValue(m_bytes, m_pos, value) && m_pos == before) ++m_pos;
                // Keys are stored under their full names, the ones dataLength() looks up. A
                // repeated key keeps its last value.
                entries.insert(PdfInlinePicture::fullName(key.text), value);
                continue;
            }
            const qsizetype start = m_pos;
            const Token token = next(m_bytes, m_pos);
            if (token.kind == Token::Keyword && !is(token.word, "ID")) {
                // Going back lets run() read these tokens again as ordinary ones, so an operator
                // among them is still counted.
                m_pos = begin;
                return;
            }
            if (token.kind == Token::Number && !isNumeric(m_bytes.sliced(start, m_pos - start))) {
                m_pos = begin;
                return;
            }
            break;
        }
        // The one white-space byte after "ID" is a separator, not picture data.
        if (m_pos < m_bytes.size() && PdfObjects::isSpace(m_bytes[m_pos])) ++m_pos;
        m_pos += dataLength(entries);
        if (!m_count.pastCap.isEmpty()) return;
        // Tokens between the data and "EI" are dropped without counting as operators; without an
        // "EI" this runs to the end of the content.
        for (Token token = next(m_bytes, m_pos); token.kind != Token::End; token = next(m_bytes, m_pos))
            if (token.kind == Token::Keyword && is(token.word, "EI")) return;
    }

    qint64 dataLength(const QHash<QByteArray, Value>& entries)
    {
        const auto integer = [&](const char* key) -> qint64 {
            auto found = entries.constFind(QByteArray(key));
            // A missing or non-numeric entry reads as 0. The clamp keeps the conversion to int
            // defined for huge values.
            return found != entries.constEnd() && found->kind == Value::Kind::Number
                       ? qint64(int(std::clamp(found->number, -2147483648.0, 2147483647.0)))
                       : 0;
        };
        const QByteArrayView rest = m_bytes.sliced(m_pos);
        // One bit and one component hold when there is no colour space or its component count
        // comes back negative; "BitsPerComponent" is then not looked at.
        quint64 bits = 1;
        quint64 components = 1;
        if (auto space = entries.constFind(QByteArray("ColorSpace")); space != entries.constEnd()) {
            Value value = *space;
            if (value.kind == Value::Kind::Name) value.text = PdfInlinePicture::fullName(value.text);
            if (value.kind == Value::Kind::Array)
                for (Value& item : value.items)
                    if (item.kind == Value::Kind::Name) item.text = PdfInlinePicture::fullName(item.text);
            const int found = m_reading.components ? m_reading.components(value) : 3;
            if (found >= 0) {
                // A count of 0 is taken as 3, the same as when no lookup is given.
                components = found > 0 ? quint64(found) : 3;
                bits = quint64(quint32(integer("BitsPerComponent")));
            }
        }
        // Sizes in the library's 32-bit arithmetic: past it, or empty, the data takes nothing.
        constexpr quint64 kMax = 0xffffffffu;
        const quint64 width = quint64(quint32(integer("Width")));
        const quint64 height = quint64(quint32(integer("Height")));
        quint64 pitch = bits * components;
        // Dividing first keeps the product within 32 bits, and testing `width` avoids dividing by
        // zero.
        if (pitch > kMax || (width && pitch > kMax / width)) return 0;
        pitch = pitch * width + 7;
        if (pitch > kMax) return 0;
        // Each row is rounded up to whole bytes: 10 pixels of 3 components at 8 bits give (240 +
        // 7) / 8 = 30 bytes, and 10 one-bit pixels give 17 / 8 = 2.
        pitch /= 8;
        if (height && pitch > kMax / height) return 0;
        const quint64 size = pitch * height;
        if (size == 0) return 0;

        QByteArray filter;
        bool earlyChange = true;
        if (auto found = entries.constFind(QByteArray("Filter")); found != entries.constEnd()) {
            // Only the first filter matters, since it is the one that reads the raw bytes. An
            // empty array leaves the name empty, as if there were no filter.
            const Value* first =
                found->kind == Value::Kind::Array && !found->items.empty() ? &found->items[0] : &*found;
            if (first->kind == Value::Kind::Name) filter = PdfInlinePicture::fullName(first->text);
        }
        if (auto found = entries.constFind(QByteArray("DecodeParms")); found != entries.constEnd()) {
            const Value* first =
                found->kind == Value::Kind::Array && !found->items.empty() ? &found->items[0] : &*found;
            if (const Value* early = first->get("EarlyChange"); early && early->kind == Value::Kind::Number)
                earlyChange = early->number != 0;
        }
        if (filter.isEmpty()) {
            // Unfiltered data is as long as the size just worked out, so the cap is tested on that
            // before it is cut to the bytes that remain.
            if (qint64(size) > m_reading.pictureBytes) {
                m_count.pastCap =
                    QStringLiteral("an inline picture holds more than %1 MiB").arg(m_reading.pictureBytes >> 20);
                return 0;
            }
            return std::min<qint64>(qint64(size), rest.size());
        }
        const PdfInlinePicture::Taken taken =
            PdfInlinePicture::measure(rest, filter, earlyChange, m_reading.pictureBytes);
        if (taken.pastCap) {
            m_count.pastCap =
                QStringLiteral("an inline picture inflates past %1 MiB").arg(m_reading.pictureBytes >> 20);
            return 0;
        }
        if (taken.unknown) {
            // The first "EI" between white space, near: what lies before it is not counted.
            for (qsizetype at = rest.first(std::min(rest.size(), kMaxUnmeasuredPicture)).indexOf("EI"); at >= 0;
                 at = rest.first(std::min(rest.size(), kMaxUnmeasuredPicture)).indexOf("EI", at + 2))
                if (at > 0 && PdfObjects::isSpace(rest[at - 1]) &&
                    (at + 2 >= rest.size() || PdfObjects::isSpace(rest[at + 2])))
                    return at;
            // With no "EI" near enough, nothing is skipped and the caller looks for it token by
            // token from the start of the data.
            return 0;
        }
        // The clamp keeps `m_pos` from moving backwards or past the end of the content.
        return std::clamp<qint64>(taken.bytes, 0, rest.size());
    }

    QByteArrayView m_bytes;
    const Reading& m_reading;
    Count& m_count;
    qsizetype m_pos = 0;
    State m_state;
    std::vector<State> m_states;
    // The numbers since the last operator; the first kOperands of them are kept.
    static constexpr int kOperands = 6;
    QByteArrayView m_numbers[kOperands];
    int m_numberCount = 0;
    Area m_path;
    bool m_pathEmpty = true;
    // False once a point of the current path went unread.
    bool m_pathKnown = true;
    // Counts boxes over the whole walk, not per path, so kMaxAreas bounds each read() call.
    qsizetype m_areaCount = 0;
};

} // namespace

// The prefix keeps even an empty name from being empty, because an empty string stands for no name
// at all in the state and in operate().
QByteArray named(const QByteArray& name)
{
    return 'n' + name;
}

size_t qHash(const Use& use, size_t seed)
{
    return qHashMulti(seed, int(use.kind), use.name, use.font, use.fill, use.stroke);
}

// Adds to whatever `count` already holds. If `pastCap` is set or the operators are past the budget
// on entry, nothing is read.
void read(QByteArrayView content, const Reading& reading, Count& count)
{
    Reader(content, reading, count).run();
}

} // namespace PdfContent
