#pragma once

#include <QObject>

#include <functional>

// One-shot delays on the calling thread. Screens take them through this interface so that tests can
// fire a 3-second or 10-second delay at once instead of waiting for it.
class Timers
{
public:
    virtual ~Timers() = default;
    // Calls `action` once after `ms`; never when `context` was given and has been destroyed by then.
    virtual void singleShot(int ms, QObject* context, std::function<void()> action) = 0;

    // Qt's own timers.
    static Timers& system();
};
