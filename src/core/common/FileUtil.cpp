#include "FileUtil.h"

namespace FileUtil {

QString getFileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QString();
    return name.mid(dot + 1);
}

} // namespace FileUtil
