/*
 * Turns one card into a front and a back HTML page, together with the sounds, typed answers and
 * card links a viewer needs. The card and note come from the database, the note type and deck name
 * from the owner's cached `col` documents; rendering then works on those values alone. Each
 * template has its conditional blocks resolved first, then its tags filled, then its sound and
 * layer text replaced, and last the two results are joined into pages. Field values enter only
 * after the template syntax has been read, so braces in a note are not taken for template tags.
 * The positions of real FrontSide tags are carried through the later passes for the same reason.
 */
#include "CardService.h"

#include "CardLinkSpan.h"
#include "CardMarkup.h"
#include "ColRowOwner.h"
#include "DbService.h"
#include "DeckEntries.h"
#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "common/Separators.h"
#include "common/StringUtil.h"
#include "common/Translate.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString kFrontSide = QStringLiteral("FrontSide");
// Shared by two failures: a note type that cannot be found, and one that has no templates. Only
// the first also sets `m_modelMissing`.
const QString kNoTemplate = QStringLiteral("找不到模版");

// Non-text values count as the empty text.
QString textOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// A non-object, a missing key and a value of another type all give the empty text, so a malformed
// template or field entry renders as nothing instead of throwing.
QString jsonText(const Json& object, const char* key)
{
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The entry of a col document (models, decks) stored under the id's decimal text.
const Json* entryOf(const Json& document, qint64 id)
{
    // The result points into `document` and is usable only while that document lives. An entry
    // that is not an object counts as absent.
    const auto it = document.find(std::to_string(id));
    return it != document.end() && it->is_object() ? &*it : nullptr;
}

// Empty when the column is missing or not a number. Callers fall back to 0, which means the first
// template and cloze number 1.
std::optional<int> ordOf(const Row& card)
{
    const QVariant ord = card.value(QStringLiteral("ord"));
    bool ok = false;
    const int value = ord.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Empty when the type is missing or not an integer. Template choice and the field map read that as
// 0, while `renderCloze` compares with 1 and so treats it as a type other than 1.
std::optional<int> typeOf(const Json& model)
{
    const auto it = model.find("type");
    return it != model.end() && it->is_number_integer() ? std::optional<int>(it->get<int>()) : std::nullopt;
}

// Replaces every match of `re` in the body by `make(match)`, walking the matches so that nothing
// inserted is read as substitution syntax; the FrontSide tags outside the matches move with the text.
template <class Make> void replaceTracked(RenderedTemplate& body, const QRegularExpression& re, Make&& make)
{
    // The matches come from the text as it was at the start; `body.qfmt` is replaced only after
    // the walk. `make` may therefore add to `mediaList`, but must not touch `qfmt` or
    // `frontSideTags`.
    QRegularExpressionMatchIterator it = re.globalMatch(body.qfmt);
    if (!it.hasNext()) return;
    QString out;
    out.reserve(body.qfmt.size() * 2);
    QList<RenderedTemplate::Span> kept;
    qsizetype copied = 0;
    qsizetype next = 0;
    // Copies the unmatched text up to `end` and moves the tags in it by the growth of the output
    // so far. With "[sound:a]{{FrontSide}}" the tag starts at 9; if the sound became 30
    // characters, the shift is 30 - 9 = 21 and the tag lands at 30.
    auto copyUpTo = [&](qsizetype end) {
        const qsizetype shift = out.size() - copied;
        out += QStringView(body.qfmt).mid(copied, end - copied);
        for (; next < body.frontSideTags.size(); ++next) {
            const RenderedTemplate::Span span = body.frontSideTags.at(next);
            // Tags are stored in ascending order, so the first one reaching past `end` stops the
            // loop and waits for the next call.
            if (span.at + span.length > end) break;
            // A tag that starts before `copied` lay inside a match that has been replaced. Its
            // text is gone, so its position is dropped.
            if (span.at >= copied) kept.append({span.at + shift, span.length});
        }
        copied = end;
    };
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        copyUpTo(match.capturedStart());
        out += make(match);
        copied = match.capturedEnd();
    }
    copyUpTo(body.qfmt.size());
    body.qfmt = std::move(out);
    body.frontSideTags = std::move(kept);
}

// Fills the tags of a template whose conditional blocks are resolved. Field values are appended, never
// scanned again.
void fillTags(RenderedTemplate& body, const QString& tmpl, const FieldMap& fields, const Row& card, bool back,
              std::optional<int> type)
{
    // Spaces and line breaks around the name are left out of the capture, so "{{ Front }}" and
    // "{{Front}}" look up the same field. The name itself cannot span lines.
    static const QRegularExpression tag(QStringLiteral("\\{\\{\\s*(.*?)\\s*\\}\\}"));
    QString& out = body.qfmt;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = tag.globalMatch(tmpl);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(tmpl).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QString content = match.captured(1);
        if (content.startsWith(QLatin1Char('=')) && content.endsWith(QLatin1Char('='))) continue;
        // Only the first colon splits: everything behind it is the field name. A prefix other than
        // the three handled below has no effect, and the plain value is inserted.
        const qsizetype colon = content.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            const auto field = fields.constFind(content);
            // Fields are looked up first, so a field named FrontSide wins over the special tag.
            // Names that match nothing are left out of the output, which also clears stray block
            // openers and closers.
            if (field != fields.cend()) {
                out += *field;
            } else if (back && content == kFrontSide) {
                // The position is taken before the tag text is appended. It lets `assemblePages`
                // tell this tag from the same characters typed into a field.
                body.frontSideTags.append({out.size(), match.capturedLength()});
                out += match.capturedView();
            }
            continue;
        }
        const QStringView prefix = QStringView(content).left(colon);
        const QString name = content.mid(colon + 1);
        const QString value = fields.value(name);
        if (prefix == QLatin1String("type"))
            out += CardService::renderTypeField(back, name, body.typeList, value);
        else if (prefix == QLatin1String("cloze"))
            out += CardService::renderCloze(card, type, value);
        else if (prefix == QLatin1String("hint"))
            out += value.isEmpty() ? QString() : CardService::renderHint(name, value);
        else
            out += value;
    }
    out += QStringView(tmpl).mid(copied);
}

