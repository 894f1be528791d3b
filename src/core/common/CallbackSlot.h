#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// An application-wide callback with an owner. A screen sets the slot when it opens and clears it on
// close only if it still owns it, so a screen that opened later keeps its own callback; a call goes
// through the guard, so a destroyed owner is never called.
template <class... Args> class CallbackSlot
{
public:
    using Callback = std::function<void(Args...)>;

    void set(QObject* owner, Callback callback)
    {
        m_owner = owner;
        m_callback = std::move(callback);
    }
    // Clears the slot when `owner` still holds it; a later owner's callback stays.
    void clear(QObject* owner)
    {
        if (m_owner == owner) reset();
    }
    void reset()
    {
        m_owner.clear();
        m_callback = nullptr;
    }

    bool isSet() const { return m_callback && !m_owner.isNull(); }
    QObject* owner() const { return m_owner.data(); }

    // Calls the callback when it is set and its owner alive; returns whether it was called.
    bool call(Args... args) const
    {
        if (!isSet()) return false;
        // A copy: the callback may replace or clear the slot while it runs.
        const Callback callback = m_callback;
        callback(std::forward<Args>(args)...);
        return true;
    }

private:
    QPointer<QObject> m_owner;
    Callback m_callback;
};
