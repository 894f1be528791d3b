#pragma once

#include <QHash>
#include <QString>

// How a workbook's stored values become the text a card gets: numbers as the spreadsheet shows them
// (15 significant digits, no exponent) and date or time serials as ISO-like texts.
namespace XlsxCellText {

enum class Kind { Number, Date, Time, DateTime };

// The kind a number format stands for: a built-in id of the date and time formats, or a custom code
// holding d, m, y, h or s outside quotes, brackets and escapes.
Kind kindOfFormat(int numFmtId, const QString& customCode);

// "42", "4.2", "0.001", "100000000000000000000"; `raw` unchanged when it is no number.
QString numberText(const QString& raw);
// A serial day number in the workbook's date system; `raw` as a number when it is no date.
QString dateText(const QString& raw, Kind kind, bool date1904);

} // namespace XlsxCellText
