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

#include <optional>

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
    // Every file is written aside first, then listed in the journal, which is flushed with its folder; then
    // all the files written aside are flushed at once (one flush per file cost milliseconds each, minutes
    // for tens of thousands); only then does each move to its name, and the folder is flushed before the
    // rows that use the names commit. No name ever holds half a file after a power cut, and the journal
    // names every file a name was given.
    const QString staging = ImportJournal::stagingFor(m_userFilesFolder);
    std::vector<Staged> staged;
    if (auto written = stage(staging, staged, report); !written) return written;
    if (!staged.empty()) {
        if (auto listed = m_journal->sync(); !listed) return listed;
        QStringList paths;
        paths.reserve(qsizetype(staged.size()));
        for (const Staged& file : staged)
            paths.append(file.path);
        if (auto flushed = FileUtil::syncAllToDisk(staging, paths); !flushed) return flushed;
        if (auto placed = place(staged, report); !placed) return placed;
    }
    if (report.mediaCopied > 0) {
        // The new names themselves must outlive a power cut before the rows that use them are committed.
        if (auto synced = FileUtil::syncToDisk(m_userFilesFolder); !synced) return synced;
    }
    QDir().rmdir(staging);
    report.mediaRenamed = int(m_renamed.size());
    return success();
}

// The files to place are written aside, unflushed, and listed for the journal; the first half of the
// media step's progress.
Expected<void> PackageMediaPlacement::stage(const QString& staging, std::vector<Staged>& staged,
                                            PackageMergeReport& report)
{
    const double total = std::max<size_t>(1, m_media.size());
    int counter = 0;
    std::optional<bool> moveAside;
    for (const Planned& file : m_media) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        ++counter;
        if (const bool force = counter == 1 || counter == int(m_media.size()); m_progress.due(force))
            m_progress.status(translated("正在处理第 %1 个媒体文件").arg(counter), 0.5 * counter / total, force);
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
        const QString path = QDir(staging).filePath(QString::number(counter));
        const qint64 size = QFileInfo(file.source).size();
        // The package's own copy is moved when it lies on the same disk: no bytes copied, and none left
        // for the working folder's removal, which costs as much again per file.
        if (!moveAside) moveAside = MediaFiles::sameDisk(file.source, staging);
        const bool moved = *moveAside && QFile::rename(file.source, path);
        if (auto copied = moved ? success() : MediaFiles::copyAside(file.source, path); !copied) {
            qCWarning(lcApp).noquote() << "package media not copied:" << copied.error().message;
            ++report.mediaFailed;
            continue;
        }
        m_journal->list(file.name, size);
        staged.push_back({&file, path});
    }
    return success();
}

// Each file written aside takes its name; the second half of the media step's progress, under the text
// of the last file written aside, so the count does not start again.
Expected<void> PackageMediaPlacement::place(const std::vector<Staged>& staged, PackageMergeReport& report)
{
    const double total = std::max<size_t>(1, staged.size());
    int counter = 0;
    for (const Staged& file : staged) {
        if (m_progress.cancelled()) return Error{1, QStringLiteral("cancelled")};
        ++counter;
        if (const bool force = counter == int(staged.size()); m_progress.due(force))
            m_progress.status(translated("正在处理第 %1 个媒体文件").arg(m_media.size()), 0.5 + 0.5 * counter / total,
                              force);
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
