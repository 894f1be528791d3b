#include "TextImportEntries.h"

#include <QTextBoundaryFinder>

#include <memory>
#include <vector>

namespace TextImportEntries {

namespace {

// Where `text` is cut at every `separator`: the start of each piece, the text's end closing the last. An
// empty separator cuts between the characters a reader sees, so an emoji or a letter with its accent
// stays whole.
std::vector<qsizetype> cuts(const QString& text, const QString& separator)
{
    std::vector<qsizetype> starts{0};
    if (separator.isEmpty()) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        while (finder.toNextBoundary() != -1 && finder.position() < text.size())
            starts.push_back(finder.position());
        if (text.isEmpty()) starts.clear();
        return starts;
    }
    for (qsizetype at = text.indexOf(separator); at != -1; at = text.indexOf(separator, at + separator.size()))
        starts.push_back(at + separator.size());
    return starts;
}

// The piece that starts at `starts[k]`, without the separator that ends it.
QStringView piece(const QString& text, const std::vector<qsizetype>& starts, size_t k, qsizetype separatorSize)
{
    const qsizetype end = k + 1 < starts.size() ? starts[k + 1] - separatorSize : text.size();
    return QStringView(text).sliced(starts[k], end - starts[k]);
}

} // namespace

QStringList split(const QString& text, const QString& separator)
{
    const std::vector<qsizetype> starts = cuts(text, separator);
    QStringList pieces;
    pieces.reserve(qsizetype(starts.size()));
    for (size_t k = 0; k < starts.size(); ++k)
        pieces.append(piece(text, starts, k, separator.size()).toString());
    return pieces;
}

ImporterRows::Fields fields(const QString& entry, const QString& fieldSeparator)
{
    QStringList values = split(entry, fieldSeparator);
    for (QString& value : values)
        value = ImporterRows::paragraphForm(value);
    return ImporterRows::join(values);
}

BatchImportInput input(QString text, QString fieldSeparator, QString cardSeparator, qint64 deckId, qint64 modelId)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.modelId = modelId;
    input.successText = QStringLiteral("批量制卡成功");
    input.emptyText = QStringLiteral("请输入内容");
    input.items = [text = std::move(text), fieldSeparator = std::move(fieldSeparator),
                   cardSeparator = std::move(cardSeparator)] {
        // The entries stay places in the one text until each is written: a long text is not held twice.
        struct Entries
        {
            QString text;
            QString fieldSeparator;
            qsizetype separatorSize;
            std::vector<qsizetype> starts;
        };
        auto entries = std::make_shared<const Entries>(
            Entries{text, fieldSeparator, cardSeparator.size(), cuts(text, cardSeparator)});
        std::vector<BatchImportItem> items;
        items.reserve(entries->starts.size());
        for (size_t k = 0; k < entries->starts.size(); ++k)
            items.push_back({{}, [entries, k](const QStringList&, qint64) {
                                 const QStringView entry =
                                     piece(entries->text, entries->starts, k, entries->separatorSize);
                                 return fields(entry.toString(), entries->fieldSeparator);
                             }});
        return items;
    };
    return input;
}

} // namespace TextImportEntries