struct Pages
{
    QString front;
    QString back;
};

// The back page's FrontSide tags receive the front page; the front template never leaves any.
Pages assemblePages(const RenderedTemplate& front, const RenderedTemplate& back, bool backToFrontEnabled)
{
    static const QString frontOpen = QStringLiteral("<div id=\"front\">");
    static const QString backOpen = QStringLiteral("<div id=\"back\">");
    static const QString answerRule = QStringLiteral("<hr id=answer>");
    static const QString close = QStringLiteral("</div>");

    Pages pages;
    // Swapped mode: the back template makes the front page, and the front template follows it on
    // the back page. The answer rule is removed from the first part and put back between the two.
    if (backToFrontEnabled) {
        pages.front = frontOpen + back.qfmt + close;
        pages.front.remove(frontOpen + QStringLiteral("{{FrontSide}}"));
        pages.front.remove(answerRule);
        pages.back = frontOpen + pages.front + answerRule + QStringLiteral("\n") + backOpen + QStringLiteral(" ") +
                     front.qfmt + close;
        return pages;
    }
    pages.front = frontOpen + front.qfmt + close;
    pages.back = backOpen;
    qsizetype copied = 0;
    // Walks the recorded positions instead of searching the text. For "{{FrontSide}}<hr>" with a
    // tag at 0 of length 13, nothing is copied before it, the whole front page goes in, and "<hr>"
    // follows from offset 13.
    for (const RenderedTemplate::Span& tag : back.frontSideTags) {
        pages.back += QStringView(back.qfmt).mid(copied, tag.at - copied);
        pages.back += pages.front;
        copied = tag.at + tag.length;
    }
    pages.back += QStringView(back.qfmt).mid(copied);
    pages.back += close;
    return pages;
}

