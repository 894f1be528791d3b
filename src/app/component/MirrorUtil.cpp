#include "MirrorUtil.h"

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
    if (!rightToLeft) return logical;
    return QRect(box.left() + box.right() - logical.right(), logical.top(), logical.width(), logical.height());
}

QString isolatedLeftToRight(const QString& text)
{
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace MirrorUtil
