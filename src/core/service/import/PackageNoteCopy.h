#pragma once

#include "common/Expected.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

class DbService;
class IdAllocator;
class OpenedPackage;
class PackageMediaPlacement;
class PackageMergeProgress;
struct PackageMergeReport;

// Copies a package's notes into the collection: a note whose guid a local note carries updates it when
// newer, any other is added (under a fresh id when its own is taken). Keeps where every package note
// landed for the cards.
class PackageNoteCopy
{
public:
    PackageNoteCopy(DbService& db, OpenedPackage& package, const QHash<qint64, qint64>& modelMap,
                    const PackageMediaPlacement& media, PackageMergeProgress& progress)
        : m_db(db), m_package(package), m_modelMap(modelMap), m_media(media), m_progress(progress)
    {
    }

    Expected<void> copy(IdAllocator& ids, PackageMergeReport& report);

    // "a b  c::d" → "a::b::c::d".
    static QString tagsFromPackage(const QString& spaced);

    // Package note id → local id, for notes written or matched.
    const QHash<qint64, qint64>& noteMap() const { return m_noteMap; }
    // Local notes that a package note matched by guid.
    const QSet<qint64>& matchedNotes() const { return m_matchedNotes; }
    // Local note id → its note type, for the notes the package maps to.
    const QHash<qint64, qint64>& noteTypes() const { return m_noteTypes; }

private:
    struct LocalNote
    {
        qint64 id = 0;
        qint64 mod = 0;
        qint64 mid = 0;
    };

    Expected<QHash<QByteArray, LocalNote>> localNotesByGuid();

    DbService& m_db;
    OpenedPackage& m_package;
    const QHash<qint64, qint64>& m_modelMap;
    const PackageMediaPlacement& m_media;
    PackageMergeProgress& m_progress;
    QHash<qint64, qint64> m_noteMap;
    QSet<qint64> m_matchedNotes;
    QHash<qint64, qint64> m_noteTypes;
};
