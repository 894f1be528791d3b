#pragma once

#include "common/Expected.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ImportJournal;
class OpenedPackage;
class PackageMergeProgress;
struct PackageMergeReport;

// The media files of a package merge: their names are chosen before any row is written (so the notes
// can carry the names their files get), the files are copied in beside the journal that lets a later
// import remove them after a kill, and removed again when the merge fails.
class PackageMediaPlacement
{
public:
    // Code of the error of a run that a probe abandoned: as if killed, nothing is cleaned up.
    static constexpr int kAbandoned = -2;

    PackageMediaPlacement(const OpenedPackage& package, QString userFilesFolder, PackageMergeProgress& progress,
                          std::function<bool(int placed)> placedProbe);
    ~PackageMediaPlacement();

    Expected<void> plan(PackageMergeReport& report);
    // `fields` with every reference to a renamed file pointing at its new name.
    QString rewriteReferences(const QString& fields) const;
    // Whether any file goes under another name than the package gave it.
    bool renamesAny() const { return !m_renamed.isEmpty(); }
    Expected<void> copy(PackageMergeReport& report);
    // After a failed merge: the files this run placed go again.
    void removePlaced();
    // After a committed merge: the placed files stay, the journal goes.
    void clearJournal();

private:
    struct Planned
    {
        QString source;
        QString name;
        bool reuse = false;
    };
    struct Staged
    {
        const Planned* file;
        QString path;
    };

    Expected<void> stage(const QString& staging, std::vector<Staged>& staged, PackageMergeReport& report);
    Expected<void> place(const std::vector<Staged>& staged, PackageMergeReport& report);

    const OpenedPackage& m_package;
    QString m_userFilesFolder;
    PackageMergeProgress& m_progress;
    std::function<bool(int placed)> m_placedProbe;
    QHash<QString, QString> m_renamed; // media name in the package → name it got
    std::vector<Planned> m_media;
    QStringList m_placedFiles;
    std::unique_ptr<ImportJournal> m_journal;
};
