#pragma once

#include <QString>

class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The frame the deck page's tabs share: an optional thin bar that runs while a pull refreshes, then a
// frameless vertical scroll area over a content widget in the page's grey.
namespace DeckTabFrame {

// Lays `tab` out with `pull` (may be null) above `scroll`, and returns the content widget (named
// `contentName`) already set into `scroll`, with `column` as its layout.
QWidget* build(QWidget* tab, QScrollArea* scroll, QProgressBar* pull, const QString& contentName, QVBoxLayout*& column);
// The grey count line at the top of a tab ("共收藏了N张卡片").
QLabel* countHeader(QWidget* parent, const QString& objectName);

} // namespace DeckTabFrame