// The text of a field value as runs between its tags; covers go only into the runs, never into markup.
struct TextRun
{
    QString text;
    // True for text still open to a cover; false for markup and for covers already inserted.
    bool coverable;
};

// Joining the runs gives back the value exactly. "a<b>c" becomes "a", "<b>", "c", with only the
// middle one not coverable; a "<" that is never closed stays part of the text.
QList<TextRun> splitAtTags(const QString& value)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<TextRun> runs;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = tag.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() > copied) runs.append({value.mid(copied, match.capturedStart() - copied), true});
        runs.append({match.captured(), false});
        copied = match.capturedEnd();
    }
    if (copied < value.size()) runs.append({value.mid(copied), true});
    return runs;
}

} // namespace

QString CardService::missingModelNotice()
{
    return translated("丢失模版");
}

QString CardService::missingNoteNotice()
{
    return translated("这张卡片的笔记已丢失");
}

Result CardService::getViewCard(qint64 cardId, const ViewCardOptions& options)
{
    // Cleared on each call, so the flags describe the latest one. A database error or a missing
    // card leaves both false.
    m_modelMissing = false;
    m_noteMissing = false;
    DbService& db = m_owner.db();
    auto card = db.queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {cardId}});
    // Two separate failures: the outer check is a query that failed, the inner one a query that
    // ran and found no row.
    if (!card) return Result::error(card.error().message);
    if (!card->has_value()) return Result::error(QStringLiteral("卡片不存在"));
    const Row& cardRow = **card;

    auto note = db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                            {.whereArgs = {cardRow.value(QStringLiteral("nid"))}});
    if (!note) return Result::error(note.error().message);
    if (!note->has_value()) {
        m_noteMissing = true;
        return Result::error(QStringLiteral("找不到笔记"));
    }
    const Row& noteRow = **note;

    if (!m_owner.colRowCache()) {
        if (auto row = m_owner.reload(); !row) return Result::error(row.error().message);
    }
    // Decoded once per cached row, not per card.
    auto models = m_owner.cachedDocument(QStringLiteral("models"));
    // An unreadable document is logged and then handled like a missing note type, so the caller
    // gets the same error and flag for both.
    if (!models) qCWarning(lcDb) << "note types unreadable:" << models.error().message;
    const Json* model = models ? entryOf(**models, noteRow.value(QStringLiteral("mid")).toLongLong()) : nullptr;
    if (!model) {
        m_modelMissing = true;
        return Result::error(kNoTemplate);
    }

    return renderViewCard(cardRow, noteRow, *model, deckName(cardRow.value(QStringLiteral("did")).toLongLong()),
                          options);
}

// An unreadable document or unknown deck gives an empty name rather than an error: the card still
// renders, with its Deck and Subdeck tags empty.
QString CardService::deckName(qint64 did) const
{
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    const Json* deck = decks ? entryOf(**decks, did) : nullptr;
    return deck ? DeckEntries::nameOf(*deck) : QString();
}

Expected<RowList> CardService::backLinkCards(qint64 cardId)
{
    return backLinkCards(m_owner.db(), cardId);
}

// Returns every card of each linking note, up to 10000 and in no fixed order. For card 42 the
// pattern holds `data-card-id="42"`, and the closing quote keeps 420 from matching.
Expected<RowList> CardService::backLinkCards(DbService& db, qint64 cardId)
{
    // The card-link span's attribute, not the bare digits, which any number in any field would match.
    // Notes are scanned once and their cards found by index; a join lets the planner walk every card
    // and look up its note instead.
    return db.rawQuery(QStringLiteral("SELECT cards.* FROM cards WHERE cards.nid IN "
                                      "(SELECT id FROM notes WHERE flds LIKE ?) LIMIT 0,10000"),
                       {QStringLiteral("%data-card-id=\"%1\"%").arg(cardId)});
}

