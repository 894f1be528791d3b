#pragma once

#include "Clock.h"

#include <QString>
#include <QTimeZone>

// Times in the two units the collection stores: milliseconds (ids, col.mod, revlog ids) and whole
// seconds (mod of notes and cards). All dates are local time unless a zone is given.
namespace TimeUtil {

const Clock& clock();

// Replaces the process clock for as long as the guard lives.
class ScopedClock
{
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* m_previous;
};

qint64 nowMilliseconds();
qint64 nowSecond();
qint64 todayMilliseconds(const QTimeZone& zone = QTimeZone::systemTimeZone());
qint64 todaySecond(const QTimeZone& zone = QTimeZone::systemTimeZone());

// A timestamp of 100000000000 or more is milliseconds, a smaller one seconds. Returns a null
// string when the moment lies outside what a date can hold.
QString format(const QString& pattern, qint64 timestamp, const QTimeZone& zone = QTimeZone::systemTimeZone());
QString format(const QString& pattern);

} // namespace TimeUtil
