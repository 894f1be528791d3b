#pragma once

#include <QString>

#include <optional>

// Pure pieces of the card screens' input: the name a key has in the keyboard bindings, and the
// answer a card drag points at.
namespace StudyInput {

// The binding name of a released key: "空格", "左箭头"/"右箭头"/"上箭头"/"下箭头", or the key's
// text upper-cased (letters and digits, keypad digits too). Empty for a key with no name.
QString keyBindingName(int qtKey, const QString& text);

// The answer label a horizontal drag of `dx` points at on a bar of `buttonCount` buttons; nullopt
// for no label. A count other than 2, 3 or 4 keeps `previous`.
std::optional<QString> dragLabel(double dx, int buttonCount, const std::optional<QString>& previous);

// A drag end answers only beyond this distance; nearer, the card springs back.
inline constexpr double kDragAnswerDistance = 20;

} // namespace StudyInput
