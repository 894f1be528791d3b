/*
 * Turns field text and HTML into covered, plain or speakable text in passes over a copy, leaving
 * the arguments unchanged. The HTML functions remove script elements before the general tag rule,
 * because that rule alone would leave the script's own text behind. previewText puts blanks
 * between blocks and leaves the rest to removeHtmlTags. Both cloze functions share one body, whose
 * covers depend only on the text and the state of the generator.
 */
#include "StringUtil.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kRandomCoverOpen =
    QStringLiteral("<span class=\"qz-cover-random\" onclick=\"if(this.style.color == 'inherit'){this.style.color = "
                   "'rgba(0, 0, 0, 0)';}else{this.style.color = 'inherit';}\" >");
const QString kRandomCoverClose = QStringLiteral("</span>");
const QString kNbsp = QStringLiteral("&nbsp;");

bool neverCovered(QChar c)
{
    static const QString marks = QStringLiteral("，。、,.！？?!；;\n");
    return marks.contains(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isCircledNumber(QChar c)
{
    return c.unicode() >= 0x2460 && c.unicode() <= 0x2469;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Start offsets of the text's characters, a surrogate pair counting as one, plus the text's length.
QList<qsizetype> characterStarts(const QString& text)
{
    QList<qsizetype> starts;
    starts.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(i);
        // Steps over the low half of a pair; a lone surrogate counts as a character. For "a", one
        // pair and "b" the offsets are 0, 1, 3 and 4.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    }
    starts.append(text.size());
    return starts;
}

const QRegularExpression& scriptElement()
{
    // The lazy match ends at the first closing tag, so text between two scripts survives.
    static const QRegularExpression re(QStringLiteral("<script[^>]*>[\\s\\S]*?</script>"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

namespace StringUtil {

QString generateCloze(const QString& text, QRandomGenerator& random)
{
    // Positions step over whole characters so that no cover starts or ends inside a surrogate pair;
    // for text without pairs this is one code unit per character.
    const QList<qsizetype> starts = characterStarts(text);
    const int count = int(starts.size()) - 1;
    QString out;
    out.reserve(text.size() * 4);
    auto copy = [&](int from, int to) { out += QStringView(text).mid(starts[from], starts[to] - starts[from]); };

    int i = 0;
    while (i < count) {
        // The draw is 0 to 99, so a cover is tried at about 70 of 100 positions that get a draw.
        if (random.bounded(100) >= 70) {
            copy(i, i + 1);
            ++i;
            continue;
        }
        // The upper bound is exclusive: k is 1 to 3, but no more than what remains. With two
        // characters left it is 1 or 2, so i + k stays inside the list of starts.
        const int k = int(random.bounded(1, std::min(3, count - i) + 1));
        const QStringView chunk = QStringView(text).mid(starts[i], starts[i + k] - starts[i]);
        const bool refused = std::any_of(chunk.begin(), chunk.end(), neverCovered) || isCircledNumber(chunk.back());
        if (refused) {
            // Only the first character is passed over; the rest of a refused stretch may still
            // begin a cover.
            copy(i, i + 1);
            ++i;
            continue;
        }
        out += kRandomCoverOpen;
        out += chunk;
        out += kRandomCoverClose;
        i += k;
        // One to four characters stay plain without a draw, which keeps two covers from touching.
        // At the end of the text there may be fewer, or none.
        const int plain = std::min(int(random.bounded(1, 5)), count - i);
        copy(i, i + plain);
        i += plain;
    }
    return out;
}

QString generateCloze(const QString& text)
{
    QRandomGenerator random(QRandomGenerator::global()->generate());
    return generateCloze(text, random);
}

QStringList extractTextSegments(const QString& html)
{
    static const QRegularExpression comment(QStringLiteral("<!--[\\s\\S]*?-->"));
    // By prefix: "pre", "link" and "param" break lines too.
    static const QRegularExpression lineBreak(QStringLiteral("<(?:p|div|br|li|h[1-6])[^>]*>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));

    QString text = html;
    text.remove(comment);
    text.remove(scriptElement());
    text.replace(kNbsp, QStringLiteral(" "));
    // Must come before the tag rule, which would remove the breaks as well.
    // "<p>a</p><p>b&nbsp;</p>" becomes "\na\nb " and yields "a" and "b".
    text.replace(lineBreak, QStringLiteral("\n"));
    text.remove(tag);

    QStringList segments;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty()) segments.append(trimmed.toString());
    }
    return segments;
}

QString removeHtmlTags(const QString& html)
{
    // "." stops at line ends: a comment over several lines is cut at its first ">" by the tag rule.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));

    QString text = html;
    text.remove(comment);
    text.remove(scriptElement());
    text.remove(tag);
    text.replace(kNbsp, QStringLiteral(" "));
    return text;
}

QString previewText(const QString& html)
{
    // Opening and closing tags of blocks, and line breaks.
    static const QRegularExpression apart(
        QStringLiteral("<(?:/?(?:p|div|li|ul|ol|dl|dt|dd|h[1-6]|blockquote|pre|table|tr|td|th|section|article|"
                       "header|footer|hr)|br)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    // "<p>one</p><p>two</p>" ends as "one two". The word boundary in the pattern keeps "<param>"
    // from counting as "<p>".
    text.replace(apart, QStringLiteral(" "));
    return removeHtmlTags(text).simplified();
}

QString processStringForTTS(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString collapsed = text;
    collapsed.replace(blanks, QStringLiteral("."));

    QString out = collapsed;
    // The bounds leave a neighbour on both sides, so a single blank at either end stays as it is.
    // "one two, 3" becomes "one two,,3".
    for (qsizetype i = 1; i + 1 < collapsed.size(); ++i) {
        if (collapsed.at(i) != QLatin1Char(' ')) continue;
        const bool betweenLetters = isAsciiLetter(collapsed.at(i - 1)) && isAsciiLetter(collapsed.at(i + 1));
        if (!betweenLetters) out[i] = QLatin1Char(',');
    }
    return out;
}

} // namespace StringUtil
