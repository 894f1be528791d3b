#pragma once

class ConfirmRoute;
class QObject;
class QVDeckDetailWidgetState;

// The deck page's confirmations with text fields: renaming the deck, creating a sub-deck and the
// temporary increase of today's amounts. Each closes first and then hands its fields to the state.
namespace DeckPageDialogs {

ConfirmRoute* openRename(QObject* context, QVDeckDetailWidgetState& state);
ConfirmRoute* openSubDeck(QObject* context, QVDeckDetailWidgetState& state);
ConfirmRoute* openIncrease(QObject* context, QVDeckDetailWidgetState& state);

} // namespace DeckPageDialogs
