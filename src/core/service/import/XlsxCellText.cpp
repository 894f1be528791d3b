#include "XlsxCellText.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace XlsxCellText {

Kind kindOfFormat(int numFmtId, const QString& customCode)
{
    if (numFmtId >= 14 && numFmtId <= 17) return Kind::Date;
    if ((numFmtId >= 18 && numFmtId <= 21) || (numFmtId >= 45 && numFmtId <= 47)) return Kind::Time;
    if (numFmtId == 22) return Kind::DateTime;
    if (customCode.isEmpty()) return Kind::Number;
    bool date = false;
    bool time = false;
    bool month = false;
    for (qsizetype i = 0; i < customCode.size(); ++i) {
        const QChar c = customCode[i].toLower();
        if (c == QLatin1Char('"')) {
            const qsizetype end = customCode.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) break;
            i = end;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = customCode.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) break;
            // [h], [mm] and [ss] are elapsed times, not colours or locales.
            const QString inner = customCode.mid(i + 1, end - i - 1).toLower();
            if (!inner.isEmpty() &&
                (inner.count(QLatin1Char('h')) == inner.size() || inner.count(QLatin1Char('m')) == inner.size() ||
                 inner.count(QLatin1Char('s')) == inner.size()))
                time = true;
            i = end;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i; // the next character is shown, padded or repeated as it stands
        } else if (c == QLatin1Char('d') || c == QLatin1Char('y')) {
            date = true;
        } else if (c == QLatin1Char('h') || c == QLatin1Char('s')) {
            time = true;
        } else if (c == QLatin1Char('m')) {
            month = true;
        }
    }
    // "m" is minutes beside hours or seconds, months otherwise.
    if (month && !time) date = true;
    if (date && time) return Kind::DateTime;
    if (date) return Kind::Date;
    if (time) return Kind::Time;
    return Kind::Number;
}

QString numberText(const QString& raw)
{
    bool ok = false;
    double value = raw.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return raw;
    // What the spreadsheet shows: 15 significant digits, so a stored 4.2000000000000002 is 4.2.
    value = QString::number(value, 'g', 15).toDouble();
    if (value == 0) value = 0; // no "-0"
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

QString dateText(const QString& raw, Kind kind, bool date1904)
{
    bool ok = false;
    const double serial = raw.trimmed().toDouble(&ok);
    // Serials past the year 9999 or before the epoch are shown as the numbers they are.
    if (!ok || !std::isfinite(serial) || serial < 0 || serial >= 2958466 || kind == Kind::Number)
        return numberText(raw);
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    QString date;
    if (date1904) {
        date = QDate(1904, 1, 1).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    } else if (days == 60) {
        // The 1900 system counts a 29 February 1900 that never was; the spreadsheet shows it.
        date = QStringLiteral("1900-02-29");
    } else {
        date = QDate(1899, 12, days < 60 ? 31 : 30).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    }
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    switch (kind) {
    case Kind::Date:
        return date;
    case Kind::Time:
        return time;
    default:
        return date + QLatin1Char(' ') + time;
    }
}

} // namespace XlsxCellText
