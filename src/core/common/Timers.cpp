/*
 * Hands delays to Qt's single-shot timers, which need a running event loop in the calling thread;
 * without a context nothing cancels the action.
 */
#include "Timers.h"

#include <QTimer>

namespace {

class QtTimers : public Timers
{
public:
    void singleShot(int ms, QObject* context, std::function<void()> action) override
    {
        if (context)
            QTimer::singleShot(ms, context, std::move(action));
        else
            QTimer::singleShot(ms, std::move(action));
    }
};

} // namespace

Timers& Timers::system()
{
    static QtTimers timers;
    return timers;
}