// Reads neither the database nor the cache. The one error it returns is for a note type without a
// usable template list; other gaps in the data render as empty text.
Result CardService::renderViewCard(const Row& card, const Row& note, const Json& model, const QString& deckName,
                                   const ViewCardOptions& options)
{
    const auto tmpls = model.find("tmpls");
    if (tmpls == model.end() || !tmpls->is_array() || tmpls->empty()) return Result::error(kNoTemplate);

    const QString flds = textOf(note.value(QStringLiteral("flds")));
    QStringList values = flds.split(kFieldSeparator);
    // Covers are drawn before the field map is built, so both pages show the same ones. `flds`
    // itself stays uncovered and still serves the card-link search below.
    if (options.randomCoverMode) {
        QRandomGenerator fresh(QRandomGenerator::global()->generate());
        // A generator passed in the options is advanced field by field, so repeating a result
        // needs the same starting state and the same field order.
        QRandomGenerator& random = options.random ? *options.random : fresh;
        for (QString& value : values)
            value = coverRandomly(value, random);
    }

    const std::optional<int> type = typeOf(model);
    const int ord = ordOf(card).value_or(0);
    // Type 0 picks the template by `ord`, and an `ord` out of range falls back to the first: with
    // two templates, 1 gives the second and 2 the first. Other types use the first template, and
    // `ord` selects the cloze number instead.
    const bool byOrd = type.value_or(0) == 0 && ord >= 0 && qsizetype(tmpls->size()) > ord;
    const Json& tmpl = (*tmpls)[byOrd ? size_t(ord) : 0];
    const FieldMap fields = buildFieldMap(model, card, note, values, deckName, jsonText(tmpl, "name"));

    const RenderedTemplate front =
        changeQfmt(jsonText(tmpl, "qfmt"), fields, card, false, type, options.audioPlayControlEnabled);
    const RenderedTemplate back =
        changeQfmt(jsonText(tmpl, "afmt"), fields, card, true, type, options.audioPlayControlEnabled);
    const Pages pages = assemblePages(front, back, options.backToFrontEnabled);

    QVariantMap data;
    data.insert(QStringLiteral("note"), note);
    data.insert(QStringLiteral("qfmt"), pages.front);
    data.insert(QStringLiteral("afmt"), pages.back);
    data.insert(QStringLiteral("typeList"), front.typeList);
    // The lists swap along with the pages. Each holds only the sounds of its own template, not
    // those of the page embedded in it.
    data.insert(QStringLiteral("frontMediaList"), options.backToFrontEnabled ? back.mediaList : front.mediaList);
    data.insert(QStringLiteral("backMediaList"), options.backToFrontEnabled ? front.mediaList : back.mediaList);
    data.insert(QStringLiteral("atCardsList"), findCardLinks(flds));
    data.insert(QStringLiteral("css"), jsonText(model, "css"));
    // Numbered from 1 by the card's own `ord`, even when the first template stood in: `ord` 2
    // gives "card card3".
    data.insert(QStringLiteral("class"), QStringLiteral("card card%1").arg(ord + 1));
    return Result::success(std::move(data));
}

FieldMap CardService::buildFieldMap(const Json& model, const Row& card, const Row& note, const QStringList& values,
                                    const QString& deckName, const QString& templateName)
{
    FieldMap fields;
    QStringList names;
    const auto flds = model.find("flds");
    if (flds != model.end() && flds->is_array()) {
        // Every named field is entered empty first, so a note with fewer values than names still
        // has all its fields. Surplus values are ignored.
        for (const Json& field : *flds) {
            names.append(jsonText(field, "name"));
            fields.insert(names.last(), QString());
        }
    }
    // By list position; the entries' ord is not consulted.
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
        fields.insert(names.at(i), values.at(i));

    // A cloze-like type with one field per card ("Text1", "Text2", ...) shows only this card's field.
    if (typeOf(model).value_or(0) != 0) {
        // With `ord` 1 the card's field is "Text2"; "Text1" and "Text3" are emptied, while plain
        // "Text" is kept by the length check. Without a "Text2" field nothing is emptied.
        const QString own = QStringLiteral("Text%1").arg(ordOf(card).value_or(0) + 1);
        if (fields.contains(own)) {
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                if (it.key() != own && it.key().startsWith(QLatin1String("Text")) && it.key().size() > 4) it->clear();
            }
        }
    }

    // Entered last, so these built-in names replace note fields of the same name.
    fields.insert(QStringLiteral("Tags"), textOf(note.value(QStringLiteral("tags"))));
    fields.insert(QStringLiteral("Title"), QString());
    fields.insert(QStringLiteral("Deck"), deckName);
    // The part behind the last separator: "A::B::C" gives "C", and a name without a separator is
    // used whole.
    fields.insert(QStringLiteral("Subdeck"), deckName.section(QStringLiteral("::"), -1));
    fields.insert(QStringLiteral("Card"), templateName);
    return fields;
}

