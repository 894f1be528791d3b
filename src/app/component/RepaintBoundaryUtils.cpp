/*
 * Renders the widget held in boundaryKey to PNG bytes in memory first, and only then asks for the
 * temporary folder and writes the file, so a failed render leaves nothing on disk. Each failure
 * returns early as an Error.
 */
#include "RepaintBoundaryUtils.h"

#include "common/TimeUtil.h"
#include "service/FileService.h"

#include <QBuffer>
#include <QDateTime>
#include <QPixmap>
#include <QSaveFile>

Expected<QString> RepaintBoundaryUtils::captureImage()
{
    QWidget* view = boundaryKey.data();
    if (!view || !view->isVisible()) return Error{1, QStringLiteral("There is no view to capture on the screen")};
    // grab() renders at the device pixel ratio of the view's window.
    const QPixmap image = view->grab();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return Error{1, QStringLiteral("The view could not be rendered")};

    auto folder = FileService::getTempPath();
    if (!folder) return folder.error();
    const QString name =
        QDateTime::fromMSecsSinceEpoch(TimeUtil::nowMilliseconds()).toString(QStringLiteral("yyyyMMdd_HHmmsszzz")) +
        QStringLiteral(".png");
    const QString path = FileService::join(*folder, name);
    QSaveFile out(path);
    // QSaveFile puts the data under the final name only on commit(), so a short write or a failed
    // commit leaves no partial image.
    if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size() || !out.commit())
        return Error{1, QStringLiteral("Cannot write %1: %2").arg(path, out.errorString())};
    return path;
}
