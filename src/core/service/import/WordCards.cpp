/*
 * Turns the marked items of a document page into notes for the batch import. The caller passes the
 * selected keys and their items to pairs, which sorts them and gathers question and answer texts
 * through cardText. The pairs then go to input, whose items function builds each note with noteFor
 * when the job asks for its items. The helpers above read the page's JSON without failing on a
 * missing or wrongly typed value, and take an answer apart into options, correct numbers and
 * explanation.
 */
#include "WordCards.h"

#include "service/CardMarkup.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// An item that is no object, a missing key or a value that is no array gives an empty list, and
// entries that are no strings are skipped, so callers can test for emptiness alone.
QStringList wordTexts(const Json& item, const char* key)
{
    QStringList out;
    const Json list = item.is_object() ? item.value(key, Json::array()) : Json::array();
    if (!list.is_array()) return out;
    for (const Json& entry : list)
        if (entry.is_string()) out.append(QString::fromStdString(entry.get<std::string>()));
    return out;
}

// An item without a numeric index counts as 0 and so sorts ahead of those with a positive one.
qint64 wordIndex(const Json& item)
{
    const Json index = item.is_object() ? item.value("index", Json()) : Json();
    return index.is_number() ? index.get<qint64>() : 0;
}

// The empty text of an item without a colour matches neither marker colour, so pairs passes over
// it.
QString wordColor(const Json& item)
{
    const Json color = item.is_object() ? item.value("backgroundColor", Json()) : Json();
    return color.is_string() ? QString::fromStdString(color.get<std::string>()) : QString();
}

// The option letters mapped to their numbers, A to H.
QString wordAnswerNumbers(QString letters)
{
    // "A,C" becomes "1,3". The digits put in are no letters, so a later round cannot replace them
    // again.
    for (char letter = 'A'; letter <= 'H'; ++letter)
        letters.replace(QLatin1Char(letter), QString::number(letter - 'A' + 1));
    return letters;
}

