/*
 * Counts down by chaining one-shot timers: each tick lowers the count, emits changed() and
 * schedules the next, until stop() returns it to idle.
 */
#include "CodeCountdown.h"

#include "App.h"
#include "ShownText.h"
#include "common/Timers.h"

CodeCountdown::CodeCountdown(Timers& timers, QObject* parent) : QObject(parent), m_timers(timers) {}

QString CodeCountdown::label() const
{
    if (m_codeTime == kSeconds) return App::changeLangeString(this, QStringLiteral("获取验证码"));
    // Keyed by what the Chinese screen shows ("59S"); every other language writes its own seconds.
    return t(this, "%1S").arg(m_codeTime);
}

bool CodeCountdown::start()
{
    if (m_running) return false;
    m_running = true;
    m_codeTime = kSeconds;
    // Nothing is emitted here, since label() reads the same at 60 as when idle.
    ++m_run;
    scheduleTick();
    return true;
}

void CodeCountdown::stop()
{
    if (!m_running) return;
    m_running = false;
    m_codeTime = kSeconds;
    ++m_run;
    Q_EMIT changed();
}

void CodeCountdown::scheduleTick()
{
    const quint64 run = m_run;
    m_timers.singleShot(1000, this, [this, run] {
        if (run != m_run || !m_running) return;
        --m_codeTime;
        // Zero is never shown: stop() emits the one changed(), with the count already back at 60.
        if (m_codeTime <= 0) {
            stop();
            return;
        }
        Q_EMIT changed();
        scheduleTick();
    });
}
