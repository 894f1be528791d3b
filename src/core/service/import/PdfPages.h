#pragma once

#include "common/Expected.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

// One PDF document's pages as pictures. The platform installs the renderer, so the core never links a
// PDF library; each thread that renders makes its own instance.
class PdfPages
{
public:
    enum class Status { Ok, FileNotFound, InvalidFileFormat, PasswordRequired, Other };
    using Factory = std::function<std::unique_ptr<PdfPages>()>;

    // Pages are drawn at this scale of their size in points, but never longer than kMaxSide pixels:
    // a page of 14 400 points would otherwise take 1.8 GB.
    static constexpr double kScale = 1.5;
    static constexpr int kMaxSide = 4096;

    virtual ~PdfPages() = default;
    virtual Status load(const QString& path) = 0;
    virtual int pageCount() const = 0;
    // In points; empty for a page that is not there.
    virtual QSizeF pageSize(int page) const = 0;
    // The page drawn whole into `size` pixels; a null image when the renderer gives none.
    virtual QImage render(int page, QSize size) = 0;

    // The picture of a page as the importers store it: at kScale within kMaxSide, on white. Null when
    // the page has no size or the renderer gives nothing.
    QImage picture(int page);
    // picture() saved as PNG at `path`. Error code kPastBounds when the document went past a bound of
    // time or memory (the document is then refused whole), 1 when the page gives no picture.
    virtual Expected<void> savePicture(int page, const QString& path);
    static constexpr int kPastBounds = 2;
    // The pixel size of a page of `points` under the rule of picture().
    static QSize pictureSize(QSizeF points);

    // A renderer of the installed kind; nullptr when none is installed.
    static std::unique_ptr<PdfPages> create();
    static void installFactory(Factory factory);
};
