#include "FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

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

Expected<void> syncAllToDisk(const QString& folder, const QStringList& files)
{
    if (files.isEmpty()) return success();
#ifdef Q_OS_LINUX
    // Each fsync waits for its own journal commit; one syncfs commits the whole batch once.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Error{1, QStringLiteral("Cannot open %1 to flush it").arg(folder)};
    const int rc = ::syncfs(fd);
    ::close(fd);
    if (rc != 0) return Error{1, QStringLiteral("Cannot flush the disk of %1").arg(folder)};
    return success();
#else
    Q_UNUSED(folder);
    // Flushes issued side by side let the disk take them together.
    std::atomic<qsizetype> next = 0;
    std::atomic_bool failed = false;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> flushers;
    for (unsigned i = 0; i < count; ++i)
        flushers.emplace_back([&] {
            for (qsizetype at = next++; at < files.size() && !failed; at = next++)
                if (!syncToDisk(files[at])) failed = true;
        });
    for (std::thread& flusher : flushers)
        flusher.join();
    if (failed) return Error{1, QStringLiteral("Cannot flush the files written to %1").arg(folder)};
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
