#pragma once

class QWidget;

// What the editor's picker pages share.
namespace PickerPage {

// Closes the route that shows `page` (its own, not whatever lies on top).
void close(QWidget* page);

} // namespace PickerPage
