#pragma once

#include "common/Expected.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads the rows of an XLSX workbook: every sheet in the workbook's order, each row from row 1 to the
// last used one with a text for every column up to the last used column ("" for a missing cell).
// Workbooks come from outside, so the reader is bounded: the file, every part as it inflates, the
// shared strings and the cells of the grid are capped; parts are read in memory, never unpacked, and
// an XML part whose DTD declares entities is refused.
namespace XlsxReader {

struct Limits
{
    qint64 maxFileBytes = qint64(100) << 20;
    qint64 maxPartBytes = qint64(64) << 20;
    qint64 maxSharedStrings = 4'000'000;
    qint64 maxSharedStringChars = qint64(64) << 20;
    // Cells of the laid-out grid, all sheets together.
    qint64 maxCells = 4'000'000;
};

enum ErrorCode : int {
    // Not a workbook, damaged, a part missing or pointing outside the package, no sheet.
    kUnreadable = 2,
    // Over one of the caps.
    kTooLarge = 3,
    // The archive inflates far beyond its size (ZipUtil::kInflatesAbnormally).
    kInflatesAbnormally = 4,
};

// The notices (untranslated) of the refusals; kInflatesAbnormally's is ZipUtil's.
inline constexpr const char* kUnreadableText = "无法读取该Excel文件~";
inline constexpr const char* kTooLargeText = "文件过大，无法导入~";
QString noticeFor(const Error& error);

using Rows = QList<QStringList>;

Expected<Rows> readRows(const QString& path, const Limits& limits = {});

} // namespace XlsxReader
