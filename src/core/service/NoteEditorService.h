#pragma once

#include "common/Clock.h"
#include "common/Expected.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QStringList>

#include <optional>

class ColRowOwner;

// Writes what the note editor holds: a new note with its one card, or the edited note of a card and
// the card's deck. Everything of one save (rows, the deck's stamp, the col row) lands in one
// transaction, so a failure leaves the collection as it was.
class NoteEditorService
{
public:
    // Note types whose "options" field is stored without markup.
    static constexpr qint64 kChoiceModelIds[] = {1000000000003LL, 1701364758755LL};

    struct Draft
    {
        Json model;         // the note type entry: "id", "flds"
        qint64 deckId = 0;  // the deck the card is saved under
        QStringList values; // one per field of the note type, as typed
        QStringList tags;
        // The edited card (its "id" and "nid"); none for a new note.
        std::optional<Row> card;
    };

    struct Composed
    {
        QString flds; // one value per field joined by 0x1F, then any stored values beyond them
        QString sfld; // the first non-empty value without markup
        bool empty = true;
    };

    struct Saved
    {
        qint64 noteId = 0;
        qint64 cardId = 0;
    };

    explicit NoteEditorService(ColRowOwner& colRow, const Clock* clock = nullptr);

    // The stored text of `values` for `model`; `stored` are the note's present values, whose entries
    // beyond the note type's fields are kept so that a change of note type drops no text.
    static Composed compose(const Json& model, const QStringList& values, const QStringList& stored = {});

    // Nothing is written when every value is empty (the error's code is kNothingToSave).
    static constexpr int kNothingToSave = 5001;
    Expected<Saved> save(const Draft& draft);

private:
    ColRowOwner& m_colRow;
    const Clock& m_clock;
};
