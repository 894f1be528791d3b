/*
 * Sends an event to the binding handler in binding mode, otherwise the study handler.
 */
#include "Gamepad.h"

#include "AppState.h"

bool routeGamepadEvent(const AppState& state, const GamepadEvent& event)
{
    const auto& handler = state.gamepadBindingMode ? state.bindingGamepadHandler : state.studyGamepadHandler;
    return handler.call(event);
}
