#pragma once

class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

// The bar of an importer page: the back control, the title, and the green action at the right.
namespace ImporterPageBar {

QHBoxLayout* make(QWidget* page, const QString& title, QPushButton* action);
// The action button, as the bar shows it (green text, paler while it is disabled).
QPushButton* action(QWidget* page, const QString& text, const char* objectName);

} // namespace ImporterPageBar
