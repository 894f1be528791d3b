#pragma once

#include "BatchImportJob.h"
#include "common/Expected.h"
#include "common/ZipUtil.h"

#include <QList>
#include <QString>

// The picture and video importer's input: files picked one by one, or the files of a ZIP archive
// unpacked into a working folder, each made into one card with the field its ending asks for.
namespace MediaImportEntries {

inline const QString kSuccess = QStringLiteral("批量制卡成功");
inline const QString kNoMedia = QStringLiteral("压缩包中没有图片或视频~");

// Entries the listing can use: the top level and one folder below it, without a Mac archive's
// "__MACOSX/" shadow folder or hidden "._" files (which would give a second top folder and no card).
bool usableZipEntry(const QString& name);

struct Unpacked
{
    // In the order the cards are made, each named after its entry.
    QList<BatchImportItem::File> files;
    // Entries left out for names that could leave the folder.
    int unsafeEntries = 0;
};

// Unpacks `archive` into `folder` within `limits` and lists what it holds: the top level, or the one
// folder alone there, in natural order ("2.jpg" before "10.jpg"). The ZipUtil error codes on failure.
Expected<Unpacked> unpackZip(const QString& archive, const QString& folder, const ZipUtil::Limits& limits,
                             const ZipUtil::Progress& progress = {});

// True when the file's bytes are a picture or a video that card pages show and its name asks for the
// field of that kind (MediaCardFields::isVideo), and the name is none the application or a package
// keeps for itself. By content: a text, a page or a program renamed to "x.png" is no picture.
bool isAcceptedMedia(const QString& path, const QString& name);

// The batch job's input: one note per accepted file into `deckId`, and one failed item per file that
// is not accepted and per unsafe entry, so the end says that some were left out.
BatchImportInput input(QList<BatchImportItem::File> files, int unsafeEntries, qint64 deckId);

} // namespace MediaImportEntries
