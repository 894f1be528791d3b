/*
 * Resolves the application's folders, creates them on demand, empties them and finds what would
 * block a write. The getters pass through folder or subFolder to ensureFolder, which asks
 * firstUnwritable, and through it isWritable, before it makes anything. A check installed by
 * ScopedWritableCheck is shared by the whole process and so affects the getters too.
 */
#include "FileService.h"

#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileService {
namespace {

std::function<bool(const QString&)>& writableCheck()
{
    // Built on first use, so it is ready whatever the order of static initialisation. It is
    // returned by reference so that the guard can replace it.
    static std::function<bool(const QString&)> check;
    return check;
}

QString homeOverride()
{
    return qEnvironmentVariable(kHomeVariable);
}

Expected<QString> folder(const char* underHome, QStandardPaths::StandardLocation location)
{
    // Read from the environment on each call. With the variable set to /t, getCachePath gives
    // /t/cache and the platform is not asked.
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
    // An absolute name wins over the folder, since filePath returns it unchanged; cleanPath then
    // resolves "." and ".." parts.
    return QDir::cleanPath(QDir(folder).filePath(name));
}

Expected<QString> ensureFolder(const QString& path)
{
    QDir dir(path);
    if (dir.exists()) return path;
    // firstUnwritable examines the folder around a file, so the made-up name "x" makes it test
    // this path or its nearest existing parent.
    if (firstUnwritable(join(path, QStringLiteral("x"))) || !QDir().mkpath(path))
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

int removeEntries(const QString& folder)
{
    int failed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // isDir is also true for a link to a folder. The link test sends such an entry to the file
        // branch, which removes the link and leaves its target alone.
        if (entry.isDir() && !entry.isSymLink()) {
            const int inside = removeEntries(path);
            failed += inside;
            // A folder that still holds something cannot be removed, so it is neither tried nor
            // counted: one stuck file inside gives 1, not 2.
            if (inside == 0 && !QDir(folder).rmdir(entry.fileName())) {
                ++failed;
                qCWarning(lcApp).noquote() << QStringLiteral("删除失败: %1, 错误: the folder cannot be removed")
                                                  .arg(QDir::toNativeSeparators(path));
            }
            continue;
        }
        QFile file(path);
        if (!file.remove()) {
            ++failed;
            qCWarning(lcApp).noquote()
                << QStringLiteral("删除失败: %1, 错误: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        }
    }
    return failed;
}

QString documentsFolderTried()
{
    const QString home = homeOverride();
    if (!home.isEmpty()) return join(home, QStringLiteral("documents"));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to a path under the home folder when the platform names none, where
    // getDocumentsPath would return an error.
    return path.isEmpty() ? join(QDir::homePath(), QStringLiteral("Documents")) : path;
}

bool isWritable(const QString& path)
{
    if (const auto& check = writableCheck()) return check(path);
    return QFileInfo(path).isWritable();
}

std::optional<QString> firstUnwritable(const QString& filePath)
{
    const QFileInfo file(filePath);
    if (file.exists() && !isWritable(filePath)) return QDir::toNativeSeparators(filePath);
    // The journal files are made beside the file, and a missing folder is made in its parent.
    QString folder = file.absolutePath();
    // Climbs to the nearest folder that exists: for /a/b/c/f with only /a present, it tries
    // /a/b/c, then /a/b, and stops at /a.
    while (!QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // A root is its own parent, so this ends the climb when even the root does not exist.
        if (parent == folder) break;
        folder = parent;
    }
    if (!isWritable(folder)) return QDir::toNativeSeparators(folder);
    return std::nullopt;
}

// The exchange installs the new check and keeps the old one, so nested guards restore correctly
// when destroyed in the reverse order of their creation.
ScopedWritableCheck::ScopedWritableCheck(std::function<bool(const QString&)> check)
    : m_previous(std::exchange(writableCheck(), std::move(check)))
{
}

ScopedWritableCheck::~ScopedWritableCheck()
{
    writableCheck() = std::move(m_previous);
}

} // namespace FileService
