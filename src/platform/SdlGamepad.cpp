/*
 * Polls SDL for game controller events on a Qt timer and passes button and trigger presses to the
 * subscribed listeners. start() sets up SDL and the timer; poll() then opens and closes
 * controllers as they come and go, and maps input through eventForButton() and eventForTrigger().
 * Releases are not reported.
 */
#include "SdlGamepad.h"

#include "common/Log.h"

#include <QTimer>

#include <SDL.h>

namespace {

constexpr int kPollMs = 30;
// Half way down: a light touch on a trigger is not a press.
constexpr int kTriggerThreshold = 16384;

GamepadEvent press(const char* key, double value = 1.0)
{
    return {QString::fromLatin1(key), value};
}

} // namespace

SdlGamepad::SdlGamepad(QObject* parent) : QObject(parent) {}

SdlGamepad::~SdlGamepad()
{
    // Controllers are closed before the subsystem they belong to is shut down.
    for (void* controller : m_controllers)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepad::start()
{
    if (m_started) return true;
    // The window belongs to Qt, not to SDL: events must arrive without SDL's focus, and SDL must leave
    // the process's signal handling alone.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Both hints have to be in place before SDL_InitSubSystem(), which reads them as it starts up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qCWarning(lcApp) << "gamepad support is off:" << SDL_GetError();
        return false;
    }
    // Set only after success, so a failed start can be tried again and the destructor shuts down
    // only what was started.
    m_started = true;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SdlGamepad::poll);
    m_timer->start(kPollMs);
    return true;
}

void SdlGamepad::subscribe(Listener listener)
{
    m_listeners.append(std::move(listener));
}

// The four directions share two keys and differ by sign: up is 1 and down is -1 on the y axis.
// Buttons without a key give nullopt.
std::optional<GamepadEvent> SdlGamepad::eventForButton(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return press("a.circle");
    case SDL_CONTROLLER_BUTTON_B:
        return press("b.circle");
    case SDL_CONTROLLER_BUTTON_X:
        return press("x.circle");
    case SDL_CONTROLLER_BUTTON_Y:
        return press("y.circle");
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return press("lb.rectangle.roundedbottom");
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return press("rb.rectangle.roundedbottom");
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return press("dpad - yAxis", 1.0);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return press("dpad - yAxis", -1.0);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return press("dpad - xAxis", -1.0);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return press("dpad - xAxis", 1.0);
    default:
        return std::nullopt;
    }
}

// Reports a press only when the trigger crosses the threshold on its way down; `held` carries that
// between calls. Values 10000, 20000, 30000, 5000, 17000 give presses at 20000 and at 17000.
std::optional<GamepadEvent> SdlGamepad::eventForTrigger(int sdlAxis, int value, bool& held)
{
    const char* key = sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? "lt.rectangle.roundedbottom"
                      : sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? "rt.rectangle.roundedbottom"
                                                                    : nullptr;
    // Must come before `held` is written: poll() passes the right trigger's flag for stick axes
    // too, and their motion would otherwise change it.
    if (!key) return std::nullopt;
    const bool down = value >= kTriggerThreshold;
    const bool pressed = down && !held;
    held = down;
    if (!pressed) return std::nullopt;
    return press(key);
}

void SdlGamepad::poll()
{
    SDL_Event event;
    // Empties the queue on each tick, so several events within 30 ms are handled together, in
    // order.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, while for a removed one it is an
            // instance id; hence the different lookups.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                m_controllers.append(controller);
                qCInfo(lcApp) << "gamepad connected:" << SDL_GameControllerName(controller);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // Taken off the list before closing, so the destructor doesn't close it a second
                // time.
                m_controllers.removeAll(controller);
                SDL_GameControllerClose(controller);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto pressed = eventForButton(event.cbutton.button)) emitEvent(*pressed);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            bool& held = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? m_leftTriggerHeld : m_rightTriggerHeld;
            if (auto pressed = eventForTrigger(event.caxis.axis, event.caxis.value, held)) emitEvent(*pressed);
            break;
        }
        default:
            break;
        }
    }
}

void SdlGamepad::emitEvent(const GamepadEvent& event)
{
    // Listeners run synchronously, in order of subscription, inside the timer's tick.
    for (const Listener& listener : m_listeners)
        listener(event);
}
