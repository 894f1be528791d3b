#pragma once

#include <QPixmap>
#include <QString>

// The packaged images, drawn at three times their size so that they stay sharp on dense screens.
namespace ImageAssets {

// `path` as the screens name it, for example "assets/images/tab_creat.png"; shown at its design size.
// Arrows that point along the reading direction come turned round while the application runs right to left.
QPixmap pixmap(const QString& path);
// The same image scaled to `size` (in device-independent pixels).
QPixmap pixmap(const QString& path, const QSize& size);

} // namespace ImageAssets
