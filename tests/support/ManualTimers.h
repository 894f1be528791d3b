#pragma once

#include "common/Timers.h"

#include <QList>
#include <QPointer>

// Delays that run only when a test fires them, so a 3-second or 10-second wait costs nothing.
class ManualTimers : public Timers
{
public:
    void singleShot(int ms, QObject* context, std::function<void()> action) override
    {
        m_pending.append({ms, QPointer<QObject>(context), context != nullptr, std::move(action)});
    }

    // Runs the pending delays of `ms` in the order they were started (skipping those whose context is
    // gone); returns how many ran. Delays started meanwhile wait for the next call.
    int fire(int ms)
    {
        QList<Pending> due;
        for (qsizetype i = 0; i < m_pending.size();) {
            if (m_pending[i].ms == ms)
                due.append(m_pending.takeAt(i));
            else
                ++i;
        }
        int ran = 0;
        for (const Pending& p : due) {
            if (p.hasContext && p.context.isNull()) continue;
            p.action();
            ++ran;
        }
        return ran;
    }

    QList<int> pendingDelays() const
    {
        QList<int> delays;
        for (const Pending& p : m_pending)
            delays.append(p.ms);
        return delays;
    }

private:
    struct Pending
    {
        int ms;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> action;
    };
    QList<Pending> m_pending;
};
