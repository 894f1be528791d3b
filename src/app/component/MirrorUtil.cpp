#include "MirrorUtil.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

namespace MirrorUtil {

bool rightToLeft(const QWidget* widget)
{
    return widget && widget->layoutDirection() == Qt::RightToLeft;
}

QRectF place(bool rightToLeft, const QRectF& box, const QRectF& logical)
{
    if (!rightToLeft) return logical;
    return QRectF(box.left() + box.right() - logical.right(), logical.top(), logical.width(), logical.height());
}

QRect place(bool rightToLeft, const QRect& box, const QRect& logical)
{
    return QStyle::visualRect(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, box, logical);
}

QMargins readingMargins(int start, int top, int end, int bottom)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QMargins(end, top, start, bottom)
                                                                 : QMargins(start, top, end, bottom);
}

QString isolatedLeftToRight(const QString& text)
{
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE, for web pages and other readers of isolates. Qt's
    // own text layout passes over isolates, so a LEFT-TO-RIGHT MARK at each end of the run keeps its first
    // and last neutral characters (a leading slash, a trailing one) on its side there.
    const QChar mark(0x200E);
    return QString(QChar(0x2066)) + mark + text + mark + QChar(0x2069);
}

} // namespace MirrorUtil