// "A. red B. blue" gives a paragraph for "red" and one for "blue", in the order the letters first
// appear. An option ends before the next letter with its mark or at the line's end.
QString wordOptions(const QString& answer)
{
    static const QRegularExpression option(QStringLiteral(R"(([A-H])\s*[、\.]\s*([^\n]+?)(?=\s*[A-H]\s*[、\.]|$))"),
                                           QRegularExpression::MultilineOption);
    QStringList letters;
    QHash<QString, QString> byLetter;
    for (auto it = option.globalMatch(answer); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A letter met twice keeps its first place but takes the later text.
        if (!byLetter.contains(match.captured(1))) letters.append(match.captured(1));
        byLetter.insert(match.captured(1), match.captured(2));
    }
    QStringList paragraphs;
    for (const QString& letter : letters) {
        QString text = byLetter.value(letter);
        // An answer note on the same line as the last option would otherwise be shown as part of
        // that option, so the text is cut there.
        for (const char* marker : {"【答案】", "答案：", "答案 "}) {
            if (const qsizetype at = text.indexOf(QString::fromUtf8(marker)); at >= 0) {
                text.truncate(at);
                break;
            }
        }
        paragraphs.append(QStringLiteral("<p>") + text + QStringLiteral("</p>"));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// Takes the first run of letters, spaces and commas after the answer word on its line: both "AC"
// and "A, C" come out as "1,3". Without a match the result is empty.
QString wordCorrectOptions(const QString& answer)
{
    static const QRegularExpression line(QStringLiteral("答案.*?([A-Za-z ,]+)"));
    QStringList letters;
    const QRegularExpressionMatch match = line.match(answer);
    if (match.hasMatch())
        for (const QChar c : match.captured(1))
            if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
                letters.append(c);
    return wordAnswerNumbers(letters.join(QLatin1Char(',')));
}

// The four letters may stand in any order, but each needs its full stop; an answer with only A. to
// C. stays a plain question and answer.
bool isChoiceAnswer(const QString& answer)
{
    static const QRegularExpression marks[] = {
        QRegularExpression(QStringLiteral(R"(A\s*\.\s*)")), QRegularExpression(QStringLiteral(R"(B\s*\.\s*)")),
        QRegularExpression(QStringLiteral(R"(C\s*\.\s*)")), QRegularExpression(QStringLiteral(R"(D\s*\.\s*)"))};
    return std::all_of(std::begin(marks), std::end(marks),
                       [&](const QRegularExpression& mark) { return mark.match(answer).hasMatch(); });
}

} // namespace

namespace WordCards {

QString cardText(const QString& key, const Json& item)
{
    const QString marker = QString::fromLatin1(kNoteMarker);
    QString text = key;
    if (const qsizetype at = text.indexOf(marker); at >= 0) text = text.mid(at + marker.size());
    if (const QStringList images = wordTexts(item, "imageSrc"); !images.isEmpty()) {
        text.clear();
        // Addresses come from the document; quoted and escaped, one cannot leave its attribute.
        for (const QString& address : images)
            text += QStringLiteral("<img src=\"") + CardMarkup::escapeHtml(address) + QStringLiteral("\">\n");
    }
    // List entries win over pictures, and pictures over the key's own text, because each step
    // clears what came before it. Two entries give "1.red" and "2.blue" on lines of their own.
    if (const QStringList entries = wordTexts(item, "listItems"); !entries.isEmpty()) {
        text.clear();
        for (qsizetype n = 0; n < entries.size(); ++n)
            text += QString::number(n + 1) + QLatin1Char('.') + entries[n] + QLatin1Char('\n');
    }
    return text;
}

std::vector<Pair> pairs(const QStringList& selected, const Json& items)
{
    // A key without an item yields an empty object, which has index 0 and no colour.
    auto itemOf = [&](const QString& key) {
        const std::string name = key.toStdString();
        return items.is_object() && items.contains(name) ? items[name] : Json::object();
    };
    QStringList keys = selected;
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const QString& a, const QString& b) { return wordIndex(itemOf(a)) < wordIndex(itemOf(b)); });
    const QString question = QString::fromLatin1(kQuestionColor);
    const QString answer = QString::fromLatin1(kAnswerColor);
    std::vector<Pair> out;
    Pair current;
    bool marked = false;
    for (const QString& key : keys) {
        const Json item = itemOf(key);
        const QString color = wordColor(item);
        if (color == question) {
            // Only a question that follows an answer closes the pair, so neighbouring questions
            // join. Q1 Q2 A1 A2 Q3 gives Q1Q2 with A1A2, then Q3 with an empty answer.
            if (!current.answer.isEmpty()) out.push_back(std::exchange(current, Pair{}));
            current.question += cardText(key, item);
            marked = true;
        } else if (color == answer) {
            current.answer += cardText(key, item);
            marked = true;
        }
    }
    // The last pair has no question after it to close it; the flag keeps an empty pair out when
    // nothing was marked.
    if (marked) out.push_back(current);
    return out;
}

Note noteFor(const Pair& pair)
{
    Note note;
    if (pair.question.isEmpty() && pair.answer.isEmpty()) return note;
    // The unit separator stands between the fields of a note: two for a basic note, four for a
    // choice note.
    const QChar unit(0x1F);
    note.fields.sfld = pair.question;
    if (!isChoiceAnswer(pair.answer)) {
        note.fields.flds = pair.question + unit + pair.answer;
        return note;
    }
    note.modelId = kChoiceModelId;
    const qsizetype marker = pair.answer.indexOf(QStringLiteral("答案"));
    const QString explanation = marker >= 0 ? pair.answer.mid(marker) : QString();
    note.fields.flds =
        pair.question + unit + wordOptions(pair.answer) + unit + wordCorrectOptions(pair.answer) + unit + explanation;
    return note;
}

BatchImportInput input(std::vector<Pair> pairs, qint64 deckId)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.modelId = kBasicModelId;
    input.successText = QString::fromUtf8(kSuccessText);
    input.emptyText = QString::fromUtf8(kNothingSelectedText);
    input.failedItemFailsRun = true;
    input.failureText = QString::fromUtf8(kFailedText);
    input.items = [pairs = std::move(pairs)] {
        std::vector<BatchImportItem> items;
        items.reserve(pairs.size());
        for (const Pair& pair : pairs) {
            const Note note = noteFor(pair);
            BatchImportItem item;
            item.modelId = note.modelId;
            // Holds its own copy of the fields, as the note ends with this round of the loop and
            // the job calls the function later.
            item.fields = [fields = note.fields](const QStringList&, qint64) { return fields; };
            items.push_back(std::move(item));
        }
        return items;
    };
    return input;
}

} // namespace WordCards
