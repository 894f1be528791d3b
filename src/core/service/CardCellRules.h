#pragma once

#include "common/Row.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// The rules that both card cells (the grid tile and the list row) apply to one `cards` row and its
// note, kept free of widgets so that they can be checked on their own.
namespace CardCellRules {

// The learning status a cell shows; other values read as mastered.
enum Status { Suspended = -1, New = 0, Learning = 1, Review = 2, Hard = 3, Mastered = 4 };

// The note's fields (still with their HTML) joined by blanks.
QString noteText(const QString& flds);
// The double-quoted sources of "<img " tags, in order.
QStringList imageSources(const QString& noteText);
// queue; more than three lapses → Hard; a review card with an interval of ten days or more → Mastered
// (the later rule wins).
int status(const Row& card);
// The untranslated status word of `status`.
QString statusWord(int status);
// Whether the note's tags hold the whole tag "marked".
bool isFavourite(const QVariant& tags);
// "#a #b" for the tags "a::b"; empty for empty or null tags.
QString tagLine(const QVariant& tags);
// The icon of a `flags` value (0 plain, 1 red, 2 orange, 3 green, anything else blue).
QString flagIcon(const QVariant& flags);
// The review and lapse counts a cell shows (both 0 for a new card).
std::pair<qint64, qint64> counters(const Row& card);
// When a card or note was made (`id`, milliseconds) and last changed (`mod`, seconds), as shown. The guide
// rows' fixed ids and fixed old mod are no clock readings: both stand for the moment their collection was
// made (`crtSeconds`, the col row's crt).
qint64 madeMs(qint64 id, qint64 crtSeconds);
qint64 changedSeconds(qint64 mod, qint64 crtSeconds);
// The due text, every word through the translation table. `nowMs` and `dayOfCycle` are the moment and
// the collection's day number; a new card shows the day it was made (`madeMs`).
QString dueText(const Row& card, qint64 nowMs, qint64 dayOfCycle, qint64 crtSeconds,
                const QTimeZone& zone = QTimeZone::systemTimeZone());

// How many whole lines of text at `pixelSize` with line height 1.2 fit into `height`; 0 when not even
// one fits (the text is then not limited).
int fittingLines(double pixelSize, double height);

// The media folder file a note's image source names: percent-decoded, its last path part only. nullopt
// for an absolute source, one with a drive letter or ":", or a part that is empty, "." or "..".
std::optional<QString> mediaFileName(const QString& source);

// What an image source is.
enum class SourceKind { Data, Network, File };
SourceKind sourceKind(const QString& source);
// The bytes of a "data:" source (what follows the first ","), Base64-decoded.
QByteArray dataBytes(const QString& source);

} // namespace CardCellRules
