#pragma once

#include "common/Gamepad.h"

#include <QList>
#include <QObject>

#include <optional>

class QTimer;

// Gamepad buttons through SDL2's game controller layer. Emits only presses: the face buttons
// "a.circle" … "y.circle", the shoulders and triggers "lb/lt/rb/rt.rectangle.roundedbottom" with 1.0,
// and the pad as "dpad - xAxis" / "dpad - yAxis" with -1.0 or 1.0 (up and right are 1.0).
class SdlGamepad : public QObject, public GamepadEventSource
{
    Q_OBJECT
public:
    explicit SdlGamepad(QObject* parent = nullptr);
    ~SdlGamepad() override;

    // Starts SDL and polls it on the UI thread; false (and no polling) when SDL cannot start.
    bool start();
    void subscribe(Listener listener) override;

    // The event of a controller button press, or nothing for buttons the application does not use.
    static std::optional<GamepadEvent> eventForButton(int sdlButton);
    // The event of a trigger that crosses the press threshold (`held` remembers the trigger's state).
    static std::optional<GamepadEvent> eventForTrigger(int sdlAxis, int value, bool& held);

private:
    void poll();
    void emitEvent(const GamepadEvent& event);

    QTimer* m_timer = nullptr;
    bool m_started = false;
    QList<Listener> m_listeners;
    QList<void*> m_controllers;
    bool m_leftTriggerHeld = false;
    bool m_rightTriggerHeld = false;
};
