#pragma once

// Qt's own widgets keep settings of their own (the file dialog's history and last folder, as
// "QtProject.conf" in the user's settings folder). They live beside the application's preferences
// instead, so that a home set by MORVANE_HOME holds everything the application writes.
namespace ToolkitSettings {

// Before the first file dialog.
void keepBesidePreferences();

} // namespace ToolkitSettings
