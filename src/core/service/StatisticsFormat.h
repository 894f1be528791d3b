#pragma once

#include <QString>

// The texts of the statistics pages' figures and chart labels.
namespace StatisticsFormat {

// `value` with exactly `decimals` places: "2.1", "3.50".
QString fixed(double value, int decimals);
// sum ÷ count with `decimals` places, or "0" when there is nothing to divide by.
QString average(qint64 sum, qint64 count, int decimals);
// sum ÷ count cut to a whole number, or "0".
QString averageWhole(qint64 sum, qint64 count);
// part ÷ whole × 100 cut to a whole number, or "0" when `whole` is 0: "25".
QString wholeShare(qint64 part, qint64 whole);
// part ÷ whole rounded to two places (a tie rounds up), times 100, shown with ".0%": "67.0%"; "0" when
// `whole` is 0.
QString roundedShare(qint64 part, qint64 whole);
// A value of the bar chart's left axis whose range spans `range`: "12", "0.25", "1.5K", "2K", "2.5M".
QString axisValue(double value, double range);
// The label under a bar: a key with "-" loses its first part ("2024-05-06" shows "05-06").
QString barLabel(const QString& key);

} // namespace StatisticsFormat
