#include "PackageMediaPlacement.h"

#include "ImportJournal.h"
#include "PackageMergeProgress.h"
#include "PackageMergeReport.h"
#include "PackageMergeService.h"
#include "PackageReader.h"
#include "common/FileUtil.h"
#include "common/Log.h"
#include "common/QVConst.h"
#include "common/Translate.h"
#include "common/ZipUtil.h"
#include "service/MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

PackageMediaPlacement::PackageMediaPlacement(const OpenedPackage& package, QString userFilesFolder,
                                             PackageMergeProgress& progress,
                                             std::function<bool(int placed)> placedProbe)
    : m_package(package), m_userFilesFolder(std::move(userFilesFolder)), m_progress(progress),
      m_placedProbe(std::move(placedProbe))
{
}

PackageMediaPlacement::~PackageMediaPlacement() = default;

Expected<void> PackageMediaPlacement::plan(PackageMergeReport& report)
{
    if (!m_package.hasMediaMap()) return success();
    QSet<QString> chosen;
    for (const auto& [entry, value] : m_package.mediaMap().items()) {
        const QString number = QString::fromStdString(entry);
        const QString name = QString::fromStdString(value.get<std::string>());
        const QString source = m_package.mediaFile(number);
        // The application's own files share the folder; a package never places one of their names.
        const bool ownName = QVConst::appMedialList.contains(name, Qt::CaseInsensitive);
        if (ownName || !MediaFiles::isPlainName(name) || !ZipUtil::isPlainName(number) || !QFileInfo(source).isFile()) {
            qCWarning(lcApp) << "package media entry skipped:" << number << name;
            ++report.skippedMedia;
            continue;
        }
        auto choice = MediaFiles::choose(m_userFilesFolder, name, source, chosen);
        if (!choice) return choice.error();
        if (choice->name != name) m_renamed.insert(name, choice->name);
        chosen.insert(choice->name);
        m_media.push_back({source, choice->name, choice->reuse});
    }
    return success();
}

QString PackageMediaPlacement::rewriteReferences(const QString& fields) const
{
    QString out = fields;
    for (auto it = m_renamed.cbegin(); it != m_renamed.cend(); ++it) {
        if (!out.contains(it.key())) continue;
        for (const char* quote : {"\"", "'"}) {
            const QString q = QLatin1String(quote);
            out.replace(QStringLiteral("src=") + q + it.key() + q, QStringLiteral("src=") + q + it.value() + q);
        }
        out.replace(QStringLiteral("[sound:") + it.key() + QLatin1Char(']'),
                    QStringLiteral("[sound:") + it.value() + QLatin1Char(']'));
    }
    return out;
}

Expected<void> PackageMediaPlacement::copy(PackageMergeReport& report)
{
    m_progress.status(translated(PackageMergeService::kMediaStart.toUtf8().constData()), 0.0, true);
    // Every file is written aside first, flushed only once all are written (the disk then takes the
    // batch's writes together, and no temporary file is made per file) and only then moved to its name:
    // no name ever holds half a file after a crash.
    struct Staged
    {
        const Planned* file;
        QString path;
    };
    std::vector<Staged> staged;
    const QString staging = ImportJournal::stagingFor(m_userFilesFolder);
    const double total = std::max<size_t>(1, m_media.size());
    int counter = 0;
    for (const Planned& file : m_media) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        ++counter;
        if (const bool force = counter == 1 || counter == int(m_media.size()); m_progress.due(force))
            m_progress.status(translated("正在处理第 %1 个媒体文件").arg(counter), counter / total, force);
        if (file.reuse) {
            ++report.mediaReused;
            continue;
        }
        if (!m_journal) {
            m_journal = std::make_unique<ImportJournal>(ImportJournal::pathFor(m_userFilesFolder));
            if (auto begun = m_journal->begin(); !begun) return begun;
            QDir(staging).removeRecursively();
            if (!QDir().mkpath(staging)) return Error{1, QStringLiteral("cannot create %1").arg(staging)};
        }
        if (auto listed = m_journal->add(file.name, QFileInfo(file.source).size()); !listed) return listed;
        const QString path = QDir(staging).filePath(QString::number(counter));
        if (auto copied = MediaFiles::copyAside(file.source, path); !copied) {
            qCWarning(lcApp).noquote() << "package media not copied:" << copied.error().message;
            ++report.mediaFailed;
            continue;
        }
        staged.push_back({&file, path});
    }
    for (Staged& file : staged) {
        if (auto synced = FileUtil::syncToDisk(file.path); !synced) {
            qCWarning(lcApp).noquote() << "package media not copied:" << synced.error().message;
            ++report.mediaFailed;
            QFile::remove(file.path);
            file.path.clear();
        }
    }
    for (const Staged& file : staged) {
        if (file.path.isEmpty()) continue;
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        // A name taken since the plan keeps its file: the move never replaces one.
        if (auto moved = MediaFiles::moveNew(file.path, m_userFilesFolder, file.file->name); !moved) {
            qCWarning(lcApp).noquote() << "package media not copied:" << moved.error().message;
            ++report.mediaFailed;
            QFile::remove(file.path);
            continue;
        }
        m_placedFiles.append(QDir(m_userFilesFolder).filePath(file.file->name));
        ++report.mediaCopied;
        if (m_placedProbe && !m_placedProbe(report.mediaCopied)) return Error{kAbandoned, QStringLiteral("abandoned")};
    }
    if (report.mediaCopied > 0) {
        // The new names themselves must outlive a power cut before the rows that use them are committed.
        if (auto synced = FileUtil::syncToDisk(m_userFilesFolder); !synced) return synced;
    }
    QDir().rmdir(staging);
    report.mediaRenamed = int(m_renamed.size());
    return success();
}

void PackageMediaPlacement::removePlaced()
{
    for (const QString& path : m_placedFiles)
        QFile::remove(path);
    m_placedFiles.clear();
    if (m_journal) {
        QDir(ImportJournal::stagingFor(m_userFilesFolder)).removeRecursively();
        m_journal->clear();
    }
}

void PackageMediaPlacement::clearJournal()
{
    if (m_journal) m_journal->clear();
}
