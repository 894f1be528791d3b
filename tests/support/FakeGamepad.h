/*
 * Calls the subscribed listeners directly from press(), in the order they subscribed; a listener
 * stays for the gamepad's lifetime, so what it captures must too.
 */
#pragma once

#include "common/Gamepad.h"

#include <QList>

// A gamepad a test presses by hand.
class FakeGamepad : public GamepadEventSource
{
public:
    void subscribe(Listener listener) override { m_listeners.append(std::move(listener)); }

    void press(const QString& key, double value = 1.0)
    {
        for (const Listener& listener : m_listeners)
            listener({key, value});
    }
    qsizetype subscribers() const { return m_listeners.size(); }

private:
    QList<Listener> m_listeners;
};
