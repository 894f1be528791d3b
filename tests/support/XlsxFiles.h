#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Workbooks written entry by entry, for what a real spreadsheet writer never produces: odd layouts,
// hostile names and targets, lying sizes. Parts are literal XML.
namespace XlsxFiles {

using Entries = QList<std::pair<QByteArray, QByteArray>>;

// A worksheet part around the given <sheetData> content.
QByteArray worksheet(const QByteArray& sheetData);

struct Book
{
    // Worksheet parts, written as xl/worksheets/sheet1.xml … in this order and listed in this order.
    QList<QByteArray> sheets;
    QByteArray sharedStrings; // the whole part; none when empty
    QByteArray styles;        // the whole part; none when empty
    bool date1904 = false;
};

// The parts of a workbook: the package and workbook relationships, the workbook, its sheets.
Entries parts(const Book& book);

// A ZIP archive of the entries, named exactly as given; false when it cannot be written.
bool writeZip(const QString& path, const Entries& entries);

// A ZIP archive of `entries` and one more, `name`, holding `prefix`, `fillBytes` blanks and `suffix`,
// generated while it is compressed (so a gigabyte never sits in memory), and then declaring
// `declaredSize` as its size, as a hostile tool would.
bool writeZipWithBlankEntry(const QString& path, const Entries& entries, const QByteArray& name,
                            const QByteArray& prefix, qint64 fillBytes, const QByteArray& suffix, quint32 declaredSize);

} // namespace XlsxFiles
