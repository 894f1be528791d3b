#pragma once

#include "BatchImportJob.h"
#include "ImporterRows.h"

#include <QList>
#include <QStringList>

// How the spreadsheet importer turns loaded rows into notes: every cell of a row a field, in order.
namespace SpreadsheetImportEntries {

// One row's note fields: a row of fewer than two values gets an empty second one; each value with the
// workbook's escaped carriage return "_x000D_" read as a line feed, in paragraph form, by the join rule.
ImporterRows::Fields fields(QStringList row);

// The batch job's input for a run over `rows` (copied: the page keeps its rows for a further run).
BatchImportInput input(QList<QStringList> rows, qint64 deckId, qint64 modelId);

} // namespace SpreadsheetImportEntries
