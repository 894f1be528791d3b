#pragma once

#include "common/AppState.h"
#include "common/Json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class Preferences;

// What binds an input to a study action: per input kind one switch and one map from trigger name to
// action number, each kept in a preference and mirrored in the run's values. The stored map is an
// ordered JSON object that is edited in place, so its key order is the one peers and older versions
// wrote.
namespace StudyBindings {

// In the order of the binding screen's tabs.
enum class Kind { Gesture = 0, Joystick = 1, Keyboard = 2, Gamepad = 3 };
inline constexpr int kKindCount = 4;
// Action numbers run from 0 (none) to 15; anything else reads as none.
inline constexpr int kActionCount = 16;

struct KindInfo
{
    const char* label;
    const char* switchKey;
    const char* mapKey;
    // The enable row's text on the binding screen.
    const char* enableLabel;
};
const KindInfo& info(Kind kind);

// The rows of a kind, in screen order; the keyboard's are its 41 keys.
QStringList triggers(Kind kind);
// The default map in the order it is written.
QList<QPair<QString, int>> defaults(Kind kind);
Json defaultDocument(Kind kind);
// The four swipe rows answer by themselves and cannot be rebound.
bool isFixed(Kind kind, const QString& trigger);

// The action a trigger runs: 0 when the map is absent, the trigger unbound or its number out of range.
int actionOf(const std::optional<AppState::Bindings>& map, const QString& trigger);

// The stored map, or nullopt when never written or not a JSON object (one log line for the latter).
std::optional<Json> storedDocument(const Preferences& prefs, const QString& key);
std::optional<Json> storedDocument(const Preferences& prefs, Kind kind);
AppState::Bindings toBindings(const Json& document);
// Binds `trigger` in place: a new trigger is appended, a known one keeps its place.
void bind(Json& document, const QString& trigger, int action);
// Compact JSON with non-ASCII text as it is.
QString toText(const Json& document);

// The stored switch: keyboard on when never written, the others off.
bool storedSwitch(const Preferences& prefs, Kind kind);

bool switchValue(const AppState& state, Kind kind);
void setSwitchValue(AppState& state, Kind kind, bool on);
std::optional<AppState::Bindings> mapValue(const AppState& state, Kind kind);
void setMapValue(AppState& state, Kind kind, AppState::Bindings map);

} // namespace StudyBindings
