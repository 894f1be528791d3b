#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"

#include <QString>
#include <QStringList>

class DecksService;

// The field text the batch importers build and the deck they fall back to. The paragraph form and
// the join rule are the importers' own format: other programs read these notes as they were written.
namespace ImporterRows {

// Every non-empty line-feed piece wrapped in <p>…</p>, nothing between them and nothing escaped; a
// carriage return before a line feed stays with its piece.
QString paragraphForm(const QString& value);

struct Fields
{
    QString flds;
    QString sfld;
};

// Empty values before the first non-empty one add nothing (later values move up); after it, each
// value adds a separator. `sfld` is the first non-empty value.
Fields join(const QStringList& values);

// The deck an importer writes into when the user chose none: `name`, or, when that is refused (taken),
// `name` followed by now in whole seconds. The new deck's entry, or the second refusal.
Expected<Json> fallbackDeck(DecksService& decks, const QString& name, const Clock& clock);

} // namespace ImporterRows
