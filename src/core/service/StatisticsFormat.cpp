/*
 * Formats figures for display, with fixed as the shared step for decimal places. The averages and
 * shares test the divisor first and answer "0" when it is zero, without decimals or a per cent
 * sign. Axis values are formatted and then stripped of needless zeros.
 */
#include "StatisticsFormat.h"

#include <QStringList>

#include <cmath>

namespace StatisticsFormat {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString average(qint64 sum, qint64 count, int decimals)
{
    return count == 0 ? QStringLiteral("0") : fixed(double(sum) / double(count), decimals);
}

QString averageWhole(qint64 sum, qint64 count)
{
    // Integer division drops the fraction: 11 over 4 gives "2".
    return count == 0 ? QStringLiteral("0") : QString::number(sum / count);
}

QString wholeShare(qint64 part, qint64 whole)
{
    return whole == 0 ? QStringLiteral("0") : QString::number(qint64(std::floor(double(part) / double(whole) * 100)));
}

QString roundedShare(qint64 part, qint64 whole)
{
    if (whole == 0) return QStringLiteral("0");
    // Whole per cent, half up, in exact arithmetic: 1 of 8 is 13, not the 12 that 0.125 in binary could give.
    const double percent = std::floor((200.0 * double(part) + double(whole)) / (2.0 * double(whole)));
    return QString::number(qint64(percent)) + QStringLiteral(".0%");
}

namespace {

QString withoutTrailingZeros(QString text)
{
    // Without this test the loop would eat zeros of whole numbers, turning "100" into "1".
    if (!text.contains(QLatin1Char('.'))) return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

} // namespace

QString axisValue(double value, double range)
{
    // Ordered from largest to smallest, because the first unit that fits is taken.
    static constexpr struct
    {
        double scale;
        char suffix;
    } kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& unit : kUnits)
        if (std::abs(value) >= unit.scale)
            return withoutTrailingZeros(fixed(value / unit.scale, 1)) + QLatin1Char(unit.suffix);
    // A range under 1 needs more places to tell its labels apart.
    int decimals = 1;
    // A range of 0.05 gives 1 + 2 = 3 places; a range of 0.5 gives 2, so 0.25 stays readable.
    if (range > 0 && range < 1) decimals = 1 + int(std::ceil(-std::log10(range)));
    return withoutTrailingZeros(fixed(value, decimals));
}

QString barLabel(const QString& key)
{
    if (!key.contains(QLatin1Char('-'))) return key;
    QStringList parts = key.split(QLatin1Char('-'));
    parts.removeFirst();
    return parts.join(QLatin1Char('-'));
}

} // namespace StatisticsFormat
