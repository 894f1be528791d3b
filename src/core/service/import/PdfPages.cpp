/*
 * Turns one PDF page into a stored picture: pictureSize() fixes the pixels, the installed renderer
 * draws them, picture() lays the result on white and savePicture() writes it as PNG.
 */
#include "PdfPages.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

PdfPages::Factory& installedPdfPages()
{
    // Built on the first call, so a factory can be installed even during static initialisation.
    static PdfPages::Factory factory;
    return factory;
}

} // namespace

QSize PdfPages::pictureSize(QSizeF points)
{
    // Negated comparisons also catch NaN; the invalid size returned makes picture() give a null
    // image.
    if (!(points.width() > 0) || !(points.height() > 0)) return {};
    // Whole points first, as the pages report them.
    QSizeF pixels(std::floor(points.width()) * kScale, std::floor(points.height()) * kScale);
    const double longer = std::max(pixels.width(), pixels.height());
    // Both sides shrink by one factor: 14400 x 7200 points give 21600 x 10800 pixels, then 4096 x
    // 2048. The minimum of 1 below keeps a very thin page from rounding to nothing.
    if (longer > kMaxSide) pixels *= kMaxSide / longer;
    return QSize(std::max(1, int(std::lround(pixels.width()))), std::max(1, int(std::lround(pixels.height()))));
}

QImage PdfPages::picture(int page)
{
    const QSize size = pictureSize(pageSize(page));
    if (size.isEmpty()) return {};
    const QImage drawn = render(page, size);
    if (drawn.isNull()) return {};
    // A page without a background of its own would be transparent, which card pages show as black.
    QImage onWhite(drawn.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter painter(&onWhite);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return onWhite;
}

Expected<void> PdfPages::savePicture(int page, const QString& path)
{
    const QImage drawn = picture(page);
    if (drawn.isNull()) return Error{1, QStringLiteral("page %1 gave no picture").arg(page + 1)};
    if (!drawn.save(path, "PNG")) return Error{1, QStringLiteral("cannot write %1").arg(path)};
    return success();
}

std::unique_ptr<PdfPages> PdfPages::create()
{
    return installedPdfPages() ? installedPdfPages()() : nullptr;
}

void PdfPages::installFactory(Factory factory)
{
    installedPdfPages() = std::move(factory);
}
