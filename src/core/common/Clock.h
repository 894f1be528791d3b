#pragma once

#include <QtGlobal>

#include <atomic>

// Ids made from the clock are epoch milliseconds from 2001 on; smaller ones were numbered otherwise (the guide
// rows, files of old writers).
inline constexpr qint64 kFirstClockMs = 1000000000000LL;

// The source of "now". Every rule that depends on the time reads it through a Clock so that tests
// never sleep or read the wall clock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMilliseconds() const = 0;

    static const Clock& system();
};

// A clock that moves only when told to; `step` is added after every reading, which lets code that
// reads the clock twice in a row see two distinct times when a test wants it.
class ManualClock : public Clock
{
public:
    explicit ManualClock(qint64 nowMs, qint64 stepMs = 0) : m_now(nowMs), m_step(stepMs) {}

    qint64 nowMilliseconds() const override { return m_now.fetch_add(m_step); }
    void set(qint64 nowMs) { m_now = nowMs; }
    void advance(qint64 ms) { m_now += ms; }
    void setStep(qint64 stepMs) { m_step = stepMs; }

private:
    mutable std::atomic<qint64> m_now;
    std::atomic<qint64> m_step;
};
