#pragma once

#include "common/CallbackSlot.h"
#include "common/EventBus.h"
#include "common/Gamepad.h"

// The slots through which the run reaches whichever screen is on display: the sync button, the card
// screens' gamepad and answer bar, the read-aloud button, the top-up page. Each slot has an owner that
// sets it when it opens and clears it on close, so a closed screen is never called. One instance per
// run; the core never sees it.
struct AppCallbacks
{
    // Set by the sync button while it is shown: starts a sync as a tap on the button does.
    CallbackSlot<> startSyncCallback;

    // Gamepad routing: the binding screen's handler while it waits for a button, else the card
    // screen's.
    bool gamepadBindingMode = false;
    CallbackSlot<const GamepadEvent&> bindingGamepadHandler;
    CallbackSlot<const GamepadEvent&> studyGamepadHandler;

    // The answer bar on screen: its button count (the card drag reads it) and its answer by number.
    int answerButtonCount = 3;
    CallbackSlot<int> selectAnswerCallback;
    // The read-aloud button on screen: reads the shown card's text.
    CallbackSlot<> playAudioAction;
    // The coin top-up page's receiver of purchase answers.
    CallbackSlot<const EventFn::Map&> payResultCallback;

    // Hands the event to the binding screen's handler while binding mode is on, else to the open card
    // screen's handler. Binding mode never falls back to the study handler. Returns false when dropped.
    bool routeGamepadEvent(const GamepadEvent& event) const;

    static AppCallbacks& instance();
    void reset();
};
