#pragma once

#include "common/Json.h"
// Complete, so that a call with a Json never tries Json's conversion to an incomplete owner.
#include "service/ColRowOwner.h"

#include <QList>
#include <QString>

// Small readers of deck entries and id lists shared by the deck services.
namespace DeckEntries {

QString nameOf(const Json& entry);
// A deck's full name as the interface shows it: while the first deck (id 1) keeps its stored name "Default",
// a language with a table of its own shows that language's name for it, in its own name and as the first
// part of its sub-decks' names (Chinese and English show it as stored). Every other name, a deck the user
// named "Default" included, stands as the user gave it. `decks` is the col row's decks document.
QString shownName(const Json& decks, const QString& fullName);
QString shownName(const ColRowOwner& owner, const QString& fullName);
// Whether a deck made or renamed to `fullName` would look like one there is: its name, stored or as shown,
// is a deck's stored or shown name (`decks` is the col row's decks document).
bool nameTaken(const Json& decks, const QString& fullName);
qint64 idOf(const Json& entry);
// Groups are stored under their id's decimal text, whether the deck holds the id as a number or a text.
std::string groupKey(const Json& conf);
// A day counter: [day, count], both whole numbers.
bool isCounter(const Json& value);
// Decimal ids joined by "," for an IN condition (integers only, never text).
QString joinIds(const QList<qint64>& ids);

// Every deck entry of the cached col row in document order (what the deck pickers list).
QList<Json> allEntries(const ColRowOwner& owner);
// The id of the first note type of the cached col row (0 when there is none): the one the note type
// picker marks.
qint64 firstNoteTypeId(const ColRowOwner& owner);

} // namespace DeckEntries
