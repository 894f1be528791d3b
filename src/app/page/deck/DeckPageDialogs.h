#pragma once

#include <QString>

#include <functional>

class ConfirmRoute;
class QObject;
class QVDeckDetailWidgetState;

// The confirmations with text fields of the deck page and the deck settings: renaming a deck,
// creating a sub-deck and the temporary increase of today's amounts. Each closes first and then hands
// its fields on.
namespace DeckPageDialogs {

// The field starts with `lastLevel`, the last "::" level of the deck's name.
ConfirmRoute* openRename(QObject* context, const QString& lastLevel, std::function<void(const QString&)> onName);
// `parentName` is shown above the empty field.
ConfirmRoute* openSubDeck(QObject* context, const QString& parentName, std::function<void(const QString&)> onName);
ConfirmRoute* openIncrease(QObject* context, QVDeckDetailWidgetState& state);

} // namespace DeckPageDialogs
