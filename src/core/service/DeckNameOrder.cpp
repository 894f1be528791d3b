#include "DeckNameOrder.h"
#include "common/Separators.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace DeckNameOrder {
namespace {

// One code unit of either text form: UTF-16 units, or the bytes of an ASCII name.
char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}

template <class Text> bool isDigitAt(const Text& s, qsizetype i)
{
    return unitOf(s[i]) >= u'0' && unitOf(s[i]) <= u'9';
}

template <class Text> int compareNumbers(const Text& a, qsizetype aStart, const Text& b, qsizetype bStart)
{
    auto runEnd = [](const Text& s, qsizetype i) {
        while (i < qsizetype(s.size()) && isDigitAt(s, i))
            ++i;
        return i;
    };
    auto firstSignificant = [](const Text& s, qsizetype i, qsizetype end) {
        while (i < end && unitOf(s[i]) == u'0')
            ++i;
        return i;
    };
    const qsizetype aEnd = runEnd(a, aStart), bEnd = runEnd(b, bStart);
    const qsizetype aSig = firstSignificant(a, aStart, aEnd), bSig = firstSignificant(b, bStart, bEnd);
    const qsizetype aDigits = aEnd - aSig, bDigits = bEnd - bSig;
    if (aDigits != bDigits) return aDigits < bDigits ? -1 : 1;
    for (qsizetype i = 0; i < aDigits; ++i) {
        if (a[aSig + i] != b[bSig + i]) return unitOf(a[aSig + i]) < unitOf(b[bSig + i]) ? -1 : 1;
    }
    const qsizetype aZeros = aSig - aStart, bZeros = bSig - bStart;
    if (aZeros != bZeros) return aZeros < bZeros ? -1 : 1;
    return 0;
}

template <class Text> int naturalOrder(const Text& a, const Text& b)
{
    const qsizetype aSize = qsizetype(a.size()), bSize = qsizetype(b.size());
    const qsizetype shared = std::min(aSize, bSize);
    qsizetype i = 0;
    while (i < shared && a[i] == b[i])
        ++i;
    if (i == shared) return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);

    const bool aDigit = isDigitAt(a, i), bDigit = isDigitAt(b, i);
    if (aDigit && bDigit) {
        qsizetype start = i;
        while (start > 0 && isDigitAt(a, start - 1))
            --start;
        const int byValue = compareNumbers(a, start, b, start);
        if (byValue != 0) return byValue;
    } else if (i > 0 && isDigitAt(a, i - 1) && (aDigit || bDigit)) {
        // The digit run goes on in one text only: that number is longer.
        return aDigit ? 1 : -1;
    }
    return unitOf(a[i]) < unitOf(b[i]) ? -1 : 1;
}

} // namespace

int compareNatural(const QString& a, const QString& b)
{
    return naturalOrder(a, b);
}

int compareAsciiNames(std::string_view a, std::string_view b)
{
    // Level by level as the keys compare, without building them: an ASCII name holds no numeral to
    // rewrite, and its bytes are its UTF-16 units.
    constexpr std::string_view separator("::");
    while (true) {
        const size_t aEnd = a.find(separator), bEnd = b.find(separator);
        const int c = naturalOrder(a.substr(0, aEnd), b.substr(0, bEnd));
        if (c != 0) return c;
        if (aEnd == std::string_view::npos || bEnd == std::string_view::npos)
            return aEnd == bEnd ? 0 : (aEnd == std::string_view::npos ? -1 : 1);
        a.remove_prefix(aEnd + separator.size());
        b.remove_prefix(bEnd + separator.size());
    }
}

bool isAscii(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

qint64 parseChineseNumber(const QString& run)
{
    qint64 total = 0;
    qint64 pending = 0;
    for (const QChar c : run) {
        switch (c.unicode()) {
        case u'零':
            pending = 0;
            break;
        case u'一':
            pending = 1;
            break;
        case u'二':
        case u'两':
            pending = 2;
            break;
        case u'三':
            pending = 3;
            break;
        case u'四':
            pending = 4;
            break;
        case u'五':
            pending = 5;
            break;
        case u'六':
            pending = 6;
            break;
        case u'七':
            pending = 7;
            break;
        case u'八':
            pending = 8;
            break;
        case u'九':
            pending = 9;
            break;
        case u'十':
        case u'百':
        case u'千': {
            const qint64 unit = c == u'十' ? 10 : (c == u'百' ? 100 : 1000);
            total += (pending == 0 ? 1 : pending) * unit;
            pending = 0;
            break;
        }
        default:
            break;
        }
    }
    return total + pending;
}

QString chineseNumberToArabic(const QString& text)
{
    // Most names hold no numeral: the scan below costs a fraction of a match.
    static const QString numeralChars = QStringLiteral("零一二三四五六七八九十百千两");
    if (std::none_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x4E00 && numeralChars.contains(c); }))
        return text;
    static const QRegularExpression numerals(QStringLiteral("([第]?)([零一二三四五六七八九十百千两]+)"));
    QString out;
    qsizetype last = 0;
    auto it = numerals.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += m.captured(1) + QString::number(parseChineseNumber(m.captured(2)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QStringList sortKey(const QString& name)
{
    QStringList levels = name.split(kDeckSeparator);
    for (QString& level : levels)
        level = chineseNumberToArabic(level);
    return levels;
}

int compareKeys(const QStringList& a, const QStringList& b)
{
    const qsizetype shared = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i) {
        const int c = compareNatural(a[i], b[i]);
        if (c != 0) return c;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

QList<qint64> idsInKeyOrder(KeyedIds& keyed)
{
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return compareKeys(a.first, b.first) < 0; });
    QList<qint64> ids;
    ids.reserve(qsizetype(keyed.size()));
    for (const auto& [key, id] : keyed)
        ids.append(id);
    return ids;
}

int compareDecks(const QString& a, const QString& b)
{
    return compareKeys(sortKey(a), sortKey(b));
}

bool inSubtree(const QString& name, const QString& root)
{
    if (!name.startsWith(root)) return false;
    return name.size() == root.size() || QStringView(name).mid(root.size()).startsWith(kDeckSeparator);
}

bool inSubtree(std::string_view name, std::string_view root)
{
    return name.starts_with(root) && (name.size() == root.size() || name.substr(root.size()).starts_with("::"));
}

int levelCount(const QString& name)
{
    return int(name.count(kDeckSeparator)) + 1;
}

} // namespace DeckNameOrder
