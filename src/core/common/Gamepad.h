#pragma once

#include <QString>

#include <functional>

// One gamepad event: a button or an axis direction and its value (1.0 pressed, -1.0 for the negative
// direction of an axis).
struct GamepadEvent
{
    QString key;
    double value = 0;
};

// Where gamepad events come from; the desktop adapter lives in the platform layer, tests script one.
class GamepadEventSource
{
public:
    using Listener = std::function<void(const GamepadEvent&)>;

    virtual ~GamepadEventSource() = default;
    // The listener receives every event from now on, on the UI thread.
    virtual void subscribe(Listener listener) = 0;
};
