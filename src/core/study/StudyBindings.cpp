/*
 * Keeps the fixed data of the four input kinds and moves their switches and maps between
 * preferences, JSON and AppState. The default tables are built once and drive the rest: they give
 * the trigger rows, the default document and the check for rows that cannot be rebound. A stored
 * map travels from storedDocument through toBindings to setMapValue, and actionOf then looks up a
 * trigger in it. Editing takes the other road: bind changes the JSON document in place and toText
 * turns it into text. The functions here read preferences but write none, so a caller has to store
 * a change and mirror it in AppState itself.
 */
#include "StudyBindings.h"

#include "common/Log.h"
#include "service/Preferences.h"

namespace StudyBindings {
namespace {

using Pairs = QList<QPair<QString, int>>;

// Indexed by the numeric value of Kind, so the rows must stay in the enum's order. The second and
// third columns are the preference keys of the switch and the map; with a changed spelling, values
// already stored would read as never written.
const KindInfo kKindInfos[kKindCount] = {
    {"手势控制", "shousikongzhi", "shousikongzhi_setting", "启用手势快捷控制"},
    {"虚拟摇杆", "xuniyaogan", "xuniyaogan_setting", "启用虚拟遥感控制"},
    {"键盘控制", "keyboardkongzhi", "keyboardkongzhi_setting", "启用键盘按键控制"},
    {"游戏手柄", "shoubingkongzhi", "shoubingkongzhi_setting", "启用游戏手柄控制"},
};

// Returns a list and not a hash because the row order matters: defaultDocument writes its keys in
// this order and isFixed looks at positions.
Pairs pairsOf(std::initializer_list<std::pair<const char*, int>> rows)
{
    Pairs pairs;
    for (const auto& [name, action] : rows)
        pairs.append({QString::fromUtf8(name), action});
    return pairs;
}

// The four swipes must stay the first four rows, since isFixed recognises them by index. A row put
// before them would make the last swipe bindable and fix the new row.
const Pairs& gestureDefaults()
{
    static const Pairs pairs = pairsOf({{"左滑低角度", 3},
                                        {"左滑高角度", 2},
                                        {"右滑低角度", 4},
                                        {"右滑高角度", 5},
                                        {"卡片左侧双击", 8},
                                        {"卡片右侧双击", 6},
                                        {"卡片底部双击", 10}});
    return pairs;
}

const Pairs& joystickDefaults()
{
    static const Pairs pairs =
        pairsOf({{"单击", 10}, {"双击", 1}, {"左移动", 2}, {"上移动", 3}, {"右移动", 5}, {"下移动", 4}});
    return pairs;
}

// Binds 11 of the keys that keyboardKeys lists. A key without a row here, such as "5", has no
// entry in the default document, and actionOf gives 0 for it.
const Pairs& keyboardDefaults()
{
    static const Pairs pairs = pairsOf({{"空格", 1},
                                        {"1", 2},
                                        {"2", 3},
                                        {"3", 4},
                                        {"4", 5},
                                        {"E", 8},
                                        {"D", 9},
                                        {"C", 7},
                                        {"L", 10},
                                        {"上箭头", 12},
                                        {"下箭头", 13}});
    return pairs;
}

// Each of these names is also a row of the binding screen, because triggers takes the gamepad's
// list from here. A button left out could not be shown there.
const Pairs& gamepadDefaults()
{
    static const Pairs pairs = pairsOf({{"左", 1},
                                        {"上", 12},
                                        {"右", 10},
                                        {"下", 13},
                                        {"A", 2},
                                        {"B", 3},
                                        {"X", 4},
                                        {"Y", 5},
                                        {"L1", 7},
                                        {"L2", 8},
                                        {"R1", 6},
                                        {"R2", 11}});
    return pairs;
}

// Gives 1 + 9 + 1 + 26 + 4 = 41 names. They have to match what StudyInput::keyBindingName returns
// for the same keys, or a binding made under a listed name would not be found on a key press.
QStringList keyboardKeys()
{
    QStringList keys{QStringLiteral("空格")};
    for (char c = '1'; c <= '9'; ++c)
        keys.append(QString(QLatin1Char(c)));
    // Zero is added after the loop so that it follows 9, as on a keyboard's digit row.
    keys.append(QStringLiteral("0"));
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.append(QString(QLatin1Char(c)));
    keys << QStringLiteral("左箭头") << QStringLiteral("右箭头") << QStringLiteral("上箭头")
         << QStringLiteral("下箭头");
    return keys;
}

} // namespace

const KindInfo& info(Kind kind)
{
    return kKindInfos[static_cast<int>(kind)];
}

QList<QPair<QString, int>> defaults(Kind kind)
{
    switch (kind) {
    case Kind::Gesture:
        return gestureDefaults();
    case Kind::Joystick:
        return joystickDefaults();
    case Kind::Keyboard:
        return keyboardDefaults();
    case Kind::Gamepad:
        return gamepadDefaults();
    }
    // Reached only by a value outside the enum. The switch has no default label, so compilers can
    // warn when a new Kind is not handled.
    return {};
}

QStringList triggers(Kind kind)
{
    // The keyboard offers unbound keys too, so its rows come from the full key list; for the other
    // kinds the default table names every row.
    if (kind == Kind::Keyboard) {
        static const QStringList keys = keyboardKeys();
        return keys;
    }
    QStringList names;
    for (const auto& [name, action] : defaults(kind))
        names.append(name);
    return names;
}

Json defaultDocument(Kind kind)
{
    Json document = Json::object();
    for (const auto& [name, action] : defaults(kind))
        document[name.toStdString()] = action;
    return document;
}

bool isFixed(Kind kind, const QString& trigger)
{
    // Only gestures have fixed rows. The loop stops after the four swipes, so the double taps from
    // index 4 on stay bindable.
    if (kind != Kind::Gesture) return false;
    const Pairs& rows = gestureDefaults();
    for (int i = 0; i < 4; ++i)
        if (rows[i].first == trigger) return true;
    return false;
}

int actionOf(const std::optional<AppState::Bindings>& map, const QString& trigger)
{
    if (!map) return 0;
    // The range is checked at lookup because toBindings lets any integer through: 15 is returned
    // as it is, while 16 or -1 becomes 0.
    const int action = map->value(trigger, 0);
    return action >= 0 && action < kActionCount ? action : 0;
}

std::optional<Json> storedDocument(const Preferences& prefs, const QString& key)
{
    const auto text = prefs.getString(key);
    // No log line here: a preference that was never written is the normal state of a new profile,
    // unlike text that holds something other than an object.
    if (!text) return std::nullopt;
    const QByteArray bytes = text->toUtf8();
    Json document = parseJson(bytes);
    if (!document.is_object()) {
        qCWarning(lcPrefs).noquote()
            << QStringLiteral("preference \"%1\" is not a JSON object: taken as unset").arg(key);
        return std::nullopt;
    }
    return document;
}

std::optional<Json> storedDocument(const Preferences& prefs, Kind kind)
{
    return storedDocument(prefs, QString::fromLatin1(info(kind).mapKey));
}

AppState::Bindings toBindings(const Json& document)
{
    AppState::Bindings bindings;
    if (!document.is_object()) return bindings;
    // Entries whose value is not an integer, such as "3" or 3.0, are left out and so read as
    // unbound; the other entries are still taken.
    for (const auto& [name, action] : document.items())
        if (action.is_number_integer()) bindings.insert(QString::fromStdString(name), action.get<int>());
    return bindings;
}

void bind(Json& document, const QString& trigger, int action)
{
    // A null document is a valid start and becomes an empty object. Any other non-object is
    // replaced as well, and its content is lost.
    if (!document.is_object()) document = Json::object();
    // ordered_json's operator[] keeps an existing key where it is and appends a new one.
    document[trigger.toStdString()] = action;
}

QString toText(const Json& document)
{
    return QString::fromStdString(document.dump());
}

bool storedSwitch(const Preferences& prefs, Kind kind)
{
    // Only an absent preference gets the default, so a keyboard switch stored as false stays off.
    return prefs.getBool(QString::fromLatin1(info(kind).switchKey)).value_or(kind == Kind::Keyboard);
}

// Reads the run's value and not the preference. Three of the switches are optional and count as
// off while unset; the keyboard's is a plain bool.
bool switchValue(const AppState& state, Kind kind)
{
    switch (kind) {
    case Kind::Gesture:
        return state.gestureControlEnabled.value_or(false);
    case Kind::Joystick:
        return state.virtualStickEnabled.value_or(false);
    case Kind::Keyboard:
        return state.keyboardControlEnabled;
    case Kind::Gamepad:
        return state.gamepadControlEnabled.value_or(false);
    }
    return false;
}

void setSwitchValue(AppState& state, Kind kind, bool on)
{
    switch (kind) {
    case Kind::Gesture:
        state.gestureControlEnabled = on;
        break;
    case Kind::Joystick:
        state.virtualStickEnabled = on;
        break;
    case Kind::Keyboard:
        state.keyboardControlEnabled = on;
        break;
    case Kind::Gamepad:
        state.gamepadControlEnabled = on;
        break;
    }
}

// Returns a copy, so edits to it reach the state only through setMapValue. An absent map stays
// nullopt, which actionOf reads as nothing bound.
std::optional<AppState::Bindings> mapValue(const AppState& state, Kind kind)
{
    switch (kind) {
    case Kind::Gesture:
        return state.gestureBindings;
    case Kind::Joystick:
        return state.virtualStickBindings;
    case Kind::Keyboard:
        return state.keyboardBindings;
    case Kind::Gamepad:
        return state.gamepadBindings;
    }
    return std::nullopt;
}

void setMapValue(AppState& state, Kind kind, AppState::Bindings map)
{
    switch (kind) {
    case Kind::Gesture:
        state.gestureBindings = std::move(map);
        break;
    case Kind::Joystick:
        state.virtualStickBindings = std::move(map);
        break;
    case Kind::Keyboard:
        state.keyboardBindings = std::move(map);
        break;
    case Kind::Gamepad:
        state.gamepadBindings = std::move(map);
        break;
    }
}

} // namespace StudyBindings
