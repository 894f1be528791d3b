#include "TableTrace.h"

#include <QLibraryInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Scripts written without spaces between words, and Arabic, whose "and" and prepositions join the next word:
// a table's text may stand right beside another there.
bool joinsWithoutSpace(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Arabic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
        return true;
    default:
        return false;
    }
}

// Whether `a` and `b`, side by side, are letters of one word.
bool oneWord(QChar a, QChar b)
{
    return a.isLetter() && b.isLetter() && !joinsWithoutSpace(a) && !joinsWithoutSpace(b);
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// A stand-in for a removed piece that is no letter, so that the pieces around it never join into a word.
constexpr QChar kRemoved(u'\x1f');

} // namespace

void TableTrace::addGiven(const QString& text)
{
    // Placeholders, markup, entities and line breaks: what stands there on screen is something else.
    static const QRegularExpression between(QStringLiteral("%L?\\d+|%L?n|<[^>]*>|&[#\\w]+;|\\n"));
    QMutexLocker lock(&m_mutex);
    if (m_given.contains(text)) return;
    m_given.insert(text);
    for (const QString& piece : text.split(between)) {
        const QString fragment = piece.trimmed();
        if (!hasLetter(fragment) || m_fragments.contains(fragment)) continue;
        m_fragments.insert(fragment);
        m_dirty = true;
    }
}

void TableTrace::addData(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString fragment = line.trimmed();
        QMutexLocker lock(&m_mutex);
        if (!hasLetter(fragment) || m_fragments.contains(fragment)) continue;
        m_given.insert(fragment);
        m_fragments.insert(fragment);
        m_dirty = true;
    }
}

const std::vector<QString>& TableTrace::fragments()
{
    if (m_dirty) {
        m_longestFirst.assign(m_fragments.cbegin(), m_fragments.cend());
        // The longest first, so that "Study days" goes as one before "days" could split it.
        std::sort(m_longestFirst.begin(), m_longestFirst.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        m_dirty = false;
    }
    return m_longestFirst;
}

QString TableTrace::remainder(const QString& text)
{
    QString rest = text;
    for (const QString& fragment : fragments()) {
        qsizetype at = 0;
        while ((at = rest.indexOf(fragment, at)) >= 0) {
            const qsizetype end = at + fragment.size();
            // A piece of a longer word is not the table's text ("Sync" inside "Syncing").
            const bool whole = (at == 0 || !oneWord(rest.at(at - 1), fragment.front())) &&
                               (end == rest.size() || !oneWord(fragment.back(), rest.at(end)));
            if (whole) {
                rest.replace(at, fragment.size(), kRemoved);
                ++at;
            } else {
                at = end;
            }
        }
        if (!hasLetter(rest)) break;
    }
    return rest;
}

bool TableTrace::traces(const QString& shown)
{
    QString text = shown.trimmed();
    // A text shortened to fit keeps its start or its end.
    const bool shortened = text.endsWith(QChar(0x2026));
    while (text.endsWith(QChar(0x2026)))
        text.chop(1);
    while (text.startsWith(QChar(0x2026)))
        text.remove(0, 1);
    if (!hasLetter(text)) return true;
    QMutexLocker lock(&m_mutex);
    if (m_traced.contains(text)) return true;
    const QString rest = remainder(text);
    bool traced = !hasLetter(rest);
    // Cut short, its last given text may be there only in part: what is left after the last whole one starts it.
    if (!traced && shortened) {
        const qsizetype last = rest.lastIndexOf(kRemoved);
        QString tail = rest.mid(last + 1);
        while (!tail.isEmpty() && !tail.front().isLetter())
            tail.remove(0, 1);
        tail = tail.trimmed();
        traced = !hasLetter(rest.left(last + 1)) &&
                 std::any_of(m_fragments.cbegin(), m_fragments.cend(),
                             [&tail](const QString& fragment) { return fragment.startsWith(tail); });
    }
    // A line of a wrapped text, or a run a widget paints apart from the rest of its text.
    if (!traced)
        traced = std::any_of(m_given.cbegin(), m_given.cend(), [&text](const QString& given) {
            return given.size() > text.size() && given.contains(text);
        });
    if (traced) m_traced.insert(text);
    return traced;
}

bool TableTrace::tracesWords(const QString& painted)
{
    // A painted run may break a text anywhere a font or a format changes ("で1" of "Morvane で1日"): each of its
    // words is then part of some given text.
    static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}\\p{M}'’-]*"));
    QMutexLocker lock(&m_mutex);
    for (auto it = word.globalMatch(remainder(painted)); it.hasNext();) {
        const QString found = it.next().captured();
        if (!std::any_of(m_given.cbegin(), m_given.cend(),
                         [&found](const QString& given) { return given.contains(found); }))
            return false;
    }
    return true;
}

QStringList TableTrace::untraced(const QList<ShownTexts::Seen>& seen, const QStringList& allowed)
{
    QStringList found;
    for (const ShownTexts::Seen& s : seen) {
        if (allowed.contains(s.text) || allowed.contains(s.text.trimmed()) || traces(s.text)) continue;
        if (s.where.startsWith(QLatin1String("painted")) && tracesWords(s.text)) continue;
        const QString line = s.where + QStringLiteral(": ") + s.text.trimmed();
        if (!found.contains(line)) found.append(line);
    }
    return found;
}

RecordingTable::RecordingTable(const QString& languageCode, TableTrace& trace)
    : AppTranslator(languageCode), m_trace(trace)
{
    // Qt's own table, when the system has it, under the name it is installed by.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : {QStringLiteral("qtbase_") + language(), QStringLiteral("qtbase_zh_CN")}) {
        if (name.endsWith(QLatin1String("zh_CN")) && language() != QLatin1String("zh")) continue;
        auto table = std::make_unique<QTranslator>();
        if (table->load(name, folder)) {
            m_qt = std::move(table);
            break;
        }
    }
}

QString RecordingTable::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    const QString given = AppTranslator::translate(context, sourceText, disambiguation, n);
    // Qt shows the source itself when no table has the text.
    m_trace.addGiven(given.isEmpty() ? QString::fromUtf8(sourceText) : given);
    if (given.isEmpty() && m_qt && qstrcmp(context, kContext) != 0) {
        const QString qt = m_qt->translate(context, sourceText, disambiguation, n);
        if (!qt.isEmpty()) m_trace.addGiven(qt);
    }
    return given;
}
