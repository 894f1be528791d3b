#include "PdfContent.h"

#include "PdfInlinePicture.h"

#include <algorithm>
#include <cstring>
#include <vector>

using PdfObjects::Value;

namespace PdfContent {

namespace {

// Past these a page is refused: no honest page nests its states or names its resources so often.
constexpr qsizetype kMaxStates = 100000;
constexpr qsizetype kMaxUses = 100000;
// How far a picture whose decoder is not measured here may reach for its "EI".
constexpr qsizetype kMaxUnmeasuredPicture = 256 * 1024;

struct Token
{
    enum Kind { End, Name, String, Number, Keyword, Other };
    Kind kind = End;
    // A name's text; a keyword's bytes.
    QByteArray text;
    QByteArrayView word;
    // The bytes a string shows, at most.
    qint64 bytes = 0;
};

template <size_t N> bool is(QByteArrayView word, const char (&text)[N])
{
    return word.size() == qsizetype(N - 1) && std::memcmp(word.data(), text, N - 1) == 0;
}

bool isNumeric(QByteArrayView token)
{
    return std::all_of(token.begin(), token.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; });
}

Token next(QByteArrayView bytes, qsizetype& pos)
{
    Token token;
    PdfObjects::skipSpace(bytes, pos);
    if (pos >= bytes.size()) return token;
    const char c = bytes[pos];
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
        if (!PdfObjects::parseValue(bytes, pos, operand) && pos == before) ++pos;
        token.kind = operand.kind == Value::Kind::Name ? Token::Name : Token::String;
        if (token.kind == Token::Name) {
            token.text = operand.text;
        } else if (c == '(') {
            token.bytes = std::max<qint64>(0, pos - before - 2);
        } else {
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
    } else if (is(word, "true") || is(word, "false") || is(word, "null")) {
        token.kind = Token::Other;
    } else {
        token.kind = Token::Keyword;
        token.word = word;
    }
    return token;
}

struct State
{
    QByteArray font;
    QByteArray fill;
    QByteArray stroke;
};

class Reader
{
public:
    Reader(QByteArrayView bytes, const Reading& reading, Count& count)
        : m_bytes(bytes), m_reading(reading), m_count(count)
    {
        if (reading.inherits) m_state = State{kInherited, kInherited, kInherited};
    }

    void run()
    {
        QByteArray name;
        bool hasName = false;
        qint64 shown = 0;
        while (m_count.pastCap.isEmpty() && m_count.operators <= m_reading.operators) {
            const Token token = next(m_bytes, m_pos);
            if (token.kind == Token::End) return;
            if (token.kind == Token::Name) {
                name = token.text;
                hasName = true;
            }
            shown += token.bytes;
            if (token.kind != Token::Keyword) continue;
            ++m_count.operators;
            operate(token.word, hasName ? named(name) : QByteArray(), shown);
            hasName = false;
            shown = 0;
        }
    }

private:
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
    void paint(Use::Kind kind, const QByteArray& pattern)
    {
        if (!pattern.isEmpty()) use(Use{kind, pattern, {}, {}, {}}, 1);
    }

