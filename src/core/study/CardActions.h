#pragma once

#include <QString>

class CardOperations;

// The card actions that every card screen offers on the card in view, with the texts they show.
// Each writes through the card operations and says what happened; what the screen does next (move
// on, show the row again) stays with its session.
namespace CardActions {

struct Outcome
{
    bool ok = false;      // the write ran
    bool changed = false; // it changed a row
    QString message;      // to show when it changed
};

Outcome suspend(CardOperations& cards, qint64 id);
Outcome resume(CardOperations& cards, qint64 id);
Outcome resetToNew(CardOperations& cards, qint64 id);
Outcome remove(CardOperations& cards, qint64 id);

} // namespace CardActions
