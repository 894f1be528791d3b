/*
 * Walks an XML part in memory with one cursor, m_pos, which next(), startTag(), endTag() and
 * readText() move forward. The constructor checks the prolog, then each next() passes over the
 * text before a tag and hands the tag to startTag() or endTag(). Two stacks carry the nesting:
 * m_open holds the qualified names still to be closed, m_prefixes the namespace prefixes in scope.
 * Names and raw attribute values are views into the caller's bytes, which must outlive the
 * scanner. Giving up is final, so a caller has to check gaveUp() once next() returns false, and
 * also after an empty attribute or text.
 */
#include "XlsxXmlScanner.h"

namespace {

// ASCII letters and '_' alone. A name with other letters comes out of scanName() empty or cut
// short, and the tag around it then makes the scanner give up.
bool scanNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool scanNameChar(char c)
{
    return scanNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool scanSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

void skipSpaces(const char*& p, const char* end)
{
    while (p < end && scanSpace(*p))
        ++p;
}

// An ASCII name with at most one prefix ("x14ac:dyDescent"); empty when there is none here.
QByteArrayView scanName(const char*& p, const char* end)
{
    // A second colon is not consumed: for "a:b:c" the view is "a:b" and p stays on the ':', which
    // the callers accept neither as a space, '=' nor a tag's end. On failure p may already have
    // moved, so a caller must not go on from it.
    const char* start = p;
    if (p == end || !scanNameStart(*p)) return {};
    while (p < end && scanNameChar(*p))
        ++p;
    if (p < end && *p == ':') {
        ++p;
        if (p == end || !scanNameStart(*p)) return {};
        while (p < end && scanNameChar(*p))
            ++p;
    }
    return QByteArrayView(start, p - start);
}

// "x:r" gives "r", and a name without a colon comes back whole.
QByteArrayView localPart(QByteArrayView qualified)
{
    const qsizetype colon = qualified.indexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

// The Char range of XML 1.0 without the carriage return, which scanReference() also refuses by
// itself. Zero and the surrogates D800 to DFFF fall outside, so "&#0;" is refused.
bool scanXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// One well-formed UTF-8 sequence of a character XML allows (U+FFFE and U+FFFF not); p past it.
bool scanUtf8(const char*& p, const char* end)
{
    const auto byte = [&](qsizetype i) { return uchar(p[i]); };
    const uchar lead = byte(0);
    qsizetype length = 0;
    // Bounds for the second byte alone; later bytes take the full 80 to BF. The lead narrows them
    // to shut out overlong forms (E0 80 80, F0 80 80 80) and code points above U+10FFFF (F4 90 80
    // 80). Leads C0 and C1, overlong in every case, match no branch below.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    // The length test has to come first: it keeps byte(1) and the loop below from reading past the
    // end.
    if (end - p < length || byte(1) < low || byte(1) > high) return false;
    for (qsizetype i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return false;
    if (lead == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE) return false;
    p += length;
    return true;
}

// A reference after '&': one of the five predefined entities or a character reference; p past its ';'.
// `decoded` gets its UTF-8 when given.
bool scanReference(const char*& p, const char* end, QByteArray* decoded)
{
    // The ';' is part of each name, so "&amp" without it matches nothing and fails at the '#' test
    // below.
    static constexpr struct
    {
        QByteArrayView name;
        char text;
    } named[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    const QByteArrayView rest(p, end - p);
    for (const auto& entity : named) {
        if (rest.startsWith(entity.name)) {
            if (decoded) decoded->append(entity.text);
            p += entity.name.size();
            return true;
        }
    }
    if (!rest.startsWith('#')) return false;
    const bool hex = rest.size() > 1 && rest[1] == 'x';
    qsizetype i = hex ? 2 : 1;
    char32_t code = 0;
    // "#x41;" has first = 2, gathers 4 * 16 + 1 = 65 ('A'), stops with i = 4 on the ';' and moves
    // p on by 5.
    const qsizetype first = i;
    for (; i < rest.size() && rest[i] != ';'; ++i) {
        const char c = rest[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // At most eight digits, leading zeros included, so code cannot overflow: FFFFFFFF just
        // fits in 32 bits and 99999999 easily.
        if (digit < 0 || i - first >= 8) return false;
        code = code * (hex ? 16 : 10) + char32_t(digit);
    }
    // XML keeps a carriage return written as a reference, which plain text reading would fold away; such text
    // is left to QXmlStreamReader.
    if (i == first || i == rest.size() || !scanXmlChar(code) || code == 0xD) return false;
    if (decoded) {
        const QString character = QString::fromUcs4(&code, 1);
        decoded->append(character.toUtf8());
    }
    p += i + 1;
    return true;
}

} // namespace

XlsxXmlScanner::XlsxXmlScanner(QByteArrayView xml) : m_pos(xml.data()), m_end(xml.data() + xml.size())
{
    if (!skipProlog()) giveUp();
}

// Returns false so that callers can write "return giveUp()". Nothing resets m_gaveUp, and with the
// kind at None no element is reported as current any more.
bool XlsxXmlScanner::giveUp()
{
    m_gaveUp = true;
    m_kind = Kind::None;
    return false;
}

// An optional declaration of version 1.0 in UTF-8, then the root element.
bool XlsxXmlScanner::skipProlog()
{
    const char* p = m_pos;
    const QByteArrayView start(p, m_end - p);
    // The space after "<?xml" tells a declaration from an instruction such as "<?xml-stylesheet",
    // which then fails the root test at the end.
    if (start.startsWith("<?xml") && start.size() > 5 && scanSpace(start[5])) {
        p += 5;
        // Reads one name="value" pair and hands the value to accept. When the name is absent, p
        // goes back before the spaces, so the next pair can still find the space it needs. The
        // calls below fix the order: an encoding written after standalone is left over and fails
        // the "?>" test.
        const auto pseudoAttribute = [&](QByteArrayView name, auto accept, bool required) {
            const char* before = p;
            skipSpaces(p, m_end);
            if (p == before || !QByteArrayView(p, m_end - p).startsWith(name)) {
                p = before;
                return !required;
            }
            p += name.size();
            skipSpaces(p, m_end);
            if (p == m_end || *p != '=') return false;
            ++p;
            skipSpaces(p, m_end);
            if (p == m_end || (*p != '"' && *p != '\'')) return false;
            const char quote = *p++;
            const char* valueStart = p;
            while (p < m_end && *p != quote)
                ++p;
            if (p == m_end) return false;
            const QByteArrayView value(valueStart, p - valueStart);
            ++p;
            return bool(accept(value));
        };
        const bool declared =
            pseudoAttribute(
                "version", [](QByteArrayView v) { return v == "1.0"; }, true) &&
            pseudoAttribute(
                "encoding", [](QByteArrayView v) { return v.compare("UTF-8", Qt::CaseInsensitive) == 0; }, false) &&
            pseudoAttribute(
                "standalone", [](QByteArrayView v) { return v == "yes" || v == "no"; }, false);
        if (!declared) return false;
        skipSpaces(p, m_end);
        if (!QByteArrayView(p, m_end - p).startsWith("?>")) return false;
        p += 2;
        skipSpaces(p, m_end);
    }
    m_pos = p;
    // The root's '<' must come next, so a byte order mark, a comment or a DOCTYPE here makes the
    // constructor give up.
    return p < m_end && *p == '<' && p + 1 < m_end && scanNameStart(p[1]);
}

// The flags are set but never cleared, so the caller starts them at false. m_pos moves only on
// success, and then stands on a '<' or at the end.
bool XlsxXmlScanner::skipText(bool& hasReference, bool& hasCarriageReturn)
{
    const char* p = m_pos;
    while (p < m_end) {
        const char c = *p;
        if (c == '<') break;
        if (uchar(c) >= 0x80) {
            if (!scanUtf8(p, m_end)) return false;
            continue;
        }
        if (c == '&') {
            ++p;
            if (!scanReference(p, m_end, nullptr)) return false;
            hasReference = true;
            continue;
        }
        if (uchar(c) < 0x20) {
            if (c == '\r')
                hasCarriageReturn = true;
            else if (c != '\n' && c != '\t')
                return false;
        } else if (c == ']' && QByteArrayView(p, m_end - p).startsWith("]]>")) {
            return false;
        }
        ++p;
    }
    m_pos = p;
    return true;
}

bool XlsxXmlScanner::next()
{
    if (m_gaveUp) return false;
    // Second half of an empty element: startTag() has already moved past "/>", so this step reads
    // no input and m_name still holds the right name.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_kind = Kind::End;
        popElement();
        return true;
    }
    // Outside the root nothing but white space may stand. Inside, text that no one asked for is
    // still checked, so malformed text cannot slip by unread.
    if (m_open.empty()) {
        skipSpaces(m_pos, m_end);
        if (m_pos < m_end && *m_pos != '<') return giveUp();
    } else {
        bool reference = false;
        bool carriageReturn = false;
        if (!skipText(reference, carriageReturn)) return giveUp();
    }
    if (m_pos == m_end) {
        m_kind = Kind::None;
        // The end of input is a normal finish only after a root whose elements are all closed; a
        // truncated part gives up instead. Both return false, and gaveUp() tells them apart.
        return m_open.empty() && m_rootSeen ? false : giveUp();
    }
    if (m_pos + 1 >= m_end) return giveUp();
    if (m_pos[1] == '/') return endTag();
    // Markup other than elements, or a second root.
    if (!scanNameStart(m_pos[1]) || (m_open.empty() && m_rootSeen)) return giveUp();
    return startTag();
}

bool XlsxXmlScanner::startTag()
{
    const char* p = m_pos + 1;
    const QByteArrayView qualifiedName = scanName(p, m_end);
    if (qualifiedName.isEmpty()) return giveUp();
    m_attributes.clear();
    bool empty = false;
    while (true) {
        // Remembered to demand white space before each attribute: in r="A1"s="2" nothing separates
        // the two, p equals beforeSpace and the scanner gives up.
        const char* beforeSpace = p;
        skipSpaces(p, m_end);
        if (p == m_end) return giveUp();
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 == m_end || p[1] != '>') return giveUp();
            p += 2;
            empty = true;
            break;
        }
        if (p == beforeSpace) return giveUp();
        const QByteArrayView attributeName = scanName(p, m_end);
        if (attributeName.isEmpty()) return giveUp();
        skipSpaces(p, m_end);
        if (p == m_end || *p != '=') return giveUp();
        ++p;
        skipSpaces(p, m_end);
        if (p == m_end || (*p != '"' && *p != '\'')) return giveUp();
        const char quote = *p++;
        const char* valueStart = p;
        // Turns false for a value whose raw bytes differ from its final text: non-ASCII
        // characters, references, tabs and line breaks. Such a value costs nothing until
        // attribute() is asked for it.
        bool plain = true;
        while (p < m_end && *p != quote) {
            const char c = *p;
            if (c == '<') return giveUp();
            if (uchar(c) >= 0x80) {
                if (!scanUtf8(p, m_end)) return giveUp();
                plain = false;
                continue;
            }
            if (c == '&') {
                ++p;
                if (!scanReference(p, m_end, nullptr)) return giveUp();
                plain = false;
                continue;
            }
            if (uchar(c) < 0x20) {
                if (c != '\n' && c != '\t' && c != '\r') return giveUp();
                plain = false;
            }
            ++p;
        }
        if (p == m_end) return giveUp();
        m_attributes.push_back({attributeName, QByteArrayView(valueStart, p - valueStart), plain});
        ++p;
    }
    // Repeated names, even under two prefixes of one namespace, are left to QXmlStreamReader to judge.
    for (size_t i = 0; i < m_attributes.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (localPart(m_attributes[i].qualifiedName) == localPart(m_attributes[j].qualifiedName)) return giveUp();
    // Taken before the push, so it counts the enclosing elements: 0 for the root. popElement()
    // relies on this numbering.
    const size_t depth = m_open.size();
    // Declarations are registered before any prefix is looked up, because an element may use a
    // prefix that it declares itself, as in <x:c xmlns:x="...">.
    if (!declaresPrefixes(depth) || !prefixDeclared(qualifiedName)) return giveUp();
    for (const Attribute& attribute : m_attributes)
        if (!attribute.qualifiedName.startsWith("xmlns") && !attribute.qualifiedName.startsWith("xml:") &&
            !prefixDeclared(attribute.qualifiedName))
            return giveUp();
    m_open.push_back(qualifiedName);
    m_rootSeen = true;
    m_pendingEnd = empty;
    // The cursor moves only here, once the whole tag has passed.
    m_pos = p;
    m_kind = Kind::Start;
    const QByteArrayView local = localPart(qualifiedName);
    m_name = QLatin1StringView(local.data(), local.size());
    return true;
}

// Pushes the prefixes this tag declares. The default namespace needs no entry, as prefixDeclared()
// accepts names without a colon. Other names beginning with "xmlns", such as "xmlnsa", are refused
// here, which lets startTag() skip all that begin so.
bool XlsxXmlScanner::declaresPrefixes(size_t depth)
{
    for (const Attribute& attribute : m_attributes) {
        const QByteArrayView name = attribute.qualifiedName;
        if (name == "xmlns") continue;
        if (!name.startsWith("xmlns")) continue;
        if (!name.startsWith("xmlns:")) return false;
        const QByteArrayView prefix = name.sliced(6);
        if (prefix == "xml" || prefix == "xmlns" || attribute.value.isEmpty() || !attribute.plain) return false;
        m_prefixes.push_back({prefix, depth});
    }
    return true;
}

bool XlsxXmlScanner::prefixDeclared(QByteArrayView qualifiedName) const
{
    const qsizetype colon = qualifiedName.indexOf(':');
    if (colon < 0) return true;
    const QByteArrayView prefix = qualifiedName.first(colon);
    for (const Prefix& declared : m_prefixes)
        if (declared.prefix == prefix) return true;
    return false;
}

// The element must leave m_open first: its prefixes carry the depth that m_open.size() has after
// the pop. With two elements open, closing the inner one leaves size 1 and drops the entries of
// depth 1. Depths never decrease towards the back, so trimming there is enough.
void XlsxXmlScanner::popElement()
{
    m_open.pop_back();
    while (!m_prefixes.empty() && m_prefixes.back().depth >= m_open.size())
        m_prefixes.pop_back();
}

bool XlsxXmlScanner::endTag()
{
    const char* p = m_pos + 2;
    const QByteArrayView qualifiedName = scanName(p, m_end);
    skipSpaces(p, m_end);
    // Start and end tag must match with their prefix as written. The empty test has to stand
    // before back().
    if (m_open.empty() || qualifiedName.isEmpty() || qualifiedName != m_open.back() || p == m_end || *p != '>')
        return giveUp();
    m_pos = p + 1;
    m_kind = Kind::End;
    const QByteArrayView local = localPart(qualifiedName);
    m_name = QLatin1StringView(local.data(), local.size());
    popElement();
    return true;
}

QStringView XlsxXmlScanner::attribute(QLatin1StringView qualifiedName)
{
    // After an end tag m_attributes may still hold the last start tag's values; this test keeps
    // them from being returned.
    if (m_kind != Kind::Start) return {};
    for (const Attribute& attribute : m_attributes) {
        if (attribute.qualifiedName != QByteArrayView(qualifiedName.data(), qualifiedName.size())) continue;
        // Values needing decoding or normalising are rare in these parts: QXmlStreamReader reads them.
        if (!attribute.plain) {
            giveUp();
            return {};
        }
        // One buffer for every value, so reading a cell's attributes allocates nothing.
        m_attributeText.resize(attribute.value.size());
        QChar* out = m_attributeText.data();
        for (const char c : attribute.value)
            *out++ = QLatin1Char(c);
        return m_attributeText;
    }
    return {};
}

QString XlsxXmlScanner::readText()
{
    if (m_kind != Kind::Start) {
        giveUp();
        return {};
    }
    // For <t/> the waiting end is consumed through next(), so the element is closed on return here
    // as on the normal path.
    if (m_pendingEnd) {
        next();
        return {};
    }
    const char* start = m_pos;
    bool reference = false;
    bool carriageReturn = false;
    // Line breaks in text are normalised by an XML reader; left to QXmlStreamReader.
    if (!skipText(reference, carriageReturn) || carriageReturn || m_pos == m_end || m_pos + 1 == m_end ||
        m_pos[1] != '/') {
        giveUp();
        return {};
    }
    const QByteArrayView text(start, m_pos - start);
    // Moves the cursor past the end tag; text stays valid, being a view into the source.
    if (!endTag()) return {};
    if (!reference) return QString::fromUtf8(text);
    m_decoded.clear();
    // Decodes in one pass, so "&amp;lt;" becomes "&lt;" and not "<". skipText() has already
    // checked each reference, hence the unused result. Copying byte by byte keeps multi-byte
    // characters whole, as no byte of theirs equals '&'.
    for (const char* p = text.data(); p < text.data() + text.size();) {
        if (*p == '&') {
            ++p;
            scanReference(p, m_end, &m_decoded);
        } else {
            m_decoded.append(*p++);
        }
    }
    return QString::fromUtf8(m_decoded);
}
