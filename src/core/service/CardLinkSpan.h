#pragma once

#include "common/Expected.h"

#include <QList>
#include <QString>

class DbService;
class QRegularExpression;

// A link from one note to a card lives only in the note's text, as a span naming the card by id and
// showing "@" and the linked note's title. This is the one place that writes, finds and removes it;
// the card renderer reads links with the same pattern.
namespace CardLinkSpan {

// The title a link shows: the sort field without tags, "&nbsp;" as a blank, and "<" and ">" as
// entities (a bare "<" in the span's text would hide the span from the reader).
QString title(const QString& sfld);

// `<span class="qz-card" data-card-id="ID">@TITLE</span>`.
QString write(qint64 cardId, const QString& sfld);

// Matches one span; group 1 is the linked card's id. Further attributes after the id are accepted.
const QRegularExpression& readerPattern();

// The ids the spans of `flds` link to, in text order with repeats; an id too long for 64 bits is skipped.
QList<qint64> read(const QString& flds);

// `flds` with `span` appended to its first field; the other fields and separators are kept.
QString appendToFirstField(const QString& flds, const QString& span);

// `flds` with every span linking to `cardId` replaced by its "@title" text, whatever further attributes
// the span carries.
QString removeLinksTo(const QString& flds, qint64 cardId);

// Writes a note's fields after a link edit, with its `mod` (seconds) so that a sync sends it. Returns
// the number of rows changed.
Expected<qint64> writeFields(DbService& db, qint64 noteId, const QString& flds, qint64 modSeconds);

} // namespace CardLinkSpan
