#pragma once

#include <QString>

class QListWidget;
class QWidget;

// The frame of the editor's plain picker pages: a back arrow, a title and a list filling the rest.
namespace PickerPage {

QListWidget* build(QWidget* page, const QString& title);
// Closes the route that shows `page` (its own, not whatever lies on top).
void close(QWidget* page);

} // namespace PickerPage
