#include "FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace FileUtil {

QString getFileExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QString();
    return name.mid(dot + 1);
}

Expected<void> syncToDisk(const QString& path)
{
#ifdef Q_OS_WIN
    // Windows flushes a folder's entries with the move itself (MOVEFILE_WRITE_THROUGH semantics of
    // the file system); only files are flushed here.
    if (QFileInfo(path).isDir()) return success();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return Error{1, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString())};
    if (_commit(file.handle()) != 0) return Error{1, QStringLiteral("Cannot flush %1").arg(path)};
    return success();
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Error{1, QStringLiteral("Cannot open %1 to flush it").arg(path)};
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) return Error{1, QStringLiteral("Cannot flush %1 to the disk").arg(path)};
    return success();
#endif
}

Expected<void> replaceFile(const QString& from, const QString& to)
{
    // std::filesystem::rename is rename(2) on POSIX and MoveFileExW with MOVEFILE_REPLACE_EXISTING on
    // Windows: the target is replaced in one step, never removed first.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error)
        return Error{1, QStringLiteral("Cannot move %1 over %2: %3")
                            .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                                 QString::fromLocal8Bit(error.message()))};
    return syncToDisk(QFileInfo(to).absolutePath());
}

} // namespace FileUtil
