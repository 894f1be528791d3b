/*
 * Puts deck names in a natural order: digit runs compare by value, Chinese numerals count as
 * numbers, and a parent comes before its sub-decks. There are two routes to that order. sortKey
 * splits a name into levels that compareKeys and compareNatural compare one by one, while
 * appendAsciiSortKey encodes an ASCII name as a single byte string that compares directly. The two
 * must agree, because DeckIndex sorts by the byte keys and falls back to the level lists as soon
 * as one name cannot be encoded.
 */
#include "DeckNameOrder.h"
#include "common/Separators.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace DeckNameOrder {
namespace {

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts;
// compareNumbers relies on code unit order being value order.
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Compares the digit runs starting at the two positions without converting them, so a run of any
// length cannot overflow. With leading zeros set aside, more digits mean a larger number, and at
// equal length the first differing digit decides.
int compareNumbers(const QString& a, qsizetype aStart, const QString& b, qsizetype bStart)
{
    auto runEnd = [](const QString& s, qsizetype i) {
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i;
    };
    auto firstSignificant = [](const QString& s, qsizetype i, qsizetype end) {
        while (i < end && s[i] == u'0')
            ++i;
        return i;
    };
    const qsizetype aEnd = runEnd(a, aStart), bEnd = runEnd(b, bStart);
    const qsizetype aSig = firstSignificant(a, aStart, aEnd), bSig = firstSignificant(b, bStart, bEnd);
    const qsizetype aDigits = aEnd - aSig, bDigits = bEnd - bSig;
    if (aDigits != bDigits) return aDigits < bDigits ? -1 : 1;
    for (qsizetype i = 0; i < aDigits; ++i) {
        if (a[aSig + i] != b[bSig + i]) return a[aSig + i] < b[bSig + i] ? -1 : 1;
    }
    // Equal values still need a fixed order: fewer leading zeros come first, so "7", "07", "007".
    // Only identical runs give 0.
    const qsizetype aZeros = aSig - aStart, bZeros = bSig - bStart;
    if (aZeros != bZeros) return aZeros < bZeros ? -1 : 1;
    return 0;
}

} // namespace

int compareNatural(const QString& a, const QString& b)
{
    const qsizetype shared = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < shared && a[i] == b[i])
        ++i;
    if (i == shared) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);

    const bool aDigit = isDigit(a[i]), bDigit = isDigit(b[i]);
    if (aDigit && bDigit) {
        // The first difference may lie inside a number, so go back to its start, which is the same
        // in both texts because everything before i is equal. For "x103" and "x15", comparing from
        // the difference would weigh "03" against "5" and put 103 first.
        qsizetype start = i;
        while (start > 0 && isDigit(a[start - 1]))
            --start;
        const int byValue = compareNumbers(a, start, b, start);
        if (byValue != 0) return byValue;
    } else if (i > 0 && isDigit(a[i - 1]) && (aDigit || bDigit)) {
        // The digit run goes on in one text only: that number is longer.
        return aDigit ? 1 : -1;
    }
    return a[i] < b[i] ? -1 : 1;
}

// Appends to `key` without clearing it, so many names can share one buffer. On false the part
// already encoded stays in `key`, and the caller has to discard it.
bool appendAsciiSortKey(std::string_view name, std::string& key)
{
    // The end of a name sorts first, then the end of a level, then every character; a digit run is one
    // mark (a digit, as a digit compares with any other character) followed by its length without
    // leading zeros, those digits and the count of the zeros: the order compareNatural gives runs.
    constexpr char kLevelEnd = '\x01';
    constexpr size_t kLongestRun = 0xFFFF;
    // High byte first and always two bytes, so that comparing bytes orders the counts as numbers.
    const auto putCount = [&key](size_t count) {
        key += char(count >> 8);
        key += char(count & 0xFF);
    };
    for (size_t i = 0; i < name.size();) {
        const auto unit = static_cast<unsigned char>(name[i]);
        if (unit >= 0x80 || unit <= static_cast<unsigned char>(kLevelEnd)) return false;
        // Pairs are taken from the left: in ":::" the first two characters end a level and the
        // third is an ordinary character.
        if (name.compare(i, 2, "::") == 0) {
            key += kLevelEnd;
            i += 2;
            continue;
        }
        if (unit < '0' || unit > '9') {
            key += char(unit);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9')
            ++end;
        size_t significant = i;
        while (significant < end && name[significant] == '0')
            ++significant;
        // A longer run would not fit the two-byte counts.
        if (end - i > kLongestRun) return false;
        // For "a07" the key is 'a', '0', the count 1, '7', then the count 1 for the single zero.
        key += '0';
        putCount(end - significant);
        key.append(name.substr(significant, end - significant));
        putCount(significant - i);
        i = end;
    }
    return true;
}

std::optional<std::string> asciiSortKey(std::string_view name)
{
    std::string key;
    if (!appendAsciiSortKey(name, key)) return std::nullopt;
    return key;
}

// A digit waits in `pending` until a unit multiplies it, and one left at the end counts as ones:
// 二十三 gives 2 * 10 + 3 = 23.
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
            // A unit with no digit before it counts once, so 十二 is 12.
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
    // The optional 第 is captured apart so that it is kept: 第十二课 becomes 第12课.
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

// The result serves for comparison only, since different names can share a key: 第一课 and 第1课 do.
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
    // All shared levels are equal, so the shorter path is the ancestor and comes first.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

QList<qint64> idsInKeyOrder(KeyedIds& keyed)
{
    // Stable, so names with equal keys stay in the order the caller passed; DeckIndex::subtreeIds
    // sorts by document position beforehand for this reason.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return compareKeys(a.first, b.first) < 0; });
    QList<qint64> ids;
    ids.reserve(qsizetype(keyed.size()));
    for (const auto& [key, id] : keyed)
        ids.append(id);
    return ids;
}

// Builds both keys on every call; for sorting a list, idsInKeyOrder works on keys built once per
// name.
int compareDecks(const QString& a, const QString& b)
{
    return compareKeys(sortKey(a), sortKey(b));
}

bool inSubtree(const QString& name, const QString& root)
{
    if (!name.startsWith(root)) return false;
    // A matching prefix is not enough: under the root "Math", "Math::Algebra" belongs but
    // "Mathematics" does not.
    return name.size() == root.size() || QStringView(name).mid(root.size()).startsWith(kDeckSeparator);
}

bool inSubtree(std::string_view name, std::string_view root)
{
    return name.starts_with(root) && (name.size() == root.size() || name.substr(root.size()).starts_with("::"));
}

// Separators plus one, so a top-level deck has level count 1.
int levelCount(const QString& name)
{
    return int(name.count(kDeckSeparator)) + 1;
}

} // namespace DeckNameOrder
