/*
 * Derives every present time from one replaceable process-wide clock, so a ScopedClock shifts now,
 * today and the one-argument format() together. Dates are worked out in the given zone.
 */
#include "TimeUtil.h"

#include <QDateTime>

#include <atomic>

namespace {

class SystemClock : public Clock
{
public:
    qint64 nowMilliseconds() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

std::atomic<const Clock*> g_clock{&Clock::system()};

constexpr qint64 kMillisecondThreshold = 100000000000LL;
// QDateTime holds roughly +-292 million years; stay well inside so the arithmetic cannot overflow.
constexpr qint64 kMaxMilliseconds = 8640000000000000LL;

} // namespace

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}

namespace TimeUtil {

const Clock& clock()
{
    return *g_clock.load();
}

// The guard remembers the clock it replaced, so nested guards must end in reverse order. The new
// clock is not owned and must outlive the guard.
ScopedClock::ScopedClock(const Clock& clock) : m_previous(g_clock.exchange(&clock)) {}

ScopedClock::~ScopedClock()
{
    g_clock.store(m_previous);
}

qint64 nowMilliseconds()
{
    return clock().nowMilliseconds();
}

qint64 nowSecond()
{
    return nowMilliseconds() / 1000;
}

qint64 todayMilliseconds(const QTimeZone& zone)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMilliseconds(), zone).date();
    return QDateTime(today, QTime(0, 0), zone).toMSecsSinceEpoch();
}

qint64 todaySecond(const QTimeZone& zone)
{
    return todayMilliseconds(zone) / 1000;
}

QString format(const QString& pattern, qint64 timestamp, const QTimeZone& zone)
{
    if (timestamp < kMillisecondThreshold) {
        // Tested before the multiplication, which could overflow. Only the lower side needs it, as
        // the threshold already bounds the upper one. 1700000000 counts as seconds and becomes
        // 1700000000000; a millisecond time before March 1973 would be taken for seconds too.
        if (timestamp < -kMaxMilliseconds / 1000) return QString();
        timestamp *= 1000;
    }
    if (timestamp > kMaxMilliseconds || timestamp < -kMaxMilliseconds) return QString();
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(timestamp, zone);
    if (!moment.isValid()) return QString();
    return moment.toString(pattern);
}

QString format(const QString& pattern)
{
    return format(pattern, nowMilliseconds());
}

} // namespace TimeUtil
