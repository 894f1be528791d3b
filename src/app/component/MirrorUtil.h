#pragma once

#include <QMargins>
#include <QRectF>
#include <QString>

class QWidget;

// Placing painted parts for a language read from the right: a part is laid out as for a left-to-right
// screen and turned over within its box when the widget runs right to left.
namespace MirrorUtil {

bool rightToLeft(const QWidget* widget);
// `logical` turned over within `box` when `rightToLeft`, as it is otherwise.
QRectF place(bool rightToLeft, const QRectF& box, const QRectF& logical);
QRect place(bool rightToLeft, const QRect& box, const QRect& logical);
// Margins given by the reading's start and end, for a layout: a layout's margins are taken as seen, while
// its items follow the reading. (A style sheet's text-align and padding sides are the other way round:
// Qt turns them over itself, so "left" there is already the start of the reading.)
QMargins readingMargins(int start, int top, int end, int bottom);
// A path, address or other left-to-right run put into a sentence of any language: it keeps its own order
// (a leading slash stays in front) and does not reorder the words around it. Invisible marks enclose it.
QString isolatedLeftToRight(const QString& text);

} // namespace MirrorUtil
