/*
 * Walks a card's HTML once from left to right, collects the text a browser would run from it, and
 * names such text by hash for a policy. read() jumps from one '<' to the next, passes over
 * comments, declarations and end tags, and goes through the attributes of each start tag. Behind a
 * script or text element it goes on after the end tag that endTag() finds. Handler and srcdoc
 * values pass through decoded() first, and a srcdoc value then goes through read() again.
 * hashSource() takes one collected text at a time; nothing is shared between calls.
 */
#include "CardInlineCode.h"

#include <QCryptographicHash>
#include <QHash>

namespace CardInlineCode {
namespace {

// Elements whose content the parser takes as text up to their end tag: a "<script" inside is no script.
const QStringList kTextElements{QStringLiteral("style"),    QStringLiteral("textarea"), QStringLiteral("title"),
                                QStringLiteral("xmp"),      QStringLiteral("iframe"),   QStringLiteral("noembed"),
                                QStringLiteral("noframes"), QStringLiteral("noscript")};

// A carriage return is not listed because read() has turned each one into a line feed before any
// test here.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiAlphanumeric(QChar c)
{
    return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isDigit(QChar c, bool hex)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (hex &&
            ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))));
}

// Where the end tag of `name` at or after `from` starts, and the position after its '>'.
std::pair<qsizetype, qsizetype> endTag(const QString& html, const QString& name, qsizetype from)
{
    const QString open = QStringLiteral("</") + name;
    for (qsizetype at = html.indexOf(open, from, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(open, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + open.size();
        // The name must end here, or a longer one only begins like it: "</scripts>" does not close
        // a script, so the search goes on one position further.
        if (after < html.size() && !isSpace(html[after]) && html[after] != QLatin1Char('/') &&
            html[after] != QLatin1Char('>'))
            continue;
        const qsizetype close = html.indexOf(QLatin1Char('>'), after);
        return {at, close < 0 ? html.size() : close + 1};
    }
    // Without an end tag the element takes the rest of the text; both positions are then the size,
    // where the caller's search for '<' finds nothing more.
    return {html.size(), html.size()};
}

// The character references of an attribute value, decoded: numeric ones and the common named ones.
QString decoded(const QString& value)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xA0))},
        {QStringLiteral("Tab"), QStringLiteral("\t")}, {QStringLiteral("NewLine"), QStringLiteral("\n")}};
    // Without their ';' only these are decoded, and only when neither a letter, a digit nor '=' follows.
    static const QStringList legacy{QStringLiteral("amp"), QStringLiteral("lt"), QStringLiteral("gt"),
                                    QStringLiteral("quot"), QStringLiteral("nbsp")};
    QString out;
    qsizetype at = 0;
    while (at < value.size()) {
        const qsizetype amp = value.indexOf(QLatin1Char('&'), at);
        if (amp < 0) break;
        out += value.mid(at, amp - at);
        qsizetype end = amp + 1;
        if (end < value.size() && value[end] == QLatin1Char('#')) {
            // `end` is at the '#': the digits of "&#65;" start one position on, those of "&#x41;"
            // two.
            const bool hex =
                end + 1 < value.size() && (value[end + 1] == QLatin1Char('x') || value[end + 1] == QLatin1Char('X'));
            qsizetype digits = end + (hex ? 2 : 1);
            const qsizetype first = digits;
            while (digits < value.size() && isDigit(value[digits], hex))
                ++digits;
            // "&#;" or "&#x" without a digit is no reference: only the '&' is copied here, and
            // what follows it goes out as plain text.
            if (digits == first) {
                out += QLatin1Char('&');
                at = amp + 1;
                continue;
            }
            bool ok = false;
            uint code = value.mid(first, digits - first).toUInt(&ok, hex ? 16 : 10);
            // Zero, a surrogate, a number above the last code point and one too large for `uint`
            // all become the replacement character, so fromUcs4() gets a valid code point.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            // A numeric reference needs no ';': "&#65;B" and "&#65B" both give "AB".
            at = digits < value.size() && value[digits] == QLatin1Char(';') ? digits + 1 : digits;
            continue;
        }
        // The name is the whole run of letters and digits, so "&ampx" is looked up as "ampx",
        // matches nothing and stays as written.
        while (end < value.size() && isAsciiAlphanumeric(value[end]))
            ++end;
        const QString name = value.mid(amp + 1, end - amp - 1);
        const bool semicolon = end < value.size() && value[end] == QLatin1Char(';');
        if (semicolon && named.contains(name)) {
            out += named.value(name);
            // Goes on behind the reference, so that nothing is decoded twice: "&amp;lt;" gives
            // "&lt;", not "<".
            at = end + 1;
        } else if (!semicolon && legacy.contains(name) && (end >= value.size() || value[end] != QLatin1Char('='))) {
            out += named.value(name);
            at = end;
        } else {
            out += QLatin1Char('&');
            at = amp + 1;
        }
    }
    return out + value.mid(at);
}

} // namespace

