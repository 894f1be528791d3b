#include "FileService.h"

#include "common/Log.h"

#include <QDir>
#include <QStandardPaths>

namespace FileService {
namespace {

QString homeOverride()
{
    return qEnvironmentVariable(kHomeVariable);
}

Expected<QString> folder(const char* underHome, QStandardPaths::StandardLocation location)
{
    const QString home = homeOverride();
    if (!home.isEmpty()) return ensureFolder(join(home, QString::fromLatin1(underHome)));
    QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        return Error{1, QStringLiteral("The system names no %1 folder").arg(QString::fromLatin1(underHome))};
    return ensureFolder(path);
}

Expected<QString> subFolder(const QString& name)
{
    auto base = getUserBasePath();
    if (!base) return base;
    return ensureFolder(join(*base, name));
}

} // namespace

QString join(const QString& folder, const QString& name)
{
    return QDir::cleanPath(QDir(folder).filePath(name));
}

Expected<QString> ensureFolder(const QString& path)
{
    QDir dir(path);
    if (dir.exists()) return path;
    if (!QDir().mkpath(path))
        return Error{1, QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(path))};
    return path;
}

Expected<QString> getDocumentsPath()
{
    return folder("documents", QStandardPaths::DocumentsLocation);
}

Expected<QString> getUserBasePath()
{
    return folder("support", QStandardPaths::AppLocalDataLocation);
}

Expected<QString> getUserFilePath()
{
    return getUserBasePath();
}

Expected<QString> getCachePath()
{
    return folder("cache", QStandardPaths::CacheLocation);
}

Expected<QString> getTempPath()
{
    return folder("tmp", QStandardPaths::TempLocation);
}

Expected<QString> getBackupPath()
{
    return subFolder(QStringLiteral("backup"));
}

Expected<QString> getSpeechCachePath()
{
    return subFolder(QStringLiteral("content_play_cache"));
}

Expected<QString> getPreferencesFilePath()
{
    auto dir = folder("config", QStandardPaths::AppConfigLocation);
    if (!dir) return dir;
    return join(*dir, QStringLiteral("preferences.json"));
}

} // namespace FileService
