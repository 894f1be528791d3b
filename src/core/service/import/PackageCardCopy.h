#pragma once

#include "PackageDocumentMerge.h"
#include "common/Expected.h"

#include <QHash>

class DbService;
class IdAllocator;
class OpenedPackage;
class PackageMergeProgress;
class PackageNoteCopy;
struct PackageMergeReport;

// Copies a package's cards onto the notes the note copy wrote or matched: day-numbered dues (and a
// relearning card's odue) move onto the local day count, learning times stay as they are, a card of a
// filtered deck comes home, and a matched note keeps the cards it has.
class PackageCardCopy
{
public:
    // `dayShift` is the local day count minus the package's.
    PackageCardCopy(DbService& db, OpenedPackage& package, const PackageDocumentMerge& documents,
                    const PackageNoteCopy& notes, qint64 dayShift, PackageMergeProgress& progress)
        : m_db(db), m_package(package), m_documents(documents), m_notes(notes), m_dayShift(dayShift),
          m_progress(progress)
    {
    }

    Expected<void> copy(IdAllocator& ids, PackageMergeReport& report);

private:
    DbService& m_db;
    OpenedPackage& m_package;
    const PackageDocumentMerge& m_documents;
    const PackageNoteCopy& m_notes;
    qint64 m_dayShift = 0;
    PackageMergeProgress& m_progress;
};
