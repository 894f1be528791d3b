/*
 * Builds one static HTML page from the first cards of an opened package and lists the media files
 * the page needs. The build reads the cards, renders each through CardService, joins the sides and
 * styles into one document, and passes that whole document through withoutScripts. Only then is
 * the text searched for media names, so the file list matches the final markup. The page is the
 * same for every language: it holds a mark where the caption, built separately for a language, is
 * put in later.
 */
#include "StorePreviewPage.h"

#include "ServiceLanguage.h"

#include "service/CardMarkup.h"
#include "service/CardService.h"
#include "service/CardViewPage.h"
#include "service/DbService.h"
#include "service/MediaUsage.h"
#include "service/import/PackageReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <set>

namespace StorePreviewPage {
namespace {

// The preview's own frame around the cards; the cards themselves look as card.css and their note type
// make them look.
const char* kFrameStyle = "body{min-height:0;padding:12px 12px 24px;background:#f3f5f9}"
                          ".preview-card{background:#fff;border-radius:12px;margin:0 0 16px;overflow:hidden;"
                          "box-shadow:0 1px 4px rgba(0,0,0,.08)}"
                          ".preview-card>.card{padding:20px 18px}"
                          ".preview-card>.card+.card{border-top:1px dashed #d5dae3}"
                          ".preview-caption{font:13px/1.5 sans-serif;color:#6b7280;margin:0 4px 12px}";

// A value that is no object, a missing key and an entry that is not a string all give an empty
// text, so callers need no test of their own.
QString jsonText(const Json& object, const char* key)
{
    const auto value = object.is_object() ? object.find(key) : object.end();
    return value != object.end() && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

// The documents are keyed by the id written as text, so 7 is looked up as "7". The result is a
// reference: into the document when found, otherwise to a static null value, which jsonText reads
// as empty.
const Json& entryOf(const Json& document, qint64 id)
{
    static const Json none;
    const auto entry = document.is_object() ? document.find(std::to_string(id)) : document.end();
    return entry != document.end() ? *entry : none;
}

QString side(const QString& cssClass, bool front, const QString& body)
{
    // Each card's text runs in the direction of its own script, not of the reader's language.
    return QStringLiteral("<div class=\"%1 %2\" dir=\"auto\">\n%3\n</div>\n")
        .arg(cssClass, CardViewPage::sideClass(front, false), body);
}

// One start tag with its event-handler attributes dropped and its script addresses replaced by "#".
QString withoutHandlers(const QString& element)
{
    using RE = QRegularExpression;
    static const RE name(QStringLiteral("<[A-Za-z][^\\s/>]*"));
    // Group 1 is the blanks and slashes before the attribute, 2 its name, 3 the "=" with the
    // value, and 4 the value alone, still in its quotes. Group 3 is optional, for attributes
    // without a value.
    static const RE attribute(QStringLiteral("([\\s/]*)([^\\s\"'>/=]+)(\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s\"'>]*))?"));
    // Written in lower case, as they are compared with the lowered attribute name.
    static const QStringList addressAttributes = {QStringLiteral("href"),   QStringLiteral("src"),
                                                  QStringLiteral("action"), QStringLiteral("formaction"),
                                                  QStringLiteral("data"),   QStringLiteral("xlink:href")};
    QString out = name.match(element).captured();
    qsizetype at = out.size();
    for (;;) {
        // Each match must start exactly where the last one ended, so nothing is passed over. A
        // name has at least one character, so every match moves on and the loop ends.
        const QRegularExpressionMatch next =
            attribute.match(element, at, RE::NormalMatch, RE::AnchorAtOffsetMatchOption);
        if (!next.hasMatch()) break;
        at = next.capturedEnd();
        const QString key = next.captured(2).toLower();
        // Nothing is copied, so the blank before the attribute goes with it: <img src="a.png"
        // onerror="x()"> becomes <img src="a.png">.
        if (key.startsWith(QLatin1String("on"))) continue;
        QString value = next.captured(4);
        // The pattern lets a value begin with a quote only when it also ends with one, so cutting
        // one character at each end is right.
        if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))) value = value.mid(1).chopped(1);
        // As a browser reads an address: blanks and control characters anywhere do not count.
        value.removeIf([](QChar c) { return c.unicode() <= 0x20; });
        // Only the copy in value lost its blanks. An attribute that is kept is added as it was
        // written, so an address with blanks in it stays unchanged.
        if (addressAttributes.contains(key) && value.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
            out += next.captured(1) + next.captured(2) + QStringLiteral("=\"#\"");
        else
            out += next.captured();
    }
    // What is left is the tag's end, such as ">" or " />".
    return out + element.mid(at);
}

} // namespace

// The header carries its own lang and dir, so it can run right to left above cards that do not.
std::string caption(std::string_view language)
{
    return "<header class=\"preview-caption\" lang=\"" + std::string(language) + "\" dir=\"" +
           (ServiceLanguage::isRightToLeft(language) ? "rtl" : "ltr") + "\">" +
           ServiceLanguage::pagePart("preview.caption", language) + "</header>";
}

