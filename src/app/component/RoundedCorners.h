#pragma once

class QWidget;

namespace RoundedCorners {

// Keeps `widget` (a web view, which draws past any rounded frame) clipped to a rectangle with rounded
// corners, whatever size it gets.
void keepClipped(QWidget* widget, int radius);

} // namespace RoundedCorners
