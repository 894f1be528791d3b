#pragma once

#include "common/Expected.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// Captures one view as an image file: the screen that wants a picture of a view (the share card) puts
// that view under the one application-wide key, then asks for the capture.
class RepaintBoundaryUtils
{
public:
    // Only one view carries it at a time.
    static inline QPointer<QWidget> boundaryKey;

    // Renders the keyed view at the window's device pixel ratio and writes it as PNG into the
    // temporary folder, named by the local time as "yyyyMMdd_HHmmsszzz.png" (a name valid on every
    // system). Fails when no view carries the key or it is not on the screen.
    static Expected<QString> captureImage();
};
