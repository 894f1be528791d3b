#include "ImportWorkspace.h"

#include "ImportJournal.h"
#include "common/Log.h"
#include "service/FileService.h"

#include <QDir>
#include <QFileInfo>

namespace ImportWorkspace {

Expected<QString> parentFolder()
{
    auto temp = FileService::getTempPath();
    if (!temp) return temp.error();
    return FileService::ensureFolder(QDir(*temp).filePath(QStringLiteral("Morvane/import")));
}

void sweep()
{
    auto parent = parentFolder();
    if (!parent) {
        qCWarning(lcApp).noquote() << "import folders not swept:" << parent.error().message;
        return;
    }
    const QDir folder(*parent);
    int removed = 0;
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link is removed as a link; removeRecursively never follows one out of the folder.
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                              : QFile::remove(entry.filePath());
        if (gone)
            ++removed;
        else
            qCWarning(lcApp).noquote() << "cannot remove a left-over import folder:" << entry.filePath();
    }
    if (removed > 0) qCInfo(lcApp) << "left-over import folders removed:" << removed;
}

void removeEmptyFolders()
{
    // rmdir takes only an empty folder: whatever is still inside stays, with its folder.
    if (auto temp = FileService::getTempPath()) {
        const QDir base(*temp);
        for (const char* name : {"Morvane/import", "Morvane/photos", "Morvane/export", "Morvane"})
            base.rmdir(QString::fromLatin1(name));
        // A temporary folder of our own home goes too once it is empty; the system's is never ours.
        if (!qEnvironmentVariableIsEmpty(FileService::kHomeVariable)) QDir().rmdir(*temp);
    }
    if (auto userFiles = FileService::getUserFilePath()) {
        QDir().rmdir(ImportJournal::stagingFor(*userFiles));
        QDir().rmdir(QFileInfo(ImportJournal::pathFor(*userFiles)).absolutePath());
    }
}

std::unique_ptr<QTemporaryDir> scratchFolder(const QString& pattern)
{
    const auto parent = parentFolder();
    if (!parent) return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir(*parent).filePath(pattern));
    return folder->isValid() ? std::move(folder) : nullptr;
}

} // namespace ImportWorkspace
