/*
 * Turns a gamepad event, a control key with a value, into an action number in two steps: event to
 * button name, then name to action. The user's calibration is tried before the built-in table, and
 * a name without a binding counts as no match.
 */
#include "GamepadMapping.h"

#include "common/Json.h"

#include <cmath>

namespace GamepadMapping {

QString calibrationKey(const QString& key, double value)
{
    // A real number always shows its fraction: 1 is "1.0", -1 is "-1.0".
    QString number = QString::number(value, 'g', 17);
    // Text with a point or an exponent stays as it is: 0.5 gives "0.5" and 1e20 gives "1e+20".
    if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e'))) number += QStringLiteral(".0");
    return key + number;
}

std::optional<QString> fixedButton(const QString& key, double value)
{
    struct Row
    {
        const char* key;
        double value;
        const char* button;
    };
    static const Row table[] = {
        {"dpad - xAxis", -1, "左"},
        {"dpad - xAxis", 1, "右"},
        {"dpad - yAxis", 1, "上"},
        {"dpad - yAxis", -1, "下"},
        {"a.circle", 1, "A"},
        {"b.circle", 1, "B"},
        {"x.circle", 1, "X"},
        {"y.circle", 1, "Y"},
        {"lb.rectangle.roundedbottom", 1, "L1"},
        {"lt.rectangle.roundedbottom", 1, "L2"},
        {"rb.rectangle.roundedbottom", 1, "R1"},
        {"rt.rectangle.roundedbottom", 1, "R2"},
    };
    for (const Row& r : table) {
        // The value must match exactly, so 0 or 0.5 on "a.circle" finds no button.
        if (key == QLatin1String(r.key) && value == r.value) return QString::fromUtf8(r.button);
    }
    return std::nullopt;
}

QMap<QString, QString> decodeCalibration(const QString& json)
{
    QMap<QString, QString> map;
    const std::string text = json.toStdString();
    const Json stored = parseJson(text);
    if (stored.is_discarded() || !stored.is_object()) return map;
    // An entry that is not a string is skipped without losing the others.
    for (const auto& [key, button] : stored.items())
        if (button.is_string())
            map.insert(QString::fromStdString(key), QString::fromStdString(button.get<std::string>()));
    return map;
}

std::optional<int> actionFor(const QString& key, double value, const QMap<QString, QString>& calibration,
                             const QMap<QString, int>& bindings)
{
    const auto calibrated = calibration.constFind(calibrationKey(key, value));
    // A calibrated button without a binding falls through to the fixed table.
    if (calibrated != calibration.cend() && bindings.contains(*calibrated)) return bindings.value(*calibrated);
    if (const auto button = fixedButton(key, value); button && bindings.contains(*button))
        return bindings.value(*button);
    return std::nullopt;
}

} // namespace GamepadMapping
