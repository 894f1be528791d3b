#pragma once

#include <QString>
#include <QtGlobal>

// The queue of a card that leaves a filtered deck for its home deck. The preview queue (4) exists only in
// filtered decks: a card coming home from it takes the queue its type gives. Every other queue stays,
// suspended and buried ones among them.
namespace CardHomeQueue {

inline constexpr int kPreview = 4;
// A learning card's due above this is a time in seconds; at most this, a day number (learning by days).
inline constexpr qint64 kLastDayDue = 1000000000;

// `homeDue` is the due the card has at home (its `odue` while it was lent).
int queueAtHome(int type, int queue, qint64 homeDue);
// The same rule as an SQL expression over the given column expressions.
QString queueAtHomeSql(const QString& type, const QString& queue, const QString& homeDue);

} // namespace CardHomeQueue
