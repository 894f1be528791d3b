/*
 * Turns a rendered card side into a page and interprets what scripts run in that page send back.
 * The template is read once and build puts the parts into it. For typed answers,
 * typedAnswersScript and typedAnswers work as a pair that matches texts to fields by position, and
 * applyTypedAnswers then swaps the inputs in the back for coloured comparisons. The speech, scroll
 * and audio functions likewise decode script results, falling back to a harmless value when a
 * result has an unexpected form. No function here touches a web view, so running the scripts is up
 * to the caller.
 */
#include "CardViewPage.h"

#include "CardMarkup.h"
#include "common/StringUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cmath>

namespace CardViewPage {
namespace {

constexpr qint64 kMaxTemplateBytes = 256 * 1024;

Expected<QString> readTemplate()
{
    QFile file(QStringLiteral(":/assets/viewer.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return Error{1, QStringLiteral("Cannot read the card page template: %1").arg(file.errorString())};
    // Asking for one byte past the limit tells a file of exactly the limit from a larger one
    // without reading the rest of it.
    const QByteArray bytes = file.read(kMaxTemplateBytes + 1);
    if (bytes.size() > kMaxTemplateBytes) return Error{1, QStringLiteral("The card page template is too large")};
    return QString::fromUtf8(bytes);
}

QString span(const char* colour, char32_t character)
{
    // The character is escaped on its own, so a typed "<" shows as text and cannot open a tag
    // inside the comparison.
    return QStringLiteral("<span style=\"background:%1;\">").arg(QLatin1String(colour)) +
           CardMarkup::escapeHtml(QString::fromUcs4(&character, 1)) + QStringLiteral("</span>");
}

bool sameIgnoringCase(char32_t a, char32_t b)
{
    // Compared as strings because one code point may need two UTF-16 units.
    return QString::compare(QString::fromUcs4(&a, 1), QString::fromUcs4(&b, 1), Qt::CaseInsensitive) == 0;
}

} // namespace

const Expected<QString>& pageTemplate()
{
    // Initialised on the first call and kept for the life of the process, a failed read included:
    // later calls return the same error without trying again.
    static const Expected<QString> tmpl = readTemplate();
    return tmpl;
}

QString build(const QString& tmpl, const Parts& parts)
{
    static const QRegularExpression placeholder(QStringLiteral("::(style2|style|class2|class|content)::"));
    QString out;
    out.reserve(tmpl.size() + parts.content.size() + parts.style.size() + parts.style2.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(tmpl);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the literal text since the previous match. In "a::class::b" the match spans 1 to
        // 10, so "a" goes out here, then the class, and the tail "b" after the loop.
        out += QStringView(tmpl).mid(copied, match.capturedStart() - copied);
        const QStringView name = match.capturedView(1);
        if (name == QLatin1String("style2"))
            out += parts.style2;
        else if (name == QLatin1String("style"))
            out += parts.style;
        else if (name == QLatin1String("class2"))
            out += parts.class2;
        else if (name == QLatin1String("class"))
            out += parts.cssClass;
        else
            out += parts.content;
        copied = match.capturedEnd();
    }
    out += QStringView(tmpl).mid(copied);
    return out;
}

QString sideClass(bool front, bool backCoverEnabled)
{
    return !front && backCoverEnabled ? QStringLiteral("ck-back") : QStringLiteral("ck-front");
}

QString compareTypedAnswer(const QString& typed, const QString& correct)
{
    // By code point, so that a character outside the basic plane is never split into two spans.
    const QList<uint> u = typed.toUcs4();
    const QList<uint> c = correct.toUcs4();
    QString out =
        QStringLiteral("<div style=\"font-size:26px;font-weight:bold;text-align:center;margin-bottom:10px;\">");
    // Characters are paired by position, without realigning after a slip. Typed "cat" against
    // "Cart" gives green "c" and "a", a red "t" where "r" belongs, and a grey "t" for the missing
    // last letter. One extra letter near the start therefore shifts everything after it.
    for (qsizetype i = 0; i < std::max(u.size(), c.size()); ++i) {
        if (i < u.size() && i < c.size())
            out += span(sameIgnoringCase(u[i], c[i]) ? "#00ff00" : "#ff0000", u[i]);
        else
            out += span("#cccccc", i < u.size() ? u[i] : c[i]);
    }
    out += QStringLiteral("</div><div style=\"font-size:26px;font-weight:bold;text-align:center;\">");
    for (const uint character : c)
        out += span("#00ff00", character);
    out += QStringLiteral("</div>");
    return out;
}

QString normalizeTyped(QString typed)
{
    if (typed.startsWith(QLatin1Char('"'))) typed.remove(QLatin1Char('"'));
    return typed;
}

QString typedAnswersScript(const QStringList& fieldNames)
{
    QStringList ids;
    for (const QString& name : fieldNames)
        ids.append(QStringLiteral("'type_") + CardMarkup::escapeJsString(name) + QLatin1Char('\''));
    // An absent input yields '' instead of being dropped, which keeps the array in step with the
    // field names. JSON.stringify makes the result one string, the form typedAnswers parses.
    return QStringLiteral("(function(){var ids=[") + ids.join(QLatin1Char(',')) +
           QStringLiteral("];return JSON.stringify(ids.map(function(id){var e=document.getElementById(id);"
                          "return e&&typeof e.value==='string'?e.value:'';}));})()");
}

QStringList typedAnswers(const QVariant& scriptResult, qsizetype count)
{
    // Starts with the full count of empty texts, so a short or unparsable result still leaves an
    // entry for each field, and surplus elements are ignored.
    QStringList texts(count);
    const QJsonArray array = QJsonDocument::fromJson(scriptResult.toString().toUtf8()).array();
    for (qsizetype i = 0; i < count && i < array.size(); ++i)
        texts[i] = array.at(i).toString();
    return texts;
}

QString applyTypedAnswers(QString back, const QVariantMap& typeList, const QVariantMap& typedByField)
{
    for (auto it = typeList.cbegin(); it != typeList.cend(); ++it) {
        const QVariantMap entry = it.value().toMap();
        const QString typed =
            normalizeTyped(typedByField.value(entry.value(QStringLiteral("key")).toString()).toString());
        // The input's markup is the search text, so it must stand in the back exactly as in the
        // typeList key or nothing is replaced. A field with nothing typed compares as empty: a
        // correct "ab" then shows as two grey characters.
        back.replace(it.key(), compareTypedAnswer(typed, entry.value(QStringLiteral("value")).toString()));
    }
    return back;
}

std::optional<QString> speechText(const QVariant& scriptResult)
{
    if (scriptResult.typeId() != QMetaType::QString) return std::nullopt;
    QString text = scriptResult.toString();
    if (text.isEmpty()) return text;
    const QString trimmed = text.trimmed();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"'))) {
        // Wrapped in brackets so that the text parses as a document with an array at its top. Page
        // text that merely begins and ends with quotes, such as "a" and "b", fails to parse or
        // gives more than one element, and is then spoken as it stands.
        const QJsonArray literal =
            QJsonDocument::fromJson(QByteArrayLiteral("[") + trimmed.toUtf8() + QByteArrayLiteral("]")).array();
        if (literal.size() == 1 && literal.at(0).isString()) text = literal.at(0).toString();
    }
    return StringUtil::processStringForTTS(text);
}

double scrollTarget(const QVariant& scriptResult, bool down)
{
    bool ok = false;
    // The script returns a string that may arrive in quotes. From "120" a step down gives 170 and
    // a step up 70; from 30 a step up gives 0.
    double y = scriptResult.toString().remove(QLatin1Char('"')).toDouble(&ok);
    if (!ok || !std::isfinite(y)) y = 0;
    if (down) return y + kScrollStep;
    return y > kScrollStep ? y - kScrollStep : 0;
}

QString scrollScript(double y)
{
    return QStringLiteral("window.scrollTo(0, ") + QString::number(y) + QLatin1Char(')');
}

QString audioSourcesScript()
{
    // getAttribute returns the source as written in the markup, where the src property would give
    // a resolved address. Elements without a source are filtered out, so positions in the result
    // need not match positions among the audio elements.
    return QStringLiteral(
        "JSON.stringify(Array.prototype.map.call(document.querySelectorAll('audio'),function(a){"
        "var s=a.getAttribute('src');if(!s){var c=a.querySelector('source[src]');s=c?c.getAttribute('src'):'';}"
        "return s||'';}).filter(function(s){return s.length>0;}))");
}

QStringList audioSources(const QVariant& scriptResult)
{
    QStringList sources;
    const QJsonArray array = QJsonDocument::fromJson(scriptResult.toString().toUtf8()).array();
    for (const QJsonValue& value : array) {
        if (value.isString()) sources.append(value.toString());
    }
    return sources;
}

QString textOnly(const QString& sideHtml)
{
    // These elements go first and with their contents: stripping only the tags would leave script
    // and style code standing as readable text. The back reference makes the closing name match
    // the opening one.
    static const QRegularExpression hidden(QStringLiteral("<(script|style|template)\\b[^>]*>.*?</\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    // Line and block ends become newlines before the remaining tags vanish, or neighbouring
    // paragraphs would run together; the pre-wrap style of the page keeps those newlines visible.
    static const QRegularExpression breaks(QStringLiteral("<(br|/div|/p|/li|/tr|hr)\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString text = sideHtml;
    text.remove(hidden).replace(breaks, QStringLiteral("\n")).remove(tags);
    // The ampersand is decoded last so that nothing is decoded twice: "&amp;lt;" becomes "&lt;",
    // while the reverse order would turn it into "<".
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Escaped again because decoding may have produced real angle brackets, which must show as
    // characters and not act as tags.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
               "<body style=\"font-family: sans-serif; white-space: pre-wrap; padding: 20px;\">%1</body></html>")
        .arg(text.trimmed().toHtmlEscaped());
}

} // namespace CardViewPage
