/*
 * Sends each gamepad event to one of two slots and holds the shared instance.
 */
#include "AppCallbacks.h"

bool AppCallbacks::routeGamepadEvent(const GamepadEvent& event) const
{
    const auto& handler = gamepadBindingMode ? bindingGamepadHandler : studyGamepadHandler;
    return handler.call(event);
}

AppCallbacks& AppCallbacks::instance()
{
    static AppCallbacks callbacks;
    return callbacks;
}

// Assigns in place, so references from instance() stay valid.
void AppCallbacks::reset()
{
    *this = AppCallbacks();
}