RenderedTemplate CardService::changeQfmt(const QString& tmpl, const FieldMap& fields, const Row& card, bool back,
                                         std::optional<int> type, bool audioPlayControlEnabled)
{
    static const QRegularExpression sound(QStringLiteral("\\[sound:([^\\]]+)\\]"));
    static const QRegularExpression sunkenLayer(QStringLiteral("z-index:-1"));

    RenderedTemplate body;
    body.qfmt.reserve(tmpl.size() * 2);
    // Delimiter-change tags go in the tag pass; delimiters never change.
    fillTags(body, processConditionalBlocks(tmpl, fields), fields, card, back, type);
    // Runs after the tags are filled, so sounds in field values are found as well as those in the
    // template. Names are listed in order of appearance, repeats included.
    replaceTracked(body, sound, [&](const QRegularExpressionMatch& match) {
        const QString name = match.captured(1);
        body.mediaList.append(name);
        return CardMarkup::soundTag(name, audioPlayControlEnabled);
    });
    // The replacement is one character shorter than the match, so it too must go through
    // `replaceTracked`; a plain replace would leave later FrontSide positions off by one.
    if (body.qfmt.contains(QLatin1String("z-index:-1")))
        replaceTracked(body, sunkenLayer, [](const QRegularExpressionMatch&) { return QStringLiteral("z-index:0"); });
    return body;
}

QString CardService::processConditionalBlocks(const QString& tmpl, const FieldMap& fields)
{
    // One pass: a block inside a kept block is not evaluated; its tags vanish later and its text stays.
    static const QRegularExpression block(QStringLiteral("\\{\\{#(\\w+)\\}\\}([\\s\\S]*?)\\{\\{/\\1\\}\\}"));
    QRegularExpressionMatchIterator it = block.globalMatch(tmpl);
    if (!it.hasNext()) return tmpl;
    QString out;
    out.reserve(tmpl.size());
    qsizetype copied = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(tmpl).mid(copied, match.capturedStart() - copied);
        // An unknown name counts as an empty field and drops the block.
        // "{{#Extra}}<b>{{Extra}}</b>{{/Extra}}" leaves "<b>{{Extra}}</b>" for the tag pass if
        // Extra has text, else nothing. Spaces alone count as text.
        if (!fields.value(match.captured(1)).isEmpty()) out += match.capturedView(2);
        copied = match.capturedEnd();
    }
    out += QStringView(tmpl).mid(copied);
    return out;
}

QString CardService::renderCloze(const Row& card, std::optional<int> type, const QString& value)
{
    if (value.isEmpty()) return {};
    const int n = ordOf(card).value_or(0) + 1;
    // Built per call because the number varies: `ord` 1 looks for "{{c2::". The colons directly
    // after the number keep "c20" from matching.
    const QRegularExpression deletion(QStringLiteral("\\{\\{c%1::(.*?)\\}\\}").arg(n));
    QRegularExpressionMatchIterator it = deletion.globalMatch(value);
    if (!it.hasNext()) {
        static const QRegularExpression anyDeletion(QStringLiteral("\\{\\{c\\d+::.*?\\}\\}"));
        // Type 1 shows nothing when the value has deletions but none with this card's number. A
        // value without deletions, or one of another type, comes back unchanged.
        return type == 1 && value.contains(anyDeletion) ? QString() : value;
    }
    QString out;
    qsizetype copied = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(value).mid(copied, match.capturedStart() - copied);
        QStringView text = match.capturedView(1);
        if (text.startsWith(QLatin1Char(':'))) text = text.mid(1);
        out += CardMarkup::coverSpan(text.toString());
        copied = match.capturedEnd();
    }
    out += QStringView(value).mid(copied);
    return out;
}

