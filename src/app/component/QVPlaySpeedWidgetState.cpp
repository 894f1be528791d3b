/*
 * Builds the picker's rows from a fixed list of speeds and the stored selection; a change sends no
 * signal, so rows built earlier keep their old mark.
 */
#include "QVPlaySpeedWidgetState.h"

#include <QLocale>

QVPlaySpeedWidgetState::QVPlaySpeedWidgetState(double playSpeed, QObject* parent)
    : QObject(parent), m_selectedSpeed(playSpeed)
{
}

const QList<double>& QVPlaySpeedWidgetState::speeds()
{
    static const QList<double> values{0.5, 1.0, 2.0, 3.0};
    return values;
}

QString QVPlaySpeedWidgetState::speedText(double speed)
{
    // The C locale keeps the decimal point a '.' for every user; 2 comes out as "2" and becomes
    // "2.0" below.
    QString text = QLocale::c().toString(speed, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

QList<QVPlaySpeedWidgetState::SpeedRow> QVPlaySpeedWidgetState::speedWidgets() const
{
    QList<SpeedRow> rows;
    for (double speed : speeds())
        rows.append({speed, speedText(speed), speed == m_selectedSpeed});
    return rows;
}