// Takes any text without failing: a comment, tag, quote or element left open reaches to the end
// `n`, which ends the walk. Each branch of the loop moves `i` past the '<' it stands on.
Code read(const QString& source)
{
    // The parser sees line feeds only, and no NUL.
    QString html = source;
    // The pairs go first; otherwise one "\r\n" would become two line feeds. The collected text has
    // to equal what the parser holds, or its hash would not match.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    html.replace(QChar(0), QChar(0xFFFD));
    const qsizetype n = html.size();
    Code code;
    qsizetype i = 0;
    while ((i = html.indexOf(QLatin1Char('<'), i)) >= 0) {
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        // An end tag counts only with a letter after "</". Its attributes are not read, as they
        // carry no handlers.
        if (i + 1 < n && (html[i + 1] == QLatin1Char('!') || html[i + 1] == QLatin1Char('?') ||
                          (html[i + 1] == QLatin1Char('/') && i + 2 < n && isAsciiLetter(html[i + 2])))) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        // A '<' as in "a < b" is plain text. Only one position is skipped, so in "<<script>" the
        // second '<' still opens a tag.
        if (i + 1 >= n || !isAsciiLetter(html[i + 1])) {
            ++i;
            continue;
        }
        qsizetype at = i + 1;
        while (at < n && !isSpace(html[at]) && html[at] != QLatin1Char('/') && html[at] != QLatin1Char('>'))
            ++at;
        const QString element = html.mid(i + 1, at - i - 1).toLower();
        // Only a '>' outside a quoted value ends the tag, since a quoted value is passed over in
        // one step below.
        while (at < n && html[at] != QLatin1Char('>')) {
            if (isSpace(html[at]) || html[at] == QLatin1Char('/')) {
                ++at;
                continue;
            }
            // The first character belongs to the name whatever it is, even '=', so that every pass
            // moves on.
            const qsizetype nameStart = at++;
            while (at < n && !isSpace(html[at]) && html[at] != QLatin1Char('/') && html[at] != QLatin1Char('>') &&
                   html[at] != QLatin1Char('='))
                ++at;
            const QString attribute = html.mid(nameStart, at - nameStart).toLower();
            // Blanks may stand on both sides of the '='. Without a '=' the value stays empty and
            // `at` is already at the next attribute.
            while (at < n && isSpace(html[at]))
                ++at;
            QString value;
            if (at < n && html[at] == QLatin1Char('=')) {
                ++at;
                while (at < n && isSpace(html[at]))
                    ++at;
                if (at < n && (html[at] == QLatin1Char('"') || html[at] == QLatin1Char('\''))) {
                    const qsizetype end = html.indexOf(html[at], at + 1);
                    value = html.mid(at + 1, (end < 0 ? n : end) - at - 1);
                    at = end < 0 ? n : end + 1;
                } else {
                    const qsizetype start = at;
                    // A '/' does not end an unquoted value: "src=a/b" gives "a/b".
                    while (at < n && !isSpace(html[at]) && html[at] != QLatin1Char('>'))
                        ++at;
                    value = html.mid(start, at - start);
                }
            }
            // The name is in lower case by now, so "onClick" counts too. Any longer name starting
            // with "on" is taken, without a list of known events.
            if (attribute.size() > 2 && attribute.startsWith(QLatin1String("on"))) code.handlers.append(decoded(value));
            // A frame's inline document is the card's HTML too, under the card page's policy.
            if (attribute == QLatin1String("srcdoc")) {
                // The decoded value is never longer than its source, and the source is only part
                // of this text, so the nested reading comes to an end.
                const Code inner = read(decoded(value));
                code.scripts += inner.scripts;
                code.handlers += inner.handlers;
            }
        }
        const qsizetype content = at < n ? at + 1 : n;
        if (element == QLatin1String("script")) {
            const auto [end, next] = endTag(html, element, content);
            // Script text is kept as it stands, because the parser decodes no character references
            // in it. A script element without text adds an empty string.
            code.scripts.append(html.mid(content, end - content));
            i = next;
        } else if (kTextElements.contains(element)) {
            i = endTag(html, element, content).second;
        } else {
            // The content of other elements is markup again, so the walk goes on directly behind
            // the start tag.
            i = content;
        }
    }
    return code;
}

QString hashSource(const QString& code)
{
    // Pass the text exactly as read() returned it: one blank more or less gives another digest.
    // The single quotes around the result belong to the policy's syntax.
    const QByteArray digest = QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("'sha256-%1'").arg(QString::fromLatin1(digest.toBase64()));
}

} // namespace CardInlineCode
