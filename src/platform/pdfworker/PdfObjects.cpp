#include "PdfObjects.h"

#include <algorithm>
#include <cstring>

namespace PdfObjects {

bool isSpace(char c)
{
    return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool isDelimiter(char c)
{
    return c != 0 && std::strchr("()<>[]{}/%", c) != nullptr;
}

namespace {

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
        if (raw[i] == '#' && i + 2 < raw.size() && hexDigit(raw[i + 1]) >= 0 && hexDigit(raw[i + 2]) >= 0) {
            text.append(char(hexDigit(raw[i + 1]) * 16 + hexDigit(raw[i + 2])));
            i += 2;
        } else {
            text.append(raw[i]);
        }
    }
    return text;
}

void skipLiteralString(QByteArrayView bytes, qsizetype& pos)
{
    int open = 0;
    for (; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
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

bool isInteger(const QByteArray& token)
{
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

const Value* Value::get(QByteArrayView key) const
{
    for (const auto& [name, value] : entries)
        if (name == key) return &value;
    return nullptr;
}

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

bool parseValue(QByteArrayView bytes, qsizetype& pos, Value& value, int depth)
{
    if (depth > kMaxDepth) return false;
    skipSpace(bytes, pos);
    if (pos >= bytes.size()) return false;
    const char c = bytes[pos];
    if (c == '<' && pos + 1 < bytes.size() && bytes[pos + 1] == '<') {
        value.kind = Value::Kind::Dict;
        pos += 2;
        for (;;) {
            skipSpace(bytes, pos);
            if (pos + 1 < bytes.size() && bytes[pos] == '>' && bytes[pos + 1] == '>') {
                pos += 2;
                return true;
            }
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
            if (!parseValue(bytes, pos, item, depth + 1)) return false;
            value.items.push_back(std::move(item));
        }
    }
    if (c == '<') {
        value.kind = Value::Kind::String;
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
    if (!isRegular(c)) {
        ++pos;
        return false;
    }
    const QByteArray token = regularRun(bytes, pos);
    bool number = false;
    value.number = token.toDouble(&number);
    if (!number) {
        value.kind = token == "null" ? Value::Kind::Null : Value::Kind::Keyword;
        value.text = token;
        return true;
    }
    value.kind = Value::Kind::Number;
    if (!isInteger(token)) return true;
    // "12 0 R" is one reference.
    qsizetype ahead = pos;
    skipSpace(bytes, ahead);
    if (!isInteger(regularRun(bytes, ahead))) return true;
    skipSpace(bytes, ahead);
    if (ahead < bytes.size() && bytes[ahead] == 'R' && (ahead + 1 >= bytes.size() || !isRegular(bytes[ahead + 1]))) {
        value.kind = Value::Kind::Ref;
        value.ref = token.toInt();
        pos = ahead + 1;
    }
    return true;
}

void File::keep(int number, Object object)
{
    auto found = m_objects.find(number);
    if (found != m_objects.end() && found->at > object.at) return;
    m_objects.insert(number, std::move(object));
}

void File::read(QByteArrayView bytes, qint64 streamCap)
{
    m_bytes = bytes;
    m_objects.clear();
    qsizetype from = 0;
    QList<int> objectStreams;
    for (qsizetype at; (at = bytes.sliced(from).indexOf("obj")) >= 0;) {
        const qsizetype p = from + at;
        from = p + 3;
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
        if (q == numberEnd || (q >= 0 && isRegular(bytes[q]))) continue;
        const int number = bytes.sliced(q + 1, numberEnd - q).toInt();

        Object object;
        object.at = q + 1;
        qsizetype pos = p + 3;
        if (!parseValue(bytes, pos, object.value)) continue;
        while (pos < bytes.size() && isSpace(bytes[pos]) && bytes[pos] != '\r' && bytes[pos] != '\n')
            ++pos;
        qsizetype data = pos;
        while (data < bytes.size() && isSpace(bytes[data]))
            ++data;
        if (object.value.kind == Value::Kind::Dict && bytes.sliced(data).startsWith("stream")) {
            data += 6;
            if (data < bytes.size() && bytes[data] == '\r') ++data;
            if (data < bytes.size() && bytes[data] == '\n') ++data;
            // The stated length when "endstream" follows it, else up to "endstream", as readers do.
            qsizetype length = -1;
            const Value* stated = object.value.get("Length");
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
            from = data + length;
            const Value* type = object.value.get("Type");
            if (type && type->isName("ObjStm")) objectStreams.append(number);
        }
        keep(number, std::move(object));
    }
    for (int number : objectStreams) {
        const Object* holder = object(number);
        if (holder && holder->isStream) readObjectStream(*holder, streamCap);
    }
}

void File::readObjectStream(const Object& holder, qint64 cap)
{
    const Object copy = holder;
    QByteArray unpacked;
    const Decoded decoded = decode(copy, cap, [&](QByteArrayView chunk) {
        unpacked.append(chunk.data(), chunk.size());
        return true;
    });
    if (decoded.pastCap || !decoded.whole) return;
    const Value* count = copy.value.get("N");
    const Value* first = copy.value.get("First");
    if (!count || !first || count->kind != Value::Kind::Number || first->kind != Value::Kind::Number) return;
    const QByteArrayView view(unpacked);
    qsizetype pos = 0;
    for (int i = 0; i < std::min(int(count->number), 1000000); ++i) {
        Value number;
        Value offset;
        if (!parseValue(view, pos, number) || !parseValue(view, pos, offset)) return;
        const qsizetype start = qsizetype(first->number) + qsizetype(offset.number);
        if (start < 0 || start >= view.size()) continue;
        Object object;
        object.at = copy.at;
        qsizetype at = start;
        if (parseValue(view, at, object.value)) keep(int(number.number), std::move(object));
    }
}

const Object* File::object(int number) const
{
    auto found = m_objects.constFind(number);
    return found == m_objects.constEnd() ? nullptr : &*found;
}

const Value* File::resolve(const Value* value) const
{
    for (int hops = 0; value && value->kind == Value::Kind::Ref; ++hops) {
        const Object* target = hops < 8 ? object(value->ref) : nullptr;
        value = target ? &target->value : nullptr;
    }
    return value;
}

} // namespace PdfObjects
