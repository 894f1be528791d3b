#pragma once

#include "common/AppState.h"

#include <optional>

class Preferences;

// The preferences that the start screen mirrors into the application-wide settings, read once per run
// in a fixed order. A preference stored with another type, or a binding document that is not a JSON
// object, counts as unset (with one log line).
namespace StartupPreferences {

struct Session
{
    // "hasShowLuanch" was true: the launch screen has been seen on an earlier run.
    bool launchDone = false;
    // No session token is stored.
    bool needLogin = true;
};

// Reads the start-up set into `state`; writes "backCoverShow" and "audioReadAutoToBackEnable" as true
// when they were never written.
Session load(Preferences& prefs, AppState& state);

// Decodes a binding document {input name: action number}; entries whose value is not a whole number
// are left out.
std::optional<AppState::Bindings> readBindings(const Preferences& prefs, const QString& key);

} // namespace StartupPreferences
