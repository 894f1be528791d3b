#include "TextImportEntries.h"

#include <QTextBoundaryFinder>

namespace TextImportEntries {

QStringList split(const QString& text, const QString& separator)
{
    if (!separator.isEmpty()) return text.split(separator);
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype to = finder.position();
        characters.append(text.mid(from, to - from));
        from = to;
    }
    return characters;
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
        std::vector<BatchImportItem> items;
        const QStringList entries = split(text, cardSeparator);
        items.reserve(size_t(entries.size()));
        for (const QString& entry : entries)
            items.push_back(
                {{}, [entry, fieldSeparator](const QStringList&, qint64) { return fields(entry, fieldSeparator); }});
        return items;
    };
    return input;
}

} // namespace TextImportEntries