// The markup is both the return value and the key of its `typeList` entry, so a reader can find
// the entry by the text on the page. `typeInput` gets only the name; the expected value travels in
// the list. Using the same field twice leaves one entry.
QString CardService::renderTypeField(bool back, const QString& name, QVariantMap& typeList, const QString& value)
{
    const QString markup = CardMarkup::typeInput(name);
    typeList.insert(
        markup,
        QVariantMap{{QStringLiteral("key"), name}, {QStringLiteral("value"), value}, {QStringLiteral("answer"), back}});
    return markup;
}

// The id is derived from the value, so rendering the same text again gives the same id. `fillTags`
// calls this only for a value that is not empty.
QString CardService::renderHint(const QString& name, const QString& value)
{
    return CardMarkup::hint(QStringLiteral("hint_") + CryptoUtil::generateMd5(value), name, value);
}

// Keeps the order of the links and any repeats; the ids stay text.
QStringList CardService::findCardLinks(const QString& flds)
{
    QStringList ids;
    QRegularExpressionMatchIterator it = CardLinkSpan::readerPattern().globalMatch(flds);
    while (it.hasNext())
        ids.append(it.next().captured(1));
    return ids;
}

// Each extracted segment gets at most one cover, and a segment not found in the open text is
// skipped. Without segments the value returns unchanged.
QString CardService::coverRandomly(const QString& value, QRandomGenerator& random)
{
    const QStringList segments = StringUtil::extractTextSegments(value);
    if (segments.isEmpty()) return value;
    QList<TextRun> runs = splitAtTags(value);
    for (QString segment : segments) {
        // Quotes at the ends are dropped: the first one wherever it stands, then a trailing one.
        if (const qsizetype quote = segment.indexOf(QLatin1Char('"')); quote >= 0) segment.remove(quote, 1);
        if (segment.endsWith(QLatin1Char('"'))) segment.chop(1);
        if (segment.isEmpty()) continue;
        // The first occurrence in the value's text; markup, and the covers already written, are skipped
        // so that a segment such as "span" or "style" never lands inside a tag.
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (!runs.at(i).coverable) continue;
            const qsizetype at = runs.at(i).text.indexOf(segment);
            if (at < 0) continue;
            // Copied first, because the next lines overwrite and shift the list. Covering "two" in
            // "one two three" leaves "one ", the cover and " three"; both ends stay open, so an
            // equal later segment takes the next occurrence.
            const QString text = runs.at(i).text;
            runs[i] = {text.left(at), true};
            runs.insert(i + 1, {StringUtil::generateCloze(segment, random), false});
            runs.insert(i + 2, {text.mid(at + segment.size()), true});
            break;
        }
    }
    QString out;
    out.reserve(value.size() * 3);
    for (const TextRun& run : runs)
        out += run.text;
    return out;
}

// Counts notes, not cards. A note type without notes has no key, so a caller must read a missing
// key as zero.
Expected<QHash<qint64, qint64>> CardService::noteCountsByType(DbService& db)
{
    auto rows = db.rawQuery(QStringLiteral("SELECT mid, count(*) AS n FROM notes GROUP BY mid"));
    if (!rows) return rows.error();
    QHash<qint64, qint64> counts;
    for (const Row& row : std::as_const(*rows))
        counts.insert(row.value(QStringLiteral("mid")).toLongLong(), row.value(QStringLiteral("n")).toLongLong());
    return counts;
}