    void operate(QByteArrayView op, const QByteArray& name, qint64 shown)
    {
        // Most operators draw or set what no budget needs: they are told apart by their bytes alone.
        const char first = op[0];
        const char second = op.size() > 1 ? op[1] : 0;
        const bool fill = (op.size() == 1 && (first == 'f' || first == 'F' || first == 'B' || first == 'b')) ||
                          (op.size() == 2 && second == '*' && (first == 'f' || first == 'B' || first == 'b'));
        const bool stroke = (op.size() == 1 && (first == 'S' || first == 's' || first == 'B' || first == 'b')) ||
                            (op.size() == 2 && second == '*' && (first == 'B' || first == 'b'));
        if (fill) paint(Use::FillPaint, m_state.fill);
        if (stroke) paint(Use::StrokePaint, m_state.stroke);
        if (fill || stroke) return;
        if (is(op, "q")) {
            if (m_states.size() >= size_t(kMaxStates)) {
                m_count.pastCap = QStringLiteral("its graphics states nest deeper than %1").arg(kMaxStates);
                return;
            }
            m_states.push_back(m_state);
        } else if (is(op, "Q")) {
            if (!m_states.empty()) {
                m_state = m_states.back();
                m_states.pop_back();
            }
        } else if (is(op, "Tf")) {
            if (!name.isEmpty()) m_state.font = name;
        } else if (is(op, "Tj") || is(op, "TJ") || is(op, "'") || is(op, "\"")) {
            // Each byte shown in a Type3 font runs that glyph's procedure.
            if (shown > 0 && !m_state.font.isEmpty()) use(Use{Use::Glyphs, m_state.font, {}, {}, {}}, shown);
            paint(Use::FillPaint, m_state.fill);
            paint(Use::StrokePaint, m_state.stroke);
        } else if (is(op, "scn")) {
            m_state.fill = name;
        } else if (is(op, "SCN")) {
            m_state.stroke = name;
        } else if (is(op, "cs") || is(op, "sc") || is(op, "g") || is(op, "rg") || is(op, "k")) {
            m_state.fill.clear();
        } else if (is(op, "CS") || is(op, "SC") || is(op, "G") || is(op, "RG") || is(op, "K")) {
            m_state.stroke.clear();
        } else if (is(op, "Do")) {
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
                entries.insert(PdfInlinePicture::fullName(key.text), value);
                continue;
            }
            const qsizetype start = m_pos;
            const Token token = next(m_bytes, m_pos);
            if (token.kind == Token::Keyword && !is(token.word, "ID")) {
                m_pos = begin;
                return;
            }
            if (token.kind == Token::Number && !isNumeric(m_bytes.sliced(start, m_pos - start))) {
                m_pos = begin;
                return;
            }
            break;
        }
        if (m_pos < m_bytes.size() && PdfObjects::isSpace(m_bytes[m_pos])) ++m_pos;
        m_pos += dataLength(entries);
        if (!m_count.pastCap.isEmpty()) return;
        for (Token token = next(m_bytes, m_pos); token.kind != Token::End; token = next(m_bytes, m_pos))
            if (token.kind == Token::Keyword && is(token.word, "EI")) return;
    }

    qint64 dataLength(const QHash<QByteArray, Value>& entries)
    {
        const auto integer = [&](const char* key) -> qint64 {
            auto found = entries.constFind(QByteArray(key));
            return found != entries.constEnd() && found->kind == Value::Kind::Number
                       ? qint64(int(std::clamp(found->number, -2147483648.0, 2147483647.0)))
                       : 0;
        };
        const QByteArrayView rest = m_bytes.sliced(m_pos);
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
                components = found > 0 ? quint64(found) : 3;
                bits = quint64(quint32(integer("BitsPerComponent")));
            }
        }
        // Sizes in the library's 32-bit arithmetic: past it, or empty, the data takes nothing.
        constexpr quint64 kMax = 0xffffffffu;
        const quint64 width = quint64(quint32(integer("Width")));
        const quint64 height = quint64(quint32(integer("Height")));
        quint64 pitch = bits * components;
        if (pitch > kMax || (width && pitch > kMax / width)) return 0;
        pitch = pitch * width + 7;
        if (pitch > kMax) return 0;
        pitch /= 8;
        if (height && pitch > kMax / height) return 0;
        const quint64 size = pitch * height;
        if (size == 0) return 0;

        QByteArray filter;
        bool earlyChange = true;
        if (auto found = entries.constFind(QByteArray("Filter")); found != entries.constEnd()) {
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
            return 0;
        }
        return std::clamp<qint64>(taken.bytes, 0, rest.size());
    }

    QByteArrayView m_bytes;
    const Reading& m_reading;
    Count& m_count;
    qsizetype m_pos = 0;
    State m_state;
    std::vector<State> m_states;
};

} // namespace

QByteArray named(const QByteArray& name)
{
    return 'n' + name;
}

size_t qHash(const Use& use, size_t seed)
{
    return qHashMulti(seed, int(use.kind), use.name, use.font, use.fill, use.stroke);
}

void read(QByteArrayView content, const Reading& reading, Count& count)
{
    Reader(content, reading, count).run();
}

} // namespace PdfContent
