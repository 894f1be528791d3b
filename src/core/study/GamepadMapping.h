#pragma once

#include <QMap>
#include <QString>

#include <optional>

// Which study action a gamepad event runs: a calibrated key ("a.circle1.0") wins over the fixed
// table of key and value to button name; the bindings map a button name to an action number.
namespace GamepadMapping {

QString calibrationKey(const QString& key, double value);
std::optional<QString> fixedButton(const QString& key, double value);
// The stored calibration ({"<key><value>": button name}); anything else gives an empty map.
QMap<QString, QString> decodeCalibration(const QString& json);
std::optional<int> actionFor(const QString& key, double value, const QMap<QString, QString>& calibration,
                             const QMap<QString, int>& bindings);

} // namespace GamepadMapping
