#pragma once

#include "BatchImportJob.h"
#include "common/Clock.h"
#include "common/Expected.h"

#include <QString>

// Every page of a PDF file as a picture card: the file is checked before anything is written, then the
// pages are drawn one by one on the job's worker into a scratch folder and placed in the user files
// folder under "<now ms + page index>.png" (another name when other bytes hold that one).
namespace PdfQuickMake {

inline const QString kNoFile = QStringLiteral("请先选择PDF文件");
inline const QString kUnreadable = QStringLiteral("无法打开该PDF文件~");
inline const QString kTooLarge = QStringLiteral("文件过大，无法导入~");
inline const QString kSuccess = QStringLiteral("批量制卡成功");
inline const QString kProgress = QStringLiteral("制作中～");
// Bigger files are refused before they are opened.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;

// The page count of a file that opens without a password and has pages, or the notice that says why
// it cannot be used (untranslated).
Expected<int> check(const QString& path, qint64 maxBytes = kMaxFileBytes);

// The job's input: one item per page into `deckId`, or into a new deck named `deckName` (with the
// seconds added when taken). `scratchFolder` must stay until the job has ended; `clock` must outlive it.
BatchImportInput input(const QString& path, qint64 deckId, const QString& deckName, const QString& scratchFolder,
                       const Clock* clock);

// The note of one page picture: the picture's figure and an empty back; sorted by the file name.
ImporterRows::Fields pageFields(const QString& fileName);

} // namespace PdfQuickMake
