/*
 * Keeps recordings on disk and guards what gets in. A caller takes the path from folder(), builds
 * a name with fileName(), and passes both to store(), which checks the bytes before it writes.
 * Failures come back as errors for the caller to report.
 */
#include "SpeechCache.h"

#include "common/CryptoUtil.h"
#include "common/Log.h"
#include "service/FileService.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryFile>

#include <filesystem>

namespace SpeechCache {
namespace {

void removeLeftovers(const QString& folderPath)
{
    // Remembers folders already cleaned in this run. Cleaning again later would delete the partial
    // files of writes still in progress.
    static QSet<QString> cleaned;
    if (cleaned.contains(folderPath)) return;
    cleaned.insert(folderPath);
    QDir partial(FileService::join(folderPath, QString::fromLatin1(kPartialFolderName)));
    if (partial.exists() && !partial.removeRecursively())
        qCWarning(lcSpeech) << "cannot remove unfinished cache files in" << partial.path();
}

} // namespace

Expected<QString> folder()
{
    auto base = FileService::getUserBasePath();
    if (!base) return base;
    const QString path = FileService::join(*base, QString::fromLatin1(kFolderName));
    if (!QDir(path).exists()) {
        qCInfo(lcSpeech) << "创建缓存目录";
        if (auto made = FileService::ensureFolder(path); !made) return made;
    }
    removeLeftovers(path);
    return path;
}

std::optional<QString> fileName(const QString& text, const QString& voice)
{
    // Voice ids come from outside (the cloud voice list): one with a separator could point anywhere.
    for (const QChar c : voice)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return std::nullopt;
    return CryptoUtil::generateMd5(text) + QLatin1Char('_') + voice + QStringLiteral(".mp3");
}

bool looksLikeMp3(const QByteArray& bytes)
{
    if (bytes.startsWith("ID3")) return true;
    // A frame sync is eleven set bits: all of the first byte and the top three of the second. FF
    // FB passes, since FB & E0 is E0; FF D8 fails, since D8 & E0 is C0.
    return bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0;
}

Expected<void> store(const QString& folderPath, const QString& name, const QByteArray& mp3)
{
    if (mp3.isEmpty()) return Error{1, QStringLiteral("the audio is empty")};
    if (!looksLikeMp3(mp3)) return Error{1, QStringLiteral("the audio is not MP3")};
    auto partialDir = FileService::ensureFolder(FileService::join(folderPath, QString::fromLatin1(kPartialFolderName)));
    if (!partialDir) return partialDir.error();

    QTemporaryFile partial(FileService::join(*partialDir, name + QStringLiteral(".XXXXXX")));
    // The file is to outlive this object under its final name, so automatic removal is off and
    // each failure path below has to delete it itself.
    partial.setAutoRemove(false);
    if (!partial.open()) return Error{1, partial.errorString()};
    const QString partialPath = partial.fileName();
    const bool written = partial.write(mp3) == mp3.size() && partial.flush();
    partial.close();
    if (!written) {
        QFile::remove(partialPath);
        return Error{1, QStringLiteral("cannot write %1").arg(partialPath)};
    }
    // Replaces a file that another player wrote meanwhile: both hold the same recording.
    std::error_code error;
    // Unlike QFile::rename, this call replaces an existing target. The partial folder lies inside
    // the cache folder, so the move normally stays on one volume and needs no copying.
    std::filesystem::rename(std::filesystem::path(partialPath.toStdU16String()),
                            std::filesystem::path(FileService::join(folderPath, name).toStdU16String()), error);
    if (error) {
        QFile::remove(partialPath);
        return Error{
            1, QStringLiteral("cannot move the audio into place: %1").arg(QString::fromStdString(error.message()))};
    }
    return success();
}

Expected<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Error{1, file.errorString()};
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxFileBytes) return Error{1, QStringLiteral("the cached audio is too large")};
    return file.readAll();
}

} // namespace SpeechCache
