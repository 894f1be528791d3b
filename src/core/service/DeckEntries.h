#pragma once

#include "common/Json.h"

#include <QList>
#include <QString>

// Small readers of deck entries and id lists shared by the deck services.
namespace DeckEntries {

QString nameOf(const Json& entry);
qint64 idOf(const Json& entry);
// Groups are stored under their id's decimal text, whether the deck holds the id as a number or a text.
std::string groupKey(const Json& conf);
// A day counter: [day, count], both whole numbers.
bool isCounter(const Json& value);
// Decimal ids joined by "," for an IN condition (integers only, never text).
QString joinIds(const QList<qint64>& ids);

} // namespace DeckEntries
