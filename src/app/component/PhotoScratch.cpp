/*
 * Resolves the temp path first, then has the photo folder made under it, turning either failure
 * into "".
 */
#include "PhotoScratch.h"

#include "service/FileService.h"

#include <QDir>

namespace PhotoScratch {

QString folder()
{
    const auto temp = FileService::getTempPath();
    if (!temp) return QString();
    const auto made = FileService::ensureFolder(QDir(*temp).filePath(QStringLiteral("Morvane/photos")));
    return made ? *made : QString();
}

} // namespace PhotoScratch
