#pragma once

#include <QImage>
#include <QSize>

class QImageReader;
class QScreen;

namespace ImageReadUtil {

// Pictures decoded whole take at most this much memory: a 108-megapixel photo in a format that cannot
// be scaled while it is decoded (PNG) fits, a picture that only claims a huge size does not.
inline constexpr int kFullDecodeLimitMb = 512;

// Reads the picture turned as its orientation says and no larger than `bound` (its shape kept, never
// enlarged), so that a phone's 48-megapixel photo costs what the place showing it needs. An invalid
// `bound` reads the picture at its own size. A null image when it cannot be read.
QImage readFitted(QImageReader& reader, QSize bound);
QImage readFitted(const QString& path, QSize bound);
// The bound for a picture shown at most full-screen: the screen in device pixels, 4K with no screen.
QSize screenBound(const QScreen* screen);

} // namespace ImageReadUtil
