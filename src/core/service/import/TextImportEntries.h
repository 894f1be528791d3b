#pragma once

#include "BatchImportJob.h"
#include "ImporterRows.h"

#include <QString>
#include <QStringList>

// How the text importer cuts its text into notes: entries at the card separator, values at the field
// separator, both taken exactly as typed (no trimming).
namespace TextImportEntries {

// `text` cut at every `separator`; the pieces before the first, between two and after the last are all
// kept, empty ones included. An empty separator cuts between the characters a reader sees, so an emoji
// or a letter with its accent stays whole.
QStringList split(const QString& text, const QString& separator);

// One entry's note fields: its values at `fieldSeparator`, each in paragraph form, by the join rule.
ImporterRows::Fields fields(const QString& entry, const QString& fieldSeparator);

// The batch job's input for a run of the text importer: the text is cut on the worker thread.
BatchImportInput input(QString text, QString fieldSeparator, QString cardSeparator, qint64 deckId, qint64 modelId);

} // namespace TextImportEntries
