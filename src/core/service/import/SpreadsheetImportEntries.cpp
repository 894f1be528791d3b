/*
 * Turns spreadsheet rows into batch items that carry no files and build their note fields only
 * when asked.
 */
#include "SpreadsheetImportEntries.h"

namespace SpreadsheetImportEntries {

ImporterRows::Fields fields(QStringList row)
{
    // A row holding just "a" becomes "a" and an empty value; longer rows keep all their cells.
    if (row.size() < 2) row.resize(2);
    for (QString& value : row)
        value = ImporterRows::paragraphForm(value.replace(QLatin1String("_x000D_"), QLatin1String("\n")));
    return ImporterRows::join(row);
}

BatchImportInput input(QList<QStringList> rows, qint64 deckId, qint64 modelId)
{
    BatchImportInput input;
    input.deckId = deckId;
    input.modelId = modelId;
    input.successText = QStringLiteral("批量制卡成功");
    input.emptyText = QStringLiteral("请输入内容");
    // The closure owns the rows, and each item copies its own, so items outlive it.
    input.items = [rows = std::move(rows)] {
        std::vector<BatchImportItem> items;
        items.reserve(size_t(rows.size()));
        for (const QStringList& row : rows)
            items.push_back({{}, [row](const QStringList&, qint64) { return fields(row); }});
        return items;
    };
    return input;
}

} // namespace SpreadsheetImportEntries