// Read once, on first use, and at most 256 KiB of it. If the file cannot be opened, the sheet
// stays empty for the life of the process.
const QString& cardStyleSheet()
{
    static const QString css = [] {
        QFile file(QStringLiteral(":/assets/web/viewer/HTML/card.css"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(256 * 1024)) : QString();
    }();
    return css;
}

QString withoutScripts(const QString& html)
{
    using RE = QRegularExpression;
    // The shortest match is taken, so the text between two scripts is kept. Whole elements go
    // before single tags; the other way round, the code between the tags would stay as visible
    // text.
    static const RE scriptElement(QStringLiteral("<script\\b.*?</script\\s*>"),
                                  RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption);
    // For script tags left without a partner. The closing ">" is optional, so a tag cut off by the
    // end of the text goes too.
    static const RE scriptTag(QStringLiteral("<\\s*/?\\s*script\\b[^>]*>?"), RE::CaseInsensitiveOption);
    // Quoted values are matched as a unit, so the ">" in <img alt="a>b"> does not end the tag. A
    // letter must follow "<", which leaves comments alone, the caption mark among them.
    static const RE tag(QStringLiteral("<[A-Za-z][^\\s/>]*(?:[^>\"']|\"[^\"]*\"|'[^']*')*>"));

    QString text = html;
    text.remove(scriptElement).remove(scriptTag);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the last tag and this one. In "x<b>y" the first gap is "x",
        // copied then becomes 4, and the "y" is added after the loop.
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        out += withoutHandlers(match.captured());
        copied = match.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    return out;
}

Expected<Built> build(OpenedPackage& package, const QString& title, int count)
{
    // Joined so that one row has the fields of the card and of its note; the same row is passed as
    // both to the renderer below.
    auto cards = package.db().rawQuery(
        QStringLiteral("SELECT c.id, c.nid, c.did, c.ord, n.mid, n.flds, n.tags FROM cards c JOIN notes n ON "
                       "n.id = c.nid ORDER BY c.id LIMIT ?1"),
        {count});
    if (!cards) return cards.error();

    ViewCardOptions options;
    // Players rather than replay links, which need the viewer's script.
    options.audioPlayControlEnabled = true;
    QString styles;
    std::set<qint64> styledModels;
    QString body;
    for (const Row& row : *cards) {
        const qint64 mid = row.value(QStringLiteral("mid")).toLongLong();
        const Json& model = entryOf(package.models(), mid);
        const QString deckName =
            jsonText(entryOf(package.decks(), row.value(QStringLiteral("did")).toLongLong()), "name");
        const Result rendered = CardService::renderViewCard(row, row, model, deckName, options);
        // A card that cannot be rendered is left out and not replaced, as the limit was applied in
        // the query. The page may therefore show fewer than count cards.
        if (!rendered.ok() || !rendered.data()) continue;
        const QVariantMap& view = *rendered.data();
        // insert reports true only for a note type not seen before, so five cards of one type add
        // its styles once.
        if (styledModels.insert(mid).second) styles += view.value(QStringLiteral("css")).toString() + QLatin1Char('\n');
        const QString cssClass = view.value(QStringLiteral("class")).toString();
        body += QStringLiteral("<article class=\"preview-card\">\n") +
                side(cssClass, true, view.value(QStringLiteral("qfmt")).toString()) +
                side(cssClass, false, view.value(QStringLiteral("afmt")).toString()) + QStringLiteral("</article>\n");
    }

    Built built;
    // The styles go from general to particular: card.css, the frame, then the note types, so that
    // between equal selectors the note type's rule wins. All texts are passed in one arg call,
    // which does not look for placeholders inside them; a "%1" on a card stays as it is. The title
    // is plain text and is escaped, while the card bodies are already HTML.
    built.html = withoutScripts(
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%1</title>\n<style>\n%2</style>\n<style>\n%3</style>\n<style>\n%4</style>\n"
                       "</head>\n<body>\n%5\n%6</body></html>\n")
            .arg(CardMarkup::escapeHtml(title), cardStyleSheet(), QString::fromLatin1(kFrameStyle), styles,
                 QString::fromLatin1(kCaptionMark.data(), qsizetype(kCaptionMark.size())), body));

    // The media files the page names, under any of the spellings a card may use.
    QStringList names;
    // Runs parallel to names: the file called names[i] is stored in the package under entries[i].
    // Both are appended together and must stay the same length.
    QStringList entries;
    for (const auto& [entry, name] : package.mediaMap().items()) {
        if (!name.is_string()) continue;
        names.append(QString::fromStdString(name.get<std::string>()));
        entries.append(QString::fromStdString(entry));
    }
    if (names.isEmpty()) return built;
    MediaUsage::Matcher matcher(names);
    // The cleaned page is searched, so a file named only in removed markup is not listed.
    matcher.scan(built.html.toUtf8());
    const QSet<QString> found = matcher.found();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!found.contains(names[i])) continue;
        const QString file = package.mediaFile(entries[i]);
        // A file that the package lists but that is not on disk is left out, and the page is still
        // built.
        if (!file.isEmpty() && QFile::exists(file)) built.files.emplace_back(names[i], file);
    }
    return built;
}

} // namespace StorePreviewPage
