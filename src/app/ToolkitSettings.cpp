/*
 * Redirects the user-scope files of both QSettings formats to the preferences file's folder, if
 * known.
 */
#include "ToolkitSettings.h"

#include "service/FileService.h"

#include <QFileInfo>
#include <QSettings>

namespace ToolkitSettings {

void keepBesidePreferences()
{
    const auto preferences = FileService::getPreferencesFilePath();
    if (!preferences) return;
    const QString folder = QFileInfo(*preferences).absolutePath();
    // QSettings objects that already exist keep their old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace ToolkitSettings
