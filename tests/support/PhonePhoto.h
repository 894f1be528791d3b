#pragma once

#include <QImage>
#include <QString>

// Writes a JPEG of the size phones take (48 megapixels and more): mid grey with a dark line every
// 100 rows, so a picture read black or blank is told from a real one. Grey keeps the test's own
// memory at a byte a pixel; readers still meet a photo too large to decode whole under Qt's limit.
inline bool writePhoneSizedPhoto(const QString& path, int width, int height)
{
    QImage photo(width, height, QImage::Format_Grayscale8);
    photo.fill(160);
    for (int y = 0; y < height; y += 100)
        memset(photo.scanLine(y), 20, size_t(width));
    return photo.save(path, "JPG", 80);
}

// The mean grey of a picture's middle row, enough to tell a shown photo from a black one.
inline int middleRowGrey(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const uchar* row = grey.constScanLine(grey.height() / 2 + 1);
    long sum = 0;
    for (int x = 0; x < grey.width(); ++x)
        sum += row[x];
    return grey.width() ? int(sum / grey.width()) : 0;
}
